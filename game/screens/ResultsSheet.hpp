// The results sheet both offices end in: the counts of the shift that just ended, its verdict, the
// records and achievements it earned (saved before the shift state is cleared), the two details
// lists, the trophy, and the ways out. The day's sheet (Game_Over) and the night's
// (Game_Over_Nightmare) differ in the verdict they write into `Rank`, in a caption before it, in
// where Play again leads and in the advertisement the day asks for.
#pragma once

#include <string>
#include <vector>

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

class FlagDict;
class Global;

class ResultsSheet : public engine::Node2D {
public:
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
    // What the sheet shows from its first frame, for the loading screen to make ahead.
    static std::vector<std::string> opening_pictures();

    // Handlers wired in the scene.
    void _on_play_again_pressed();
    void _on_record_pressed();
    void _on_menu_pressed();
    void _on_quit_pressed();
    void _on_doppel_info_pressed();
    void _on_neighbor_info_pressed();
    void _on_ok_pressed();

    void _play_sfx(int n);

protected:
    // `office_scene` is where Play again leads; with `rank_caption` the sheet reveals a "Rank: "
    // caption before the verdict.
    ResultsSheet(const std::string& name, int office_scene, bool rank_caption);

    // Whether the shift that just ended was lost (the blood, a lost day, BE_KILLED).
    virtual bool _shift_lost() const = 0;
    // The verdict in `Rank`, with the records and achievements that only it earns.
    virtual void _grade_shift(bool lost) = 0;
    // The sheet is scored and its music plays.
    virtual void _on_opened() {}

    // Sets an achievement flag of `flags` that is still 0, for this sheet's toast.
    void _unlock(FlagDict& flags, const std::string& key);
    engine::Label& rank() const { return *rank_; }
    Global& global() const;

private:
    void build(bool rank_caption);
    void _set_language();
    void _set_doppel_info();
    void _set_summary();
    void _show_summary();
    void _open_details(const std::string& text);
    void _leave(int scene);
    void _hover(engine::Button& b, bool entering, bool needs_enabled);

    int office_scene_;
    engine::Label* title_ = nullptr;
    engine::Label* doppel_label_ = nullptr;
    engine::Label* doppel_label2_ = nullptr;
    engine::Label* doppel_label3_ = nullptr;
    engine::Label* rank_label_ = nullptr;  // null on a sheet without the caption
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
