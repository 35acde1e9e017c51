// A recording office and a fixture that brings one day visitor to it: scripted draws, the office's
// placing at the start point, exact time steps, and the calls the visitor makes back.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/office/VisitorOps.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/DayVisitor.hpp"
#include "game/sound/SoundNames.hpp"
#include "tests/residents/StandIn.hpp"
#include "tests/support/ResidentVisitorFixture.hpp"

namespace residents_test {

// Writes down every call a visitor makes on it, in order.
class RecordingOffice final : public engine::Node2D, public game::OfficeOps {
public:
    RecordingOffice() : engine::Node2D("Office") { add<engine::Node2D>("Characters"); }

    struct Paper {
        std::vector<std::string> fields;  // what was printed on it, photo last
    };

    void set_id(const std::string& name, const std::string& last_name, const std::string& number_id,
                const std::string& id_exp_date, const std::string& id_photo) override {
        calls.push_back("set_id");
        id_card = {{name, last_name, number_id, id_exp_date, id_photo}};
        if (auto* v = visitor()) v->dont_show_id = false;
    }
    void set_entry_request(const std::string& name, const std::string& last_name,
                           const std::string& apartment, const std::string& reason,
                           const std::string& photo) override {
        calls.push_back("set_entry_request");
        entry_request = {{name, last_name, apartment, reason, photo}};
        if (auto* v = visitor()) v->dont_show_entry_request = false;
    }
    void text_selection() override {
        calls.push_back("text_selection");
        if (auto* v = visitor()) shown = v->get_text();
    }
    void on_neighbor_gone() override { calls.push_back("on_neighbor_gone"); }
    void start_time_between_char() override { calls.push_back("start_time_between_char"); }
    void hide_ddd_logo_entry(bool visible) override {
        calls.push_back(visible ? "logo_shown" : "logo_hidden");
    }
    void hide_date_id(bool visible) override { calls.push_back(visible ? "date_shown" : "date_hidden"); }
    void _show_unlock_achievement(const std::string&) override {
        calls.push_back("_show_unlock_achievement");
    }
    double text_visible_ratio() const override { return ratio; }
    void reset_var_is_chester_question(bool) override {}
    void reset_var_answer(bool) override {}
    void reset_var_is_all_question_ok(bool) override {}
    void show_morvasco() override {}

    game::Visitor* visitor() const {
        auto& chars = get("Characters");
        return chars.child_count() ? dynamic_cast<game::Visitor*>(chars.child(0)) : nullptr;
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    std::vector<std::string> calls;
    std::vector<std::string> shown;  // the lines of the last text_selection
    Paper id_card, entry_request;
    double ratio = 1.0;
};

using Lines = std::vector<std::string>;

// One speech made of several answers, in order.
inline Lines join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

using testing_support::START_POINT;
// The four arrival draws that hand both papers over and write reason 1.
inline const std::vector<int> PLAIN_ARRIVAL = {1, 1, 0, 1};

class VisitorFixture : public testing_support::ResidentVisitorFixture {
protected:
    void SetUp() override {
        ResidentVisitorFixture::SetUp();
        office = &tree->root().add<RecordingOffice>();
    }

    // The office's spawn, with the ordinary and the monster voices.
    game::DayVisitor& spawn(const game::ResidentUnit& unit, const std::vector<int>& draws,
                            bool doppel = false) {
        draw(draws);
        put_voices(game::sound_names::voice, unit.key);
        put_voices(game::sound_names::monster_voice, unit.key);
        return place(office->get("Characters"), std::make_unique<game::DayVisitor>(unit), doppel);
    }
    // Walks in with the door locked and waits for the greeting (0.5 s).
    game::DayVisitor& arrive(const game::ResidentUnit& unit, const std::vector<int>& draws,
                             bool doppel = false) {
        auto& v = spawn(unit, draws, doppel);
        walk_to_window(v);
        step(game::DayVisitor::GREETING_DELAY);
        return v;
    }
    void start_shift(std::vector<std::string> today) {
        auto& g = global();
        g.today_list = game::make_key_list(today);
        g.char_out_home_list = g.today_list;
        for (const auto& k : today) game::list_erase(*g.char_at_home_list, k);
    }

    RecordingOffice* office = nullptr;
};

// The template's own tests play a stand-in on Albertosky's record, apart from his real unit and
// its pictures.
inline const game::ResidentUnit& albertosky() {
    static const game::ResidentUnit unit = game::make_stand_in(
        {"Albertosky_Peachman", 11, "Albertosky", "", {969, 249}, game::art::PartKind::Brain},
        "Albertosky_Stand_In");
    return unit;
}

}  // namespace residents_test
