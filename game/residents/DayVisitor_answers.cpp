// The day visitor's answers to the checklist, genuine and disguised.
#include "engine/core/SceneTree.hpp"
#include "game/residents/DayShift.hpp"
#include "game/residents/DayVisitor.hpp"

namespace game {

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
    DayShift s = shift();
    switch (code) {
        case 0: current_text = hello_text(); return;
        case 1:
            if (s.question_answered(Question::Id)) {
                _repeat_answer();
            } else if (dont_show_id) {
                append(lines(unit_.id_apology));
                hand_over_id();
            } else {
                append(answer("id_ok"));
            }
            s.set_question_answered(Question::Id, true);
            return;
        case 2:
            if (s.question_answered(Question::Appearance)) _repeat_answer();
            else append(answer("appearance_ok"));
            s.set_question_answered(Question::Appearance, true);
            return;
        case 3:
            if (s.question_answered(Question::EntryRequest)) {
                _repeat_answer();
            } else if (dont_show_entry_request) {
                append(lines(unit_.entry_apology));
                hand_over_entry_request();
            } else {
                append(answer("entry_request_ok"));
            }
            s.set_question_answered(Question::EntryRequest, true);
            return;
        case 4:
            // A genuine resident never looks at the list: a not-today visit says the office's excuse.
            if (s.question_answered(Question::TodayList)) _repeat_answer();
            else append(answer("today_list_ok"));
            s.set_question_answered(Question::TodayList, true);
            return;
        case 5: current_text = lines(unit_.all_in_order); return;
        case -1: _repeat_answer(); return;
        default: current_text.clear(); return;
    }
}

void DayVisitor::answer_doppelganger(int code) {
    DayShift s = shift();
    const int n = doppel_number.value_or(-1);
    const bool unmasks_here = unit_.unmasking.count(n) != 0;
    switch (code) {
        case 0: current_text = hello_text(); return;
        case 1:
            if (s.question_answered(Question::Id)) {
                _repeat_answer();
            } else if (dont_show_id) {
                append(doppel_dont_show_id_text);
                if (unit_.id_handover.count(n)) hand_over_id();
            } else {
                append(doppel_id_text);
            }
            s.set_question_answered(Question::Id, true);
            return;
        case 2:
            if (s.question_answered(Question::Appearance)) {
                _repeat_answer();
            } else {
                append(doppel_appearance_text);
                if (unmasks_here && unit_.unmasking_code == 2) unmask_with(doppel_appearance_text);
            }
            s.set_question_answered(Question::Appearance, true);
            return;
        case 3:
            if (s.question_answered(Question::EntryRequest)) {
                _repeat_answer();
            } else if (dont_show_entry_request) {
                append(doppel_dont_show_entry_text);
                if (unit_.entry_handover.count(n)) hand_over_entry_request();
            } else {
                append(doppel_entry_text);
            }
            s.set_question_answered(Question::EntryRequest, true);
            return;
        case 4:
            if (s.question_answered(Question::TodayList)) {
                _repeat_answer();
            } else if (!s.on_today_list(s.char_list(unit_.list_index))) {
                append(doppel_not_today_list_text);
                if (unmasks_here && unit_.unmasking_code == 4) unmask_with(doppel_not_today_list_text);
            } else {
                append(doppel_today_list_text);
            }
            s.set_question_answered(Question::TodayList, true);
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
