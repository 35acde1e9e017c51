// Albertsky Peachman at the window: his eleven disguises, his papers and his own Spanish answer.
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

class Albertosky : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Albertosky_unit(); }

TEST_F(Albertosky, EachVariantHasItsFacePhotosPapersAndLabel) {
    // Lets the rows quote the forged ID from the unit's own table, so that value is not spelled
    // out twice.
    const auto& f = unit().fakes;
    const std::vector<VariantRow> rows = {
        {{0, 0}, 0, {"Head/Brain"}, {"Head/Hair"}, "", {"Brain", "Cerebro", "大脑"}, {}},
        {{0, 1}, 0, {"Head/Worms", "Head/Worms/Worm_Hole7/Worm"}, {}, "", {"Worms", "Gusanos", "蠕虫"}, {}},
        {{0, 2},
         0,
         {"Head/One_Eye"},
         {"Head/Eyes", "Head/Eyebrows"},
         "",
         {"Cyclops", "Cíclope", "独眼巨人"},
         {}},
        // The only visible variant with doctored papers: its ID number, and nothing else.
        {{0, 3, 1},
         1,
         {},
         {"Head/Mustache"},
         "",
         {"No mustache", "Sin bigote", "没有胡子"},
         Forged{0, 2, f.id[1]}},
        {{1, 4, 1, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{1, 0, "Robertsky"}},
        {{1, 5}, 4, {"Head/Doppel_Head"}, {"Head/Head"}, "", {"Wrong head", "Cabeza falsa", "假头"}, {}},
        {{1, 6}, 2, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{1, 7}, 3, {"Head/Mole"}, {}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 8},
         5,
         {"Head/Doppel_Eyebrows"},
         {"Head/Eyebrows"},
         "",
         {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
         {}},
        {{1, 9}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
        {{1, 10}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
    };
    // The two names differ for this resident: photo keys are built on Albertosky, while the papers
    // print Albertsky.
    check_variants(unit(), "Albertosky", "Albertsky", rows, true);
}

TEST_F(Albertosky, NoMustacheForgesOnlyTheIdNumber) {
    // Picks 0 and 2 are tried here because the variant table has already used pick 1.
    for (int pick : {0, 2}) {
        // Read in order, the draws are: ID shown, entry request shown, two more arrival draws, the
        // visible half, variant 3, and the pick of the forged number.
        auto& v = arrive(unit(), {1, 1, 0, 1, 0, 3, pick}, true);
        // Comparing the whole card shows that the name, surname and date stay genuine while the
        // number is forged. The photo key ends in Doppel_01, matching the photo number 1 in this
        // variant's row.
        EXPECT_EQ(office->id_card.fields,
                  (Lines{"Albertsky", "Peachman", unit().fakes.id[static_cast<size_t>(pick)], "10/1974",
                         "Char_Albertosky_Small_Photo_Doppel_01"}));
        EXPECT_EQ(office->entry_request.fields.at(2), "F01-02");
        v.delete_free();
        frame();
    }
    // The first forged number is Robertosky Peachman's real one. It is compared with his day
    // record and not with a literal, so a change to either side alone fails here.
    EXPECT_EQ(unit().fakes.id[0], game::Global::day_record("Robertosky_Peachman")->ID_NUMBER);
}

TEST_F(Albertosky, InSpanishHeNamesTheEntryRequestHisOwnWay) {
    global().language = game::SPANISH_VALUE;
    auto& genuine = arrive(unit(), PLAIN_ARRIVAL);
    // The apartment code follows the language: P01-02 in Spanish, F01-02 on the English entry
    // request.
    EXPECT_EQ(office->entry_request.fields.at(2), "P01-02");
    EXPECT_EQ(ask(genuine, {3}), (Lines{"¿Mi solicitud de entrada?", "Creo que todo está bien con ella."}));
    // Asked again without clearing the flags, so the Spanish repeat answer comes instead of his
    // own words.
    EXPECT_EQ(ask(genuine, {3}), unit().repeat_answer.es);
    genuine.delete_free();
    frame();
    clear_question_flags();
    // A doppelganger says the dictionary's pair, and so does he in the other languages.
    auto& doppel = arrive(unit(), {1, 1, 0, 1, 1, 7}, true);
    EXPECT_EQ(ask(doppel, {3}), unit().answers_spanish.at("entry_request_ok"));
    doppel.delete_free();
    frame();
    clear_question_flags();
    // The language is switched between visitors, so the English one is spawned and questioned
    // entirely in English.
    global().language = game::ENGLISH_VALUE;
    auto& english = arrive(unit(), PLAIN_ARRIVAL);
    EXPECT_EQ(ask(english, {3}), unit().answers_english.at("entry_request_ok"));
}

TEST_F(Albertosky, VisibleDoppelgangersExplainThemselvesAway) {
    struct Case {
        int variant, language;
        int code;
        Lines said;
    };
    // Several cases differ in language alone, which shows that replies are chosen per language.
    // Variant 7 asked about the list (code 4) excuses itself in Chinese but gives the usual list
    // answer in Spanish, so an edit to one language must not be copied blindly to the others.
    const Case cases[] = {
        {0, 0, 2, {"My head?", "That's because I cut my hair."}},
        {1, 1, 2, {"¿Se refiere a los gusanos?", "No son gusanos.", "Son granos."}},
        {2, 2, 2, {"我的外貌？", "我看不出有什么奇怪的。", "我用我这只眼睛看得很清楚。"}},
        // Off today's list the brain excuses itself; the worms and the cyclops insist like him.
        {0, 0, 4, {"I'm not on today's list because I had to leave due to an emergency at work."}},
        {2, 0, 4, unit().answers_english.at("today_list_ok")},
        // The missing logo points at the photos in Chinese only.
        {9, 2, 2, {"我的外貌有什么问题吗？", "仔细看看我证件上的照片，好好和我比一比。"}},
        {9, 0, 2, unit().answers_english.at("appearance_ok")},
        {7, 2, 4, {"我不在今天的名单上，因为工作上有急事，我不得不出去。"}},
        {7, 1, 4, unit().answers_spanish.at("today_list_ok")},
    };
    // None of the cases has him on today's list. That matters to those with code 4, whose excuses
    // only make sense for someone missing from it.
    start_shift({"Mia_Stone"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + "/" + std::to_string(c.language));
        global().language = c.language;
        // The visible half holds variants 0 to 3, so the half is worked out from the number:
        // variant 2 gives {1, 1, 0, 1, 0, 2} and variant 9 gives {1, 1, 0, 1, 1, 9}.
        auto& v = arrive(unit(), {1, 1, 0, 1, c.variant <= 3 ? 0 : 1, c.variant}, true);
        EXPECT_EQ(ask(v, {c.code}), c.said);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

}  // namespace
}  // namespace residents_test
