// The night's hooks and its end: the fake stamps on the paper views, the between-visitors step, the
// entity's waking and strike, and each way a night ends in the results.
#include <gtest/gtest.h>

#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/screens/Trophie.hpp"
#include "tests/nightmare/NightOfficeFixture.hpp"

namespace office_test {
namespace {

using game::Office_Nightmare;

constexpr const char* ID_STAMPS[4] = {"Camera/ID/DDD", "Camera/ID/DDD2", "Camera/ID/DDD3", "Camera/ID/DDD4"};
constexpr const char* ENTRY_STAMPS[4] = {"Camera/Entry_Request/DDD_Logo", "Camera/Entry_Request/DDD_Logo2",
                                         "Camera/Entry_Request/DDD_Logo3", "Camera/Entry_Request/DDD_Logo4"};

class NightHooksTest : public NightOfficeFixture {
protected:
    void SetUp() override {
        NightOfficeFixture::SetUp();
        use_night_visitors();
    }
    // A night whose queue is the given codes, then the card-game clown.
    Office_Nightmare& night_of(std::vector<std::string> queue) {
        auto& o = open_night(plain_night(3, 3));
        queue.push_back("Clownba");
        o.chars_level_list = queue;
        return o;
    }
    bool shown(const std::string& path) { return at<engine::Node2D>(path).visible; }
    // Which of a paper's four stamps show: genuine first, then the three fakes.
    std::vector<bool> stamps(const char* const* paths) {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i) out.push_back(shown(paths[i]));
        return out;
    }
    engine::AnimatedSprite& entity_body() { return at<engine::AnimatedSprite>("Background/Back/Entity"); }
    bool playing(const char* player) { return at<engine::AudioPlayer>(player).playing(); }
    // Steps until the night office has handed over, at most `limit` seconds; returns the time taken.
    double until_night_ends(double limit) {
        const double start = tree->time();
        while (night_is_open() && tree->time() - start < limit) frame();
        return tree->time() - start;
    }
};

TEST_F(NightHooksTest, AFakeStampTakesTheGenuineOnesPlaceOnOnePaperUntilRestored) {
    auto& o = open_night(plain_night(3, 3));
    using V = std::vector<bool>;
    struct Case {
        int tipo, papel;
        V id, entry;
    } cases[] = {
        {0, 0, {false, true, false, false}, {true, false, false, false}},
        {1, 0, {false, false, true, false}, {true, false, false, false}},
        {2, 1, {true, false, false, false}, {false, false, false, true}},
        {0, 1, {true, false, false, false}, {false, true, false, false}},
        // Any other tipo is the third fake, any other papel the entry request.
        {7, 5, {true, false, false, false}, {false, false, false, true}},
        {-1, 0, {false, false, false, true}, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.papel));
        o.restart_ddd_logo();
        o.change_ddd_logo(c.tipo, c.papel);
        EXPECT_EQ(stamps(ID_STAMPS), c.id);
        EXPECT_EQ(stamps(ENTRY_STAMPS), c.entry);
    }
    // A second fake adds to the first; the restore leaves only the genuine stamps, and restoring
    // again changes nothing.
    o.restart_ddd_logo();
    o.change_ddd_logo(0, 0);
    o.change_ddd_logo(1, 0);
    EXPECT_EQ(stamps(ID_STAMPS), (V{false, true, true, false}));
    for (int i = 0; i < 2; ++i) {
        o.restart_ddd_logo();
        EXPECT_EQ(stamps(ID_STAMPS), (V{true, false, false, false}));
        EXPECT_EQ(stamps(ENTRY_STAMPS), (V{true, false, false, false}));
    }
    // Each fake is a picture of its own, lying where the genuine stamp lies.
    for (const char* const* paper : {ID_STAMPS, ENTRY_STAMPS})
        for (int i = 1; i < 4; ++i) {
            const auto& fake = at<engine::Sprite>(paper[i]);
            EXPECT_TRUE(textures.has(fake.texture)) << paper[i];
            EXPECT_NE(fake.texture, at<engine::Sprite>(paper[0]).texture);
            EXPECT_EQ(fake.position, at<engine::Sprite>(paper[0]).position);
        }
}

TEST_F(NightHooksTest, ADoppelgangersFakeShowsOnItsPaperViewUntilItsVisitIsBooked) {
    next_fake_logo = std::pair{1, 1};
    auto& o = night_of({"Mia_Stone_Doppel", "Francis_Mosses"});
    to_first_night_visitor();
    ASSERT_NE(night_visitor(), nullptr);
    EXPECT_TRUE(night_visitor()->is_doppelganger);
    o._on_button_pressed();  // the entry request opens with the fake on it
    EXPECT_TRUE(at<engine::Node2D>("Camera/Entry_Request").visible);
    EXPECT_TRUE(at<engine::Node2D>("Camera/Entry_Request/DDD_Logo3").is_visible_in_tree());
    EXPECT_FALSE(at<engine::Node2D>("Camera/Entry_Request/DDD_Logo").is_visible_in_tree());
    o._on_exit_Entry_pressed();
    o._on_unlock_pressed();
    step(0.2);
    EXPECT_EQ(stamps(ENTRY_STAMPS), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(o.is_game_over);
}

// The step at the end of the wait between visitors, over what the last visitor left behind.
TEST_F(NightHooksTest, TheBetweenVisitorsStepDecidesWhatComesNext) {
    enum class Next { End, Entity, Nothing, Visitor };
    struct Case {
        const char* what;
        bool game_over, entity, window_occupied, queue_empty;
        Next next;
    } cases[] = {
        {"a doppelganger got in", true, false, false, false, Next::End},
        {"the game-over test comes first", true, true, true, false, Next::End},
        {"a resident was removed", false, true, false, false, Next::Entity},
        {"a removal with someone at the window", false, true, true, false, Next::Entity},
        {"someone stands at the window", false, false, true, false, Next::Nothing},
        {"the window is empty", false, false, false, false, Next::Visitor},
        {"the queue is empty", false, false, false, true, Next::End},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        global().reset_values();
        auto& o = night_of({"Mia_Stone", "Francis_Mosses"});
        step(4.1);
        o._on_skip_pressed();
        step(1.6);  // the briefing's agent has gone and started the wait
        at<engine::Timer>("Between_chars").stop();
        if (c.queue_empty) o.chars_level_list.clear();
        o.is_game_over = c.game_over;
        o.is_entity = c.entity;
        o.is_neighbor_on_ = c.window_occupied;
        global().chars_killed_level = c.entity ? 1 : 0;
        const auto queue = o.chars_level_list;
        o._on_between_chars_timeout();
        step(0.1);
        switch (c.next) {
            case Next::End:
                EXPECT_LE(until_night_ends(6.0), 4.7);
                EXPECT_FALSE(night_is_open());
                break;
            case Next::Entity:
                EXPECT_TRUE(entity_body().visible);
                EXPECT_EQ(o.current_visitor(), nullptr);
                EXPECT_EQ(o.chars_level_list, queue);
                break;
            case Next::Nothing:
                EXPECT_EQ(o.current_visitor(), nullptr);
                EXPECT_EQ(o.chars_level_list, queue);
                EXPECT_FALSE(entity_body().visible);
                break;
            case Next::Visitor:
                ASSERT_NE(night_visitor(), nullptr);
                EXPECT_EQ(o.current_char, "Mia_Stone");
                EXPECT_TRUE(o.is_neighbor_on_);
                break;
        }
    }
}

TEST_F(NightHooksTest, TheFirstRemovalWakesTheEntityAndHoldsTheNextVisitorUntilItsSoundEnds) {
    auto& o = night_of({"Mia_Stone", "Francis_Mosses", "Angus_Ciprianni"});
    to_first_night_visitor();
    ASSERT_NE(night_visitor(), nullptr);
    EXPECT_FALSE(entity_body().visible);
    const double turned = clean_visitor_at_window();
    EXPECT_EQ(global().chars_killed_level, 1);
    EXPECT_TRUE(o.is_entity);
    // The agent's turn woke it.
    EXPECT_TRUE(entity_body().visible);
    EXPECT_EQ(entity_body().animation(), "EVOLUTION");
    EXPECT_TRUE(playing("Squishy"));
    const double sound = sounds.get("Squishy")->duration();
    // Its sound outlasts the agent's walk-out and the wait: the wait's end brings nobody.
    ASSERT_GT(sound, game::AGENT_TIME_ON_TWEEN + Office_Nightmare::BETWEEN_CHARS_TIME);
    step(turned + sound - 0.05 - tree->time());
    EXPECT_EQ(o.current_visitor(), nullptr);
    EXPECT_TRUE(o.is_entity);
    step(0.1);
    EXPECT_FALSE(o.is_entity);
    EXPECT_EQ(entity_body().animation(), "MAX");
    ASSERT_NE(night_visitor(), nullptr);
    EXPECT_EQ(o.current_char, "Francis_Mosses");
    // A later cleaning of a doppelganger leaves the awake entity as it is, and the night goes on.
    EXPECT_TRUE(night_is_open());
    o.entity();
    EXPECT_EQ(entity_body().animation(), "MAX");
    EXPECT_FALSE(at<engine::Node2D>("Camera/Entity/Face").visible);
}

TEST_F(NightHooksTest, TheSecondRemovalStrikesOnceAndEndsTheNightFiveSecondsAfterTheAgentTurns) {
    for (const bool unlocked_before : {false, true}) {
        SCOPED_TRACE(unlocked_before ? "ENTITY already unlocked" : "first strike ever");
        global().reset_values();
        global().achievements_2["ENTITY"] = unlocked_before;
        auto& o = night_of({"Mia_Stone", "Francis_Mosses", "Angus_Ciprianni"});
        const int results = o._results_scene();
        to_first_night_visitor();
        global().chars_killed_level = 1;  // one resident was removed earlier tonight
        const double turned = clean_visitor_at_window();
        EXPECT_EQ(global().chars_killed_level, 2);
        auto& face = at<engine::Sprite>("Camera/Entity/Face");
        step(turned + 1.45 - tree->time());
        EXPECT_FALSE(face.visible);
        step(0.1);
        EXPECT_TRUE(face.visible);
        for (const char* s : {"Window_break", "Entity", "Voice_07"}) EXPECT_TRUE(playing(s)) << s;
        step(turned + 2.05 - tree->time());
        EXPECT_EQ(face.scale, Office_Nightmare::ENTITY_FACE_FINAL_SCALE);
        EXPECT_TRUE(shown("Camera/Game_Over/Black"));
        EXPECT_TRUE(playing("Bite"));
        EXPECT_FALSE(playing("Background_SFX"));
        EXPECT_EQ(global().achievements_2["ENTITY"], 1);
        auto& trophy = at<game::screens::Trophie>("Camera/Trophie");
        EXPECT_EQ(trophy.is_toasting(), !unlocked_before);
        if (!unlocked_before) {
            EXPECT_GT(trophy.effective_z(), at<engine::Node2D>("Camera/Game_Over/Black").effective_z());
        }
        // The wait's step after the same removal calls entity() again: no second strike.
        step(turned + 3.6 - tree->time());
        EXPECT_FALSE(playing("Window_break"));
        EXPECT_EQ(o.current_visitor(), nullptr);
        step(turned + 4.95 - tree->time());
        EXPECT_TRUE(night_is_open());
        step(0.1);
        EXPECT_FALSE(night_is_open());
        EXPECT_EQ(global().scene, results);
        EXPECT_EQ(global().chars_killed_level, 2);
    }
    // The achievement reached the disk with the toast.
    global().achievements_2["ENTITY"] = 0;
    global().load_achievements();
    EXPECT_EQ(global().achievements_2["ENTITY"], 1);
}

// Each way a night ends, with the counters the results screen reads.
TEST_F(NightHooksTest, EachWayANightEndsOpensTheResultsWithItsCounters) {
    struct Case {
        const char* what;
        int let_in, killed;
        bool by_clown;
        double seconds;  // from its start to the loading screen
        bool black;
    } cases[] = {
        {"the queue is empty", 0, 0, false, 1.5, false},
        {"a doppelganger was let in", 1, 0, false, 4.6, true},
        {"a second resident was removed", 0, 2, false, 5.0, true},
        {"the card game was lost", 0, 0, true, 2.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        global().reset_values();
        global().achievements_2["ENTITY"] = 0;
        auto& o = night_of({"Mia_Stone"});
        const int results = o._results_scene();
        step(4.1);
        o._on_skip_pressed();
        step(1.6);
        at<engine::Timer>("Between_chars").stop();
        auto& g = global();
        g.doppel_entered_level = c.let_in;
        g.chars_killed_level = c.killed;
        g.killed_by_clown = c.by_clown;
        if (c.let_in) {
            o.set_game_over(true);
            o._on_between_chars_timeout();
        } else if (c.killed) {
            o.entity();
        } else if (c.by_clown) {
            o.kill_by_clown();
        } else {
            o.chars_level_list.clear();
            o._on_between_chars_timeout();
        }
        step(c.seconds - 0.05);
        ASSERT_TRUE(night_is_open());
        EXPECT_EQ(shown("Camera/Game_Over/Black"), c.black);
        if (!c.black) {
            EXPECT_EQ(at<engine::Node2D>("Background/Window").position,
                      Office_Nightmare::SECURE_WINDOW_FINAL_POS_Y);
        }
        EXPECT_EQ(g.achievements_2["ENTITY"], c.killed >= 2 ? 1 : 0);
        step(0.1);
        EXPECT_FALSE(night_is_open());
        EXPECT_EQ(g.scene, results);
        EXPECT_EQ(g.doppel_entered_level, c.let_in);
        EXPECT_EQ(g.chars_killed_level, c.killed);
        EXPECT_EQ(g.killed_by_clown, c.by_clown);
    }
}

TEST_F(NightHooksTest, NoSecondVisitorComesWhileOneStandsAtTheWindow) {
    auto& o = night_of({"Mia_Stone", "Chester", "Francis_Mosses"});
    to_first_night_visitor();
    ASSERT_NE(night_visitor(), nullptr);
    const auto queue = o.chars_level_list;
    // The end of the entity's sound and the wait's step both ask for the next visitor.
    o.is_entity = true;
    o._on_squishy_finished();
    o.is_neighbor_on_ = false;  // as with Chester or the clown at the window
    o.test_game_over(false);
    step(0.1);
    EXPECT_EQ(at("Characters").child_count(), 1u);
    EXPECT_EQ(o.chars_level_list, queue);
}

}  // namespace
}  // namespace office_test
