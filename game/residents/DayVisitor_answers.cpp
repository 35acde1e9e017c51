// The day visitor's answers to the checklist, genuine and disguised.
#include "engine/core/SceneTree.hpp"
#include "game/residents/DayVisitor.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

enum class Question { Id, Appearance, EntryRequest, TodayList };

// The office's question flags: set once the visitor at the window has answered that question.
bool& answered(Global& g, Question q) {
    switch (q) {
        case Question::Id: return g.is_id_wrong_answer;
        case Question::Appearance: return g.is_appearance_wrong_answer;
        case Question::EntryRequest: return g.is_entry_request_wrong_answer;
        case Question::TodayList: break;
    }
    return g.is_today_list_wrong_answer;
}

}  // namespace

std::vector<std::string> DayVisitor::lines(const Lines3& l) const { return l.in(language()); }

void DayVisitor::append(const std::vector<std::string>& more) {
    current_text.insert(current_text.end(), more.begin(), more.end());
}

const AnswerTable& DayVisitor::answers() const {
    const int lang = language();
    return lang == SPANISH_VALUE ? question_answers_spanish
         : lang == CHINESE_VALUE ? question_answers_chinese
                                 : question_answers_english;
}

std::vector<std::string> DayVisitor::answer(const std::string& key) const {
    const auto& table = answers();
    auto it = table.find(key);
    return it == table.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string>& DayVisitor::hello_text() {
    const int lang = language();
    return lang == SPANISH_VALUE ? hello_text_spanish : lang == CHINESE_VALUE ? hello_text_chinese : hello_text_english;
}

std::vector<std::string>& DayVisitor::repeat_answer() {
    const int lang = language();
    return lang == SPANISH_VALUE ? repeat_answer_spanish
         : lang == CHINESE_VALUE ? repeat_answer_chinese
                                 : repeat_answer_english;
}

void DayVisitor::_repeat_answer() { current_text = repeat_answer(); }

void DayVisitor::change_current_text(int code) {
    if (unit_.answer && unit_.answer(*this, code)) return;
    if (is_doppelganger) answer_doppelganger(code);
    else answer_genuine(code);
}

void DayVisitor::answer_genuine(int code) {
    Global& g = global();
    switch (code) {
        case 0: current_text = hello_text(); return;
        case 1:
            if (answered(g, Question::Id)) {
                _repeat_answer();
            } else if (dont_show_id) {
                append(lines(unit_.id_apology));
                hand_over_id();
            } else {
                append(answer("id_ok"));
            }
            answered(g, Question::Id) = true;
            return;
        case 2:
            if (answered(g, Question::Appearance)) _repeat_answer();
            else append(answer("appearance_ok"));
            answered(g, Question::Appearance) = true;
            return;
        case 3:
            if (answered(g, Question::EntryRequest)) {
                _repeat_answer();
            } else if (dont_show_entry_request) {
                append(lines(unit_.entry_apology));
                hand_over_entry_request();
            } else {
                append(answer("entry_request_ok"));
            }
            answered(g, Question::EntryRequest) = true;
            return;
        case 4:
            // A genuine resident never looks at the list: a not-today visit says the office's excuse.
            if (answered(g, Question::TodayList)) _repeat_answer();
            else append(answer("today_list_ok"));
            answered(g, Question::TodayList) = true;
            return;
        case 5: current_text = lines(unit_.all_in_order); return;
        case -1: _repeat_answer(); return;
        default: current_text.clear(); return;
    }
}

void DayVisitor::answer_doppelganger(int code) {
    Global& g = global();
    const int n = doppel_number.value_or(-1);
    const bool unmasks_here = unit_.unmasking.count(n) != 0;
    switch (code) {
        case 0: current_text = hello_text(); return;
        case 1:
            if (answered(g, Question::Id)) {
                _repeat_answer();
            } else if (dont_show_id) {
                append(doppel_dont_show_id_text);
                if (unit_.id_handover.count(n)) hand_over_id();
            } else {
                append(doppel_id_text);
            }
            answered(g, Question::Id) = true;
            return;
        case 2:
            if (answered(g, Question::Appearance)) {
                _repeat_answer();
            } else {
                append(doppel_appearance_text);
                if (unmasks_here && unit_.unmasking_code == 2) unmask_with(doppel_appearance_text);
            }
            answered(g, Question::Appearance) = true;
            return;
        case 3:
            if (answered(g, Question::EntryRequest)) {
                _repeat_answer();
            } else if (dont_show_entry_request) {
                append(doppel_dont_show_entry_text);
                if (unit_.entry_handover.count(n)) hand_over_entry_request();
            } else {
                append(doppel_entry_text);
            }
            answered(g, Question::EntryRequest) = true;
            return;
        case 4:
            if (answered(g, Question::TodayList)) {
                _repeat_answer();
            } else if (!list_has(*g.today_list, Global::CHAR_LIST.at(static_cast<size_t>(unit_.list_index)))) {
                append(doppel_not_today_list_text);
                if (unmasks_here && unit_.unmasking_code == 4) unmask_with(doppel_not_today_list_text);
            } else {
                append(doppel_today_list_text);
            }
            answered(g, Question::TodayList) = true;
            return;
        case 5: current_text = doppel_its_all_ok_text; return;
        case -1: _repeat_answer(); return;
        default: current_text.clear(); return;
    }
}

// The confession alone: what was answered before it in the same questioning is dropped.
void DayVisitor::unmask_with(const std::vector<std::string>& confession) {
    const std::vector<std::string> said = confession;
    change_voice();
    current_text = said;
}

}  // namespace game
