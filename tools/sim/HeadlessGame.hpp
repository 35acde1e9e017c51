// The whole game on the headless platform: the same pictures, sounds, scenes and autoloads as the
// real game, a data folder of its own, log lines kept aside, and exact 1/60 s frames.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogicStep.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"

namespace game {
class Global;
}

namespace sim {

// The game's logic step: the real loop runs the same 1/60 s steps.
inline constexpr double FRAME = engine::LOGIC_STEP;

class HeadlessGame final {
public:
    // data_dir empty: a fresh temporary folder, removed again when the game goes.
    explicit HeadlessGame(const std::filesystem::path& data_dir = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::SceneTree& tree() { return *tree_; }
    engine::HeadlessPlatform& platform() { return platform_; }
    game::Global& global();
    const std::filesystem::path& data_dir() const { return data_dir_; }

    // One frame of exactly FRAME seconds; with draw, the frame's draw list is built too.
    void frame(bool draw);
    // Opens scene number `scene` through the loading screen, as a scene of the game does.
    void open_scene(int scene);

    // Error lines the game logged since the last take (they go to the error output as well).
    std::vector<std::string> take_errors();

private:
    std::filesystem::path data_dir_;
    bool own_dir_ = false;
    engine::HeadlessPlatform platform_;
    engine::TextureLibrary textures_;
    engine::SoundLibrary sounds_;
    engine::SceneRegistry registry_;
    std::unique_ptr<engine::SceneTree> tree_;
    std::vector<std::string> errors_;
};

}  // namespace sim
