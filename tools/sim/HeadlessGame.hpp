// The whole game on the headless platform (or, for measuring, on a real one): the same pictures,
// sounds, scenes and autoloads as the real game, a data folder of its own, log lines kept aside,
// exact 1/60 s frames, and the connectivity check always answered on the spot.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/LogicStep.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"

namespace game {
class Global;
}

namespace sim {

// A line the game logged, on the error output (standard output is the runner's report).
void print_game_line(engine::LogStream stream, const std::string& line);

// The game's logic step: the real loop runs the same 1/60 s steps.
inline constexpr double FRAME = engine::LOGIC_STEP;

class HeadlessGame final {
public:
    // data_dir empty: a fresh temporary folder, removed again when the game goes.
    // real: a platform to draw on instead of the headless one (its web client is replaced too).
    explicit HeadlessGame(const std::filesystem::path& data_dir = {},
                          std::unique_ptr<engine::Platform> real = nullptr);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::SceneTree& tree() { return *tree_; }
    engine::Platform& platform() { return *platform_; }
    game::Global& global();
    engine::TextureLibrary& textures() { return textures_; }
    engine::SoundLibrary& sounds() { return sounds_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }

    // One frame of exactly FRAME seconds; with draw, the frame's draw list is built too.
    void frame(bool draw);
    // Pictures made ahead take real time, which frames stepped as fast as they go would not give
    // them (the loading screen waits for them; a visitor's are made while the office waits to
    // bring it): between frames a runner lets that time pass here, outside what it measures.
    void let_picture_workers_finish();
    // Opens scene number `scene` through the loading screen, as a scene of the game does.
    void open_scene(int scene);

    // Error lines the game logged since the last take (they go to the error output as well).
    std::vector<std::string> take_errors();

private:
    std::filesystem::path data_dir_;
    bool own_dir_ = false;
    std::unique_ptr<engine::Platform> platform_;
    engine::TextureLibrary textures_;
    engine::SoundLibrary sounds_;
    engine::SceneRegistry registry_;
    std::unique_ptr<engine::SceneTree> tree_;
    std::vector<std::string> errors_;
    bool real_ = false;
    std::vector<engine::InputEvent> ignored_events_;
};

}  // namespace sim
