// A day visitor's arrival, first words, voice and departure, timed frame by frame.
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"
#include "tests/residents/VisitorFixture.hpp"

namespace residents_test {
namespace {

using game::DayVisitor;
using testing_support::FRAME;

// Follows a visitor from its creation to its removal by stepping time and reading what the stub
// office recorded. The walk comes first, then the papers go on the desk, then after a delay the
// greeting is shown; an unlocked door turns the visitor away from that path and starts its
// departure. Several tests stop one frame short of a deadline and then run one more, which pins an
// event to its exact frame. The office's call log grows through a whole test, so tests that count
// calls case by case clear it between visits.
class DayVisitorArrival : public VisitorFixture {};

TEST_F(DayVisitorArrival, WalksFromWhereTheOfficePutItAndGreetsWithThePapersOnTheDesk) {
    const auto& unit = albertosky();
    const engine::Vec2 spot = unit.window_spot;
    auto& v = spawn(unit, PLAIN_ARRIVAL);

    step(0.75);  // half the walk: the start point is the office's, set after the creation
    EXPECT_NEAR(v.position.x, (START_POINT.x + spot.x) / 2, 1e-6);
    EXPECT_NEAR(v.position.y, (START_POINT.y + spot.y) / 2, 1e-6);
    EXPECT_TRUE(office->calls.empty());

    // The second argument is the walking time already spent, so the helper runs only the remaining
    // half.
    walk_to_window(v, 0.75);
    EXPECT_EQ(v.position.x, spot.x);
    EXPECT_EQ(v.position.y, spot.y);
    EXPECT_EQ(v.stage(), DayVisitor::Stage::Speaking);
    // The whole log is compared, which fixes the order, ID card before entry request, and shows
    // that the greeting has not started on arrival.
    EXPECT_EQ(office->calls, (std::vector<std::string>{"set_id", "set_entry_request"}));
    EXPECT_EQ(office->id_card.fields, (std::vector<std::string>{"Albertsky", "Peachman", "146512986354",
                                                                "10/1974", unit.photos.id_photo}));
    EXPECT_EQ(office->entry_request.fields,
              (std::vector<std::string>{"Albertsky", "Peachman", "F01-02", unit.reason_1.en,
                                        unit.photos.entry_photo}));
    EXPECT_EQ(v.get<engine::AnimationPlayer>("Animation").current_animation(), "IDLE");

    // One frame before the delay is over nothing may be said; the next frame brings the greeting.
    step(DayVisitor::GREETING_DELAY - FRAME);
    EXPECT_EQ(office->count("text_selection"), 0);
    frame();
    EXPECT_EQ(office->count("text_selection"), 1);
    EXPECT_EQ(office->shown, unit.hello.en);

    step(5.0);  // standing at the window, locked: the first words came once
    EXPECT_EQ(office->count("set_id"), 1);
    EXPECT_EQ(office->count("text_selection"), 1);
}

TEST_F(DayVisitorArrival, EntryReasonAndApartmentFollowTheDrawsAndTheLanguage) {
    struct Case {
        int first, second, language;
        bool reason_1;
        const char* apartment;
    };
    // The first two numbers are the third and fourth arrival draws. Only 0 followed by 1 gives the
    // first reason; 0, 0 and both pairs starting with 1 give the second. Language changes the
    // apartment independently: Spanish (1) has P01-02, while English (0) and Chinese (2) have
    // F01-02.
    const Case cases[] = {
        {0, 1, 0, true, "F01-02"},  {0, 0, 0, false, "F01-02"}, {1, 1, 0, false, "F01-02"},
        {1, 0, 0, false, "F01-02"}, {0, 1, 1, true, "P01-02"},  {1, 1, 2, false, "F01-02"},
    };
    const auto& unit = albertosky();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "," + std::to_string(c.second) + " lang " +
                     std::to_string(c.language));
        global().language = c.language;
        auto& v = spawn(unit, {1, 1, c.first, c.second});
        walk_to_window(v);
        const auto& reason = c.reason_1 ? unit.reason_1 : unit.reason_2;
        EXPECT_EQ(office->entry_request.fields.at(3), reason.in(c.language));
        EXPECT_EQ(office->entry_request.fields.at(2), c.apartment);
        v.delete_free();
        // The visitor leaves the office at the end of a frame, so one has to run before the next
        // case spawns another.
        frame();
    }
}

TEST_F(DayVisitorArrival, WithheldPapersStayOffTheDeskAndTheGreetingStillComes) {
    struct Case {
        int id_draw, entry_draw;
        std::vector<std::string> at_window;
    };
    // A draw of 0 withholds the paper and 1 lays it on the desk. With 0, 1 only the entry request
    // appears, and with 0, 0 the desk stays empty.
    const Case cases[] = {
        {0, 1, {"set_entry_request"}},
        {1, 0, {"set_id"}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        auto& v = spawn(albertosky(), {c.id_draw, c.entry_draw, 0, 1});
        walk_to_window(v);
        EXPECT_EQ(office->calls, c.at_window);
        EXPECT_EQ(v.dont_show_id, c.id_draw == 0);
        EXPECT_EQ(v.dont_show_entry_request, c.entry_draw == 0);
        step(DayVisitor::GREETING_DELAY);
        EXPECT_EQ(office->count("text_selection"), 1);
        v.delete_free();
        frame();
        // Without this the next case would find the earlier calls in its exact comparison.
        office->calls.clear();
    }
}

TEST_F(DayVisitorArrival, DoorUnlockedDuringTheWalkSendsItStraightThroughWithoutAWord) {
    // A second name on the list shows that letting Albertosky in removes his key alone.
    start_shift({"Albertosky_Peachman", "Mia_Stone"});
    auto& v = spawn(albertosky(), PLAIN_ARRIVAL);
    // The visitor is freed before the test ends, so its disappearance is checked through a weak
    // handle; v must not be used after that.
    auto weak = v.weak();
    step(1.0);
    // Unlocked 1.0 s into a walk of 1.5 s, so the visitor is still on its way and has handed over
    // nothing.
    global().is_door_locked = false;
    walk_to_window(v, 1.0);  // the frame it reaches the window is the frame it turns to the door
    EXPECT_EQ(v.stage(), DayVisitor::Stage::Leaving);
    EXPECT_EQ(office->calls, (std::vector<std::string>{"on_neighbor_gone"}));

    // The visitor stands at its exit position, x 1900, for the last frame of the delay, and the
    // office is told to start the next wait only in the frame after.
    step(DayVisitor::NEXT_VISITOR_DELAY - FRAME);
    EXPECT_EQ(v.position.x, 1900);
    EXPECT_EQ(office->count("start_time_between_char"), 0);
    frame();
    EXPECT_EQ(office->count("start_time_between_char"), 1);
    EXPECT_FALSE(weak);  // gone at the end of that frame
    EXPECT_EQ(office->count("text_selection"), 0);
    EXPECT_EQ(office->count("set_id"), 0);

    const auto& g = global();
    EXPECT_TRUE(game::list_has(*g.char_at_home_list, "Albertosky_Peachman"));
    EXPECT_EQ(*g.today_list, (game::KeyList{"Mia_Stone"}));
    // A genuine resident who is let in adds to none of these three tallies.
    EXPECT_EQ(g.chars_killed_level + g.doppel_entered_level + g.doppel_captured_level, 0);
}

TEST_F(DayVisitorArrival, LeavingBeforeTheGreetingDropsItAndLeavesOnce) {
    auto& v = spawn(albertosky(), PLAIN_ARRIVAL);
    walk_to_window(v);
    // The door has to open before GREETING_DELAY is over, otherwise the greeting would already
    // have been shown and the zero count below would fail.
    step(0.2);
    global().is_door_locked = false;
    step(1.0);
    global().is_door_locked = true;  // locked again while it walks off: it still goes
    step(1.0);
    // A second unlocking during the departure must not start another one, hence the counts of
    // exactly one below.
    global().is_door_locked = false;
    step(2.0);
    EXPECT_EQ(office->count("text_selection"), 0);
    EXPECT_EQ(office->count("on_neighbor_gone"), 1);
    EXPECT_EQ(office->count("start_time_between_char"), 1);
    // The visitor has been freed by now, so the reference v may no longer be read.
    EXPECT_EQ(office->visitor(), nullptr);
    (void)v;
}

TEST_F(DayVisitorArrival, RemovedAtTheWindowItGoesAtOnceAndCallsNothingBack) {
    auto& v = arrive(albertosky(), PLAIN_ARRIVAL);
    office->calls.clear();
    global().is_3312_active = true;
    v.delete_free();
    v.delete_free();  // a second call records nothing more
    // Checked before any frame runs: the tally is made inside delete_free itself, not when the
    // node finally goes.
    EXPECT_EQ(global().chars_killed_level, 1);
    EXPECT_EQ(global().neighbors_killed_info, "*Albertsky Peachman");
    EXPECT_EQ(office->count("on_neighbor_gone"), 0);
    frame();
    EXPECT_EQ(office->visitor(), nullptr);
    // Long enough for a leftover departure timer to show itself by calling the office.
    step(4.0);
    EXPECT_EQ(office->count("start_time_between_char"), 0);
}

TEST_F(DayVisitorArrival, VoiceClipsFollowTheLineUntilItIsWholeThenTheMouthCloses) {
    auto& v = arrive(albertosky(), PLAIN_ARRIVAL);
    auto& mouth = v.get<engine::AnimatedSprite>("Head/Mouth");
    auto& talk = v.get<engine::AnimationPlayer>("Talk");
    // A draw picks the clip counting from zero, so 2 plays Voice_03 and the following 0 plays
    // Voice_01.
    draw({2, 0});
    office->ratio = 0.0;  // the office starts a line
    v.play_random_sfx();
    EXPECT_TRUE(v.get<engine::AudioPlayer>("Voice_03").playing());
    EXPECT_EQ(mouth.animation(), "Talking");
    EXPECT_TRUE(talk.is_playing());

    step(CLIP);  // that clip ends while the line still types: the next one starts
    EXPECT_TRUE(v.get<engine::AudioPlayer>("Voice_01").playing());
    office->ratio = 1.0;
    step(CLIP);  // the first clip to end once the line is whole closes the mouth
    EXPECT_EQ(mouth.animation(), "Close");
    EXPECT_FALSE(talk.is_playing());
    // Covers both sets, the human voices 1 to 4 and the monster voices 5 to 8.
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(v.get<engine::AudioPlayer>("Voice_0" + std::to_string(i)).playing());
}

// Only the voices a visit speaks with are claimed (and so made): the human ones, until it
// switches to the monster ones for good; a clip playing then plays to its end.
TEST_F(DayVisitorArrival, AVisitClaimsOnlyTheVoicesItSpeaksWith) {
    auto& v = arrive(albertosky(), PLAIN_ARRIVAL);
    const std::string& speaker = albertosky().key;
    auto player = [&](int i) -> engine::AudioPlayer& {
        return v.get<engine::AudioPlayer>("Voice_0" + std::to_string(i));
    };
    // Players 1 to 4 carry the human sounds; their counterparts four places up stay empty until
    // the switch.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(player(i).sound, game::sound_names::voice(speaker, i));
        EXPECT_EQ(player(i + 4).sound, "");
    }
    draw({2});
    office->ratio = 0.0;
    v.play_random_sfx();
    ASSERT_TRUE(player(3).playing());
    // The second call must change nothing: slot 1 has to end on player 5, not move on or back.
    for (int twice = 0; twice < 2; ++twice) v.switch_to_monster_voices();
    EXPECT_TRUE(player(3).playing());
    for (int i = 1; i <= 4; ++i) {
        // The human players give up their sounds at the switch, although player 3 is still
        // sounding, and slot i now leads to player i + 4.
        EXPECT_EQ(player(i).sound, "");
        EXPECT_EQ(&v.voice_slot(i), &player(i + 4));
        EXPECT_EQ(v.voice_slot(i).sound, game::sound_names::monster_voice(speaker, i));
    }
}

TEST_F(DayVisitorArrival, SoundLevelSetsVoicesAndFootstepsTenDecibelsBelow) {
    auto& v = arrive(albertosky(), PLAIN_ARRIVAL);
    global().sound_level = -7.5;
    v.set_sfx_volume();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(v.voice_slot(i).volume_db(), -7.5);
    // Footsteps follow the same setting with a fixed offset: -7.5 - 10 = -17.5.
    EXPECT_EQ(v.get<engine::AudioPlayer>("Footsteps").volume_db(), -17.5);
}

}  // namespace
}  // namespace residents_test
