// Record (scene 6): the lifetime records, the count of each rank, and all 23 achievements on a
// two-page folder that slides up over the records.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Node2D.hpp"
#include "game/screens/ScreenKit.hpp"
#include "game/state/loading_screen.hpp"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class Global;

class Record final : public engine::Node2D {
public:
    Record();

    static constexpr int MENU_SCENE = scene_number::MENU;
    static constexpr double TIME_ON_TWEEN = 1.0;
    // Both positions share x 40, so the folder travels straight up by 1080 pixels.
    static constexpr engine::Vec2 FOLDER_INTIAL_POS{40, 1060};
    static constexpr engine::Vec2 FOLDER_FINIAL_POS{40, -20};
    static constexpr engine::Vec2 FIX_POS_PANEL{-300, 80};
    static constexpr int TOTAL_ACHIEVEMENTS = 22;

    // One row of the table that tiles() returns. `node` and `flag` are bare pointers that own
    // nothing, so the text behind them must outlive the table; string literals do.
    struct Tile {
        const char* node;
        int page;         // 1 or 2
        bool second_set;  // a flag of achievements_2
        const char* flag;
        screens::Texts hover;
    };
    static const std::vector<Tile>& tiles();

    void ready() override;

    void _on_achievements_pressed();
    void _on_exit_pressed();
    void _on_menu_pressed();
    void _on_quit_pressed();
    void _on_page_01_pressed();
    void _on_page_02_pressed();
    void _on_tile_mouse_entered(size_t tile);
    void _on_area_mouse_exited();
    void set_visible_achievements(bool value);
    void _play_sfx(int n);

private:
    void build();
    void _check_all();
    void _set_language();
    void _set_values();
    void _set_achievements();
    // `done` is a callback, so work that must wait for the slide can be handed over with it.
    void _slide(engine::Vec2 to, std::function<void()> done);
    Global& global() const;

    std::array<engine::Label*, 5> record_labels_{};
    // Seven slots, as many as the letters rank_for_points() can return: S and A to F.
    std::array<engine::Label*, 7> rank_counts_{};
    engine::Label* title_ = nullptr;
    engine::Label* ranks_heading_ = nullptr;
    engine::Button* achievements_ = nullptr;
    engine::Button* menu_ = nullptr;
    engine::Button* quit_ = nullptr;
    // Indexed 0 and 1, whereas Tile::page counts 1 and 2, so a page number cannot serve as an
    // index as it stands.
    std::array<engine::Node2D*, 2> pages_{};
    std::vector<engine::Node2D*> tile_nodes_;
    screens::SfxTable sfx_;
    // Holds for one departure: once a way out is taken it is not given back.
    screens::SceneExit exit_;
};

}  // namespace game
