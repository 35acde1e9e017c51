// The nightmare office (scene 7): the office core run with the night's configuration. The night
// residents come under the day residents' keys; the night draws four to six doppelgangers of
// residents who are out, a secret visitor on one night in six, the ghost on one in twelve, and
// ends every list with the card-game clown. Its own nodes are the four eyes in the corridor, the
// trypophobia cover, the folders' blood marks and the night's sound players.
//
// Until the night residents have scenes of their own, a night resident comes as its day
// counterpart's stand-in dressed for the night: the night record and photos on its papers. The
// card-game clown is skipped with a log line.
#pragma once

#include <string>

#include "game/nightmare/NightOfficeConfig.hpp"
#include "game/nightmare/NightRoster.hpp"
#include "game/office/OfficeCore.hpp"

namespace game {

class Office_Nightmare final : public OfficeCore {
public:
    Office_Nightmare() : OfficeCore(NIGHT_OFFICE) {}

    static constexpr int GAME_OVER_SCENE = NIGHT_OFFICE.results_scene;
    static constexpr int MIN_NUMBER_DOPPEL_CHAR = NIGHT_OFFICE.doppelgangers.min;
    static constexpr int MAX_NUMBER_DOPPEL_CHAR = NIGHT_OFFICE.doppelgangers.max;
    static constexpr const char* MORVASCO_TITLE_ENGLISH = "Don't trust them!";
    static constexpr const char* MORVASCO_TITLE_SPANISH = "¡No confíes en ellos!";
    static constexpr const char* MORVASCO_TITLE_CHINESE = "不要相信他们！";
    static constexpr const char* CLOWNBA = "Clownba";
    // The secrets paper's two links and the addresses its button shows: settings of the build, one
    // for Spanish and one for the other languages.
    static const char* const URL;
    static const char* const URL_ESP;
    static const char* const URL_TEXT;
    static const char* const URL_ESP_TEXT;
    static constexpr const char* GHOST = "Scenes/Ghost";
    static constexpr const char* VISITOR = "Scenes/Visitor";

    // --- night fields (start values at every night) ---
    int random_visitor = 0;
    bool today_42 = false, today_peach = false, today_nurse = false;
    KeyList today_list_char;
    bool is_ghost_available = false;
    bool is_entity = false;
    bool is_game_over = false;

    void process(double dt) override;

    // OfficeOps: the night papers, and the clown's paper that leaves the day flyer's flag alone.
    void set_id(const std::string& id_name, const std::string& id_last_name, const std::string& id_number,
                const std::string& exp_id, const std::string& photo) override;
    void set_entry_request(const std::string& entry_name, const std::string& entry_last_name,
                           const std::string& entry_apartment, const std::string& entry_reason,
                           const std::string& entry_photo) override;
    void show_morvasco() override;
    void set_game_over(bool value) override { is_game_over = value; }
    void set_entity(bool value) override { is_entity = value; }
    void ghost_appear() override;

    // The night's list: the core's plan with the night roster, then the night's own copy of today's
    // list and the card-game clown last.
    void _make_characters_list() override;
    std::string _set_text_info(const std::string& name_code) const override;
    std::string _set_texture_today(const std::string& name_code) const override;

    void _neighbor_in() override;
    void _spawn_character(const std::string& scene) override;
    std::string _scene_for_code(const std::string& code) const override;
    std::string _sfx_player(int n) const override;
    int _results_scene() const override;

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
    // The evil quiz: its badge and EVIL_CHESTER; the secrets paper: Global.secret and its links.
    bool& _badge_record() const override { return G().evil_badge; }
    std::string _badge_achievement() const override { return "EVIL_CHESTER"; }
    void _on_paper_7_first_close() override;
    std::string _paper_7_link() const override;

private:
    // The ghost comes to the window in place of the queue's head, which stays where it is.
    void _ghost_in();
    // The night's dress of a special visitor just added: the clown's and Chester's nightmare look,
    // the secret visitor as tonight's guest.
    void _dress_special(Visitor& visitor);
    // The evil badge and the secrets paper in place of the day's badge and flyer.
    void _build_specials_desk();
    void _reset_night_vars();
    void _close_visitor_papers();
};

}  // namespace game
