// Game_Over (scene 5): the day results screen. Scores the shift that just ended (counts, rank,
// records, achievements), saves, clears the shift state, then reveals the summary line by line.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Node2D.hpp"
#include "game/screens/ScreenKit.hpp"
#include "game/state/loading_screen.hpp"

namespace engine {
class AudioPlayer;
class Button;
class Label;
class Node2D;
}  // namespace engine

namespace game {

class Global;

class Game_Over final : public engine::Node2D {
public:
    Game_Over();

    static constexpr int OFFICE_SCENE = scene_number::OFFICE;
    static constexpr int RECORD_SCENE = scene_number::RECORD;
    static constexpr int MENU_SCENE = scene_number::MENU;
    static constexpr engine::Vec2 INITIAL_POS_DETAILS{0, 0};
    static constexpr engine::Vec2 FINAL_POS_DETAILS{800, 0};
    static constexpr double TWEEN_TIME = 1.0;

    bool achieve_unlock = false;
    std::string unlocked_keys;  // the keys earned on this sheet, for the toast's log line
    std::string info_text;
    std::string info_text_2;

    void ready() override;

    // Handlers wired in the scene.
    void _on_play_again_pressed();
    void _on_record_pressed();
    void _on_menu_pressed();
    void _on_quit_pressed();
    void _on_doppel_info_pressed();
    void _on_neighbor_info_pressed();
    void _on_ok_pressed();

    void _play_sfx(int n);

private:
    void build();
    void _set_language();
    void _set_doppel_info();
    void _set_summary();
    void _show_summary();
    void _unlock(const std::string& key);
    void _open_details(const std::string& text);
    void _leave(int scene);
    void _hover(engine::Button& b, bool entering, bool needs_enabled);
    Global& global() const;

    engine::Label* title_ = nullptr;
    engine::Label* doppel_label_ = nullptr;
    engine::Label* doppel_label2_ = nullptr;
    engine::Label* doppel_label3_ = nullptr;
    engine::Label* rank_label_ = nullptr;
    engine::Label* rank_ = nullptr;
    engine::Node2D* blood_ = nullptr;
    engine::Button* neighbor_info_ = nullptr;
    engine::Button* doppel_info_ = nullptr;
    engine::Node2D* details_ = nullptr;
    engine::Label* details_title_ = nullptr;
    engine::Label* details_info_ = nullptr;
    engine::Button* details_ok_ = nullptr;
    engine::Button* play_again_ = nullptr;
    engine::Button* record_ = nullptr;
    engine::Button* menu_ = nullptr;
    engine::Button* quit_ = nullptr;
    engine::AudioPlayer* music_ = nullptr;
    screens::SfxTable sfx_;
    screens::SceneExit exit_;
};

}  // namespace game
