// The secret visitors of the night: "42", "Peach" and the nurse, one scene (`Visitor`) that the
// night office dresses as tonight's guest right after it is made. To the office a guest is a
// resident who always hands over both papers, answers with fixed lines in every language, walks in
// through the open door or is removed by the D.D.D., which books it as a resident killed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/visitors/WindowVisitor.hpp"

namespace engine {
class AnimatedSprite;
}

namespace game {

// One guest's papers, lines, look and voice.
struct SecretGuest {
    std::string node;          // its head and body nodes: Head/<node>, Body/<node>
    std::string code;          // its code on tonight's list ("42_Visitor")
    std::string achievement;   // its key of achievements_2
    std::string killed_entry;  // its entry in the results' list of residents killed ("42")
    std::string name, last_name, id_number, expiry, apartment, reason;
    std::string id_photo, entry_photo, list_photo;
    using Lines = std::vector<std::string>;
    Lines hello, id, appearance, entry, today_list, exit, repeat;
    std::string speaker;  // whose voice clips it speaks with
    bool monster_voice = false;
};

// The three guests in draw order: 42, Peach, the nurse.
const std::vector<SecretGuest>& secret_guests();
// The guest of a code on tonight's list, or null.
const SecretGuest* secret_guest_of_code(const std::string& code);

class SecretVisitor final : public WindowVisitor {
public:
    SecretVisitor();

    static constexpr engine::Vec2 CHAR_AT_CENTER_WINDOW_POS{990, 265};
    static constexpr engine::Vec2 CHAR_AT_DELETE_POS{1900, 265};

    // Which guest it was dressed as; neither means the nurse.
    bool is_42 = false;
    bool is_peach = false;
    // The papers, set by select_visitor().
    std::string number_id, id_exp_date, apart_number, entry_request_reason, id_photo, entry_photo;
    // Its lines: greeting, the four answers, the farewell and the repeat line (the today's-list
    // answer is the visitor's own today_list_text).
    std::vector<std::string> hello_text, id_text, appearance_text, entry_text, exit_text, repeat_question;

    // Dresses the scene as "42", "Peach" or (neither) the nurse.
    void select_visitor(bool is_42, bool is_peach) override;
    void change_current_text(int n) override;
    void talk();

protected:
    void record_visit(bool walked_in) override;
    void _first_words() override;
    void _voice(int n) override { _play_sfx(n); }
    void _talking(bool on) override;

private:
    struct Mouth {
        engine::AnimatedSprite* sprite = nullptr;
        std::string talk, close;
    };
    void _play_mouth(bool talking);

    const SecretGuest* guest_ = nullptr;
    Mouth mouths_[3];
};

// The guests' figures and the photo names their papers and today's list use.
void add_secret_visitor_figures(art::FigureRegistry& registry);

}  // namespace game
