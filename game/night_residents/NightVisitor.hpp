// NightVisitor: the behaviour every night resident shares, played from the member's data unit, on
// the visit every resident shares (ResidentVisitor: the walk, the voices, leaving once). It takes
// its day counterpart's flat, hands over its papers, greets, answers the checklist in the same
// words whether genuine or not, may come as a doppelganger with its variant's one flaw, and books
// its visit as it goes through the office's night hooks: a doppelganger let in ends the night, a
// genuine resident removed wakes the entity.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/night_residents/NightUnit.hpp"
#include "game/residents/ResidentVisitor.hpp"

namespace game {

class NightVisitor final : public ResidentVisitor {
public:
    static constexpr double VISIBLE_RATIO = 1.0;
    static constexpr engine::Vec2 CHAR_AT_CENTER_WINDOW_POS{990, 270};
    static constexpr engine::Vec2 CHAR_AT_DELETE_POS{1900, 270};
    static constexpr double GREETING_DELAY = 0.5;

    explicit NightVisitor(const NightUnit& unit);

    // --- the template's operations, in its order ---
    void ready() override;  // entering the scene
    void _first_words() override;
    void data_function();  // the member's data: photos, papers, lines
    void change_current_text(int code) override;
    // get_text() is the Visitor's: a copy of current_text.
    void play_random_sfx() override;
    void talk();
    void _on_voice_finished() { play_random_sfx(); }
    // _play_sfx(n) and set_sfx_volume() are the shared visit's.
    void make_doppelganger() override;
    // _record_update() is record_visit() below, run by delete_free();
    // delete() is delete_visitor(), delete_free() the shared visit's.

    const NightUnit& unit() const { return unit_; }
    const NightVariant* variant() const { return doppel_number ? unit_.variant(*doppel_number) : nullptr; }
    engine::Random& random() { return *random_; }
    // The lines of a member's text in the language the visitor came with.
    std::vector<std::string> lines(const Lines3& l) const;
    void append(const std::vector<std::string>& more);
    void _repeat_question() { current_text = repeat_question; }
    // A member with earrings (`Head/Earrings`) that left them at home on this visit.
    bool earrings_hidden() const override;

    // --- the papers ---
    std::optional<int> doppel_number;
    std::string number_id, id_exp_date, apart_number, entry_request_reason;
    std::string id_photo, entry_photo;

    // --- the lines, in the language it came with ---
    std::vector<std::string> hello_text, id_text, id_not_show_text, entry_text, entry_not_show_text,
        appearance_text, exit_text, repeat_question;
    // today_list_text and not_today_list_text are the Visitor's: the office swaps them.

private:
    void on_voice_finished() override { _on_voice_finished(); }
    void record_visit(bool walked_in) override;
    void play_body(const std::string& animation) override;
    void apply_flaw(const NightVariant& v);
    void hand_over_id();
    void hand_over_entry_request();
    const std::string& mouth_node() const;
    int drawn(int last) { return random_->randi_range(0, last); }

    const NightUnit& unit_;
    std::unique_ptr<engine::Random> random_;
    int language_ = ENGLISH_VALUE;
};

}  // namespace game
