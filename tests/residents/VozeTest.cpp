// Voze Dadurudu at the window: her ten disguises, her mole, and the holes the trypophobia option
// keeps away.
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

class Voze : public FirstFloorFixture {};

// Local to this file through the unnamed namespace, as the other residents' tests use the same
// function name in residents_test.
const game::ResidentUnit& unit() { return game::Voze_Dadurudu_unit(); }

TEST_F(Voze, EachVariantHasItsFacePhotosPapersAndLabel) {
    // Her halves run the other way from Steven's: variants 0 to 4 are drawn with half 1 and 5 to 8
    // with half 0. Variant 1 takes two extra draws for its forged paper. Variant 9, the holes, has
    // no row and is tested on its own below.
    const std::vector<VariantRow> rows = {
        {{1, 0}, 1, {}, {"Head/Mole"}, "", {"No Mole", "Sin lunar", "没有痣"}, {}},
        {{1, 1, 4, 2},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{1, 2, "P03-01"}},
        {{1, 2}, 3, {"Head/Mole_Right"}, {"Head/Mole"}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 3}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
        {{1, 4}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
        {{0, 5}, 2, {"Head/Squared_Face"}, {"Head/Head"}, "", {"Wrong head", "Cabeza falsa", "假头"}, {}},
        {{0, 6}, 4, {"Head/Mouth"}, {}, "", {"Small mouth", "Boca pequeña", "小嘴"}, {}},
        {{0, 7}, 5, {"Head/Mouth_Teeth"}, {"Head/Mouth"}, "", {"Teeth", "Dientes", "牙齿"}, {}},
        {{0, 8}, 6, {"Head/Hair_Long"}, {"Head/Hair"}, "", {"Long hair", "Cabello largo", "长发"}, {}},
    };
    check_variants(unit(), "Voze", "Voze", rows, true);
}

TEST_F(Voze, TheHolesAreHerWordlessVariantAndNeverComeWithTheTrypophobiaOption) {
    struct Case {
        bool tripo;
        std::vector<int> draws;  // half, variant (with the option: its place among 5 to 8)
        int variant;
    };
    // With the option on, the second draw of half 0 is an offset from 5: {0, 3} gives 5 + 3 = 8
    // and {0, 0} gives 5, so 9 is out of reach. Half 1 is unaffected, and {1, 0} stays variant 0.
    for (const Case& c :
         {Case{false, {0, 9}, 9}, Case{true, {0, 3}, 8}, Case{true, {0, 0}, 5}, Case{true, {1, 0}, 0}}) {
        global().tripo = c.tripo;
        // spawn is enough here, without the walk to the window, because the disguise is already
        // settled when the visitor is placed. The option therefore has to be set before this call.
        auto& v = spawn(unit(), arrival_draws(unit()) + c.draws, true);
        EXPECT_EQ(v.doppel_number, c.variant);
        EXPECT_EQ(v.get<engine::Node2D>("Head/Tripo").visible, c.variant == 9);
        v.delete_free();
        frame();
    }
    // Wordless in Chinese too, and no paper ever reaches the desk.
    global().tripo = false;
    global().language = game::CHINESE_VALUE;
    // The last case above left the option on; draw 9 names the holes only once it is off again.
    auto& v = arrive(unit(), arrival_draws(unit()) + std::vector<int>{0, 9}, true);
    EXPECT_EQ(office->shown, (Lines{"..... ..."}));
    // An answer is the greeting's text twice within a single line, so two questions return two
    // lines, not four.
    EXPECT_EQ(ask(v, {1, 3}), (Lines{"..... ... ..... ...", "..... ... ..... ..."}));
    EXPECT_EQ(ask(v, {1}), (Lines{"..... ... ..... ..."}));
    // Both papers are counted after the ID and the entry request were asked for, so neither the
    // arrival nor the questions produced one.
    EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
    EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
}

TEST_F(Voze, WithoutHerMoleSheConfessesOffTodaysListAndTheOthersExcuseThemselves) {
    struct Case {
        int variant, language;
        Lines said;
    };
    const Case cases[] = {
        {0, 2, {"该死！", "我没把这个考虑进去。", "你可不好骗。", "这让我更想把你吞掉了。"}},
        {1, 0, {"I'm not on today's list because I had to leave due to an emergency."}},
        {1, 2, {"我不在今天的名单上，因为工作上有急事，我不得不出去。"}},
        {6, 2, {"我不在今天的名单上，因为我有急事不得不出去。"}},
        {5, 1, unit().answers_spanish.at("today_list_ok")},
    };
    // The list is set once for all cases, since nothing in the loop resets it: she is missing from
    // it every time.
    start_shift({"Mia_Stone"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + "/" + std::to_string(c.language));
        global().language = c.language;
        auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), c.variant), true);
        // Questions 1 and 2 put their own answers ahead of the list answer, so only the last line
        // is compared. For variant 0 the confession replaces the speech, and get_text is then
        // compared in full.
        EXPECT_EQ(ask(v, {1, 2, 4}).back(), c.said.back());
        EXPECT_EQ(v.doppel_reveal_flag, c.variant == 0);
        if (c.variant == 0) {
            EXPECT_EQ(v.get_text(), c.said);
        }
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Voze, LongHairKeepsHerIdButHandsOverTheEntryRequest) {
    // Both papers are withheld at arrival, so the single set_entry_request counted at the end must
    // come from question 3, while question 1 leaves set_id at 0.
    auto& v = arrive(unit(), arrival_draws(unit(), true, true) + disguise_draws(unit(), 8), true);
    EXPECT_EQ(ask(v, {1}), (Lines{"My ID?", "What is that?"}));
    EXPECT_EQ(ask(v, {3}), unit().entry_apology.en);
    EXPECT_EQ(office->count("set_id"), 0);
    EXPECT_EQ(office->count("set_entry_request"), 1);
}

}  // namespace
}  // namespace residents_test
