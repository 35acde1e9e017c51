// An office with only what the special visitors call; `Characters` holds the visitor.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneTree.hpp"
#include "game/office/VisitorOps.hpp"

namespace testing_support {

struct StandInOffice final : engine::Node2D, game::OfficeOps {
    StandInOffice() : engine::Node2D("Office") { add<engine::Node2D>("Characters"); }
    double ratio = 1.0;
    std::vector<double> waits_started;  // tree time of each start_time_between_char()
    int entity_calls = 0;
    int morvasco_calls = 0;
    int gone_calls = 0;

    void set_id(const std::string&, const std::string&, const std::string&, const std::string&,
                const std::string&) override {}
    void set_entry_request(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&) override {}
    void text_selection() override {}
    void on_neighbor_gone() override { ++gone_calls; }
    void start_time_between_char() override { waits_started.push_back(tree()->time()); }
    void hide_ddd_logo_entry(bool) override {}
    void hide_date_id(bool) override {}
    void _show_unlock_achievement() override {}
    double text_visible_ratio() const override { return ratio; }
    void reset_var_is_chester_question(bool) override {}
    void reset_var_answer(bool) override {}
    void reset_var_is_all_question_ok(bool) override {}
    void show_morvasco() override { ++morvasco_calls; }
    void entity() override { ++entity_calls; }
};

}  // namespace testing_support
