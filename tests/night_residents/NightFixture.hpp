// A recording night office and a fixture that brings one night resident to it: scripted draws,
// the office's placing at its start point, exact time steps, and every call the resident makes back.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightVisitor.hpp"
#include "game/office/VisitorOps.hpp"
#include "game/sound/SoundNames.hpp"
#include "tests/support/ResidentVisitorFixture.hpp"

namespace night_residents_test {

using Lines = std::vector<std::string>;

// The labels of flaws that several members share, as the booking shows them.
inline const game::Text3 NAME{"Wrong name", "Nombre falso", "错误的名字"};
inline const game::Text3 NUMBER{"Wrong ID number", "Número de id falso", "错误的身份证号码"};
inline const game::Text3 EYES{"Wrong eyes", "Ojos falsos", "错误的眼睛"};
inline const game::Text3 NOSE{"Wrong nose", "Nariz falsa", "错误的鼻子"};
inline const game::Text3 EARS{"Wrong ears", "Orejas falsas", "假耳朵"};
inline const game::Text3 CHIN{"Fake chin", "Barbilla falsa", "假下巴"};
inline const game::Text3 LOGO{"Fake DDD logo", "Logo DDD falso", "伪造的DDD标志"};
inline const game::Text3 EXPIRY{"Expiration date", "Fecha de expiración", "过期日期"};
inline const game::Text3 REASON{"Reason for entry", "Motivo de entrada", "入境原因"};

class RecordingNightOffice final : public engine::Node2D, public game::OfficeOps {
public:
    RecordingNightOffice() : engine::Node2D("Office") { add<engine::Node2D>("Characters"); }

    void set_id(const std::string& name, const std::string& last_name, const std::string& number_id,
                const std::string& id_exp_date, const std::string& id_photo) override {
        calls.push_back("set_id");
        id_card = {name, last_name, number_id, id_exp_date, id_photo};
        if (auto* v = visitor()) v->dont_show_id = false;
    }
    void set_entry_request(const std::string& name, const std::string& last_name,
                           const std::string& apartment, const std::string& reason,
                           const std::string& photo) override {
        calls.push_back("set_entry_request");
        entry_request = {name, last_name, apartment, reason, photo};
        if (auto* v = visitor()) v->dont_show_entry_request = false;
    }
    void text_selection() override {
        calls.push_back("text_selection");
        if (auto* v = visitor()) shown = v->get_text();
    }
    void on_neighbor_gone() override { calls.push_back("on_neighbor_gone"); }
    void start_time_between_char() override { calls.push_back("start_time_between_char"); }
    void hide_ddd_logo_entry(bool) override { calls.push_back("hide_ddd_logo_entry"); }
    void hide_date_id(bool) override { calls.push_back("hide_date_id"); }
    void _show_unlock_achievement(const std::string&) override {
        calls.push_back("_show_unlock_achievement");
    }
    double text_visible_ratio() const override { return ratio; }
    void reset_var_is_chester_question(bool) override {}
    void reset_var_answer(bool) override {}
    void reset_var_is_all_question_ok(bool) override {}
    void show_morvasco() override {}
    void change_ddd_logo(int tipo, int papel) override {
        calls.push_back("change_ddd_logo(" + std::to_string(tipo) + "," + std::to_string(papel) + ")");
    }
    void restart_ddd_logo() override { calls.push_back("restart_ddd_logo"); }
    void set_game_over(bool value) override {
        calls.push_back(value ? "set_game_over" : "set_game_over(false)");
    }
    void set_entity(bool value) override { calls.push_back(value ? "set_entity" : "set_entity(false)"); }

    game::Visitor* visitor() const {
        auto& chars = get("Characters");
        return chars.child_count() ? dynamic_cast<game::Visitor*>(chars.child(0)) : nullptr;
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    std::vector<std::string> calls;
    Lines shown;                   // the lines of the last text_selection
    Lines id_card, entry_request;  // the fields printed on each, photo last
    double ratio = 1.0;
};

using testing_support::START_POINT;
// The entering draws: the first reason, the first excuse, both papers handed over.
inline const std::vector<int> PLAIN_ARRIVAL = {0, 0, 1, 1};

class NightFixture : public testing_support::ResidentVisitorFixture {
protected:
    void SetUp() override {
        ResidentVisitorFixture::SetUp();
        office = &tree->root().add<RecordingNightOffice>();
    }

    // The office's spawn, with the member's monster voices.
    game::NightVisitor& spawn(const game::NightUnit& unit, const std::vector<int>& draws,
                              bool doppel = false) {
        draw(draws);
        put_voices(game::sound_names::monster_voice, unit.script);
        return place(office->get("Characters"), std::make_unique<game::NightVisitor>(unit), doppel);
    }
    // Walks in with the door locked and waits for the greeting.
    game::NightVisitor& arrive(const game::NightUnit& unit, const std::vector<int>& draws,
                               bool doppel = false) {
        auto& v = spawn(unit, draws, doppel);
        walk_to_window(v);
        step(game::NightVisitor::GREETING_DELAY);
        return v;
    }
    // The player opens the door for the visitor at the window; it walks in and is gone.
    void let_in() {
        global().is_door_locked = false;
        step(game::NightVisitor::NEXT_VISITOR_DELAY + 0.1);
        global().is_door_locked = true;
    }
    bool shown(game::NightVisitor& v, const std::string& path) {
        auto* n = v.find_as<engine::Node2D>(path);
        return n && n->visible;
    }

    // One row of a member's variant table: the draws after doppel_number's, what its papers, photos
    // and face then show, and the label it is booked under when let in. The fields after the label
    // matter only to the variants that change them.
    struct VariantCase {
        int variant;
        std::vector<int> draws;
        std::string name, last_name, number;  // empty: the record's
        int photos = 0;                       // the doppelganger photo pair; 0: the genuine photos
        Lines shown, hidden;                  // face parts at the window
        std::string logo;                     // the office's fake logo call, if any
        game::Text3 label;
        std::string expiry = {};                  // the ID card's date; empty: the record's
        std::optional<game::Text3> reason = {};   // the entry request's; none: the member's first
        std::optional<game::Lines3> excuse = {};  // the off-list excuse; none: the member's first
    };
    // Plays each row as a doppelganger that greets, answers as the genuine resident would, and is
    // let in, booked in each of the three languages in turn: both papers in full, their photos
    // drawable, the fake logo before any paper. `first` are the member's own draws before the
    // entering ones.
    void expect_variants(const game::NightUnit& u, const std::vector<VariantCase>& cases,
                         const std::vector<int>& first = {});

    // The visitor arrives and speaks: `Head/Mouth` plays `talking` while the line is typed out and
    // "CLOSE" once it is fully shown; then it leaves.
    void expect_mouth_while_talking(const game::NightUnit& u, const std::vector<int>& draws, bool doppel,
                                    const std::string& talking);

    RecordingNightOffice* office = nullptr;
};

}  // namespace night_residents_test
