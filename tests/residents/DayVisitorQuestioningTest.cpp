// The answers of a genuine day resident and of its doppelgangers to the checklist's questions.
#include "engine/nodes/AnimatedSprite.hpp"
#include "game/residents/ThreatLines.hpp"
#include "game/state/Global.hpp"
#include "tests/residents/VisitorFixture.hpp"

namespace residents_test {
namespace {

using game::DayVisitor;
using Lines = std::vector<std::string>;

// Puts checklist questions to visitors already at the window and compares the speech that comes
// back. Answers to several questions are joined in the order asked, while flags kept in the global
// state remember what was asked and turn a second asking into the repeat answer. Clearing those
// flags stands for closing the checklist, so it separates one round of questions from the next. A
// doppelganger's answers also depend on its drawn variant, on today's list and on whether it has
// been unmasked.
class DayVisitorQuestioning : public VisitorFixture {};

TEST_F(DayVisitorQuestioning, GenuineAnswersAppendInOrderAndSetTheFlags) {
    const auto& unit = albertosky();
    auto& v = arrive(unit, PLAIN_ARRIVAL);
    EXPECT_EQ(ask(v, {1, 4}),
              join({unit.answers_english.at("id_ok"), unit.answers_english.at("today_list_ok")}));
    // Questions 1 and 4 raise their own flags; the appearance flag stays down because question 2
    // was not asked.
    EXPECT_TRUE(global().is_id_wrong_answer);
    EXPECT_TRUE(global().is_today_list_wrong_answer);
    EXPECT_FALSE(global().is_appearance_wrong_answer);
    // The same crosses again without closing the checklist: the office sends -2 then -1.
    EXPECT_EQ(ask(v, {-1}), unit.repeat_answer.en);
    // Asked while a flag is still set (another office path): the repeat answer replaces the speech.
    EXPECT_EQ(ask(v, {2, 1}), unit.repeat_answer.en);
    EXPECT_EQ(ask(v, {5}), unit.all_in_order.en);
    // No question gives an empty speech, not the previous one again.
    EXPECT_EQ(ask(v, {}), Lines{});
    // The lists the answers came from are untouched by appending.
    EXPECT_EQ(v.question_answers_english.at("id_ok"), unit.answers_english.at("id_ok"));
}

TEST_F(DayVisitorQuestioning, WithheldPaperIsHandedOverWithTheApologyThenAnsweredNormally) {
    const auto& unit = albertosky();
    global().language = game::SPANISH_VALUE;
    // The two leading zeros withhold both papers, so questions 1 and 3 each have one to ask for.
    auto& v = arrive(unit, {0, 0, 0, 1});
    EXPECT_EQ(ask(v, {1, 3}), join({unit.id_apology.es, unit.entry_apology.es}));
    EXPECT_EQ(office->count("set_id"), 1);
    EXPECT_EQ(office->entry_request.fields.at(2), "P01-02");
    // Once handed over, the paper no longer counts as withheld. This is why the next round gets
    // the normal answer and set_id stays at one call.
    EXPECT_FALSE(v.dont_show_id);
    clear_question_flags();  // the checklist was closed and opened again
    EXPECT_EQ(ask(v, {1}), unit.answers_spanish.at("id_ok"));
    EXPECT_EQ(office->count("set_id"), 1);
}

TEST_F(DayVisitorQuestioning, NotTodayExcuseBelongsToThatVisitOnly) {
    const auto& unit = albertosky();
    auto& v = spawn(unit, PLAIN_ARRIVAL);
    // Changes the visitor's own answers after its creation. The unit is shared by later visits,
    // and the second visitor below shows that it still holds the normal answer.
    v.question_answers_english["today_list_ok"] = {"I had to leave due to an emergency at work."};
    walk_to_window(v);
    EXPECT_EQ(ask(v, {4}), Lines{"I had to leave due to an emergency at work."});
    v.delete_free();
    frame();
    clear_question_flags();
    auto& next = arrive(unit, PLAIN_ARRIVAL);
    EXPECT_EQ(ask(next, {4}), unit.answers_english.at("today_list_ok"));
}

// Stand-in variants: 0 visible (confesses off the list), 1 fake documents, 2 no logo, 3 no date.
TEST_F(DayVisitorQuestioning, OnlyHandOverVariantsGiveAWithheldPaper) {
    const auto& unit = albertosky();
    struct Case {
        std::vector<int> draws;
        bool hands_over;
    };
    // The second draw is 0 throughout, so the entry request is withheld each time and only the
    // variant decides whether it is handed over. In the last case the final 1, 1 means field 1,
    // the first name, with the fake at index 1.
    const Case cases[] = {
        {{1, 0, 0, 1, 0, 0}, false},       // visible variant 0
        {{1, 0, 0, 1, 1, 2}, true},        // variant 2, no logo
        {{1, 0, 0, 1, 1, 1, 1, 1}, true},  // variant 1, first name forged with fake 02
    };
    for (const Case& c : cases) {
        office->calls.clear();
        auto& v = arrive(unit, c.draws, true);
        ASSERT_TRUE(v.dont_show_entry_request);
        // Copied before asking, so that the comparison rests on the text as it stood at the
        // arrival.
        const Lines expected = v.doppel_dont_show_entry_text;
        EXPECT_EQ(ask(v, {3}), expected);
        EXPECT_EQ(office->count("set_entry_request"), c.hands_over ? 1 : 0);
        EXPECT_EQ(v.dont_show_entry_request, !c.hands_over);
        if (c.hands_over) {
            EXPECT_EQ(office->entry_request.fields.at(0), v.name_char);
        }
        clear_question_flags();
        // After a handover the normal entry answer follows; a variant that refused gives the same
        // refusal again, and the paper stays away.
        EXPECT_EQ(ask(v, {3}), c.hands_over ? v.doppel_entry_text : expected);  // asked again later
        EXPECT_EQ(office->count("set_entry_request"), c.hands_over ? 1 : 0);
        v.delete_free();
        frame();
        clear_question_flags();
    }
    // The last case left its paper in the office: a handed-over paper carries the forgery too.
    EXPECT_EQ(office->entry_request.fields.at(0), unit.fakes.name[1]);
}

TEST_F(DayVisitorQuestioning, ConfessionAloneOnlyForTheUnmaskingSetAndOnlyOffTodaysList) {
    const auto& unit = albertosky();
    struct Case {
        std::vector<int> draws;
        bool on_list, unmasks;
    };
    // Both conditions are needed. Variant 0 on the list answers normally, and so does variant 3
    // (half 1) off the list.
    const Case cases[] = {
        {{1, 1, 0, 1, 0, 0}, false, true},
        {{1, 1, 0, 1, 0, 0}, true, false},
        {{1, 1, 0, 1, 1, 3}, false, false},
    };
    for (const Case& c : cases) {
        start_shift(c.on_list ? Lines{"Albertosky_Peachman"} : Lines{"Mia_Stone"});
        auto& v = arrive(unit, c.draws, true);
        const Lines id = v.doppel_id_text, appearance = v.doppel_appearance_text;
        const Lines speech = ask(v, {1, 2, 4});
        if (c.unmasks) {
            // The confession replaces the answers to questions 1 and 2 that were gathered before
            // it, instead of following them.
            EXPECT_EQ(speech, v.doppel_not_today_list_text);
            EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
            EXPECT_EQ(&v.voice_slot(4), &v.get<engine::AudioPlayer>("Voice_08"));
            global().sound_level = -9;  // the office levels the slots before the confession is shown
            v.set_sfx_volume();
            EXPECT_EQ(v.get<engine::AudioPlayer>("Voice_05").volume_db(), -9);
            // Unmasking swaps the eyes on the face at once, within the question call.
            EXPECT_FALSE(v.get<engine::Node2D>("Head/Eyes").visible);
            EXPECT_TRUE(v.get<engine::Node2D>("Head/Doppel_Eyes").visible);
        } else {
            const Lines last = c.on_list ? v.doppel_today_list_text : v.doppel_not_today_list_text;
            EXPECT_EQ(speech, join({id, appearance, last}));
            EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_01"));
        }
        EXPECT_EQ(v.doppel_reveal_flag, c.unmasks);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(DayVisitorQuestioning, CatchDoppelIsEarnedOnceForAllTime) {
    const auto& unit = albertosky();
    // Two visitors confess, but the achievement is kept in the global state, so the office shows
    // it only for the first.
    for (int visit = 0; visit < 2; ++visit) {
        auto& v = arrive(unit, {1, 1, 0, 1, 0, 0}, true);
        ask(v, {4});
        v.change_voice();  // a second unmasking call changes nothing
        v.delete_free();
        frame();
        clear_question_flags();
    }
    EXPECT_EQ(global().achievements["CATCH_DOPPEL"], 1);
    EXPECT_EQ(office->count("_show_unlock_achievement"), 1);
}

TEST_F(DayVisitorQuestioning, ThreatsReplaceTheAnswersAfterTheFirstClipAtFullRevealPerLanguage) {
    const auto& t = game::threat_lines();
    struct Case {
        int language;
        const game::Lines3* entry;
        const game::Lines3* not_today;
    };
    // The threats are not assigned alike in all languages: Spanish uses papers for the entry
    // request and scared for the list, where English and Chinese use scared and real_form.
    const Case cases[] = {
        {0, &t.scared, &t.real_form}, {1, &t.papers, &t.scared}, {2, &t.scared, &t.real_form}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        global().language = c.language;
        auto& v = arrive(albertosky(), {1, 1, 0, 1, 0, 0}, true);
        const Lines confession = ask(v, {4});
        office->ratio = 0.0;
        draw({0});
        v.play_random_sfx();  // the first line of the confession types out
        // The unmasking alone does not change the answers. The change waits for a clip to end
        // while the line is whole, as it does after the next step.
        EXPECT_FALSE(v.texts_changed);
        office->ratio = 1.0;
        step(CLIP);  // the monster clip ends on a whole line
        EXPECT_TRUE(v.texts_changed);
        EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Mouth").animation(), "Close_Doppel");
        EXPECT_EQ(confession, v.get_text());  // what the office already has is not affected
        clear_question_flags();
        EXPECT_EQ(ask(v, {3}), c.entry->in(c.language));
        EXPECT_EQ(ask(v, {1}), t.neighbours.in(c.language));
        EXPECT_EQ(ask(v, {-1}), t.real_form.in(c.language));
        EXPECT_EQ(ask(v, {5}), t.right_decision.in(c.language));
        clear_question_flags();
        // With the threats in place, even the question that drew the confession gets a threat.
        EXPECT_EQ(ask(v, {4}), c.not_today->in(c.language));
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

}  // namespace
}  // namespace residents_test
