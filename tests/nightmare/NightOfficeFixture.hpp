// The night office on the headless platform with scripted draws. Its residents can be the day
// fixture's recording visitors, or night visitors that book their leaving through the night's
// hooks as a night resident does (a doppelganger let in raises the game over, a genuine resident
// removed by the D.D.D. feeds the entity); the agent is the game's own, whose leaving calls entity().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/nightmare/NightRoster.hpp"
#include "game/nightmare/Office_Nightmare.hpp"
#include "game/visitors/DDD_Agent.hpp"
#include "tests/office/OfficeFixture.hpp"

namespace office_test {

// A night resident at its plainest, writing down every call.
class NightVisitor final : public game::Visitor {
public:
    NightVisitor() : game::Visitor("Visitor") {
        name_char = "Abducius";
        current_text = {""};
        today_list_text = {"I live here."};
        not_today_list_text = {"I was called out tonight."};
    }

    std::vector<std::string> calls;
    bool arrived = false, walked_in = false, removed = false, spoke = false;
    // The ghost: no papers and no booking; it counts its visit when it goes in through the door.
    bool ghost = false;
    // The fake stamp its doppelganger brings (tipo, papel), if any.
    std::optional<std::pair<int, int>> fake_logo;

    game::Global& g() { return game::Global::of(*this); }

    void ready() override {
        tree()
            ->create_tween(*this)
            ->tween_property(*this, "position", engine::Vec2{990, 270}, 1.5)
            .tween_callback([this] { arrived = true; });
    }
    void process(double) override {
        if (!arrived || walked_in || removed) return;
        if (!g().is_door_locked) {
            walked_in = true;
            calls.push_back("walk_in");
            if (ghost)
                ++g().ghost_count;
            else
                book(false);
            office()->on_neighbor_gone();
            tree()->after(*this, 3.0, [this] {
                office()->start_time_between_char();
                queue_free();
            });
        } else if (!spoke) {
            spoke = true;
            if (ghost) return;
            office()->set_id("Abducius", "Vael", "146512986354", "10/1974", "Photo_Small");
            office()->set_entry_request("Abducius", "Vael", "F01-03", "I live here.", "Photo_Long");
            tree()->after(*this, 0.5, [this] {
                change_current_text(0);
                office()->text_selection();
            });
        }
    }
    void make_doppelganger() override {
        calls.push_back("make_doppelganger");
        is_doppelganger = true;
        if (fake_logo) office()->change_ddd_logo(fake_logo->first, fake_logo->second);
    }
    void change_current_text(int code) override {
        calls.push_back("text " + std::to_string(code));
        current_text = code == -2 ? std::vector<std::string>{} : std::vector<std::string>{"Good evening."};
    }
    void delete_free() override {
        if (removed || walked_in) return;
        removed = true;
        calls.push_back("delete_free");
        tree()->cancel_delays_of(*this);
        if (!ghost) book(g().is_3312_active);
        queue_free();
    }

private:
    // The leaving record of a night resident, through the office's hooks.
    void book(bool cleaned) {
        auto* o = office();
        o->restart_ddd_logo();
        auto& gl = g();
        if (cleaned) {
            if (is_doppelganger) {
                ++gl.doppel_captured_level;
            } else {
                ++gl.chars_killed_level;
                o->set_entity(true);
            }
        } else if (is_doppelganger) {
            ++gl.doppel_entered_level;
            o->set_game_over(true);
        }
    }
};

class NightOfficeFixture : public OfficeFixture {
protected:
    // Every night resident scene becomes a recording night visitor; the agent is the game's own.
    void use_night_visitors() {
        for (const auto& row : game::NIGHT_ROSTER)
            registry.add("Scenes/" + std::string(row.scene), [this] {
                auto v = std::make_unique<NightVisitor>();
                if (next_fake_logo) v->fake_logo = std::exchange(next_fake_logo, std::nullopt);
                night_made.push_back(v->weak_as<NightVisitor>());
                return v;
            });
        registry.add("Scenes/DDD_Agent", [] { return std::make_unique<game::DDD_Agent>(); });
        registry.add(game::Office_Nightmare::GHOST, [this] {
            auto v = std::make_unique<NightVisitor>();
            v->ghost = true;
            v->name_char = "Ghost";
            night_made.push_back(v->weak_as<NightVisitor>());
            return v;
        });
    }
    // The night's specials as the day fixture's recording visitors, under their names.
    void use_recording_specials() {
        for (const auto& [scene, name] : {std::pair{game::Office_Nightmare::VISITOR, "Visitor"},
                                          std::pair{game::Office_Nightmare::CLOWNBA_SCENE, "Clownba"}})
            registry.add(scene, [this, scene = std::string(scene), name = std::string(name)] {
                auto v = make(scene, TestVisitor::Kind::Resident);
                dynamic_cast<TestVisitor&>(*v).name_char = name;
                return v;
            });
        registry.add("Scenes/Chester", [this] {
            auto v = make("Scenes/Chester", TestVisitor::Kind::Clown);
            dynamic_cast<TestVisitor&>(*v).name_char = "Chester";
            return v;
        });
    }

    game::Office_Nightmare& open_night(std::vector<int> draws) {
        script_draws({});
        script->insert(script->end(), draws.begin(), draws.end());
        tree->change_scene("Scenes/Office_Nightmare");
        frame();
        return night();
    }
    game::Office_Nightmare& night() { return *dynamic_cast<game::Office_Nightmare*>(tree->current_scene()); }
    bool night_is_open() { return dynamic_cast<game::Office_Nightmare*>(tree->current_scene()) != nullptr; }
    template <class T = engine::Node>
    T& at(const std::string& path) {
        return night().get<T>(path);
    }
    NightVisitor* night_visitor() { return dynamic_cast<NightVisitor*>(night().current_visitor()); }

    // Draws of a plain night after the start-up's two: four residents (slots given), no special,
    // four doppelgangers of the first resident out, one not-today attempt that fails, the queue in
    // pool order.
    static std::vector<int> plain_night(int random_visitor, int ghost,
                                        std::vector<int> today = {11, 0, 12, 15}) {
        std::vector<int> d = {random_visitor, ghost, static_cast<int>(today.size()), 0, 4};
        d.insert(d.end(), today.begin(), today.end());
        d.push_back(1);  // one not-today attempt
        d.push_back(0);  // row 0: Roman, who is on the list, so nobody
        for (int i = 0; i < 4; ++i) d.push_back(0);
        return d;
    }

    // Skips the briefing and waits until the first visitor stands at the window.
    void to_first_night_visitor() {
        step(4.1);
        night()._on_skip_pressed();
        step(1.5 + game::Office_Nightmare::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    }

    // The D.D.D. removes the visitor at the window as at the end of a cleaning's wait; returns the
    // time at which the agent turns to leave after its report.
    double clean_visitor_at_window() {
        auto& o = night();
        o.is_3312_active = true;
        global().is_3312_active = true;
        o._on_waiting_3312_timeout();
        for (int i = 0; i < 60 * 30; ++i) {
            auto* agent = dynamic_cast<game::DDD_Agent*>(o.current_visitor());
            if (agent && agent->is_leaving()) return tree->time();
            frame();
        }
        ADD_FAILURE() << "the agent never left";
        return tree->time();
    }

    std::optional<std::pair<int, int>> next_fake_logo;
    std::vector<engine::WeakRef<NightVisitor>> night_made;
};

}  // namespace office_test
