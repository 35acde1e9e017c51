// What every screen of the game shares: its colours and text sizes, text buttons with the outline
// feedback, the numbered sound table, and the one way out of a scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node2D.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/Language.hpp"
#include "game/art/Palette.hpp"
#include "game/sound/SoundNames.hpp"

namespace game::screens {

using engine::Color;
using engine::Vec2;

// The screens' palette: the game's own colours (walls under one tired tube, yellowed paper, one
// red for danger) and the few the screens add.
namespace look {
inline constexpr Color OUTLINE = art::palette::OUTLINE;
inline constexpr Color INK = art::palette::INK;
inline constexpr Color WALL_TEAL = art::palette::WALL_TEAL;
inline constexpr Color WALL_TEAL_DARK = art::palette::WALL_TEAL_DARK;
inline constexpr Color WALL_TEAL_DEEP = art::palette::WALL_TEAL_DEEP;
inline constexpr Color WALL_OLIVE = art::palette::WALL_OLIVE;
inline constexpr Color WALL_OLIVE_DARK = art::palette::WALL_OLIVE_DARK;
inline constexpr Color TUBE_LIGHT = art::palette::TUBE_LIGHT;
inline constexpr Color PAPER = art::palette::PAPER;
inline constexpr Color PAPER_SHADE = art::palette::PAPER_SHADE;
inline constexpr Color PAPER_LINE = art::palette::PAPER_LINE;
inline constexpr Color FOLDER_MANILA = art::palette::FOLDER_MANILA;
inline constexpr Color FOLDER_SHADE = Color::hex(0x8a6f3c);
inline constexpr Color STICKY_NOTE = Color::hex(0xd8c85a);
inline constexpr Color DANGER_RED = art::palette::DANGER_RED;
inline constexpr Color GOLD = Color::hex(0xd9a93a);
inline constexpr Color GOLD_LIGHT = art::palette::GOLD_LIGHT;

// Button text outlines: black at rest, grey under the pointer, red on the current language.
inline constexpr Color OUTLINE_REST{0, 0, 0, 1};
inline constexpr Color OUTLINE_HOVER{0.5, 0.5, 0.5, 1};
inline constexpr Color OUTLINE_LANGUAGE{1, 0, 0, 1};
inline constexpr int OUTLINE_SIZE = 6;
}  // namespace look

// Which of the three texts of a line the player reads (0 English, 1 Spanish, 2 Simplified Chinese).
using game::Texts;

// A flat cut-paper shape: a filled rectangle on a dark outline a few pixels wider.
engine::ColorRect& add_paper(engine::Node& parent, const std::string& name, Vec2 pos, Vec2 size, Color fill,
                             double outline = 4.0);
// A text button: light text on a dark outline, no panel behind it.
engine::Button& add_text_button(engine::Node& parent, const std::string& name, Vec2 pos, Vec2 size,
                                int font_size, Color text = look::PAPER);
engine::Label& add_label(engine::Node& parent, const std::string& name, Vec2 pos, Vec2 size, int font_size,
                         Color colour = look::INK, engine::HAlign align = engine::HAlign::Left);
void set_outline(engine::Button& button, Color colour);

// The menu's folders, drawn in the folder's own space: the body starts just past the right edge of
// the view, so a closed folder is out of sight and an open one (850 to the left) covers the right
// of the screen. Tabs stand along the top; a tab whose divider is hidden reads as open.
namespace folder_look {
// Placed so that the closed folder's picture starts at the view's right edge, the open one ends
// there, and the tabs stay in view at either folder's height.
inline constexpr Vec2 BODY_POS{975, -410};
inline constexpr Vec2 BODY_SIZE{835, 940};
inline constexpr Vec2 TAB_SIZE{150, 70};
inline constexpr double TAB_STEP = 165;
}  // namespace folder_look
// Tab `index` along the top of the body, with its divider line; the tab starts disabled.
engine::Button& add_folder_tab(engine::Node& folder, const std::string& name, const std::string& divider,
                               const std::string& mark, int index);

// The scene's sounds by number: play(n) plays the n-th player, any other n plays nothing.
class SfxTable final {
public:
    engine::AudioPlayer& add(engine::Node& parent, const std::string& name, std::string_view sound);
    void play(int n) const;
    void set_volume_db(double db) const;
    engine::AudioPlayer* at(int n) const;

private:
    std::vector<engine::AudioPlayer*> players_;
};

// The one way out of a scene. The first way out that is taken wins: later ones are refused, so a
// scene starts at most one change of scene (or quit) even when several buttons are pressed.
class SceneExit final {
public:
    // After `seconds`, runs `go` unless the scene has already left. Refused (false) once a way out
    // has been taken.
    bool leave_after(engine::Node& scene, double seconds, std::function<void()> go);
    // Leaves now unless the scene has already left; a way out still waiting is dropped.
    bool leave_now(std::function<void()> go);
    bool taken() const { return taken_; }
    bool left() const { return left_; }

private:
    bool taken_ = false;
    bool left_ = false;
    int pending_ = 0;
    engine::SceneTree* tree_ = nullptr;
};

// Writes the next scene's number into Global.scene and opens the loading screen.
void open_scene(engine::Node& from, int scene_number);

}  // namespace game::screens
