// The calls between the office and whoever stands at its window, in both directions.
// The office reaches its visitor as the only child of its `Characters` node; a visitor reaches the
// office as the parent of its parent. Every visitor kind (day residents, the D.D.D. agent,
// Chester, the clown, and the test visitors) is a `Visitor`; every office is an `OfficeOps`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Node2D.hpp"

namespace game {

// Dialogue lines by answer key ("id_ok", "appearance_ok", "entry_request_ok", "today_list_ok").
using AnswerTable = std::map<std::string, std::vector<std::string>>;

// What a visitor asks of the office.
class OfficeOps {
public:
    virtual ~OfficeOps() = default;

    // The papers the visitor hands over (the office fills the ID card and the entry request).
    virtual void set_id(const std::string& name, const std::string& last_name, const std::string& number_id,
                        const std::string& id_exp_date, const std::string& id_photo) = 0;
    virtual void set_entry_request(const std::string& name, const std::string& last_name,
                                   const std::string& apartment, const std::string& reason,
                                   const std::string& entry_photo) = 0;
    // Takes the visitor's current lines and types them out.
    virtual void text_selection() = 0;
    // The visitor has turned to leave (walked in, or walked off).
    virtual void on_neighbor_gone() = 0;
    // Starts the pause before the next visitor.
    virtual void start_time_between_char() = 0;
    // Take the visibility itself: true shows the logo / the date, false hides them.
    virtual void hide_ddd_logo_entry(bool visible) = 0;
    virtual void hide_date_id(bool visible) = 0;
    // Saves the achievement flags and shows the toast of the one just earned (its flag's key).
    virtual void _show_unlock_achievement(const std::string& key) = 0;
    // The dialogue label's reveal (1.0 once the line is fully typed).
    virtual double text_visible_ratio() const = 0;

    // Chester's quiz and the clown's flyer.
    virtual void reset_var_is_chester_question(bool on) = 0;
    virtual void reset_var_answer(bool on) = 0;
    virtual void reset_var_is_all_question_ok(bool on) = 0;
    virtual void show_morvasco() = 0;
    // The nightmare office's entity (never called by day): wakes it or lets it strike.
    virtual void entity() {}
    // The card-game clown has won: the glass breaks and the night ends in the dark (night only).
    virtual void kill_by_clown() {}
    // The ghost speaks its first words (night only): its achievement, the first time ever.
    virtual void ghost_appear() {}
    // The night's hooks for its residents (no-ops by day). A fake D.D.D. logo on one paper view:
    // `papel` 0 the ID card, anything else the entry request; `tipo` 0, 1 or other picks the fake.
    virtual void change_ddd_logo(int tipo, int papel) {}
    // Both paper views back to their genuine logo.
    virtual void restart_ddd_logo() {}
    // A night doppelganger walked in / a genuine night resident was removed; read by the office
    // when the wait between visitors ends.
    virtual void set_game_over(bool value) {}
    virtual void set_entity(bool value) {}
};

// Whoever stands at the office's window.
class Visitor : public engine::Node2D {
public:
    explicit Visitor(std::string name) : engine::Node2D(std::move(name)) {}

    // --- what the office calls ---
    // Turns this visit into a doppelganger (called right after the office adds the visitor).
    virtual void make_doppelganger() {}
    // Chooses the next lines for a dialogue code (0 greeting, 1 ID, 2 appearance, 3 entry request,
    // 4 today's list, 5 all in order, -1 the repeat answer; -2 an empty speech).
    virtual void change_current_text(int code) = 0;
    virtual std::vector<std::string> get_text() { return current_text; }
    // At the start of every line, and when a voice clip ends.
    virtual void play_random_sfx() {}
    virtual void set_sfx_volume() {}
    // The visitor leaves at once (the D.D.D. cleaning): records itself, then frees itself.
    virtual void delete_free() { queue_free(); }
    // The agent's own departure (skipAd after the briefing).
    virtual void delete_visitor(bool skip_ad = false) {}
    // Chester's quiz.
    virtual void next_question() {}
    virtual void test_answer(const std::string& answer, int question) {}
    virtual int get_current_text_number() const { return 0; }
    virtual bool get_if_is_last_text() const { return false; }
    // The night's dress of the clown and Chester, put on as they arrive at night.
    virtual void nightmare_mode() {}
    // Dresses the secret visitor as tonight's list has it: "42", "Peach", or (neither) the nurse.
    virtual void select_visitor(bool is_42, bool is_peach) {}
    // Roman's and Alf's hat: whether the figure has one and whether it shows now.
    virtual bool has_hat() const { return false; }
    virtual bool hat_visible() const { return false; }
    // Drugia's and Lilith's earrings, left at home on this visit (their `earrings` part hidden).
    virtual bool earrings_hidden() const { return false; }
    // Parts this visit does not show now but surely will (a disguise's eyes that open later), each
    // with the animation it will play (empty: the one it is set to): their pictures are made while
    // the visitor walks in.
    struct LaterPart {
        std::string node;
        std::string animation;
    };
    virtual std::vector<LaterPart> parts_shown_later() const { return {}; }

    // --- what the office reads and may change ---
    std::string name_char;
    std::string last_name_char;
    bool is_doppelganger = false;
    // True while the visitor withholds that paper; the office clears them when it is handed over.
    bool dont_show_id = false;
    bool dont_show_entry_request = false;
    std::vector<std::string> current_text;
    // Night residents: the day counterpart's key, and the today's-list answer that the night office
    // replaces by the off-list excuse when the resident is not on tonight's list.
    std::string name_alter;
    std::vector<std::string> today_list_text, not_today_list_text;
    // The genuine answers in each language; the office may replace "today_list_ok" for one visit.
    AnswerTable question_answers_english, question_answers_spanish, question_answers_chinese;

    // The office of this visitor (the parent of its parent), or null outside an office.
    OfficeOps* office() const {
        Node* chars = parent();
        return chars && chars->parent() ? dynamic_cast<OfficeOps*>(chars->parent()) : nullptr;
    }
};

}  // namespace game
