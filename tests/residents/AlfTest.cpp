// Alf Cappuccin at the window: his twelve disguises with the visible half numbered last, the hat
// he forgets one visit in five, and the monocle and the moustache that unmask at the appearance
// question.
#include "engine/nodes/AnimatedSprite.hpp"
#include "game/residents/ThreatLines.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

class Alf : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Alf_unit(); }

// Her key goes on today's list to mean that she is out of the apartment.
const std::string WIFE = "Rafttelyn_Cappuccin";

TEST_F(Alf, EachVariantHasItsFacePhotosPapersAndLabel) {
    // The halves are numbered the other way round from most residents here: first draw 1 covers
    // variants 0 to 6 and first draw 0 covers 7 to 11. Variant 1 has a third draw but no forged
    // value, because that draw picks the reason written on its entry request.
    const std::vector<VariantRow> rows = {
        {{1, 0, 1, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 0, "Alff"}},
        {{1, 1, 0},
         1,
         {"Head/Doppel_Eyebrows"},
         {"Head/Eyebrows"},
         "",
         {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
         {}},
        {{1, 2}, 2, {"Head/Mole"}, {}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 3}, 0, {}, {"Head/Monocle"}, "", {"No monocle", "Sin monóculo", "没有单片眼镜"}, {}},
        {{1, 4}, 4, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{1, 5}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
        {{1, 6}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
        {{0, 7}, 5, {"Head/Mouth"}, {"Head/Moustache"}, "", {"No mustache", "Sin bigote", "没有胡子"}, {}},
        {{0, 8},
         3,
         {"Head/Draw_Eyes"},
         {"Head/Eyes"},
         "",
         {"Painted eyes", "Ojos dibujados", "画上的眼睛"},
         {}},
        {{0, 9},
         0,
         {"Body/Blood", "Head/Head/Blood", "Head/Hat/Blood"},
         {},
         "",
         {"Blood", "Sangre", "血液"},
         {}},
        {{0, 10}, 0, {"Head/Veins"}, {}, "", {"Veins", "Venas", "静脉"}, {}},
        {{0, 11}, 0, {"Head/Wear_Head"}, {"Head/Head"}, "", {"Wrong head", "Cabeza falsa", "假头"}, {}},
    };
    check_variants(unit(), "Alf", "Alf", rows, true);
}

TEST_F(Alf, TheHatComesOffOneVisitInFiveAndOnlyHeSendsTheGuardToHisWife) {
    const Lines call_my_wife = {"Is this about my hat?",
                                "I forgot it at home, you can call my apartment and ask my wife."};
    const Lines trust_me = {"Is this about my hat?",
                            "I forgot it at home, but there's nobody at the apartment right now.",
                            "You'll have to trust me."};
    const Lines excuse = {"My hat? I forgot it at home.", "You'll have to trust me."};
    // The answer expected when the hat is on, and also from the disguises that keep the hat
    // whatever the draw says.
    const Lines usual = unit().answers_english.at("appearance_ok");
    struct Case {
        int variant;  // -1 the genuine Alf
        bool drawn_hatless, wife_home;
        bool hat_shown;
        Lines appearance;
    };
    // The genuine Alf's answer depends on whether his wife is home. Variants 0 and 4 give the same
    // excuse with her in and with her out. Variants 1, 2, 8 and 11 are drawn hatless yet still
    // wear the hat, so they never mention it: 1 and 2 answer as usual, 8 and 11 talk about their
    // own disguise.
    const Case cases[] = {
        {-1, true, true, false, call_my_wife},
        {-1, true, false, false, trust_me},
        {-1, false, true, true, usual},
        {0, true, true, false, excuse},
        {4, true, false, false, excuse},
        {6, false, true, true, usual},
        {1, true, true, true, usual},
        {2, true, false, true, usual},
        {8, true, true, true, {"My eyes?", "They are human eyes, like every human's."}},
        {11, true, true, true, {"My head?", "It looks like this because I slept badly last night."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + (c.drawn_hatless ? " hatless" : " hat") +
                     (c.wife_home ? " wife home" : " wife out"));
        // Reset first and start the shift second, because the shift sets up the list that this
        // case depends on.
        global().reset_values();
        // Alf is on the list in every case, so only the wife's whereabouts vary. She counts as out
        // when her key is on the list with his.
        start_shift(c.wife_home ? Lines{unit().key} : Lines{unit().key, WIFE});
        const bool doppel = c.variant >= 0;
        // The hat is the fourth argument of arrival_draws and belongs to the arrival, so it is
        // scripted before the disguise. A genuine Alf has no disguise draws and gets an empty
        // vector.
        auto& v = arrive(unit(),
                         arrival_draws(unit(), false, false, c.drawn_hatless) +
                             (doppel ? disguise_draws(unit(), c.variant) : std::vector<int>{}),
                         doppel);
        // Checked against its own column and not against the draw, since a hatless draw does not
        // take the hat off every disguise.
        EXPECT_EQ(v.hat_visible(), c.hat_shown);
        EXPECT_EQ(ask(v, {2}), c.appearance);
        EXPECT_EQ(ask(v, {2}), unit().repeat_answer.en);
        EXPECT_FALSE(v.doppel_reveal_flag);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Alf, NoMonocleAndNoMoustacheConfessAtTheAppearanceQuestion) {
    const Lines no_monocle = {"A monocle? Does he wear a monocle?", "I didn't count on that.",
                              "I almost made it... I could almost taste your flesh."};
    const Lines no_moustache = {"The mustache! I forgot the mustache!",
                                "I knew I was forgetting something...", "All right, you caught me."};
    // Reset once, outside the loop, so that the second confession meets an achievement that is
    // already earned.
    global().achievements["CATCH_DOPPEL"] = 0;
    for (int variant : {3, 7}) {
        SCOPED_TRACE(variant);
        office->calls.clear();
        start_shift({"Mia_Stone"});
        // Both papers are withheld, so the confession can be tested together with the hand-over of
        // each paper.
        auto& v = arrive(unit(), arrival_draws(unit(), true, true) + disguise_draws(unit(), variant), true);
        const Lines confession = variant == 3 ? no_monocle : no_moustache;
        // The ID's apology is lost under the confession; the later answers are the disguise's own.
        EXPECT_EQ(ask(v, {1, 2, 3, 4}),
                  join({confession, unit().entry_apology.en, unit().answers_english.at("today_list_ok")}));
        // The card is handed over even though the line that goes with it is lost, so the speech
        // alone does not tell whether a paper was shown.
        EXPECT_EQ(office->count("set_id"), 1);
        EXPECT_EQ(office->count("set_entry_request"), 1);
        EXPECT_TRUE(v.doppel_reveal_flag);
        // Unmasking swaps the eye nodes and also the mouth's animation pair, so face and speech
        // have to change together.
        EXPECT_TRUE(v.get<engine::Node2D>("Head/Doppel_Eyes").visible);
        EXPECT_FALSE(v.get<engine::Node2D>("Head/Eyes").visible);
        EXPECT_EQ(mouth_while_speaking(v, "Head/Mouth"),
                  (std::pair<std::string, std::string>{"Talk_Doppel", "Close_Doppel"}));
        EXPECT_TRUE(v.texts_changed);
        // Asked again: the monocle's confession stays, the moustache's turns into a threat.
        clear_question_flags();
        // Clearing the flags makes the same visitor take question 2 as new instead of giving the
        // repeat answer. The unmasked state survives the clearing, which is why variant 7 now
        // threatens.
        EXPECT_EQ(ask(v, {2}), variant == 3 ? no_monocle : game::threat_lines().real_form.en);
        v.delete_free();
        frame();
        clear_question_flags();
    }
    // The call log was emptied when the second pass began, so this zero speaks for variant 7
    // alone. The value 1 below is what variant 3 left behind.
    EXPECT_EQ(office->count("_show_unlock_achievement"), 0);  // earned by the first, not again
    EXPECT_EQ(global().achievements["CATCH_DOPPEL"], 1);
}

TEST_F(Alf, TodaysListNeverUnmasksAndItsAnswerIgnoresTheList) {
    // Takes two variants from each half. Variant 7 is the telling one: it confesses at question 2,
    // but question 4 by itself must leave it masked.
    for (int variant : {0, 2, 7, 10}) {
        for (bool on_list : {true, false}) {
            SCOPED_TRACE(std::to_string(variant) + (on_list ? " on" : " off"));
            start_shift(on_list ? Lines{unit().key} : Lines{"Mia_Stone"});
            auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), variant), true);
            EXPECT_EQ(ask(v, {4}), unit().answers_english.at("today_list_ok"));
            EXPECT_FALSE(v.doppel_reveal_flag);
            v.delete_free();
            frame();
            clear_question_flags();
        }
    }
}

TEST_F(Alf, PaintedEyesAndBloodKeepWhatTheyHeldBack) {
    struct Case {
        int variant;
        bool id;
        Lines said;
    };
    // Each disguise is tried with one paper withheld at a time. Variant 9 answers for the entry
    // request with the ordinary apology, the same words that come with a hand-over from the
    // monocle and moustache doubles, yet here no paper follows.
    const Case cases[] = {
        {8, true, {"An ID?", "What is an ID? I never studied that."}},
        {8, false, {"My entry request?", "I lost it."}},
        {9, true, {"My ID?", "I lost it."}},
        {9, false, unit().entry_apology.en},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + (c.id ? " ID" : " entry"));
        office->calls.clear();
        auto& v =
            arrive(unit(), arrival_draws(unit(), c.id, !c.id) + disguise_draws(unit(), c.variant), true);
        EXPECT_EQ(ask(v, {c.id ? 1 : 3}), c.said);
        EXPECT_EQ(office->count(c.id ? "set_id" : "set_entry_request"), 0);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Alf, TheWrongEyebrowsAlwaysWriteADoppelgangerReason) {
    for (int pick : {0, 1, 2}) {
        auto& v =
            arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 1) + std::vector<int>{pick}, true);
        // Slot 3 of the entry request holds the reason, and the last draw is its index in the
        // unit's doppelganger reasons. Pick 2 must therefore print the third one.
        EXPECT_EQ(office->entry_request.fields.at(3), unit().doppel_reasons.at(static_cast<size_t>(pick)).en);
        // A doppelganger cheers for the door where he asks whether all is in order.
        EXPECT_EQ(ask(v, {5}), (Lines{"Excellent!", "Open the door for me, please."}));
        v.delete_free();
        frame();
    }
    // Pins a phrase in the third reason's text, so rewording it without "first floor" fails here.
    EXPECT_NE(unit().doppel_reasons.at(2).en.find("first floor"), std::string::npos);
    auto& genuine = arrive(unit(), arrival_draws(unit()));
    EXPECT_EQ(ask(genuine, {5}), unit().all_in_order.en);
    remove(genuine);
    // The doubles in the loop were deleted, neither removed nor let in, so his is the only name
    // recorded.
    EXPECT_EQ(global().neighbors_killed_info, "*Alf Cappuccin");
    // Only the second and third forged numbers have their length pinned to eleven characters; the
    // first is left unchecked here.
    EXPECT_EQ(unit().fakes.id[1].size(), 11u);
    EXPECT_EQ(unit().fakes.id[2].size(), 11u);
}

}  // namespace
}  // namespace residents_test
