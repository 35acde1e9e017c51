// A day office on the headless platform with scripted visitors: every resident scene, the clown,
// Chester and the D.D.D. agent are TestVisitors that record what the office asks of them.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "game/office/Office.hpp"
#include "tests/support/GameFixture.hpp"

namespace office_test {

using Lines = std::vector<std::string>;

// A visitor that behaves like a day resident at its plainest and writes down every call.
class TestVisitor final : public game::Visitor {
public:
    // Decides the behaviour: a Resident walks up, speaks and hands in papers, a Clown walks up and
    // then waits for the office, and an Agent does not walk at all.
    enum class Kind { Resident, Agent, Clown };
    TestVisitor(std::string scene, Kind kind)
        : game::Visitor("Visitor"), scene(std::move(scene)), kind(kind) {
        if (kind == Kind::Agent)
            name_char = "DDD_Angent";
        else if (kind == Kind::Clown)
            name_char = "Clown";
        else
            name_char = "Albertsky";
        // Just the key that change_current_text() looks up for code 4. The other languages get the
        // same table, so the wording does not depend on the language set.
        question_answers_english = {{"today_list_ok", {"On the list?", "Look again.", "Please."}}};
        question_answers_spanish = question_answers_english;
        question_answers_chinese = question_answers_english;
    }

    std::string scene;
    Kind kind;
    std::vector<std::string> calls;  // "make_doppelganger", "text 3", "delete_free", ...
    // Set when the 1.5 s walk ends; until then process() does nothing, even if the door is open.
    bool arrived = false;
    // Makes the walk through the door happen once, although process() runs every frame.
    bool walked_in = false;
    // Set by delete_free() so that a second call cannot count the visitor twice. delete_visitor()
    // leaves it alone.
    bool removed = false;
    // While true the visitor hands in the entry request but no ID. Set it before the visitor
    // speaks; the ID then follows when code 1 is first asked.
    bool withhold_id = false;
    bool spoke = false;
    // The lines for each dialogue code (default: "<code>" once).
    std::map<int, Lines> lines;

    game::Global& g() { return game::Global::of(*this); }

    void ready() override {
        if (kind == Kind::Agent) return;
        tree()
            ->create_tween(*this)
            ->tween_property(*this, "position", engine::Vec2{988, 280}, 1.5)
            .tween_callback([this] { arrived = true; });
    }
    void process(double) override {
        // The door is looked at before the greeting, so a resident who arrives at an open door
        // goes in without speaking or giving papers, and one who has spoken goes in as soon as it
        // is unlocked.
        if (!arrived || walked_in || kind != Kind::Resident) return;
        if (!g().is_door_locked) {
            walked_in = true;
            calls.push_back("walk_in");
            // The office hears at once that the window is free, but the pause before the next
            // visitor starts 3 s later, just before this one is removed.
            office()->on_neighbor_gone();
            tree()->after(*this, 3.0, [this] {
                office()->start_time_between_char();
                delete_free();
            });
        } else if (!spoke) {
            spoke = true;
            calls.push_back("spoke");
            if (!withhold_id)
                office()->set_id(name_char, "Peachman", "146512986354", "10/1974", "Photo_Small");
            office()->set_entry_request(name_char, "Peachman", "F01-02", "I live here.", "Photo_Long");
            // The papers come first and the greeting 0.5 s after them. The text must be set before
            // text_selection() is called, so that the office finds the greeting there.
            tree()->after(*this, 0.5, [this] {
                change_current_text(0);
                office()->text_selection();
            });
        }
    }
    void make_doppelganger() override {
        calls.push_back("make_doppelganger");
        is_doppelganger = true;
    }
    // Codes 1 to 4 append an answer, 0, 5 and -1 replace the text, and anything else, such as -2,
    // empties it. The sequence -2, 1, 4 leaves "<1>", "On the list?", "Look again." and "Please.".
    void change_current_text(int code) override {
        calls.push_back("text " + std::to_string(code));
        const auto& table = question_answers_english;
        auto own = [&](int c) { return lines.count(c) ? lines[c] : Lines{"<" + std::to_string(c) + ">"}; };
        // Indexed by code, so slot 0 is a filler and is never dereferenced: the branch that reads
        // the table admits 1 to 4 alone.
        bool* asked[5] = {nullptr, &g().is_id_wrong_answer, &g().is_appearance_wrong_answer,
                          &g().is_entry_request_wrong_answer, &g().is_today_list_wrong_answer};
        // The agent knows codes 0 and 1; any other code leaves its text as it was.
        if (kind == Kind::Agent) {
            if (code == 0 || code == 1) current_text = own(code);
            return;
        }
        if (code >= 1 && code <= 4) {
            // An answer already given becomes "<repeat>". Code 4 takes its lines from the question
            // table, so an entry for 4 in lines has no effect.
            Lines add = *asked[code] ? Lines{"<repeat>"} : code == 4 ? table.at("today_list_ok") : own(code);
            // Has to run before the flag is set below, since it depends on this being the first
            // time code 1 is asked.
            if (code == 1 && withhold_id && !*asked[1]) {
                withhold_id = false;
                office()->set_id(name_char, "Peachman", "146512986354", "10/1974", "Photo_Small");
            }
            current_text.insert(current_text.end(), add.begin(), add.end());
            *asked[code] = true;
        } else if (code == -1) {
            current_text = {"<repeat>"};
        } else if (code == 0 || code == 5) {
            current_text = own(code);
        } else {
            current_text.clear();
        }
    }
    void play_random_sfx() override { calls.push_back("sfx"); }
    void nightmare_mode() override { calls.push_back("nightmare_mode"); }
    void select_visitor(bool is_42, bool is_peach) override {
        calls.push_back("select_visitor " + std::to_string(is_42) + " " + std::to_string(is_peach));
    }
    void test_answer(const std::string& answer, int question) override {
        calls.push_back("answer " + answer + " " + std::to_string(question));
    }
    // Leaves no entry, so volume changes do not show up among the calls a test compares.
    void set_sfx_volume() override {}
    // Removal with bookkeeping. While the number is active a doppelganger counts as captured and a
    // resident as killed. Otherwise a doppelganger counts as having entered, and a resident
    // changes no count.
    void delete_free() override {
        if (removed) return;
        removed = true;
        calls.push_back("delete_free");
        // Drops a greeting or departure still pending, so a visitor removed early does not speak
        // or start the next pause afterwards.
        tree()->cancel_delays_of(*this);
        auto& gl = g();
        if (gl.is_3312_active) {
            if (is_doppelganger)
                ++gl.doppel_captured_level;
            else
                ++gl.chars_killed_level;
        } else if (is_doppelganger) {
            ++gl.doppel_entered_level;
        }
        queue_free();
    }
    // Sends the visitor away on foot without touching any count. The next pause starts when the
    // node is freed, after 1.5 s for the agent and 3 s for others.
    void delete_visitor(bool skip_ad) override {
        calls.push_back(skip_ad ? "delete skip_ad" : "delete");
        tree()->create_tween(*this)->tween_property(*this, "position", engine::Vec2{100, 280}, 1.5);
        // The clown never goes through the door, so it reports the free window here instead of in
        // process().
        if (kind == Kind::Clown) office()->on_neighbor_gone();
        tree()->after(*this, kind == Kind::Agent ? 1.5 : 3.0, [this] {
            office()->start_time_between_char();
            queue_free();
        });
    }
};

class OfficeFixture : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The order agrees with the slot numbers of the draws: 0 is Roman and 11 is Albertosky.
        static const char* const scenes[] = {"Scenes/Roman_Stinlsky",
                                             "Scenes/Voze_Dadurudu",
                                             "Scenes/Margarette_Bubbles",
                                             "Scenes/Alf",
                                             "Scenes/Elenois",
                                             "Scenes/Selenne",
                                             "Scenes/Gauss",
                                             "Scenes/Rafttellyn",
                                             "Scenes/Arnold",
                                             "Scenes/Gloria",
                                             "Scenes/Robertosky",
                                             "Scenes/Albertosky",
                                             "Scenes/Mia",
                                             "Scenes/Afton",
                                             "Scenes/Ciprianni",
                                             "Scenes/Francis",
                                             "Scenes/Anastacha",
                                             "Scenes/Nacha",
                                             "Scenes/Steven",
                                             "Scenes/Mclooy",
                                             "Scenes/Chester"};
        // Capturing the pointer s by value is enough, because it points to a string literal that
        // outlives every call.
        for (const char* s : scenes)
            registry.add(s, [this, s] { return make(s, TestVisitor::Kind::Resident); });
        registry.add("Scenes/Clown", [this] { return make("Scenes/Clown", TestVisitor::Kind::Clown); });
        registry.add("Scenes/DDD_Agent",
                     [this] { return make("Scenes/DDD_Agent", TestVisitor::Kind::Agent); });
    }

    // Runs whenever a scene is instantiated and copies the fixture's lines at that moment. A test
    // that wants other lines must change them before the visitor is made.
    std::unique_ptr<engine::Node> make(const std::string& scene, TestVisitor::Kind kind) {
        auto v = std::make_unique<TestVisitor>(scene, kind);
        if (scene == "Scenes/Mclooy") v->name_char = "Mclooy";  // the one with his own excuse
        if (kind == TestVisitor::Kind::Agent)
            v->lines = agent_lines;
        else
            v->lines = resident_lines;
        // A weak reference, so the list does not keep visitors alive; its entries expire as
        // visitors are freed.
        made.push_back(v->weak_as<TestVisitor>());
        return v;
    }

    // Opens the office; `draws` script its shift (see shift()).
    game::Office& open(std::initializer_list<int> draws) {
        // The draws must be in place before the scene changes, because the new office consumes
        // them to build its shift.
        script_draws(draws);
        tree->change_scene("Scenes/Office");
        frame();
        return office();
    }
    // Dereferences the cast, so call it only while the office is the current scene.
    game::Office& office() { return *dynamic_cast<game::Office*>(tree->current_scene()); }

    // Draws of a plain shift: four of today's residents (slots given), no not-today resident (one
    // attempt on a row whose resident is out), no special visitor, three doppelgangers of slot 19,
    // queue in pool order.
    static std::vector<int> plain_shift(std::vector<int> today = {11, 0, 12, 15}) {
        // The counts come first: residents of today, special visitors, doppelgangers. The default
        // result is 4, 0, 3, then 11, 0, 12, 15, then 1, 0, then three times 1, 19.
        std::vector<int> d = {static_cast<int>(today.size()), 0, 3};
        d.insert(d.end(), today.begin(), today.end());
        d.push_back(1);  // one not-today attempt
        d.push_back(0);  // row 0: Roman, who is out (he is on the list)
        // Must run as often as the doppelganger count at the head says, or the later draws fall
        // out of step.
        for (int i = 0; i < 3; ++i) {
            d.push_back(1);
            d.push_back(19);
        }
        return d;
    }
    game::Office& open_plain(std::vector<int> today = {11, 0, 12, 15}) {
        auto d = plain_shift(today);
        script_draws({});
        script->insert(script->end(), d.begin(), d.end());
        tree->change_scene("Scenes/Office");
        frame();
        return office();
    }

    // Null when nobody is at the window, so tests assert on it before use.
    TestVisitor* at_window() { return dynamic_cast<TestVisitor*>(office().current_visitor()); }

    template <class T = engine::Node>
    T& node(const std::string& path) {
        return office().get<T>(path);
    }
    // Takes the ancestors into account: a visible control under a hidden panel counts as not
    // shown.
    bool shown(const std::string& path) { return office().get(path).is_visible_in_tree(); }
    engine::Button& button(const std::string& path) { return node<engine::Button>(path); }
    std::string line() { return node<engine::Label>("Camera/Text/Label").text; }

    // Skips the briefing and waits until the first visitor has greeted.
    void to_first_visitor() {
        step(4.1);
        office()._on_skip_pressed();
        // The agent's 1.5 s departure, the pause, the 1.5 s walk, and 0.6 s to cover the 0.5 s
        // between papers and greeting.
        step(1.5 + game::Office::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    }

    Lines agent_lines_briefing() const { return agent_lines.at(1); }

    // Code 1 is the briefing and code 0 what the agent says after a cleaning.
    std::map<int, Lines> agent_lines = {
        {1, {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}},
        {0, {"clean one", "clean two"}}};
    // Code 0 is the greeting and 5 the reply to a completed checklist. Codes without an entry fall
    // back to their number, so 1 gives "<1>".
    std::map<int, Lines> resident_lines = {{0, {"Hello there"}}, {5, {"All fine", "Open up"}}};
    std::vector<engine::WeakRef<TestVisitor>> made;
};

}  // namespace office_test
