// Mclooy Rudboys at the window: his nine disguises, the worm and the holes the trypophobia option
// turns into the wrong nose, and his doppelgangers, which never unmask.
#include "game/residents/ResidentLines.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// Runs Mclooy's disguises through arrival, questions and the decision at the door, and checks what
// each leaves in the global records. The draws come from two helpers: one scripts the arrival,
// optionally withholding the ID card, and the other scripts the group and variant. Where a
// disguise needs further draws, they are appended behind these. Today's list decides how a
// disguise answers question 4, so the tests set the shift up before the arrival that depends on
// it.
class Mclooy : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Mclooy_unit(); }

// Expected unchanged in all three languages, with the spacing compared exactly.
const std::string DOTS = "... .... .... .... ....";

TEST_F(Mclooy, EachVariantHasItsFacePhotosPapersAndLabel) {
    // The holes are the one row with -1 as its number; that disguise brings no papers to the
    // window. The forged row {1, 4, 1, 0} changes the first name, field 1, with pick 0, and
    // expects it in slot 0 of the ID card.
    const std::vector<VariantRow> rows = {
        {{0, 0}, 0, {"Head/Worms", "Head/Worms/Worm_Hole/Worm"}, {}, "", {"Worm", "Gusano", "蠕虫"}, {}},
        {{0, 1}, 0, {"Body/Doppel_Arms"}, {}, "", {"Extra arms", "Brazos extras", "额外的手臂"}, {}},
        {{0, 2}, -1, {"Head/Tripo"}, {"Head/Mouth"}, "", {"holes", "Agujeros", "孔洞"}, {}},
        {{0, 3}, 1, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{1, 4, 1, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 0, "Mcloy"}},
        {{1, 5}, 0, {}, {"Head/Hat"}, "", {"No hat", "Sin sombrero", "没戴帽子"}, {}},
        {{1, 6}, 2, {"Head/Mustache"}, {"Head/Beard"}, "", {"No goatee", "Sin chivo", "没有山羊胡子"}, {}},
        {{1, 7}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
        {{1, 8}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
    };
    check_variants(unit(), "Mclooy", "Mclooy", rows, true);
}

TEST_F(Mclooy, WithTheTrypophobiaOptionTheWormAndTheHolesBecomeTheWrongNose) {
    // Set once for all passes, so the test relies on reset_values leaving this option alone.
    global().tripo = true;
    for (int drawn : {0, 1, 2, 3}) {
        SCOPED_TRACE(drawn);
        // The records must start empty in each pass, because doppels_info is compared as a whole
        // string below.
        global().reset_values();
        office->calls.clear();
        // The true withholds the ID card, which makes the set_id count tell the two disguises
        // apart.
        auto& v = arrive(unit(), arrival_draws(unit(), true) + std::vector<int>{0, drawn}, true);
        // Draws 0 and 2, the worm and the holes, are turned into 3; draws 1 and 3 stand as drawn.
        const int expected = drawn == 1 ? 1 : 3;
        EXPECT_EQ(v.doppel_number, expected);
        EXPECT_FALSE(v.get<engine::Node2D>("Head/Worms").visible ||
                     v.get<engine::Node2D>("Head/Tripo").visible);
        ask(v, {1});
        // The wrong nose hands the withheld card over when asked, while the extra arms keep it.
        EXPECT_EQ(office->count("set_id"), expected == 3 ? 1 : 0);
        let_in();
        EXPECT_EQ(global().doppels_info, expected == 3 ? "*Mclooy: Wrong nose" : "*Mclooy: Extra arms");
        clear_question_flags();
    }
}

TEST_F(Mclooy, TheHolesSayOnlyDotsAndShowNoPaper) {
    for (int language : {game::ENGLISH_VALUE, game::SPANISH_VALUE, game::CHINESE_VALUE}) {
        SCOPED_TRACE(language);
        global().language = language;
        office->calls.clear();
        auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 2), true);
        EXPECT_EQ(office->shown, (Lines{DOTS}));
        // Each question adds its own line of dots, four for four questions, and the repeat below
        // gets dots as well.
        EXPECT_EQ(ask(v, {1, 2, 3, 4}), (Lines{DOTS, DOTS, DOTS, DOTS}));
        EXPECT_EQ(ask(v, {3}), (Lines{DOTS}));
        EXPECT_EQ(ask(v, {5}), (Lines{DOTS}));
        // The arrival draws withhold nothing here, so it is the disguise that keeps both papers
        // from being shown.
        EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
        EXPECT_EQ(&v.voice_slot(2), &v.get<engine::AudioPlayer>("Voice_06"));
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Mclooy, OffTodaysListHisDoppelgangersExcuseThemselvesAndNeverUnmask) {
    const Lines protest = unit().answers_english.at("today_list_ok");
    const Lines emergency = {"I'm not on today's list because I had to leave due to an emergency."};
    const Lines at_work = game::work_emergency_excuse().en;
    struct Case {
        int variant;
        int language;
        Lines said;
    };
    // Variant 2 is left out because it speaks only dots. Variants 4 and 5 have their own English
    // sentence about an emergency, but variant 5 in Chinese uses the shared work excuse, so the
    // language changes which text is expected as well as its translation.
    const Case cases[] = {
        {0, 0, protest},   {1, 0, protest},   {3, 0, protest},
        {4, 0, emergency}, {5, 0, emergency}, {5, 2, game::work_emergency_excuse().zh},
        {6, 0, at_work},   {7, 0, at_work},   {8, 1, game::work_emergency_excuse().es},
    };
    global().achievements["CATCH_DOPPEL"] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        global().language = c.language;
        // Mia alone is on the list, which makes every disguise here an absent resident when
        // question 4 is asked.
        start_shift({"Mia_Stone"});
        auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), c.variant), true);
        const auto& table = c.language == 1   ? unit().answers_spanish
                            : c.language == 2 ? unit().answers_chinese
                                              : unit().answers_english;
        // Without the hat he still says his own appearance answer.
        if (c.variant == 5) {
            EXPECT_EQ(ask(v, {2}), table.at("appearance_ok"));
        }
        EXPECT_EQ(ask(v, {4}), c.said);
        EXPECT_FALSE(v.doppel_reveal_flag);
        // An unmasked visitor would have other voices; the first slot still holding Voice_01 shows
        // that he kept his ordinary ones.
        EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_01"));
        v.delete_free();
        frame();
        clear_question_flags();
    }
    EXPECT_EQ(global().achievements["CATCH_DOPPEL"], 0);
}

TEST_F(Mclooy, AfterHeWalkedInHisKeyIsOffTheListAndADoppelgangerChangesNoList) {
    start_shift({unit().key});
    arrive(unit(), arrival_draws(unit()));
    let_in();
    EXPECT_FALSE(game::list_has(*global().today_list, unit().key));
    // Taken after the genuine visit, as the baseline for both later decisions.
    const size_t at_home = global().char_at_home_list->size();
    auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 6), true);
    // The earlier visit took his key off today's list, so this disguise has to explain an absence.
    EXPECT_EQ(ask(v, {4}), game::work_emergency_excuse().en);
    let_in();
    EXPECT_EQ(global().char_at_home_list->size(), at_home);
    EXPECT_EQ(global().doppels_info, "*Mclooy: No goatee");

    auto& genuine = arrive(unit(), arrival_draws(unit()));
    remove(genuine);
    EXPECT_EQ(global().neighbors_killed_info, "*Mclooy Rudboys");
    // Removing the genuine resident does not shorten the at-home list either.
    EXPECT_EQ(global().char_at_home_list->size(), at_home);
    // The first forged ID number is a real one belonging to another Rudboys, so a change to that
    // record must be carried into the forgery.
    EXPECT_EQ(unit().fakes.id[0], game::Global::day_record("Steven_Rudboys")->ID_NUMBER);
}

}  // namespace
}  // namespace residents_test
