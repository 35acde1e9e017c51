// Roman Dadurudu at the window: his eleven disguises, the hat he forgets one visit in five, and
// "42".
#include "engine/nodes/AnimatedSprite.hpp"
#include "game/office/phone_calls_lines.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

class Roman : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Roman_Stinlsky_unit(); }

// Three rows of twelve and one of six: 3 * 12 + 6 = 42.
const std::string FORTY_TWO_ONES =
    "1+1+1+1+1+1+1+1+1+1+1+1+\n1+1+1+1+1+1+1+1+1+1+1+1+\n1+1+1+1+1+1+1+1+1+1+1+1+\n1+1+1+1+1+1.";

// Half 1 draws variants 0 to 3 directly. Half 0 tosses the coin first, where 0 means 42 outright
// and 1 goes on to a variant from 4 to 10, so 42, variant 7, has two rows. Draws after the variant
// choose its forgery: {1, 0, 1} puts fakes.id[1] on the ID card, and {0, 1, 9, 0} writes
// doppel_reasons[0] on the entry request.
TEST_F(Roman, EachVariantHasItsFacePhotosPapersAndLabel) {
    global().achievements["42"] = 1;
    // Expected ID numbers are read from the unit's own fakes, so these rows check which fake is
    // chosen and not its digits.
    const auto& f = unit().fakes;
    const std::vector<VariantRow> rows = {
        {{1, 0, 1},
         1,
         {"Head/Doppel_Eyebrows"},
         {"Head/Scar", "Head/Eyebrows"},
         "",
         {"No scar", "Sin cicatriz", "没有疤痕"},
         Forged{0, 2, f.id[1]}},
        {{1, 1, 0, 1},
         0,
         {"Head/Doppel_Eyebrows"},
         {"Head/Eyebrows"},
         "",
         {"Two eyebrows", "Dos cejas", "两只眉毛"},
         Forged{0, 3, "05/1948"}},
        {{1, 2}, 3, {"Head/Scar_Left"}, {"Head/Scar"}, "", {"Scar", "Cicatriz", "疤痕"}, {}},
        {{1, 3, 4, 1},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{1, 2, "F01-03"}},
        {{0, 1, 4, 2},
         4,
         {"Head/Nose"},
         {},
         "",
         {"Small nose", "Nariz pequeña", "小鼻子"},
         Forged{1, 3, unit().doppel_reasons[2].es}},
        {{0, 1, 5, 6},
         2,
         {"Head/Fake_Nose"},
         {"Head/Nose"},
         "",
         {"Wrong nose", "Nariz falsa", "错误的鼻子"},
         Forged{1, 3, unit().reason_1.zh}},
        {{0, 1, 6, 2},
         0,
         {"Head/third_Eye2"},
         {},
         "",
         {"Third eye", "Tercer ojo", "第三只眼睛"},
         Forged{0, 2, f.id[2]}},
        {{0, 0},
         5,
         {"Head/Spiral"},
         {"Head/Scar", "Head/Eyes", "Head/Nose", "Head/Mouth"},
         "",
         {"42", "42", "42"},
         Forged{1, 3, FORTY_TWO_ONES}},
        {{0, 1, 7}, 5, {"Head/Spiral"}, {}, "", {"42", "42", "42"}, Forged{0, 0, "42"}},
        {{0, 1, 8},
         0,
         {"Head/Doppel_Head"},
         {"Head/Head", "Head/Scar"},
         "",
         {"Wrong head", "Cabeza falsa", "假头"},
         {}},
        {{0, 1, 9, 0},
         0,
         {"Body/Extra_Arms"},
         {},
         "",
         {"Extra arms", "Brazos extras", "额外的手臂"},
         Forged{1, 3, unit().doppel_reasons[0].es}},
        {{0, 1, 10, 1},
         -1,
         {"Head/Lot_of_Eyes", "Head/third_Eye2"},
         {"Head/Nose", "Head/Eyes"},
         "",
         {"Many eyes", "Muchos ojos", "许多眼睛"},
         Forged{0, 2, f.id[1]}},
    };
    check_variants(unit(), "Roman", "Roman", rows, false, false);
}

// The hat is forced through arrival_draws(), so the cases fix both outcomes and do not measure how
// often each one comes.
TEST_F(Roman, TheHatComesOffOneVisitInFiveAndHisAnswerDependsOnHisWife) {
    struct Case {
        bool hatless, wife_home;
        int kind;  // 0 genuine, 1 not today, 2 doppelganger of variant 1, 3 of variant 2
        Lines appearance;
        // Only a hatless, genuine Roman is confirmed. A hatless doppelganger is not, whatever he
        // says about the hat, and being off today's list does not matter.
        bool confirmed;  // the wife's hat answer on 1152, which reads these three fields
    };
    const Lines call_my_wife = {"Is this about my hat? I forgot it at home.",
                                "You can call the apartment and ask my wife."};
    const Lines trust_me = {"Is this about my hat? I forgot it at home.",
                            "But there's nobody at the apartment right now.", "You'll have to trust me."};
    const Lines usual = unit().answers_english.at("appearance_ok");
    const Lines ate_it = {"Is this about my hat?", "I ate it, I was hungry."};
    const Lines compare = {"What's wrong with my appearance?",
                           "Look closely at the photos on my papers and compare them with me."};
    // With the hat on, the wife's whereabouts change nothing. Without it, the genuine Roman sends
    // the player to her only when she is home. Variant 1 has an answer of its own about the hat,
    // while variant 2 gives the usual answer as if nothing were missing.
    const Case cases[] = {
        {true, true, 0, call_my_wife, true}, {true, false, 0, trust_me, true},
        {false, true, 0, usual, false},      {false, false, 0, usual, false},
        {true, true, 1, call_my_wife, true}, {true, false, 1, trust_me, true},
        {false, true, 1, usual, false},      {true, true, 2, ate_it, false},
        {false, true, 2, compare, false},    {true, false, 3, usual, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.hatless ? " hatless" : " hat") +
                     (c.wife_home ? " home" : " out"));
        // The reset comes before start_shift(), so the list of the previous case cannot carry over
        // and the new one is not wiped.
        global().reset_values();
        start_shift(c.kind == 1 ? Lines{"Mia_Stone"} : Lines{unit().key});
        // People on today's list are out of the building, so adding the wife to it empties the
        // apartment. For kind 1 she is listed alone, which keeps Roman himself off the list.
        if (!c.wife_home)
            start_shift(c.kind == 1 ? Lines{"Voze_Dadurudu"} : Lines{unit().key, "Voze_Dadurudu"});
        const bool doppel = c.kind >= 2;
        // Kinds 2 and 3 map to variants 1 and 2 by subtracting one. Genuine kinds add no disguise
        // draws.
        auto& v = arrive(unit(),
                         arrival_draws(unit(), false, false, c.hatless) +
                             (doppel ? disguise_draws(unit(), c.kind - 1) : std::vector<int>{}),
                         doppel);
        EXPECT_EQ(v.hat_visible(), !c.hatless);
        EXPECT_EQ(ask(v, {2}), c.appearance);
        // The same question again, with the flags not yet cleared, gets the repeat answer from
        // doppelgangers as well.
        EXPECT_EQ(ask(v, {2}), unit().repeat_answer.en);
        EXPECT_EQ(v.name_char == "Roman" && !v.hat_visible() && !v.is_doppelganger, c.confirmed);
        // Ties the visitor's fields to the phone call: the confirming answer has 4 lines, the
        // other 3.
        EXPECT_EQ(game::call_lines(1152, 1, c.confirmed)->en.size(), c.confirmed ? 4u : 3u);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Roman, FortyTwoHandsOverEverythingAsFortyTwoAndBabblesOnlyIt) {
    global().achievements["42"] = 0;
    // He is kept off the list on purpose: question 4 below must get the babble and no confession,
    // and doppel_reveal_flag must stay false.
    start_shift({"Mia_Stone"});
    global().language = game::CHINESE_VALUE;
    auto& v = arrive(unit(), arrival_draws(unit(), true, true) + std::vector<int>{0, 0}, true);
    EXPECT_EQ(office->calls.at(0), "_show_unlock_achievement");
    EXPECT_EQ(global().achievements["42"], 1);
    EXPECT_EQ(office->id_card.fields, (Lines{"42", "42", "42", "42", "Char_Roman_Small_Photo_Doppel_05"}));
    EXPECT_EQ(office->entry_request.fields,
              (Lines{"42", "42", "42", FORTY_TWO_ONES, "Char_Roman_Long_Photo_Doppel_05"}));
    EXPECT_EQ(office->shown, (Lines{"42 ....."}));
    EXPECT_EQ(ask(v, {1, 2, 3, 4}), (Lines{"42 .....", "42 .....", "42 .....", "42 ....."}));
    EXPECT_FALSE(v.doppel_reveal_flag);
    // Question 4 was already asked and its flag still stands, yet he babbles again instead of
    // giving the repeat answer.
    EXPECT_EQ(ask(v, {4}), (Lines{"42 ....."}));
    EXPECT_EQ(&v.voice_slot(3), &v.get<engine::AudioPlayer>("Voice_07"));
    v.delete_free();
    frame();
    office->calls.clear();
    // The first 42 came from the coin; this one comes from the variant draw, so the silence of the
    // toast is checked on the other path too.
    arrive(unit(), arrival_draws(unit()) + std::vector<int>{0, 1, 7}, true);
    EXPECT_EQ(office->count("_show_unlock_achievement"), 0);
}

TEST_F(Roman, ForgedIdNumbersBringTheirReasonAndTheManyEyesWakeOneByOne) {
    // With the ID held back the reason is his first; shown, he went out to renew it.
    for (bool id_withheld : {true, false}) {
        // Half 1, variant 0, fake 0: the last draw selects fakes.id[0], whether or not the card is
        // shown.
        auto& v = arrive(unit(), arrival_draws(unit(), id_withheld) + std::vector<int>{1, 0, 0}, true);
        EXPECT_EQ(v.number_id, unit().fakes.id[0]);
        EXPECT_EQ(office->entry_request.fields.at(3),
                  id_withheld ? unit().reason_1.en
                              : "I am a resident\nof the building.\nI went out to\nrenew my ID.");
        const Lines lost = {"My ID?", "I think I lost it."};
        const Lines renewed = {"My ID?", "It's new: I lost the old one and had to get another."};
        EXPECT_EQ(ask(v, {1}), id_withheld ? lost : renewed);
        // Counted after question 1, so a withheld ID stays withheld even when he is asked for it.
        EXPECT_EQ(office->count("set_id"), id_withheld ? 0 : 1);
        v.delete_free();
        frame();
        clear_question_flags();
        office->calls.clear();
    }
    auto& v = spawn(unit(), arrival_draws(unit()) + std::vector<int>{0, 1, 10, 2}, true);
    // The node name third_Eye2 exists twice, under Head/Lot_of_Eyes and directly under Head. This
    // helper looks only at the first, and the two start at different times.
    auto moving = [&](const std::string& eye) {
        return v.get<engine::AnimatedSprite>("Head/Lot_of_Eyes/" + eye).is_playing();
    };
    EXPECT_EQ(v.number_id, "483924059684");
    step(0.25);
    EXPECT_TRUE(moving("third_Eye2") && moving("third_Eye3"));
    EXPECT_FALSE(moving("third_Eye6") || moving("third_Eye5"));
    EXPECT_FALSE(v.get<engine::AnimatedSprite>("Head/third_Eye2").is_playing());
    // The clock now stands at 0.25 + 0.3 = 0.55. Eye 5 was still at 0.25 and moves by now, so its
    // start must fall between the two steps.
    step(0.3);
    EXPECT_TRUE(moving("third_Eye4") && moving("third_Eye5"));
    EXPECT_TRUE(v.get<engine::AnimatedSprite>("Head/third_Eye2").is_playing());
    EXPECT_EQ(v.number_id, unit().fakes.id[2]);
    EXPECT_EQ(v.entry_request_reason, "I am a resident\nof the building.\nI went out to\nrenew my ID.");
}

TEST_F(Roman, CaughtOffTheListHeCursesAndHisEyesRise) {
    start_shift({"Mia_Stone"});
    auto& v =
        arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 1) + std::vector<int>{5, 4}, true);
    // Copied by value before the questions, because the unmasking moves the node and a reference
    // would follow it.
    const auto rest = v.get<engine::Node2D>("Head/Doppel_Eyes").position;
    const Lines speech = ask(v, {1, 4});
    EXPECT_EQ(speech.size(), 5u);
    EXPECT_EQ(speech.at(1), "Damn it!");
    // The eyes end 18 above their resting place, since y grows downwards.
    EXPECT_EQ(v.get<engine::Node2D>("Head/Doppel_Eyes").position, (rest + engine::Vec2{0, -18}));
    EXPECT_FALSE(v.get<engine::Node2D>("Head/Eyes").visible);
    // Unmasked without his hat he threatens like the others instead of repeating his disguise.
    office->ratio = 1.0;
    // This call swaps the texts: afterwards the hatless appearance answer equals the ordinary one,
    // so the missing hat no longer brings back the old excuse.
    v.play_random_sfx();
    EXPECT_TRUE(v.texts_changed);
    EXPECT_EQ(v.doppel_appearance_no_hat_text, v.doppel_appearance_text);
    // Question 4 was asked before the unmasking. With its flag cleared he answers it afresh, now
    // in 2 lines instead of the 5 line speech.
    clear_question_flags();
    EXPECT_EQ(ask(v, {4}).size(), 2u);
}

}  // namespace
}  // namespace residents_test
