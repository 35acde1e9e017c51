// A whole game on the headless platform for scenario tests: a fresh data folder, the game's
// pictures, sounds and scenes, the autoloads (Global first), scripted draws, exact time steps and
// pointer helpers that go through the real input path.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/LogicStep.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "game/content.hpp"
#include "game/register_scenes.hpp"
#include "game/state/Global.hpp"
#include "game/state/autoloads.hpp"

namespace testing_support {

inline constexpr double FRAME = engine::LOGIC_STEP;

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        data_dir = std::filesystem::temp_directory_path() /
                   ("doorwatch-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(data_dir);
        std::filesystem::create_directories(data_dir);
        ::setenv("DOORWATCH_DATA_DIR", data_dir.c_str(), 1);
        old_hook = engine::set_log_hook([this](engine::LogStream s, const std::string& line) {
            log.push_back((s == engine::LogStream::Err ? "err: " : "out: ") + line);
        });
        game::install_content(textures, sounds);
        game::register_game_scenes(registry);
        tree = std::make_unique<engine::SceneTree>(platform, textures, sounds, registry);
        script = std::make_shared<std::deque<int>>();
        for (auto& node : game::make_autoloads()) tree->add_autoload(std::move(node));
    }
    void TearDown() override {
        tree.reset();
        engine::set_log_hook(old_hook);
        std::error_code ec;
        std::filesystem::remove_all(data_dir, ec);
    }

    game::Global& global() { return game::Global::of(tree->root()); }

    // From now on every scene's Random draws these values, in order, from one shared list.
    void script_draws(std::initializer_list<int> draws) {
        script->insert(script->end(), draws);
        tree->set_random_factory([s = script] { return std::make_unique<engine::ScriptedRandom>(s); });
    }

    // Steps whole frames of 1/60 s until `seconds` have passed (the last frame takes the rest).
    void step(double seconds) {
        while (seconds > 1e-9) {
            const double dt = std::min(FRAME, seconds);
            tree->step(dt);
            seconds -= dt;
        }
    }
    void frame() { tree->step(FRAME); }

    void move(engine::Vec2 view) {
        tree->push_event(engine::InputEvent::motion(view));
        frame();
    }
    void press(engine::Vec2 view) {
        tree->push_event(engine::InputEvent::button_event(view, true));
        frame();
    }
    void release(engine::Vec2 view) {
        tree->push_event(engine::InputEvent::button_event(view, false));
        frame();
    }
    void click(engine::Vec2 view) {
        move(view);
        press(view);
        release(view);
    }
    // A press and its release inside one frame, as a quick tap or a touchpad click arrives.
    void tap(engine::Vec2 view) {
        tree->push_event(engine::InputEvent::button_event(view, true));
        tree->push_event(engine::InputEvent::button_event(view, false));
        frame();
    }
    void type_text(const std::string& text) {
        tree->push_event(engine::InputEvent::text_event(text));
        frame();
    }
    void key(const std::string& name) {
        tree->push_event(engine::InputEvent::key_event(name, true));
        tree->push_event(engine::InputEvent::key_event(name, false));
        frame();
    }
    bool logged(const std::string& fragment) const {
        for (const auto& l : log)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path data_dir;
    engine::HeadlessPlatform platform;
    engine::TextureLibrary textures;
    engine::SoundLibrary sounds;
    engine::SceneRegistry registry;
    std::unique_ptr<engine::SceneTree> tree;
    engine::ScriptedRandom::Script script;
    std::vector<std::string> log;
    engine::LogHook old_hook;
};

}  // namespace testing_support
