// The visitor at the window: the next one from the queue, its scene, its arrival and its departure.
#include <algorithm>
#include <map>

#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "game/content.hpp"
#include "game/office/OfficeCore.hpp"

namespace game {

namespace {

// The scene of each day resident and of each special visitor (whose key is its scene's name).
const std::map<std::string, std::string>& scenes_by_key() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t;
        for (const auto& row : DAY_ROSTER) t.emplace(row.key, "Scenes/" + std::string(row.scene));
        for (const auto& name : Global::SPECIAL_LIST) t.emplace(name, "Scenes/" + name);
        return t;
    }();
    return table;
}

bool ends_with(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Residents off the not-today table have no "_Today" visit: they never come although absent from
// the list.
bool has_today_form(const std::string& key) {
    const int slot = roster_slot(DAY_ROSTER, key);
    return slot >= 0 && DAY_ROSTER[static_cast<size_t>(slot)].not_today_row >= 0;
}

}  // namespace

std::string OfficeCore::_scene_for_code(const std::string& code) const { return day_scene_for_code(code); }

std::string OfficeCore::day_scene_for_code(const std::string& code) {
    std::string key = code;
    if (ends_with(code, "_Doppel"))
        key = code.substr(0, code.size() - 7);
    else if (ends_with(code, "_Today")) {
        key = code.substr(0, code.size() - 6);
        if (!has_today_form(key)) return "";
    }
    auto it = scenes_by_key().find(key);
    return it == scenes_by_key().end() ? "" : it->second;
}

Visitor* OfficeCore::current_visitor() const {
    auto& chars = *nodes_.characters;
    return chars.child_count() ? dynamic_cast<Visitor*>(chars.child(0)) : nullptr;
}

void OfficeCore::_neighbor_in() {
    auto& g = G();
    g.neighbor_in = true;
    while (true) {
        if (chars_level_list.empty()) {
            _game_over();
            return;
        }
        const std::string& head = chars_level_list.front();
        if (!list_has(Global::SPECIAL_LIST, head)) break;
        if (_passes_over(head)) {
            chars_level_list.erase(chars_level_list.begin());
            continue;
        }
        _spawn_character(_select_character());
        g.checklist_complete = false;
        n<engine::Button>("Background/Work_Area/Checklists/Paper").disabled = false;
        return;
    }
    _spawn_character(_select_character());
    g.checklist_complete = false;
    n<engine::Button>("Background/Work_Area/Checklists/Paper").disabled = false;
    is_neighbor_on_ = current_visitor() != nullptr;
}

std::string OfficeCore::_select_character() {
    current_char = chars_level_list.front();
    chars_level_list.erase(chars_level_list.begin());
    is_doppel = ends_with(current_char, "_Doppel");
    is_not_on_today_list = ends_with(current_char, "_Today");
    return _scene_for_code(current_char);
}

void OfficeCore::_spawn_character(const std::string& scene) {
    auto& g = G();
    std::unique_ptr<engine::Node> made = scene.empty() ? nullptr : tree()->scenes().create(scene);
    if (!made) {
        // A visitor with no scene is skipped: the next one is timed as if it had left.
        engine::log_error("no visitor scene for '" + current_char + "'; it is skipped");
        is_neighbor_on_ = false;
        start_time_between_char();
        return;
    }
    auto* visitor = dynamic_cast<Visitor*>(made.get());
    auto* placed = dynamic_cast<engine::Node2D*>(made.get());
    // Placed before it enters the tree, so its walk starts from here.
    if (placed) placed->position = is_3312_active ? CHAR_AT_CENTER_WINDOW_POS : CHAR_AT_SPAWN_POS;
    nodes_.characters->add_child(std::move(made));
    if (!visitor) return;
    if (is_doppel) {
        is_doppel = false;
        visitor->make_doppelganger();
    }
    // Off the list, a visitor with an excuse of its own (a night resident) answers with it; the
    // others are given the office's common excuse.
    if (is_not_on_today_list && !visitor->not_today_list_text.empty()) {
        visitor->today_list_text = visitor->not_today_list_text;
    } else if (is_not_on_today_list) {
        std::vector<std::string> excuse;
        const bool mclooy = visitor->name_char == "Mclooy";
        if (random->randi_range(0, 1) == 0) {
            switch (g.language) {
                case SPANISH_VALUE:
                    excuse = {
                        mclooy ? "No estoy en la lista de hoy porque tuve que salir por una emergencia."
                               : "No estoy en la lista de hoy porque tuve que salir por una emergencia en el "
                                 "trabajo."};
                    break;
                case CHINESE_VALUE:
                    excuse = {mclooy ? "我不在今天的名单上，因为我有急事不得不出去。"
                                     : "我不在今天的名单上，因为工作上有急事，我不得不出去。"};
                    break;
                default:
                    excuse = {
                        mclooy
                            ? "I'm not on today's list because I had to leave due to an emergency."
                            : "I'm not on today's list because I had to leave due to an emergency at work."};
            }
        } else {
            switch (g.language) {
                case SPANISH_VALUE:
                    excuse = {"¿No estoy en la lista de hoy?",
                              "Creo que hay un error, debería estar en la lista.",
                              "Revise la lista otra vez."};
                    break;
                case CHINESE_VALUE:
                    excuse = {"难道一切不都正常吗？", "请给我开门吧。"};
                    break;
                default:
                    excuse = {"Am I not on today's list?",
                              "I think there is an error, I should be on the list.",
                              "Look at the list again."};
            }
        }
        AnswerTable& table = g.language == SPANISH_VALUE   ? visitor->question_answers_spanish
                             : g.language == CHINESE_VALUE ? visitor->question_answers_chinese
                                                           : visitor->question_answers_english;
        table["today_list_ok"] = excuse;
    }
    is_not_on_today_list = false;
    _dress_new_visitor(*visitor);
    if (placed) placed->position = is_3312_active ? CHAR_AT_CENTER_WINDOW_POS : CHAR_AT_SPAWN_POS;
    make_shown_pictures_ahead(tree()->textures(), *visitor);
}

void OfficeCore::on_neighbor_gone() {
    G().neighbor_gone = true;
    is_neighbor_on_ = false;
    _set_ui_phone_disabled(true);
    G().checklist_complete = false;
    set_papers_off();
}

void OfficeCore::start_time_between_char() {
    // One wait per departure: a second call while it runs brings no second visitor.
    auto& between = n<engine::Timer>("Between_chars");
    if (between.is_stopped()) between.start();
    _make_next_visitor_ahead();
}

void OfficeCore::_make_next_visitor_ahead() {
    // The wait gives the picture workers time to draw the one who comes next.
    // ...and lets go of what was made for the one before it and never shown.
    const std::string code = chars_level_list.empty() ? "" : chars_level_list.front();
    const std::string scene = code.empty() ? "" : _scene_for_code(code);
    make_visitor_pictures_ahead(tree()->textures(), scene, visitor_made_ahead_);
    visitor_made_ahead_ = scene;
}

void OfficeCore::_on_between_chars_timeout() {
    n<engine::Timer>("Between_chars").stop();
    _neighbor_in();
}

}  // namespace game
