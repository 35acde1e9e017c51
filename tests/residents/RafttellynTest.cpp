// Rafttellyn Cappuccin at the window: her ten disguises and their photos, the ghost that only
// moans, the eye out the trypophobia option turns into the ghost, and the mole and the nose
// caught off today's list, which she leaves when she walks in.
#include "engine/nodes/AnimatedSprite.hpp"
#include "game/residents/ResidentLines.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

class Rafttellyn : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Rafttellyn_unit(); }

// One breath of the ghost. The longer answers below repeat it two or three times, and it stays the
// same in Chinese and Spanish.
const std::string MOAN = "Hooooonn ...";

TEST_F(Rafttellyn, EachVariantHasItsFacePapersAndLabel) {
    // Variants 0 to 5 come from half 0 and 6 to 9 from half 1. Variant 6 draws twice more: the
    // first 1 chooses the first name as the thing forged, the second 1 takes the second of its
    // fakes.
    const std::vector<VariantRow> rows = {
        {{0, 0}, 0, {"Head/Head_Doppel"}, {"Head/Head"}, "", {"Ears", "Orejas", "耳朵"}, {}},
        {{0, 1}, -1, {}, {}, "", {"Eyes", "Ojos", "眼睛"}, {}},
        {{0, 2},
         -1,
         {"Head/Ghost"},
         {"Head/Eyes", "Head/Nose", "Head/Mouth"},
         "",
         {"Ghost face", "Cara fantasma", "鬼脸"},
         {}},
        {{0, 3}, 0, {"Head/Doppel_Eyes_02"}, {"Head/Eyes"}, "", {"Eye out", "Ojo caído", "眼睛"}, {}},
        {{0, 4}, -1, {"Head/Doppel_Eyes_01"}, {"Head/Eyes"}, "", {"Eyes", "Ojos", "眼睛"}, {}},
        {{0, 5}, -1, {}, {}, "", {"Mouth", "Boca", "嘴巴"}, {}},
        // The second fake first name is her list key's spelling, on both papers.
        {{1, 6, 1, 1},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{1, 0, "Rafttelyn"}},
        {{1, 7}, 1, {"Head/Mole"}, {}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 8},
         -1,
         {"Head/Nose_Doppel"},
         {"Head/Nose"},
         "",
         {"Wrong nose", "Nariz falsa", "错误的鼻子"},
         {}},
        {{1, 9}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
    };
    // She never hides the ID card's date, so she never shows it again either.
    check_variants(unit(), "Rafttellyn", "Rafttellyn", rows, false);
}

TEST_F(Rafttellyn, HerPhotoPairsAndMovedFeatures) {
    struct Case {
        int variant;
        std::string small, long_photo;
        std::string moved;
        engine::Vec2 by;
    };
    // The numbers in the photo names do not follow the variant's number: variant 4 uses 03,
    // variant 5 uses 04 and variant 7 uses 01. Each pair is therefore written out. An empty node
    // name means that no feature is checked for a move.
    const Case cases[] = {
        {1,
         "Char_Rafttellyn_Doppel_05_Small_Photo",
         "Char_Rafttellyn_Doppel_05_Long_Photo",
         "Head/Eyes",
         {0, 70}},
        {4, "Char_Rafttellyn_Doppel_03_Small_Photo", "Char_Rafttellyn_Doppel_03_Long_Photo", "", {}},
        {5,
         "Char_Rafttellyn_Doppel_04_Small_Photo",
         "Char_Rafttellyn_Doppel_04_Long_Photo",
         "Head/Mouth",
         {0, 50}},
        {7, "Char_Rafttellyn_Small_Photo_Doppel_01", "Char_Rafttellyn_Long_Photo_Doppel_01", "", {}},
        {8, "Char_Rafttellyn_Doppel_02_Small_Photo", "Char_Rafttellyn_Doppel_02_Long_Photo", "", {}},
    };
    // A visitor built without any draws gives the undisguised positions. The moves are measured
    // from them, so shifting the whole face in the scene does not break the test: variant 1 needs
    // its eyes 70 further along y than these.
    game::DayVisitor plain(unit());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), c.variant), true);
        // Field 4 holds the photo on both papers, the small one on the ID card and the long one on
        // the entry request.
        EXPECT_EQ(office->id_card.fields.at(4), c.small);
        EXPECT_EQ(office->entry_request.fields.at(4), c.long_photo);
        if (!c.moved.empty()) {
            EXPECT_EQ(v.get<engine::Node2D>(c.moved).position,
                      plain.get<engine::Node2D>(c.moved).position + c.by);
        }
        v.delete_free();
        frame();
    }
}

TEST_F(Rafttellyn, TheGhostOnlyMoansAndWithTheTrypophobiaOptionTakesTheEyeOutsPlace) {
    for (bool tripo : {false, true}) {
        for (int drawn : {2, 3}) {
            SCOPED_TRACE(std::to_string(drawn) + (tripo ? " with the option" : ""));
            // The reset comes before the option, the language and the shift are set, so that
            // nothing from the round before remains and the settings of this round are not undone.
            // The log of doppelgangers is compared whole at the end of each round and must hold a
            // single entry.
            global().reset_values();
            global().tripo = tripo;
            global().language = drawn == 2 ? game::CHINESE_VALUE : game::SPANISH_VALUE;
            start_shift({"Mia_Stone"});
            office->calls.clear();
            auto& v = arrive(unit(), arrival_draws(unit()) + std::vector<int>{0, drawn}, true);
            // Of the four rounds three show the ghost. Only draw 3 without the option keeps the
            // eye out; with the option, draw 3 becomes variant 2.
            const bool ghost = drawn == 2 || tripo;
            EXPECT_EQ(v.doppel_number, ghost ? 2 : 3);
            if (ghost) {
                EXPECT_EQ(office->shown, (Lines{MOAN}));
                // The second question gets three moans and the others one. Asking the fourth again
                // gets two, so a repeated question still has an answer of its own.
                EXPECT_EQ(ask(v, {1, 2, 3, 4}),
                          (Lines{MOAN, "Hooooonn ... Hooooonn ... Hooooonn ...", MOAN, MOAN}));
                EXPECT_EQ(ask(v, {4}), (Lines{"Hooooonn ... Hooooonn ..."}));
                // This is counted after all four questions, so neither the arrival nor a request
                // for a paper may bring one out.
                EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
                EXPECT_FALSE(v.doppel_reveal_flag);
                EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
            }
            let_in();
            // The label logged is that of the variant shown, not of the number drawn: draw 3 with
            // the option is written down as the ghost, in the language of the round.
            EXPECT_EQ(global().doppels_info,
                      ghost ? (drawn == 2 ? "*Rafttellyn: 鬼脸" : "*Rafttellyn: Cara fantasma")
                            : "*Rafttellyn: Ojo caído");
            clear_question_flags();
        }
    }
}

TEST_F(Rafttellyn, TodaysListAnswersAndTheUnmaskingOfTheMoleAndTheNose) {
    const Lines own = unit().answers_english.at("today_list_ok");
    const Lines emergency = {"I'm not on today's list because I had to leave due to an emergency."};
    struct Case {
        int variant;
        bool on_list;
        Lines said;
        bool unmasks;
    };
    // It takes both a variant that unmasks and a missing list entry. Variant 7 on the list gives
    // the ordinary answer and off it confesses; variants 6 and 9 only make an excuse, and variant
    // 1 gives the ordinary answer even off the list.
    const Case cases[] = {
        {1, false, own, false},
        {6, false, emergency, false},
        {6, true, own, false},
        {9, false, emergency, false},
        {7, true, own, false},
        {7, false, game::caught_call_the_ddd().en, true},
        {8, false, game::caught_call_the_ddd().en, true},
    };
    game::DayVisitor plain(unit());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + (c.on_list ? " on" : " off"));
        start_shift(c.on_list ? Lines{unit().key} : Lines{"Mia_Stone"});
        // The second argument of arrival_draws withholds the ID card, so that question 1 draws an
        // apology which the answer about the list can either follow or replace.
        auto& v = arrive(unit(), arrival_draws(unit(), true) + disguise_draws(unit(), c.variant), true);
        // An unmasking drops the withheld card's apology: the confession stands alone.
        EXPECT_EQ(ask(v, {1, 4}), c.unmasks ? c.said : join({v.unit().id_apology.en, c.said}));
        EXPECT_EQ(v.doppel_reveal_flag, c.unmasks);
        // Unmasking swaps the eyes and squeezes the mouth to 0.65 by 0.85. The mouth must then
        // also play its own pair of talk and close animations, checked below.
        if (c.unmasks) {
            EXPECT_TRUE(v.get<engine::Node2D>("Head/Doppel_Eyes").visible);
            EXPECT_FALSE(v.get<engine::Node2D>("Head/Eyes").visible);
            EXPECT_EQ(v.get<engine::Node2D>("Head/Mouth").scale, (engine::Vec2{0.65, 0.85}));
        }
        const std::pair<std::string, std::string> unmasked{"DOPPEL_TALK", "CLOSE_DOPPEL"},
            plain_mouth{"TALK", "CLOSE"};
        EXPECT_EQ(mouth_while_speaking(v, "Head/Mouth"), c.unmasks ? unmasked : plain_mouth);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Rafttellyn, WalkingInSheLeavesTheListAndHerLaterDoppelgangersCountAsOffIt) {
    // She never comes although off today's list: the office has no not-today visit of hers to draw.
    EXPECT_FALSE(game::list_has(*global().char_not_today_list, unit().key));
    // She has to be on the list at the start, or her removal from it on walking in would prove
    // nothing.
    start_shift({unit().key});
    arrive(unit(), arrival_draws(unit()));
    let_in();
    EXPECT_FALSE(game::list_has(*global().today_list, unit().key));
    EXPECT_TRUE(game::list_has(*global().char_at_home_list, "Rafttelyn_Cappuccin"));
    // The size is taken after the genuine one has gone in, so that the doppelganger let in next
    // can be seen to add nobody.
    const size_t at_home = global().char_at_home_list->size();
    auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 7), true);
    // Variant 7 passes while she is on the list, as the test above shows. Here it is caught only
    // because the genuine one took her entry away by walking in.
    EXPECT_EQ(ask(v, {4}), game::caught_call_the_ddd().en);
    let_in();
    EXPECT_EQ(global().char_at_home_list->size(), at_home);
    EXPECT_EQ(global().doppels_info, "*Rafttellyn: Mole");
    EXPECT_EQ(global().doppel_entered_level, 1);

    // Removed by the D.D.D., the genuine one stays on the list.
    start_shift({unit().key});
    // A new shift puts her back on the list, so the check at the end tells removal apart from
    // walking in.
    auto& genuine = arrive(unit(), arrival_draws(unit()));
    remove(genuine);
    EXPECT_EQ(global().neighbors_killed_info, "*Rafttellyn Cappuccin");
    EXPECT_TRUE(game::list_has(*global().today_list, unit().key));
}

TEST_F(Rafttellyn, HerFakesLeanOnHerHusbandAndHerNeighbours) {
    EXPECT_EQ(unit().fakes.id[0], game::Global::day_record("Alf_Cappuccin")->ID_NUMBER);
    const std::string& own = game::Global::day_record(unit().key)->ID_NUMBER;
    int differ = 0;
    // A comparison adds 0 or 1, so the sum is the number of places that differ. The loop runs over
    // her own number and indexes the fake with it, so the fake must be at least as long.
    for (size_t i = 0; i < own.size(); ++i) differ += own[i] != unit().fakes.id[0][i];
    EXPECT_EQ(differ, 8);
    // A fake apartment prints its Spanish form in Spanish.
    global().language = game::SPANISH_VALUE;
    // Draw 4 forges the apartment and draw 2 takes the third fake, which is Mia Stone's own flat.
    arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 6) + std::vector<int>{4, 2}, true);
    EXPECT_EQ(office->entry_request.fields.at(2), "P03-01");
    EXPECT_EQ(game::Global::day_record("Mia_Stone")->APARTMENT_NUMBER_SPANISH, "P03-01");
}

}  // namespace
}  // namespace residents_test
