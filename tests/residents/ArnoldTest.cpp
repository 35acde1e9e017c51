// Arnold Schmicht at the window: his ten disguises, none of which unmasks, the papers his visible
// doppelgangers keep, and the forged first name the phone can be fooled by.
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/ResidentLines.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

class Arnold : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Arnold_unit(); }

TEST_F(Arnold, EachVariantHasItsFacePhotosPapersAndLabel) {
    // The fake-documents row takes two picks after the variant: field 1 is the first name and pick
    // 2 is Roman.
    const std::vector<VariantRow> rows = {
        {{0, 0},
         0,
         {"Head/Doppel_Head", "Head/Hat"},
         {"Head/Head", "Head/Hair"},
         "",
         {"Wrong head", "Cabeza falsa", "假头"},
         {}},
        {{0, 1},
         2,
         {"Head/Doppel_Mustache"},
         {"Head/Mustache"},
         "",
         {"Wrong mustache", "Bigote falso", "错误的胡须"},
         {}},
        {{0, 2}, 3, {"Head/Doppel_Hair"}, {"Head/Hair"}, "", {"Long hair", "Cabello largo", "长发"}, {}},
        {{0, 3}, 0, {"Head/Doppel_Eyes"}, {"Head/Eyes"}, "", {"Scar", "Cicatriz", "疤痕"}, {}},
        {{0, 4},
         0,
         {"Head/Extra_Eye", "Head/Extra_Eye/third_Eye"},
         {},
         "",
         {"Third eye", "Tercer ojo", "第三只眼睛"},
         {}},
        {{1, 5, 1, 2},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 0, "Roman"}},
        {{1, 6}, 4, {"Head/Mole"}, {}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 7},
         1,
         {"Head/Doppel_Eyebrows"},
         {"Head/Eyebrows"},
         "",
         {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
         {}},
        {{1, 8}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
        {{1, 9}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
    };
    check_variants(unit(), "Arnold", "Arnold", rows, true);
}

TEST_F(Arnold, ForgedValuesReachThePapersAsTheyAre) {
    struct Case {
        std::vector<int> forgery;  // field, pick
        int paper;
        size_t slot;
        std::string value;
    };
    // The first number of the forgery selects the field: 0 is the ID number, 3 the date on the ID,
    // 4 the apartment and 5 the reason on the entry request. Paper 0 is the ID card and 1 the
    // entry request, and the slot is the position on that paper.
    const Case cases[] = {
        {{0, 1}, 0, 2, "77856619322"},  // eleven digits
        {{3, 2}, 0, 3, "15/1971"},      // month 15
        {{4, 0}, 1, 2, "F02-02"},
        {{5, 0}, 1, 3, game::job_reason({"reporter", "reportero", "记者"}).en},
        {{5, 2}, 1, 3, game::flat_reason("02", 1).en},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<int> draws = {1, 1, 0, 1, 1, 5};
        // The field and the pick must follow the variant number. The date case becomes {1, 1, 0,
        // 1, 1, 5, 3, 2}, and the impossible 15/1971 is printed unchanged.
        draws.insert(draws.end(), c.forgery.begin(), c.forgery.end());
        auto& v = arrive(unit(), draws, true);
        const auto& paper = c.paper == 0 ? office->id_card : office->entry_request;
        EXPECT_EQ(paper.fields.at(c.slot), c.value);
        v.delete_free();
        frame();
    }
}

// A fake-documents Arnold called Roman is the visitor a call to Roman's flat asks about: his hat
// shows, and he is a doppelganger.
TEST_F(Arnold, ARomanOnHisPapersKeepsTheHatAndIsRecordedAsArnold) {
    auto& v = arrive(unit(), {1, 1, 0, 1, 1, 5, 1, 2}, true);
    // The forged first name changes the visitor's own name as well as both papers, so code that
    // goes by name_char meets a Roman here.
    EXPECT_EQ(v.name_char, "Roman");
    EXPECT_EQ(office->id_card.fields.at(0), "Roman");
    EXPECT_EQ(office->entry_request.fields.at(0), "Roman");
    EXPECT_TRUE(v.has_hat());
    EXPECT_TRUE(v.hat_visible());
    EXPECT_TRUE(v.is_doppelganger);
    let_in();
    // The record still names Arnold: it follows the resident being imitated and not the name on
    // the papers.
    EXPECT_EQ(global().doppels_info, "*Arnold: Fake documents");
}

TEST_F(Arnold, VisibleDoppelgangersKeepAWithheldPaperAndNoneEverUnmasks) {
    start_shift({"Mia_Stone"});
    for (int n = 0; n <= 9; ++n) {
        SCOPED_TRACE(n);
        // An achievement already earned is not shown again, so it is reset before each disguise.
        // Otherwise a zero popup count could hide an unmasking.
        global().achievements["CATCH_DOPPEL"] = 0;
        office->calls.clear();
        // The two leading zeros withhold both papers, which makes the counts below depend on the
        // answers to questions 1 and 3.
        auto& v = arrive(unit(), {0, 0, 0, 1, n <= 4 ? 0 : 1, n}, true);  // both papers withheld
        const Lines said = ask(v, {1, 2, 3, 4});
        // One table decides for both papers: a disguise listed in id_handover gives up the ID and
        // the entry request, any other keeps both. The expectation is read from the unit, so this
        // checks that the behaviour follows the table, not which numbers belong in it.
        const bool hands_over = unit().id_handover.count(n) > 0;
        EXPECT_EQ(office->count("set_id"), hands_over ? 1 : 0);
        EXPECT_EQ(office->count("set_entry_request"), hands_over ? 1 : 0);
        EXPECT_FALSE(v.doppel_reveal_flag);
        EXPECT_EQ(office->count("_show_unlock_achievement"), 0);
        // Off the list only the papers-only disguises excuse themselves; the rest insist.
        const Lines last(said.end() - (n == 5 || n >= 8 ? 1 : 3), said.end());
        EXPECT_EQ(last, n == 5 || n >= 8 ? game::work_emergency_excuse().en : game::list_must_be_wrong().en);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Arnold, VisibleDoppelgangersExplainThemselvesAway) {
    struct Case {
        int variant, language, code;
        Lines said;
    };
    // Covers one explanation in each language. The wrong mustache has no excuse of its own and
    // uses the shared request to compare the photos.
    const Case cases[] = {
        {0, 0, 2, {"My appearance?", "Is it about my head?", "I slept badly last night."}},
        {3, 1, 2, {"¿Mis ojos?", "Los doné a la caridad."}},
        {4, 2, 2, {"我的第三只眼睛有什么奇怪的？", "这是一只很正常的第三只眼睛。"}},
        {1, 0, 2, game::compare_photos().en},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        global().language = c.language;
        // The half is fixed at 0, so only variants 0 to 4 can be added to the cases above.
        auto& v = arrive(unit(), {1, 1, 0, 1, 0, c.variant}, true);
        EXPECT_EQ(ask(v, {c.code}), c.said);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Arnold, AGenuineArnoldHandsOverAWithheldEntryRequestAndIsRemovedByName) {
    start_shift({"Arnold_Schmicht"});
    // The second draw is 0, so the entry request is withheld while the ID is shown. With no
    // disguise draws and no doppelganger flag this is the genuine Arnold.
    auto& v = arrive(unit(), {1, 0, 0, 1});
    EXPECT_EQ(office->count("set_entry_request"), 0);
    EXPECT_EQ(ask(v, {3}), game::forgot_entry_here_it_is().en);
    // The slots run first name, surname, apartment, reason and photo key. The entry request takes
    // the long photo, where the ID card takes the small one.
    EXPECT_EQ(office->entry_request.fields, (Lines{"Arnold", "Schmicht", "F02-01",
                                                   game::flat_reason("01", 2).en, "Char_Arnold_Long_Photo"}));
    EXPECT_EQ(ask(v, {3}), game::already_answered().en);
    remove(v);
    EXPECT_EQ(global().neighbors_killed_info, "*Arnold Schmicht");
    EXPECT_EQ(global().chars_killed_level, 1);
    // A removal takes the resident's key off the home list and raises the kill count by one.
    EXPECT_FALSE(game::list_has(*global().char_at_home_list, "Arnold_Schmicht"));
}

}  // namespace
}  // namespace residents_test
