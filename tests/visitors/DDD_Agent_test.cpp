// The D.D.D. agent: its lines in every language, its voice chained to the office's typing, and its
// walk-out, which asks for an advertisement only after a cleaning and starts the next visitor.
#include "game/visitors/DDD_Agent.hpp"

#include <gtest/gtest.h>

#include "engine/nodes/Sprite.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/content.hpp"
#include "tests/screens/CountingAds.hpp"
#include "tests/support/GameFixture.hpp"
#include "tests/visitors/StandInOffice.hpp"

namespace {

using testing_support::StandInOffice;

class AgentTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        global().set_ad_service(std::make_unique<testing_support::CountingAds>(&interstitials));
        auto owned = std::make_unique<StandInOffice>();
        office = owned.get();
        tree->change_scene_to(std::move(owned));
        frame();
    }
    game::DDD_Agent& place_agent() {
        auto scene = registry.create("Scenes/DDD_Agent");
        auto* agent = dynamic_cast<game::DDD_Agent*>(scene.get());
        EXPECT_NE(agent, nullptr);
        agent->position = {998, 280};
        office->get("Characters").add_child(std::move(scene));
        frame();
        return *agent;
    }
    bool agent_present() const { return office->get("Characters").child_count() > 0; }

    StandInOffice* office = nullptr;
    int interstitials = 0;
};

TEST_F(AgentTest, LinesInEveryLanguage) {
    auto& agent = place_agent();
    EXPECT_EQ(agent.get_text(), std::vector<std::string>{""});
    EXPECT_EQ(agent.name_char, "DDD_Angent");
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        global().language = language;
        agent.is_nightmare = false;
        agent.change_current_text(1);
        const auto briefing = agent.get_text();
        EXPECT_EQ(briefing.size(), 9u);
        for (const auto& line : briefing) EXPECT_FALSE(line.empty());
        EXPECT_EQ(agent.get_text(), briefing);  // a copy: the office may use it up
        agent.change_current_text(2);
        EXPECT_EQ(agent.get_text(), briefing);
        agent.change_current_text(0);
        EXPECT_EQ(agent.get_text().size(), 2u);
        agent.is_nightmare = true;
        agent.change_current_text(1);
        EXPECT_EQ(agent.get_text().size(), 1u);
    }
    // The month and year the player checks the expiry dates by, in each language's own form.
    EXPECT_NE(game::agent_briefing_lines(0)[6].find("(mm/yyyy)"), std::string::npos);
    EXPECT_NE(game::agent_briefing_lines(1)[6].find("(mm/aaaa)"), std::string::npos);
    EXPECT_NE(game::agent_briefing_lines(2)[6].find("\n(月,年)"), std::string::npos);
    EXPECT_EQ(game::agent_cleaning_lines(1), (std::vector<std::string>{"Protocolo de limpieza completado.",
                                                                       "Puede continuar con su trabajo."}));
    // A language the game does not have changes nothing.
    global().language = 7;
    agent.change_current_text(0);
    EXPECT_EQ(agent.get_text().size(), 1u);
}

TEST_F(AgentTest, LeavingACleaningAsksForOneAdvertisementAndStartsTheNextVisitor) {
    struct Case {
        bool skip_ad;
        int ads;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.skip_ad ? "after the briefing" : "after a cleaning");
        interstitials = 0;
        office->waits_started.clear();
        auto& agent = place_agent();
        agent.delete_visitor(c.skip_ad);
        agent.delete_visitor(c.skip_ad);       // a second call while leaving changes nothing
        for (int f = 0; f < 89; ++f) frame();  // 1.5 s is 90 frames
        EXPECT_TRUE(office->waits_started.empty());
        EXPECT_TRUE(agent_present());
        frame();
        EXPECT_EQ(office->waits_started.size(), 1u);
        EXPECT_FALSE(agent_present());
        step(3.0);
        EXPECT_EQ(office->waits_started.size(), 1u);
        EXPECT_EQ(interstitials, c.ads);
        EXPECT_EQ(office->entity_calls, 0);
    }
}

TEST_F(AgentTest, WalksBackToWhereVisitorsComeFrom) {
    auto& agent = place_agent();
    agent.delete_visitor(true);
    step(1.5 - testing_support::FRAME);
    // One frame short of the end of its walk.
    EXPECT_NEAR(agent.position.x, game::AGENT_SPAWN_POS.x, (998 - 100) / 90.0 + 1e-9);
    EXPECT_EQ(agent.position.y, game::AGENT_SPAWN_POS.y);
    EXPECT_EQ(agent.get<engine::AnimationPlayer>("Animation").current_animation(), "WALK");
}

TEST_F(AgentTest, ItsVoiceRunsWhileTheLineIsTyped) {
    script_draws({2, 0});
    auto& agent = place_agent();
    auto& talk = agent.get<engine::AnimationPlayer>("Talk");
    office->ratio = 0.3;
    agent.play_random_sfx();
    EXPECT_TRUE(agent.get<engine::AudioPlayer>("Voice_03").playing());
    EXPECT_TRUE(talk.is_playing());
    auto voices_playing = [&] {
        int n = 0;
        for (int i = 1; i <= 4; ++i)
            n += agent.get<engine::AudioPlayer>("Voice_0" + std::to_string(i)).playing();
        return n;
    };
    // Clips keep following each other while the line is still typing (the second draw is Voice_01).
    step(2.0);
    EXPECT_EQ(voices_playing(), 1);
    EXPECT_TRUE(talk.is_playing());
    // Once the line is whole, the clip that ends stops the mouth and plays nothing more.
    office->ratio = 1.0;
    step(2.0);
    EXPECT_FALSE(talk.is_playing());
    EXPECT_EQ(voices_playing(), 0);
}

TEST_F(AgentTest, FootstepsAreQuieterThanTheVoice) {
    global().sound_level = -2;
    auto& agent = place_agent();
    EXPECT_EQ(agent.get<engine::AudioPlayer>("Voice_02").volume_db(), -2);
    EXPECT_EQ(agent.get<engine::AudioPlayer>("Footsteps").volume_db(), -12);
}

TEST_F(AgentTest, EveryPartOfItsFigureIsAPictureOfTheArtKit) {
    auto& agent = place_agent();
    int pictures = 0;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (const auto* s = dynamic_cast<const engine::Sprite*>(&n); s && !s->texture.empty()) {
            EXPECT_NE(game::game_figures().picture(s->texture), nullptr) << s->texture;
            ++pictures;
        }
        for (const auto& c : n.children()) walk(*c);
    };
    walk(agent);
    EXPECT_GT(pictures, 0);
    EXPECT_NE(agent.find("Head/Hat"), nullptr);
}

}  // namespace
