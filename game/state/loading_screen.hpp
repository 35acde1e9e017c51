// The loading screen (scene "Scenes/Loading_screen"): every change of scene passes through it. It
// reloads the settings, shows a short loading text in the player's language, waits on its safety
// timer and opens the scene whose number stands in Global.scene. The first pass of a run with a
// settings file on disk goes to the warning screen instead.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Node2D.hpp"

namespace engine {
class Label;
class Timer;
}  // namespace engine

namespace game {

// The numbers Global.scene holds: positions in LoadingScreen::SCENES.
namespace scene_number {
inline constexpr int LANGUAGE = 0, WARNING = 1, MENU = 2, TUTORIAL = 3, OFFICE = 4, RESULTS = 5, RECORD = 6,
                     NIGHT_OFFICE = 7, NIGHT_RESULTS = 8, NIGHT_TUTORIAL = 9;
}  // namespace scene_number

class LoadingScreen final : public engine::Node2D {
public:
    // The scenes by number; any other number opens nothing.
    static constexpr std::array<const char*, 10> SCENES = {"Scenes/Language",
                                                           "Scenes/Warning",
                                                           "Scenes/Menu",
                                                           "Scenes/Tutorial",
                                                           "Scenes/Office",
                                                           "Scenes/Game_Over",
                                                           "Scenes/Record",
                                                           "Scenes/Office_Nightmare",
                                                           "Scenes/Game_Over_Nightmare",
                                                           "Scenes/Tutorial_Nightmare"};
    static constexpr std::array<const char*, 3> LOADING_TEXT = {"   Loading ...", "Cargando ...",
                                                                "加载中 ..."};
    static constexpr double SAFETY_TIME = 0.5;  // long enough to see the screen, short enough not to wait

    static_assert(std::string_view(SCENES[scene_number::OFFICE]) == "Scenes/Office" &&
                  std::string_view(SCENES[scene_number::RESULTS]) == "Scenes/Game_Over" &&
                  std::string_view(SCENES[scene_number::NIGHT_TUTORIAL]) == "Scenes/Tutorial_Nightmare");

    LoadingScreen();
    void ready() override;
    void process(double dt) override;
    void _on_timer_timeout();

private:
    engine::Label* text_ = nullptr;
    engine::Timer* timer_ = nullptr;
    bool loaded_ = false;  // the settings were loaded by this opening
    bool waiting_for_pictures_ = false;
};

}  // namespace game
