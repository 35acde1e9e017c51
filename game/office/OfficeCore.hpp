// The office core: one opening of the scene is one shift at the security window. Day and night run
// the same desk, papers, folders, phone, door, dialogue and briefing; what differs between them is
// either a value of the OfficeConfig the office is built with, or one of the steps marked
// "night-changed" below. The day office (Office.hpp) is this core with DAY_OFFICE and no override; a
// night office is a final class over the core with its own configuration, overrides of those steps
// (calling the core's where it only adds to them) and its own nodes from _build_own_nodes().
//
// The class is split over files by mechanism: start-up and settings (OfficeCore.cpp), the scene
// description (Office_scene.cpp), the shift queue and today's list (Office_shift.cpp), the visitor at
// the window (Office_visitors.cpp), the dialogue box (Office_dialogue.cpp), the desk papers
// (Office_desk.cpp, Office_papers.cpp), the checklist (Office_checklist.cpp), door and alarm
// (Office_door.cpp), the agent's briefing and the cleaning (Office_agent.cpp), the end of the shift
// (Office_end.cpp), the flyer, quiz, badge and toast (Office_rewards.cpp), sounds and captions
// (Office_sounds.cpp), and the office's side of the phone and the folders (Office_hosts.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.hpp"
#include "engine/core/Control.hpp"
#include "engine/core/Random.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/Language.hpp"
#include "game/office/OfficeConfig.hpp"
#include "game/office/ShiftPlan.hpp"
#include "game/office/VisitorOps.hpp"
#include "game/office/dial.hpp"
#include "game/office/folders.hpp"
#include "game/office/phone_calls.hpp"
#include "game/screens/Pause.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"

namespace game {

class OfficeCore : public engine::Node2D,
                   public OfficeOps,
                   public PauseHost,
                   public DialHost,
                   public PhoneCallsHost,
                   public FoldersHost {
public:
    explicit OfficeCore(const OfficeConfig& config);
    ~OfficeCore() override;

    // What this office is built with.
    const OfficeConfig& config() const { return config_; }

    // --- constants ---
    static constexpr double CAMERA_POS_X = 960, CAMERA_POS_Y = 540;
    static constexpr double CAMERA_MIN_X = 780, CAMERA_MAX_X = 1148, CAMERA_MIN_Y = 480, CAMERA_MAX_Y = 595;
    static constexpr double BACKGROUND_POS_X = 950, BACKGROUND_POS_Y = 560;
    static constexpr double BACKGROUND_MIN_POS_X = 800, BACKGROUND_MAX_POS_X = 1100;
    static constexpr double BACKGROUND_MIN_POS_Y = 510, BACKGROUND_MAX_POS_Y = 590;
    static constexpr engine::Vec2 SECURE_WINDOW_INITIAL_POS_Y{982, -400}, SECURE_WINDOW_FINAL_POS_Y{982, 400};
    static constexpr double TWEEN_FAST_TIME = 0.5, TWEEN_TIME = 1.0;
    static constexpr double TIME_BETWEEN_TEXT = 2, CHAR_READ_RATE = 0.03, VISIBLE_RATIO = 1.0;
    static constexpr double TUTORIAL_EXTRA_TIME = 1.5;
    static constexpr double CHAR_READ_ACCESSIBILITY_RATE = 0.05;
    static constexpr double SOUND_SIREN_ADJUST_LEVEL = 8;
    static constexpr engine::Vec2 CHAR_AT_SPAWN_POS{100, 280}, CHAR_AT_CENTER_WINDOW_POS{998, 280};
    static constexpr const char* LOADING_DIR = "Scenes/Loading_screen";
    static constexpr const char* CHAR_DDD_AGENT = "Scenes/DDD_Agent";
    static constexpr engine::Vec2 PAUSE_BUTTON_INITIAL_POS{-687, -542},
        PAUSE_BUTTON_INITIAL_POS_FIXED{-862, -602};
    static constexpr engine::Vec2 PAUSE_FOLDER_INITIAL_POS{0, 0}, PAUSE_FOLDER_INITIAL_POS_FIXED{-175, -60};
    static constexpr engine::Vec2 ENTRY_REQUEST_POS{-213, 2}, ENTRY_REQUEST_POS_FIXED{-100, 10};
    static constexpr engine::Vec2 ID_POS{-67, 72}, ID_POS_FIXED{-67, 122};
    static constexpr engine::Vec2 MORVASC_OPEN_POS{0, 0}, MORVASC_OPEN_POS_FIXED{-100, 30};
    static constexpr engine::Vec2 TODAY_LIST_OPEN_POS{-200, 0}, TODAY_LIST_OPEN_POS_FIXED{-400, 0};
    static constexpr engine::Vec2 CHECKLIST_POS{-30, 2};
    static constexpr engine::Vec2 CHECKLIST_MINIMIZE_POS{540, 970}, CHECKLIST_MINIMIZE_POS_FIXED{540, 1020};
    static constexpr engine::Vec2 MORVASCO_START_POS{870, 815}, MORVASCO_FINAL_POS{550, 815};
    static constexpr engine::Vec2 CASE_CLOSED_POS{122, 657}, CASE_OPEN_POS{122, 420};
    static constexpr engine::Vec2 LEFT_HAND_INITIAL_POS{-3580, 1680}, RIGHT_HAND_INITIAL_POS{3580, 1680};
    static constexpr engine::Vec2 LEFT_HAND_FINAL_POS{-1138, 282}, RIGHT_HAND_FINAL_POS{1204, 394};
    static constexpr engine::Vec2 SCALE_HANDS{2.5, 2.5};
    static constexpr engine::Vec2 TROPHIE_INITINAL_SCALE{0.01, 0.01}, TROPHIE_FINAL_SCALE{0.3, 0.3};
    static constexpr double AREA_2D_TIME = 0.1;
    // Waits the scene leaves to us.
    static constexpr double BETWEEN_CHARS_TIME = 2.0, WAITING_3312_TIME = 4.0, TIME_BETWEEN_LIGHT = 0.5;
    // Where the flyer's link leads: a setting of the build.
    static const char* const MORVASCO_URL;

    // --- OfficeOps: what the visitor at the window calls ---
    void set_id(const std::string& id_name, const std::string& id_last_name, const std::string& id_number,
                const std::string& exp_id, const std::string& photo) override;
    void set_entry_request(const std::string& entry_name, const std::string& entry_last_name,
                           const std::string& entry_apartment, const std::string& entry_reason,
                           const std::string& entry_photo) override;
    void text_selection() override;
    void on_neighbor_gone() override;
    void start_time_between_char() override;
    void hide_ddd_logo_entry(bool value) override;
    void hide_date_id(bool value) override;
    void _show_unlock_achievement(const std::string& key) override;
    double text_visible_ratio() const override;
    void reset_var_is_chester_question(bool value) override;
    void reset_var_answer(bool value) override;
    void reset_var_is_all_question_ok(bool value) override;
    void show_morvasco() override;

    // --- settings, called by the pause panel ---
    void fixed_camera() override;
    void small_text() override;
    void _set_language_settings();
    void _set_sound_music_level() override;
    void pause_button_action(bool value) override;

    // --- the shift ---
    // Night-changed: draws the shift's queue and fills today's list on its paper.
    virtual void _make_characters_list();
    void _update_today_list();
    // Night-changed: the residents the shift is drawn from.
    virtual ShiftRoster _shift_roster() const { return day_shift_roster(); }
    // Night-changed: whether a secret visitor takes the first place of today's list.
    virtual bool _secret_visitor_tonight() const { return false; }
    // Night-changed: the three lines of today's list for a code on it.
    virtual std::string _set_text_info(const std::string& name_code) const;
    // Night-changed: the small photo of a resident key on today's list ("" for no resident).
    virtual std::string _set_texture_today(const std::string& name_code) const;
    void _show_today_list(bool value);
    void _on_today_list_button_pressed();
    void _on_today_exit_pressed();

    // --- visitors ---
    // Night-changed: brings the next visitor to the window, or ends the shift when the queue is empty.
    virtual void _neighbor_in();
    std::string _select_character();
    // Starts making the pictures of the next visitor in the queue ahead of its arrival.
    void _make_next_visitor_ahead();
    // Night-changed: puts the visitor of this scene at the window (a missing scene is skipped).
    virtual void _spawn_character(const std::string& scene);
    // Night-changed: the end of the wait between visitors (by day it brings the next one).
    virtual void _on_between_chars_timeout();
    // Night-changed: the scene name for a visitor code ("" for a code with no scene).
    virtual std::string _scene_for_code(const std::string& code) const;
    // The day residents' and specials' scene for a queue code ("" for none).
    static std::string day_scene_for_code(const std::string& code);

    // --- dialogue ---
    void add_text();
    void _on_time_between_text_timeout();
    // Night-changed: the line just ended stays on screen and nothing follows (the card game's
    // question, the impaled clown speaking).
    virtual bool _line_end_holds() { return false; }
    // Night-changed: what follows the last line of a visitor once the dialogue box is hidden (the
    // agent leaves after a cleaning, the briefing ends).
    virtual void _on_lines_ended(Visitor* visitor);
    // Ends the speech under way: its pause timer stopped, its lines still to come dropped, the box hidden.
    void stop_speech();
    // Night-changed: whether the briefing's lines open and close today's list.
    virtual bool _briefing_shows_today_list() const { return true; }
    void add_text_call();
    void _on_time_between_text_call_timeout();
    void _play_random_sfx();

    // --- papers ---
    void set_papers_off();
    void _on_id_button_pressed();
    void _on_id_exit_pressed();
    void _on_button_pressed();
    void _on_exit_Entry_pressed();

    // --- the desk ---
    void _update_mouse_filter(int value, int object);
    void _check_area_2d_zones();
    void _set_area_2d(int code, bool value);
    void _click_exit_checking();
    void _set_mouse_filter(bool value);
    bool& _outside_flag(int code);
    void _zone_entered(int code, bool outside);
    void _zone_exited(int code, bool outside);

    // --- checklist ---
    void _on_paper_pressed();
    void _on_exit_pressed();
    void _on_minimize_max_pressed();
    void _checklist_minimize_options();
    void _on_check_bt_pressed(int row);
    void _on_cross_bt_pressed(int row);
    void _check_counting();
    void _complete_checklist_options();
    void _on_complete_pressed();
    void _question_neighbor(bool value_01, bool value_02, bool value_03, bool value_04);
    void _complete_neighbor();
    void _set_checklist_close_values();
    void _reset_checklist_marks();

    // --- door, danger button, alarm ---
    void _on_unlock_pressed();
    void _on_lock_pressed();
    void _set_door_state();
    void _on_unlock_disabled_pressed();
    void _set_unlock_buttons(bool value);
    void _on_case_close_pressed();
    void _set_case_danger_button_status();
    void _on_button_danger_pressed();
    void _alarm_start(bool value);
    void _on_time_between_light_timeout();

    // --- the agent: briefing and cleaning ---
    void _start_tutorial();
    void _stop_tutorial();
    // Night-changed: Skip also ends the card-game clown's rules speech.
    virtual void _on_skip_pressed();
    void _skip_ddd();
    void _on_waiting_3312_timeout();
    // Night-changed: a cleaning that ends without the agent (the card-game clown is impaled instead);
    // true when it took the cleaning's end over.
    virtual bool _cleaning_spares_visitor() { return false; }
    void _on_skip_mouse_entered();
    void _on_skip_mouse_exited();
    void _place_cleaning_agent();
    void _agent_speaks_after_cleaning();

    // --- end of shift ---
    // Night-changed: ends the shift (the shutter comes down, or the player is taken).
    virtual void _game_over();
    void _scale_hands();
    void _to_game_over();
    // Night-changed: the scene number written at the end of the shift.
    virtual int _results_scene() const { return config_.results_scene; }
    // Writes the results scene and opens the loading screen; the first call of a shift only.
    void _open_results_scene();

    // --- flyer, quiz, badge, toast ---
    void _on_morvasco_button_pressed();
    void _on_exit_morvasco_pressed();
    void _on_url_pressed();
    void text_box(bool value);
    void _on_submit_pressed();
    void win_badge();
    void _emit_gold();
    void _on_button_gold_pressed();

    // --- sounds and captions ---
    void _play_sfx(OfficeSound sound) { _play_sfx(office_sound_number(sound)); }
    void _play_sfx(int n);
    // Night-changed: the player of sound n of the office's numbered table ("" for no such sound).
    virtual std::string _sfx_player(int n) const;
    void _accessibility_text_selection(int n);
    void _add_accesibility_text();
    void _hide_accesibility_text();
    void _set_cursor_status();

    // --- the phone and the folders (their own parts; these reach them) ---
    void _set_ui_phone_disabled(bool value);
    bool _is_folder_open() const;
    bool folder_minimized(int f) const;
    PhoneCalls& phone() const { return *phone_; }
    Dial& dial() const { return *dial_; }
    Folders& folders() const { return *folders_; }

    // DialHost, PhoneCallsHost, FoldersHost
    void play_sfx(int n) override { _play_sfx(n); }
    void _call_event(int number) override;
    void stop_sfx(int n) override;
    void hide_caption(bool complete) override;
    bool is_neighbor_on() const override { return is_neighbor_on_; }
    bool is_alarm_on() const override { return is_alarm_on_; }
    Visitor* current_visitor() const override;
    void _set_last_mouse_position() override;
    void _set_mouse_new_position() override;
    bool is_checklist_shown() const override;
    void close_checklist() override { _on_exit_pressed(); }
    void set_checklist_button_visible(bool visible) override;
    void close_minimised_folders() override;
    bool _nothing_on_camera() const override;
    bool _nothing_on_camera_but_phone_ui() const override;
    void _ui_disabled(bool value) override;
    void set_paper_buttons_lifted(bool lifted) override;
    bool is_folder_open() const override { return _is_folder_open(); }
    bool is_checklist_open() const override;
    bool is_case_open() const override;
    void close_case() override { _set_case_danger_button_status(); }
    void set_case_disabled(bool value) override;
    void set_danger_button_disabled(bool value) override;
    void reset_case_and_hide_danger() override;
    bool is_alarm_light_shown() const override;
    void disable_door_buttons() override;
    void start_cleaning() override;
    void show_call_answer(bool show_skip) override;
    void stop_call_line_timer() override;
    double camera_x() const override;
    void papers_list_update(int n, int function) override;
    void _update_z_ordering(int n) override;
    void enable_phone_controls() override { _set_ui_phone_disabled(false); }
    void close_case_if_open() override { _set_case_danger_button_status(); }

    // --- fields (defaults set by _reset_vars) ---
    std::vector<std::string> chars_level_list;
    std::vector<std::string> normal_char_level_list, normal_char_not_today_level_list,
        special_char_level_list, doppel_char_level_list;
    std::string current_char;
    std::string visitor_made_ahead_;  // the scene of the visitor whose pictures were made ahead last
    bool is_neighbor_on_ = false;
    bool is_doppel = false, is_not_on_today_list = false;
    std::vector<std::string> text_on_talk;  // the call's lines are the phone's (PhoneCalls::text_on_call)
    int n_texts = 0;
    bool is_chester_question = false, is_answer_text = false, is_all_question_ok = false,
         chester_good_bye = false;
    std::vector<int> papers_open_list{-1};
    bool did_release_click = true;
    std::vector<engine::Vec2> last_mouse_pos;
    bool checklist_minimize_flag = false;
    bool is_on_exit_id_zone = false, is_on_exit_entry_zone = false, is_on_exit_today_list_zone = false,
         is_on_exit_morvasco_zone = false, is_on_minimize_checklist_zone = false;
    bool is_on_minimize_folder_zone[3] = {false, false, false};
    bool is_on_checklist_zone = false;
    bool is_on_folder_zone[3] = {false, false, false};
    bool id_flag = false;
    bool is_dragging = false;
    bool is_alarm_on_ = false;
    bool is_3312_active = false;
    std::string text;

    // The scene's random draws (tests script them).
    std::unique_ptr<engine::Random> random;

    void ready() override;
    void process(double dt) override;
    void input(const engine::InputEvent& event) override;

protected:
    // Night-changed: adds the nodes only this office has, once the shared scene is built.
    virtual void _build_own_nodes() {}
    // Night-changed: the start-up's own draws, right after the generator is reseeded.
    virtual void _start_up_draws() {}
    // Night-changed: what earlier shifts won, on the desk and the wall (the flyer and the badge).
    virtual void _show_earned_desk_items();
    // Night-changed: texts only this office has, after the shared ones are set.
    virtual void _set_own_language_settings() {}
    // Night-changed: a visitor whose lines stay on screen while the door is unlocked.
    virtual bool _keeps_lines_on_unlock(const std::string& code) const {
        return code == "Chester" || code == "DDD_Angent";
    }
    // Night-changed: a special visitor at the head of the queue who no longer comes (what it brings
    // has been won already); it is dropped.
    virtual bool _passes_over(const std::string& head) const {
        return (head == "Clown" && G().morvasco) || (head == "Chester" && G().badge);
    }
    // Night-changed: whether the checklist may question (or complete) the visitor with this code.
    virtual bool _may_question(const std::string&) const { return true; }
    // Night-changed: the first close of paper 7 (the night marks its secret found).
    virtual void _on_paper_7_first_close() {}
    // Night-changed: the record the quiz's badge is kept under, saved at once.
    virtual void _keep_badge();
    // Night-changed: the achievement of the badge, with its toast the first time.
    virtual void _unlock_badge_achievement();
    // Night-changed: the address paper 7's link opens.
    virtual std::string _paper_7_url() const { return MORVASCO_URL; }
    // Night-changed: what the night does to a visitor just placed at the window (the specials'
    // night dress), before it starts its walk.
    virtual void _dress_new_visitor(Visitor&) {}

    Global& G() const { return Global::of(*this); }

private:
    void _reset_vars();
    void _build_scene();
    void _build_background();
    void _build_desk();
    void _build_papers();
    void _build_checklist();
    void _build_folders();
    void _build_phone();
    void _build_dialogue();
    void _build_panels();
    void _build_sounds();
    void _add_trophie(engine::Node& camera);
    void _add_pause_panel(engine::Node& camera);
    void _wire();
    void _camera_movement();
    int top_paper() const { return papers_open_list.back(); }
    engine::Node2D& open_view(int code) const;
    bool _any_paper_shown() const;
    void _set_label_language(const std::string& path, const char* en, const char* es, const char* zh);
    const char* _tr(const char* en, const char* es, const char* zh) const;
    void _start_line(engine::Label& label, double seconds_per_char);

    template <class T = engine::Node>
    T& n(std::string_view path) const {
        return get<T>(path);
    }

    // Nodes used every frame or by several mechanisms, found once when the scene is built.
    struct Nodes {
        engine::Node2D* shutter = nullptr;        // Background/Window
        engine::Node2D* corridor = nullptr;       // Background/Back
        engine::Button* danger_button = nullptr;  // Background/Danger/Button_Danger
        engine::Node2D* dialogue = nullptr;       // Camera/Text
        engine::Node* answer_edit = nullptr;      // Camera/Question/TextEdit
        engine::Node* characters = nullptr;       // the visitor at the window, if any
        engine::Node2D* papers[8] = {};           // the open views of the desk papers, by paper code
    };
    void _find_nodes();

    const OfficeConfig config_;
    Nodes nodes_;
    engine::Camera2D* camera_ = nullptr;
    Dial* dial_ = nullptr;
    PhoneCalls* phone_ = nullptr;
    std::unique_ptr<Folders> folders_;
    int delayed_sfx_[2] = {0, 0};  // pending delayed starts of sounds 37 and 38
    engine::Timer* time_between_text_ = nullptr;
    engine::Timer* time_between_text_call_ = nullptr;
    int caption_serial_ = 0;
    bool scene_change_started_ = false;
    bool death_layer_shown_ = false;
};

}  // namespace game
