// DayVisitor: the behaviour every day resident shares, played from the resident's data unit, on
// the visit template every resident shares (ResidentVisitor). It walks to the window, hands over its papers,
// greets, answers the checklist, may come as a doppelganger in one of the unit's variants, unmasks,
// threatens, leaves through the door or is removed by the D.D.D., and writes the outcome of the visit into
// the shift.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "game/residents/ResidentUnit.hpp"
#include "game/residents/ResidentVisitor.hpp"

namespace game {

class DayVisitor final : public ResidentVisitor {
public:
    static constexpr double VISIBLE_RATIO = 1.0;
    static constexpr double GREETING_DELAY = 0.5;

    explicit DayVisitor(const ResidentUnit& unit);

    // --- what the office calls ---
    void make_doppelganger() override;
    void change_current_text(int code) override;
    std::vector<LaterPart> parts_shown_later() const override;
    void play_random_sfx() override;

    // --- the engine's calls ---
    void ready() override;

    // --- the unmasking ---
    void change_voice();
    void change_texts();

    const ResidentUnit& unit() const { return unit_; }
    const Variant* variant() const { return doppel_number ? unit_.variant(*doppel_number) : nullptr; }
    engine::Random& random() { return *random_; }

    // --- what the papers show (the record's values unless a disguise forged one) ---
    std::string number_id, id_exp_date, apart_number_english, apart_number_spanish;
    std::string entry_request_reason;
    std::string id_photo, entry_photo;
    std::optional<int> doppel_number;
    bool doppel_reveal_flag = false;
    bool texts_changed = false;

    // --- the visit's own copies of its lines ---
    std::vector<std::string> hello_text_english, hello_text_spanish, hello_text_chinese;
    std::vector<std::string> repeat_answer_english, repeat_answer_spanish, repeat_answer_chinese;
    std::vector<std::string> doppel_dont_show_id_text{""}, doppel_id_text{""}, doppel_appearance_text{""},
        doppel_dont_show_entry_text{""}, doppel_entry_text{""}, doppel_not_today_list_text{""},
        doppel_today_list_text{""}, doppel_its_all_ok_text{""};
    // The appearance answer while the hat is off (residents whose hat can be missing).
    std::vector<std::string> doppel_appearance_no_hat_text{""};

    // Template steps a resident's hook may reuse.
    void _repeat_answer();
    void talk();
    void hand_over_id();
    void hand_over_entry_request();
    std::string apartment() const;
    std::vector<std::string> lines(const Lines3& lines) const;
    void append(const std::vector<std::string>& more);

private:
    void build_scene();
    void _set_entry_reason();
    void _first_words() override;
    void on_voice_finished() override { play_random_sfx(); }
    void record_visit(bool walked_in) override;
    void answer_question(bool& answered, const std::vector<std::string>& said, bool unmasks);
    void answer_paper(bool& answered, bool withheld, const std::vector<std::string>& withheld_line,
                      const std::vector<std::string>& shown_line, bool hands_over,
                      void (DayVisitor::*hand)());
    void unmask_with(const std::vector<std::string>& confession);
    void forge_papers();
    void make_wordless();
    std::vector<std::string> say(const Say& s) const;
    std::vector<std::string>& hello_text();
    std::vector<std::string>& repeat_answer();
    const AnswerTable& answers() const;
    std::vector<std::string> answer(const std::string& key) const;
    MouthSpec speaking_mouth() const;
    // The mouth and every mouth that follows it.
    void play_mouths(const std::string& node, const std::string& animation);

    const ResidentUnit& unit_;
    std::unique_ptr<engine::Random> random_;
};

}  // namespace game
