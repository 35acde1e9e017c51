// An office with only what the special visitors call; `Characters` holds the visitor.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneTree.hpp"
#include "game/office/VisitorOps.hpp"
#include "tests/support/GameFixture.hpp"

namespace testing_support {

// Stands in for the office as both a scene node and the set of operations a visitor calls. Calls
// that tests care about are counted or stored in plain fields, and the rest do nothing. A test
// drives the other direction through ratio, which a visitor reads as the typed share of its line:
// below 1 it is still being typed, at 1.0 it is whole.
struct StandInOffice final : engine::Node2D, game::OfficeOps {
    StandInOffice() : engine::Node2D("Office") { add<engine::Node2D>("Characters"); }
    double ratio = 1.0;
    std::vector<double> waits_started;  // tree time of each start_time_between_char()
    int entity_calls = 0;
    int morvasco_calls = 0;
    int gone_calls = 0;
    int text_selections = 0;
    bool chester_question = false, answer_shown = false, all_ok = false;

    void set_id(const std::string&, const std::string&, const std::string&, const std::string&,
                const std::string&) override {}
    void set_entry_request(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&) override {}
    void text_selection() override { ++text_selections; }
    void on_neighbor_gone() override { ++gone_calls; }
    void start_time_between_char() override { waits_started.push_back(tree()->time()); }
    void hide_ddd_logo_entry(bool) override {}
    void hide_date_id(bool) override {}
    void _show_unlock_achievement(const std::string&) override {}
    double text_visible_ratio() const override { return ratio; }
    void reset_var_is_chester_question(bool on) override { chester_question = on; }
    void reset_var_answer(bool on) override { answer_shown = on; }
    void reset_var_is_all_question_ok(bool on) override { all_ok = on; }
    void show_morvasco() override { ++morvasco_calls; }
    void entity() override { ++entity_calls; }
};

// A stand-in office as the current scene, and one special visitor of type T placed under it.
template <class T>
class SpecialVisitorTest : public GameFixture {
protected:
    // The tree takes ownership of the office and the office of the visitor, so the plain pointers
    // are taken before each move.
    void place(const std::string& scene_name, engine::Vec2 at) {
        auto owned = std::make_unique<StandInOffice>();
        office = owned.get();
        tree->change_scene_to(std::move(owned));
        // Lets the office become the running scene before a visitor is put under it.
        frame();
        auto scene = registry.create(scene_name);
        // Gives null when the registered scene is not a T, which the assertion below reports.
        visitor = dynamic_cast<T*>(scene.get());
        ASSERT_NE(visitor, nullptr);
        // Set before the visitor enters the tree, so its entering step already starts from this
        // place.
        visitor->position = at;
        office->get("Characters").add_child(std::move(scene));
    }
    // Both are borrowed from the tree and must not be used once their node has been removed.
    StandInOffice* office = nullptr;
    T* visitor = nullptr;
};

}  // namespace testing_support
