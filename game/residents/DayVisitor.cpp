/*
 * Runs one day resident's visit from the data of a ResidentUnit, calling the unit's hooks at fixed
 * points. The constructor copies the texts and builds the nodes; ready fills in the papers, makes
 * the random draws and starts the walk-in. At the window, _first_words hands over the papers that
 * are not withheld and starts the greeting, and the talking methods keep voice, head and mouths in
 * step with the office's text. At the end, record_visit writes the outcome into Global's counts,
 * lists and result texts.
 */
#include "game/residents/DayVisitor.hpp"

#include "engine/core/SceneTree.hpp"
#include "game/art/FigureNodes.hpp"
#include "game/state/Global.hpp"

namespace game {

DayVisitor::DayVisitor(const ResidentUnit& unit)
    : ResidentVisitor(unit.script, unit.window_spot), unit_(unit) {
    hello_text_english = unit_.hello.en;
    hello_text_spanish = unit_.hello.es;
    hello_text_chinese = unit_.hello.zh;
    repeat_answer_english = unit_.repeat_answer.en;
    repeat_answer_spanish = unit_.repeat_answer.es;
    repeat_answer_chinese = unit_.repeat_answer.zh;
    // Each visit has its own tables, so the office's not-today excuse lasts one visit.
    question_answers_english = unit_.answers_english;
    question_answers_spanish = unit_.answers_spanish;
    question_answers_chinese = unit_.answers_chinese;
    id_photo = unit_.photos.id_photo;
    entry_photo = unit_.photos.entry_photo;
    // Comes last so that the unit's add_nodes hook gets a visitor whose texts and photos are
    // already set.
    build_scene();
}

// The scene description: the figure, the body and talk players, the voices and the footsteps,
// then the unit's own players, last so that one turning the head has the last word over the nod
// of talking.
void DayVisitor::build_scene() {
    art::build_figure(*this, unit_.figure);
    add_motion_and_voices(unit_.speaker.empty() ? unit_.key : unit_.speaker);
    if (unit_.add_nodes) unit_.add_nodes(*this);
}

// --- arrival ---

void DayVisitor::ready() {
    if (const ResidentRecord* record = Global::day_record(unit_.key)) {
        name_char = record->NAME;
        last_name_char = record->LAST_NAME;
        number_id = record->ID_NUMBER;
        id_exp_date = record->ID_EXPIRATION;
        apart_number_english = record->APARTMENT_NUMBER_ENGLISH;
        apart_number_spanish = record->APARTMENT_NUMBER_SPANISH;
    }

    random_ = tree()->make_random();
    random_->randomize();
    set_sfx_volume();
    // Each paper is withheld on one of the six values 0 to 5. The draws are separate, so both
    // papers are missing in about 1 visit in 36.
    dont_show_id = random_->randi_range(0, 5) == 0;
    dont_show_entry_request = random_->randi_range(0, 5) == 0;
    _set_entry_reason();
    // Runs after the draws, so they cannot overwrite what the hook sets.
    if (unit_.on_start_up) unit_.on_start_up(*this);

    walk_in([this] { arrival_test(); });
}

void DayVisitor::_set_entry_reason() {
    const int lang = language();
    const bool second = random_->randi_range(0, 1) == 1;
    entry_request_reason = second ? unit_.reason_2.in(lang) : unit_.reason_1.in(lang);
    // A hat_draw of 0 skips the draw; a hat_draw of 4 draws 0 to 3 and hides the hat one time in
    // four.
    if (unit_.hat_draw > 0 && random_->randi_range(0, unit_.hat_draw - 1) == 0) {
        if (auto* hat = find("Head/Hat")) hat->visible = false;
    }
    // This second coin can only move the choice to reason 2. Reason 1 stays when the first draw is
    // 0 and this one is 1, one time in four.
    if (random_->randi_range(0, 1) == 0) entry_request_reason = unit_.reason_2.in(lang);
}

void DayVisitor::_first_words() {
    // An achievement variant unlocks its achievement before anything else, once for all time.
    if (const Variant* v = variant(); v && !v->achievement.empty()) {
        int& flag = global().achievements[v->achievement];
        if (flag == 0) {
            flag = 1;
            if (auto* o = office()) o->_show_unlock_achievement(v->achievement);
        }
    }
    if (unit_.before_first_words) unit_.before_first_words(*this);
    set_stage(Stage::Speaking);
    speak_flag = false;
    // A flag still true after these two lines marks a paper being withheld; the hand-over methods
    // clear it.
    if (!dont_show_id) hand_over_id();
    if (!dont_show_entry_request) hand_over_entry_request();
    after(GREETING_DELAY, [this] {
        change_current_text(0);
        // The office is asked for again once the delay has passed, not carried over from before
        // it.
        if (auto* o = office()) o->text_selection();
    });
}

std::string DayVisitor::apartment() const {
    return language() == SPANISH_VALUE ? apart_number_spanish : apart_number_english;
}

void DayVisitor::hand_over_id() {
    dont_show_id = false;
    if (auto* o = office()) o->set_id(name_char, last_name_char, number_id, id_exp_date, id_photo);
}

void DayVisitor::hand_over_entry_request() {
    dont_show_entry_request = false;
    if (auto* o = office())
        o->set_entry_request(name_char, last_name_char, apartment(), entry_request_reason, entry_photo);
}

// --- voice and mouth ---

void DayVisitor::play_random_sfx() {
    auto* o = office();
    if (!o) return;
    // While the text is still running, one of four voices sounds and the mouths move. Once the
    // ratio equals VISIBLE_RATIO, the talking closes down instead.
    if (o->text_visible_ratio() != VISIBLE_RATIO) {
        _play_sfx(random_->randi_range(0, 3));
        talk();
        return;
    }
    talk_->seek(0.0);  // the head comes back upright
    talk_->stop();
    if (doppel_reveal_flag) {
        play_mouths("Head/Mouth", unit_.unmasked_close);
        // The flag lets this branch call change_texts once only, when a text has ended after the
        // reveal.
        if (!texts_changed) {
            texts_changed = true;
            change_texts();
        }
    } else {
        const MouthSpec m = speaking_mouth();
        play_mouths(m.node, m.close);
    }
}

void DayVisitor::talk() {
    talk_->play("TALK");
    if (doppel_reveal_flag) {
        play_mouths("Head/Mouth", unit_.unmasked_talk);
    } else {
        const MouthSpec m = speaking_mouth();
        play_mouths(m.node, m.talk);
    }
}

void DayVisitor::play_mouths(const std::string& node, const std::string& animation) {
    play_mouth(node, animation);
    for (const auto& other : unit_.also_mouths) play_mouth(other, animation);
}

MouthSpec DayVisitor::speaking_mouth() const {
    const Variant* v = variant();
    // A variant with a mouth of its own replaces the unit's whole spec, so node, talk and close
    // animations stay matched.
    return v && v->mouth ? *v->mouth : unit_.mouth;
}

// --- leaving ---

// The exit that really happened decides the record: through the door, or removed at the window.
void DayVisitor::record_visit(bool walked_in) {
    Global& g = global();
    bool logo = false, date = false;
    // Looks through every variant of the unit, not only the one in play, so the office calls below
    // depend on the resident and not on this visit's variant.
    for (const auto& v : unit_.variants) {
        logo = logo || v.papers == PaperChange::NoLogo;
        date = date || v.papers == PaperChange::NoDate;
    }
    if (auto* o = office()) {
        if (logo) o->hide_ddd_logo_entry(true);
        if (date) o->hide_date_id(true);
    }
    // A removal at the window changes only the counts and the killed text; the home and
    // out-of-home lists are left alone.
    if (!walked_in) {
        if (is_doppelganger) {
            g.doppel_captured_level += 1;
        } else {
            g.chars_killed_level += 1;
            g.neighbors_killed_info += "*" + unit_.killed_entry;
        }
        return;
    }
    // From now on the resident counts as at home, also when a doppelganger got in in its place.
    if (!list_has(*g.char_at_home_list, unit_.key)) {
        g.char_at_home_list->push_back(unit_.key);
        list_erase(*g.char_out_home_list, unit_.key);
    }
    if (is_doppelganger) {
        g.doppel_entered_level += 1;
        const Variant* v = variant();
        // The label is stored in the language of this moment, so a later change of language does
        // not alter the entry. Without a variant, nothing follows the colon.
        g.doppels_info += "*" + unit_.entered_head + ": " + (v ? v->label.in(g.language) : std::string());
    }
}

}  // namespace game
