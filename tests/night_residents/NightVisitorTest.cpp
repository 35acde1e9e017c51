// The night template on Abducius: the entering step and the first words, the dialogue codes, and
// the voice and mouth.
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

using game::NightVisitor;

class NightVisitorTest : public NightFixture {};

const game::NightUnit& abducius() { return game::Abducius_unit(); }

TEST_F(NightVisitorTest, EntersWalksToTheWindowHandsOverItsPapersAndGreets) {
    struct Case {
        int language;
        std::vector<int> draws;  // reason, excuse, ID withheld, entry request withheld
        std::string apartment;
        Lines greeting;
        std::string reason;
        Lines excuse;
    };
    const auto& u = abducius();
    const Case cases[] = {
        {0, {0, 0, 1, 1}, "F01-03", {"Hello, human."}, u.reasons[0].en, u.excuses[0].en},
        {1, {1, 1, 5, 2}, "P01-03", {"Hola, humano."}, u.reasons[1].es, u.excuses[1].es},
        {2, {1, 0, 3, 4}, "F01-03", {"你好，人类。"}, u.reasons[1].zh, u.excuses[0].zh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        global().language = c.language;
        office->calls.clear();
        auto& v = spawn(u, c.draws);
        EXPECT_EQ(v.name_alter, "Angus_Ciprianni");
        EXPECT_EQ(v.not_today_list_text, c.excuse);
        // Nothing is said or handed over on the way; at the window the papers come first, the
        // greeting half a second later.
        walk_to_window(v);
        EXPECT_EQ(v.position.x, NightVisitor::CHAR_AT_CENTER_WINDOW_POS.x);
        EXPECT_EQ(v.position.y, NightVisitor::CHAR_AT_CENTER_WINDOW_POS.y);
        EXPECT_EQ(office->calls, (Lines{"set_id", "set_entry_request"}));
        step(NightVisitor::GREETING_DELAY);
        EXPECT_EQ(office->calls, (Lines{"set_id", "set_entry_request", "text_selection"}));
        EXPECT_EQ(office->shown, c.greeting);
        EXPECT_EQ(office->id_card,
                  (Lines{"Abducius", "Morail", "763764748675", "12/1968", "Char_Abducius_Small_Photo"}));
        EXPECT_EQ(office->entry_request,
                  (Lines{"Abducius", "Morail", c.apartment, c.reason, "Char_Abducius_Long_Photo"}));
        v.delete_free();
        step(0.1);
    }
}

TEST_F(NightVisitorTest, WithheldPapersComeOneByOneWhenAskedAndAnAnswerAskedTwiceIsTheRepeatLine) {
    auto& v = arrive(abducius(), {0, 0, 0, 0});
    EXPECT_EQ(office->calls, (Lines{"text_selection"}));  // greets with nothing on the desk
    const auto& u = abducius();
    // The ID card alone, with its line first; then the others in the order of their codes.
    EXPECT_EQ(ask(v, {1, 2, 4}), (Lines{u.id_not_show.en[0], u.appearance.en[0], u.today_list.en[0]}));
    EXPECT_EQ(office->calls, (Lines{"text_selection", "set_id"}));
    EXPECT_FALSE(v.dont_show_id);
    EXPECT_TRUE(v.dont_show_entry_request);
    EXPECT_EQ(ask(v, {3}), (Lines{u.entry_not_show.en[0]}));
    EXPECT_EQ(office->count("set_entry_request"), 1);
    // The office's checklist has not been closed: every question now is asked again, and the repeat
    // line replaces the whole speech, answers appended before it included.
    EXPECT_EQ(ask(v, {2, 1}), u.repeat.en);
    clear_question_flags();
    EXPECT_EQ(ask(v, {1, 3}), (Lines{u.id_text.en[0], u.entry_text.en[0]}));
    EXPECT_EQ(office->count("set_id"), 1);  // a paper is handed over once
    EXPECT_EQ(ask(v, {5}), u.exit.en);
    EXPECT_EQ(ask(v, {-1}), u.repeat.en);
    EXPECT_EQ(ask(v, {}), Lines{});
}

TEST_F(NightVisitorTest, OffTheListTheOfficesSwapMakesTheExcuseTheTodaysListAnswer) {
    auto& v = spawn(abducius(), {0, 1, 1, 1});
    v.today_list_text = v.not_today_list_text;  // the office's spawn, for a resident not on tonight's list
    walk_to_window(v);
    step(NightVisitor::GREETING_DELAY);
    EXPECT_EQ(ask(v, {4}), abducius().excuses[1].en);
}

TEST_F(NightVisitorTest, ADoorAlreadyOpenLetsItWalkThroughWithoutAWordOrAPaper) {
    global().is_door_locked = false;
    auto& v = spawn(abducius(), PLAIN_ARRIVAL);
    walk_to_window(v);
    EXPECT_EQ(v.stage(), NightVisitor::Stage::Leaving);
    step(NightVisitor::NEXT_VISITOR_DELAY + 0.1);
    EXPECT_EQ(office->calls, (Lines{"on_neighbor_gone", "start_time_between_char", "restart_ddd_logo"}));
    EXPECT_EQ(office->visitor(), nullptr);
}

TEST_F(NightVisitorTest, OpeningTheDoorAtTheWindowWalksItOutAndTheNextVisitorIsAskedForAfterThreeSeconds) {
    auto& v = arrive(abducius(), PLAIN_ARRIVAL);
    office->calls.clear();
    global().is_door_locked = false;
    frame();
    EXPECT_EQ(office->calls, (Lines{"on_neighbor_gone"}));
    step(NightVisitor::TIME_ON_TWEEN);
    EXPECT_EQ(v.position.x, NightVisitor::CHAR_AT_DELETE_POS.x);
    step(NightVisitor::NEXT_VISITOR_DELAY - NightVisitor::TIME_ON_TWEEN + 0.1);
    EXPECT_EQ(office->calls, (Lines{"on_neighbor_gone", "start_time_between_char", "restart_ddd_logo"}));
    EXPECT_EQ(office->visitor(), nullptr);
}

TEST_F(NightVisitorTest, SpeaksInTheVoicesUnderItsMaskAndClosesTheMouthThatTalks) {
    struct Case {
        const char* name;
        const game::NightUnit* unit;
        std::vector<int> draws;  // entering, then the variant's
        bool doppel;
        std::string mouth, talk_clip;
    };
    const Case cases[] = {
        {"genuine", &abducius(), {0, 0, 1, 1}, false, "Head/Mouth", "TALK"},
        {"second mouth", &abducius(), {0, 0, 1, 1, 4}, true, "Head/Mouth_doppel", "TALK"},
        {"teeth that show only in motion",
         &game::Exael_unit(),
         {0, 0, 1, 1, 5},
         true,
         "Head/Mouth",
         "TALK_DOPPEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global().sound_level = -6;
        auto& v = arrive(*c.unit, c.draws, c.doppel);
        // Voice slots are Voice_05..Voice_08, the footsteps 10 dB under them.
        EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
        EXPECT_EQ(&v.voice_slot(4), &v.get<engine::AudioPlayer>("Voice_08"));
        EXPECT_DOUBLE_EQ(v.voice_slot(2).volume_db(), -6);
        EXPECT_DOUBLE_EQ(v.get<engine::AudioPlayer>("Footsteps").volume_db(), -16);

        office->ratio = 0.3;
        script->push_back(2);
        v.play_random_sfx();
        EXPECT_TRUE(v.voice_slot(3).playing());
        auto& mouth = v.get<engine::AnimatedSprite>(c.mouth);
        EXPECT_EQ(mouth.animation(), c.talk_clip);
        EXPECT_TRUE(mouth.visible);
        // The voice that ends after the line is fully shown closes the mouth.
        office->ratio = 1.0;
        step(CLIP + 0.02);
        EXPECT_EQ(mouth.animation(), "CLOSE");
        EXPECT_FALSE(v.get<engine::AnimationPlayer>("Talk").is_playing());
        v.delete_free();
        step(0.1);
    }
}

// The hooks the members use where they depart from the template: each runs at its step, and the
// template's own behaviour gives way to it.
TEST_F(NightVisitorTest, AMembersHooksRunInTheirPlaceInTheTemplate) {
    std::vector<std::string> seen;
    game::NightUnit u = abducius();
    u.before_data = [&](NightVisitor& v) { seen.push_back("before data, name '" + v.name_char + "'"); };
    u.after_draws = [&](NightVisitor& v) {
        seen.push_back(std::string("after draws, ID ") + (v.dont_show_id ? "withheld" : "shown"));
    };
    u.appearance_answer = [&](NightVisitor& v) {
        v.append({"my own answer"});
        return true;
    };
    u.body_animation = [&](NightVisitor&, const std::string& animation) {
        seen.push_back("body " + animation);
    };
    u.mouth = {"", "TALK", "CLOSE", {"Trunk"}};  // no mouth: a trunk talks
    u.add_nodes = [](engine::Node2D& root) {
        root.add<engine::AnimatedSprite>("Trunk").add_animation("TALK", {{"", ""}, 8.0, true});
    };
    auto& v = spawn(u, {0, 0, 0, 1});
    walk_to_window(v);
    step(NightVisitor::GREETING_DELAY);
    EXPECT_EQ(seen, (Lines{"before data, name ''", "after draws, ID withheld", "body WALK", "body IDLE"}));
    EXPECT_EQ(ask(v, {2, 4}), (Lines{"my own answer", u.today_list.en[0]}));
    EXPECT_EQ(ask(v, {2}), u.repeat.en);  // asked again: the template's repeat line

    auto& trunk = v.get<engine::AnimatedSprite>("Trunk");
    office->ratio = 0.5;
    v.play_random_sfx();
    EXPECT_TRUE(trunk.is_playing());
    office->ratio = 1.0;
    v.play_random_sfx();
    EXPECT_FALSE(trunk.is_playing());
    EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Mouth").animation(), "");  // no mouth of its own moved
}

}  // namespace
}  // namespace night_residents_test
