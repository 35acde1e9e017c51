// The day visitor's answers to the checklist, genuine and disguised.
#include "engine/core/SceneTree.hpp"
#include "game/residents/DayVisitor.hpp"
#include "game/state/Global.hpp"

namespace game {

std::vector<std::string> DayVisitor::lines(const Lines3& l) const { return l.in(language()); }

void DayVisitor::append(const std::vector<std::string>& more) {
    current_text.insert(current_text.end(), more.begin(), more.end());
}

// Any language value other than Spanish or Chinese falls through to the English table.
const AnswerTable& DayVisitor::answers() const {
    const int lang = language();
    return lang == SPANISH_VALUE   ? question_answers_spanish
           : lang == CHINESE_VALUE ? question_answers_chinese
                                   : question_answers_english;
}

// A key the table lacks gives an empty list rather than an error: appended to the speech it adds
// nothing, and say() turns it into one empty line.
std::vector<std::string> DayVisitor::answer(const std::string& key) const {
    const auto& table = answers();
    auto it = table.find(key);
    return it == table.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string>& DayVisitor::hello_text() {
    const int lang = language();
    return lang == SPANISH_VALUE   ? hello_text_spanish
           : lang == CHINESE_VALUE ? hello_text_chinese
                                   : hello_text_english;
}

// Returns a reference because change_texts() assigns through it, which replaces the list of the
// current language and leaves the other two as they were.
std::vector<std::string>& DayVisitor::repeat_answer() {
    const int lang = language();
    return lang == SPANISH_VALUE   ? repeat_answer_spanish
           : lang == CHINESE_VALUE ? repeat_answer_chinese
                                   : repeat_answer_english;
}

// Replaces the whole speech, so asking a question a second time also drops whatever answers were
// appended before it.
void DayVisitor::_repeat_answer() { current_text = repeat_answer(); }

// Answers 1 to 4 are appended in the order asked; the others replace the speech. A genuine
// resident always hands a withheld paper over; a doppelganger only for its hand-over variants.
void DayVisitor::change_current_text(int code) {
    // The resident's own hook goes first. When it returns true nothing below runs, so the hook has
    // to set the question's answered flag itself, as hatless_answer() does.
    if (unit_.answer && unit_.answer(*this, code)) return;
    Global& g = global();
    const bool doppel = is_doppelganger;
    const int n = doppel_number.value_or(-1);
    // Two conditions must meet: the question is the unit's unmasking code, and the variant is in
    // its unmasking set. With code 4 and the set {2, 5}, variant 5 can unmask at question 4, while
    // variant 3 cannot.
    auto unmasks_at = [&](int c) {
        return doppel && unit_.unmasking_code == c && unit_.unmasking.count(n) != 0;
    };
    switch (code) {
        case 0:
            current_text = hello_text();
            return;
        case 1:
            answer_paper(g.is_id_wrong_answer, dont_show_id,
                         doppel ? doppel_dont_show_id_text : lines(unit_.id_apology),
                         doppel ? doppel_id_text : answer("id_ok"),
                         !doppel || unit_.id_handover.count(n) != 0, &DayVisitor::hand_over_id);
            return;
        case 2: {
            // A doppelganger whose hat came off says the hatless answer.
            const bool hatless = has_hat() && !hat_visible();
            // answer() returns by value, so the conditional yields a temporary copy whichever
            // branch is taken; the const reference keeps that copy alive to the end of the case.
            const auto& said = !doppel   ? answer("appearance_ok")
                               : hatless ? doppel_appearance_no_hat_text
                                         : doppel_appearance_text;
            // appearance_unmasking works here whatever the unit's unmasking code is, while
            // unmasks_at(2) needs that code to be 2.
            answer_question(g.is_appearance_wrong_answer, said,
                            unmasks_at(2) || (doppel && unit_.appearance_unmasking.count(n) != 0));
            return;
        }
        case 3:
            answer_paper(g.is_entry_request_wrong_answer, dont_show_entry_request,
                         doppel ? doppel_dont_show_entry_text : lines(unit_.entry_apology),
                         doppel ? doppel_entry_text : answer("entry_request_ok"),
                         !doppel || unit_.entry_handover.count(n) != 0, &DayVisitor::hand_over_entry_request);
            return;
        case 4: {
            // A genuine resident never looks at the list: a not-today visit says the office's excuse.
            // A doppelganger looks its resident up on the list as it stands at this moment.
            const bool on_list =
                !doppel ||
                list_has(*g.today_list, Global::CHAR_LIST.at(static_cast<size_t>(unit_.list_index)));
            const auto said = !doppel   ? answer("today_list_ok")
                              : on_list ? doppel_today_list_text
                                        : doppel_not_today_list_text;
            const bool replaces = doppel && !on_list && unit_.not_today_replaces_speech;
            // Has to happen before answer_question() appends: with two answers already gathered,
            // the speech then holds the off-list answer alone. On a repeated question the clearing
            // is skipped, since _repeat_answer() replaces the speech anyway.
            if (replaces && !g.is_today_list_wrong_answer) current_text.clear();
            // on_list is true for a genuine resident, so this can unmask only a doppelganger that
            // is missing from the list.
            answer_question(g.is_today_list_wrong_answer, said, !on_list && unmasks_at(4));
            return;
        }
        case 5:
            current_text = doppel ? doppel_its_all_ok_text : lines(unit_.all_in_order);
            return;
        case -1:
            _repeat_answer();
            return;
        default:
            current_text.clear();
            return;
    }
}

// `answered` refers to one of Global's flags, so the first asking is remembered outside this
// object and the next one gets the repeat answer.
void DayVisitor::answer_question(bool& answered, const std::vector<std::string>& said, bool unmasks) {
    if (answered) {
        _repeat_answer();
    } else {
        append(said);
        if (unmasks) unmask_with(said);
    }
    answered = true;
}

// A withheld paper changes hands together with its apology, and only if hands_over is true;
// otherwise the line is spoken and the paper stays with the visitor. When the paper was not
// withheld, `hand` is not called at all. The member pointer lets the ID and the entry request
// share these steps.
void DayVisitor::answer_paper(bool& answered, bool withheld, const std::vector<std::string>& withheld_line,
                              const std::vector<std::string>& shown_line, bool hands_over,
                              void (DayVisitor::*hand)()) {
    if (answered) {
        _repeat_answer();
    } else if (withheld) {
        append(withheld_line);
        if (hands_over) (this->*hand)();
    } else {
        append(shown_line);
    }
    answered = true;
}

// The confession alone: what was answered before it in the same questioning is dropped.
void DayVisitor::unmask_with(const std::vector<std::string>& confession) {
    // Copied first, so the speech does not depend on the caller's list staying unchanged through
    // change_voice().
    const std::vector<std::string> said = confession;
    change_voice();
    current_text = said;
}

}  // namespace game
