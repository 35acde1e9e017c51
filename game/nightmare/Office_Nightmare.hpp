// The nightmare office (scene 7): the office core run with the night's configuration. The night
// residents come under the day residents' keys; the night draws four to six doppelgangers of
// residents who are out, a secret visitor on one night in six, the ghost on one in twelve, and
// ends every list with the card-game clown. Its own nodes are the four eyes in the corridor, the
// trypophobia cover, the folders' blood marks, the fake D.D.D. stamps, the entity and its face, and
// the night's sound players. Its files: start-up and desk (Office_Nightmare.cpp), the list and the
// visitors (_visitors), the residents' hooks and the step between visitors (_hooks), the entity and
// the two kills (_entity), the secrets paper, badge and ghost records (_end), the card game's
// seams (_card_seams).
//
// A resident's code brings the night resident of its slot; the ghost and the secret visitor come
// as their own scenes, and the card-game clown comes last and plays his match at the card table
// (CardTable). A special whose scene is not in the game yet is skipped with a log line.
#pragma once

#include <string>

#include "game/nightmare/CardTable.hpp"
#include "game/nightmare/NightOfficeConfig.hpp"
#include "game/nightmare/NightRoster.hpp"
#include "game/office/OfficeCore.hpp"
#include "game/visitors/Clownba.hpp"

namespace game {

class Office_Nightmare final : public OfficeCore, public ClownbaHost, public CardTableHost {
public:
    Office_Nightmare() : OfficeCore(NIGHT_OFFICE) {}

    static constexpr int GAME_OVER_SCENE = NIGHT_OFFICE.results_scene;
    static constexpr int MIN_NUMBER_DOPPEL_CHAR = NIGHT_OFFICE.doppelgangers.min;
    static constexpr int MAX_NUMBER_DOPPEL_CHAR = NIGHT_OFFICE.doppelgangers.max;
    static constexpr const char* MORVASCO_TITLE_ENGLISH = "Don't trust them!";
    static constexpr const char* MORVASCO_TITLE_SPANISH = "¡No confíes en ellos!";
    static constexpr const char* MORVASCO_TITLE_CHINESE = "不要相信他们！";
    static constexpr const char* CLOWNBA = "Clownba";
    // The scenes of the night's specials: the ghost, the secret visitor, the card-game clown.
    static constexpr const char* GHOST = "Scenes/Ghost";
    static constexpr const char* VISITOR = "Scenes/Visitor";
    static constexpr const char* CLOWNBA_SCENE = "Scenes/Clownba";
    // Where the secrets paper's link leads, by language: settings of the build.
    static const char* const SECRET_URL;
    static const char* const SECRET_URL_SPANISH;
    // The addresses its link button shows, the same settings' captions.
    static const char* const URL_TEXT;
    static const char* const URL_ESP_TEXT;

    // --- night fields (start values at every night) ---
    int random_visitor = 0;
    bool today_42 = false, today_peach = false, today_nurse = false;
    KeyList today_list_char;
    bool is_ghost_available = false;
    bool is_entity = false;
    bool is_game_over = false;
    // Where the entity's face starts its rush (its scale in the scene) and ends it.
    static constexpr engine::Vec2 ENTITY_FACE_START_SCALE{0.3, 0.3}, ENTITY_FACE_FINAL_SCALE{5, 5};
    static constexpr double ENTITY_STRIKE_DELAY = 1.5;

    void process(double dt) override;

    // OfficeOps: the clown's paper that leaves the day flyer's flag alone.
    void show_morvasco() override;

    // --- the night's hooks for its residents ---
    // A fake D.D.D. stamp on one paper view: `papel` 0 the ID card, any other the entry request;
    // `tipo` 0 and 1 the first two fakes, any other the third. Fakes shown before stay shown.
    void change_ddd_logo(int tipo, int papel) override;
    // Both paper views back to the genuine stamp, every fake hidden.
    void restart_ddd_logo() override;
    void set_game_over(bool value) override { is_game_over = value; }
    void set_entity(bool value) override { is_entity = value; }
    // The between-visitors step: the night ends after a doppelganger got in, the entity has its
    // turn after a resident was removed, or the next visitor comes to an empty window.
    void test_game_over(bool value);
    void _on_between_chars_timeout() override;
    // The end of the entity's evolution sound: it stays awake, and the held-back visitor comes.
    void _on_squishy_finished();

    // --- the entity and the night's other kill ---
    // By the residents removed tonight: the first wakes the entity behind the window, the second
    // lets it strike (once a night); otherwise nothing.
    void entity() override;
    // The strike's end: music off, black, the bite, ENTITY the first time, 3 s, the night results.
    void black_out();
    // The card-game clown's win: the glass breaks, black, the bite, 2 s, the night results.
    void kill_by_clown() override;
    bool strike_started() const { return strike_started_; }

    // --- the card game's side of the office (Office_Nightmare_card_seams.cpp; the game is CardTable's) ---
    CardTable& card_table() const { return *cards_; }
    // With the desk cleared for the card game the pause hides and brings back only the game's views.
    void pause_button_action(bool value) override;
    // ClownbaHost
    void reset_var_is_clownba_question(bool value) override { cards_->reset_var_is_clownba_question(value); }
    void clean_table() override { cards_->clean_table(); }
    // CardTableHost
    void play_sfx(int n) override { _play_sfx(n); }
    void text_selection() override { OfficeCore::text_selection(); }
    void stop_speech() override { OfficeCore::stop_speech(); }
    void clear_desk_for_cards() override;
    void show_skip(bool visible) override;
    Clownba* clownba() const override;
    engine::Random& draws() override { return *random; }
    // True while the card-game clown's lines end on his question or the impaled figure speaks:
    // the line stays on screen and nothing follows.
    bool _card_game_holds_line();
    // The clown's last lines ended with the dialogue box hidden: the next round is dealt if due.
    void _card_game_after_lines();
    // The rules speech ended (or was skipped): the first deal.
    void skip_rules();
    // The clown's farewell after a lost match has been shown.
    void end_card_game();
    // Whether the card-game clown stands at the window with his farewell shown.
    bool _card_clown_says_farewell() const;
    // The D.D.D. was called on the card-game clown: the office's side of his impaling (no agent,
    // nothing counted, the alarm off); his own side comes with him.
    void _impale_card_clown();

    // The night's list: the core's plan with the night roster, then the night's own copy of today's
    // list and the card-game clown last.
    void _make_characters_list() override;
    std::string _set_text_info(const std::string& name_code) const override;
    std::string _set_texture_today(const std::string& name_code) const override;

    // The ghost comes first while it is due, the queue waiting; then the core's arrival.
    void _neighbor_in() override;
    void _spawn_character(const std::string& scene) override;
    void _on_skip_pressed() override;
    void ghost_appear() override;
    std::string _scene_for_code(const std::string& code) const override;
    std::string _sfx_player(int n) const override;

    // FoldersHost: the night records and photos on the folder pages, and the room's blood mark.
    const ResidentRecord& resident_record(int slot) const override;
    std::string resident_photo(int slot) const override;
    void on_folder_page(int f, int room) override;

protected:
    void _build_own_nodes() override;
    void _start_up_draws() override;
    void _show_earned_desk_items() override;
    void _set_own_language_settings() override;
    ShiftRoster _shift_roster() const override { return night_shift_roster(); }
    bool _secret_visitor_tonight() const override { return random_visitor == 0; }
    bool _passes_over(const std::string& head) const override;
    bool _keeps_lines_on_unlock(const std::string& code) const override;
    bool _may_question(const std::string& code) const override { return code != CLOWNBA; }
    void _dress_new_visitor(Visitor& visitor) override;
    bool _cleaning_spares_visitor() override;
    bool _line_end_holds() override { return _card_game_holds_line(); }
    void _on_lines_ended(Visitor* visitor) override;
    bool _briefing_shows_today_list() const override { return false; }
    void _on_paper_7_first_close() override;
    void _keep_badge() override;
    void _unlock_badge_achievement() override;
    std::string _paper_7_url() const override;

private:
    CardTable* cards_ = nullptr;
    // The evil badge and the secrets paper in place of the day's badge and flyer.
    void _build_specials_desk();
    void _reset_night_vars();
    void _build_entity_nodes();
    void _build_fake_logos();
    // Music off, the game-over layer black, the bite: how both of the night's kills begin.
    void _go_dark();
    void _close_visitor_papers();
    bool _door_panel_shown() const;

    bool strike_started_ = false;
    bool dark_ = false;
};

}  // namespace game
