#include "game/night_residents/NightVisitor.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/FigureNodes.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/state/Global.hpp"

namespace game {

namespace {

// A night resident reads the language Spanish first, then English; any other code is Chinese.
template <class T>
const T& in_language(const InLanguages<T>& value, int language) {
    return language == SPANISH_VALUE ? value.es : language == ENGLISH_VALUE ? value.en : value.zh;
}

// A member's talking player (a trunk, a seam): a frame animation or a keyed one.
void play_player(engine::Node& root, const std::string& path, const std::string& clip) {
    if (auto* sprite = root.find_as<engine::AnimatedSprite>(path)) {
        if (sprite->has_animation(clip)) sprite->play(clip);
    } else if (auto* player = root.find_as<engine::AnimationPlayer>(path)) {
        // Voices follow one another: the swing goes on through them instead of starting over.
        if (!player->is_playing() || player->current_animation() != clip) player->play(clip);
    }
}

void stop_player(engine::Node& root, const std::string& path) {
    if (auto* sprite = root.find_as<engine::AnimatedSprite>(path)) {
        sprite->stop();
    } else if (auto* player = root.find_as<engine::AnimationPlayer>(path)) {
        player->seek(0.0);  // what it moves comes back to rest, as the head does
        player->stop();
    }
}

}  // namespace

NightVisitor::NightVisitor(const NightUnit& unit)
    : ResidentVisitor(unit.script, unit.window_spot), unit_(unit) {
    name_alter = unit_.name_alter;
    art::build_figure(*this, unit_.figure);
    if (unit_.add_nodes) unit_.add_nodes(*this);
    add_motion_and_voices(unit_.script);
    // A night resident speaks only in the voices under its mask: Voice_05 to Voice_08.
    switch_to_monster_voices();
}

std::vector<std::string> NightVisitor::lines(const Lines3& l) const { return in_language(l, language_); }

void NightVisitor::append(const std::vector<std::string>& more) {
    current_text.insert(current_text.end(), more.begin(), more.end());
}

// --- entering the scene ---

void NightVisitor::ready() {
    random_ = tree()->make_random();
    random_->randomize();
    set_sfx_volume();
    if (unit_.before_data) unit_.before_data(*this);
    data_function();
    dont_show_id = drawn(5) == 0;
    dont_show_entry_request = drawn(5) == 0;
    if (unit_.after_draws) unit_.after_draws(*this);
    walk_in([this] { arrival_test(); });
}

void NightVisitor::data_function() {
    language_ = language();
    id_photo = art::photo_name(unit_.figure.name, art::PhotoKind::Small);
    entry_photo = art::photo_name(unit_.figure.name, art::PhotoKind::Long);
    const int slot = Global::char_slot(unit_.name_alter);
    if (slot >= 0) {
        const ResidentRecord& record = Global::night_record_at(slot);
        name_char = record.NAME;
        last_name_char = record.LAST_NAME;
        number_id = record.ID_NUMBER;
        id_exp_date = record.ID_EXPIRATION;
        apart_number =
            language_ == SPANISH_VALUE ? record.APARTMENT_NUMBER_SPANISH : record.APARTMENT_NUMBER_ENGLISH;
    }
    entry_request_reason = in_language(unit_.reasons[drawn(1) == 0 ? 0 : 1], language_);
    hello_text = lines(unit_.hello);
    id_text = lines(unit_.id_text);
    id_not_show_text = lines(unit_.id_not_show);
    entry_not_show_text = lines(unit_.entry_not_show);
    entry_text = lines(unit_.entry_text);
    appearance_text = lines(unit_.appearance);
    today_list_text = lines(unit_.today_list);
    not_today_list_text = lines(unit_.excuses[drawn(1) == 0 ? 0 : 1]);
    exit_text = lines(unit_.exit);
    repeat_question = lines(unit_.repeat);
}

void NightVisitor::_first_words() {
    set_stage(Stage::Speaking);
    speak_flag = false;
    if (!dont_show_id) hand_over_id();
    if (!dont_show_entry_request) hand_over_entry_request();
    after(GREETING_DELAY, [this] {
        change_current_text(0);
        if (auto* o = office()) o->text_selection();
    });
}

void NightVisitor::hand_over_id() {
    dont_show_id = false;
    if (auto* o = office()) o->set_id(name_char, last_name_char, number_id, id_exp_date, id_photo);
}

void NightVisitor::hand_over_entry_request() {
    dont_show_entry_request = false;
    if (auto* o = office())
        o->set_entry_request(name_char, last_name_char, apart_number, entry_request_reason, entry_photo);
}

// --- the checklist: answers 1 to 4 are appended in the order asked; the others replace the speech.
// A withheld paper is handed over the first time it is asked about, flaw and all. ---

void NightVisitor::change_current_text(int code) {
    Global& g = global();
    switch (code) {
        case 0:
            current_text = hello_text;
            return;
        case 1:
            if (g.is_id_wrong_answer) {
                _repeat_question();
            } else if (dont_show_id) {
                append(id_not_show_text);
                hand_over_id();
            } else {
                append(id_text);
            }
            g.is_id_wrong_answer = true;
            return;
        case 2:
            if (g.is_appearance_wrong_answer)
                _repeat_question();
            else if (!unit_.appearance_answer || !unit_.appearance_answer(*this))
                append(appearance_text);
            g.is_appearance_wrong_answer = true;
            return;
        case 3:
            if (g.is_entry_request_wrong_answer) {
                _repeat_question();
            } else if (dont_show_entry_request) {
                append(entry_not_show_text);
                hand_over_entry_request();
            } else {
                append(entry_text);
            }
            g.is_entry_request_wrong_answer = true;
            return;
        case 4:
            if (g.is_today_list_wrong_answer)
                _repeat_question();
            else
                append(today_list_text);
            g.is_today_list_wrong_answer = true;
            return;
        case 5:
            current_text = exit_text;
            return;
        case -1:
            _repeat_question();
            return;
        default:
            current_text.clear();
            return;
    }
}

bool NightVisitor::earrings_hidden() const {
    auto* earrings = find_as<engine::Node2D>("Head/Earrings");
    return earrings && !earrings->visible;
}

// --- voice and mouth ---

const std::string& NightVisitor::mouth_node() const {
    const NightVariant* v = variant();
    return v && !v->mouth_node.empty() ? v->mouth_node : unit_.mouth.node;
}

void NightVisitor::play_random_sfx() {
    auto* o = office();
    if (!o) return;
    if (o->text_visible_ratio() != VISIBLE_RATIO) {
        _play_sfx(drawn(3));
        talk();
        return;
    }
    talk_->seek(0.0);  // the head comes back upright
    talk_->stop();
    if (!mouth_node().empty()) play_mouth(mouth_node(), unit_.mouth.close);
    for (const auto& p : unit_.mouth.players) stop_player(*this, p);
}

void NightVisitor::talk() {
    talk_->play("TALK");
    const NightVariant* v = variant();
    const std::string& clip = v && !v->talk_clip.empty() ? v->talk_clip : unit_.mouth.talk;
    if (!mouth_node().empty()) play_mouth(mouth_node(), clip);
    for (const auto& p : unit_.mouth.players) play_player(*this, p, unit_.mouth.talk);
}

void NightVisitor::play_body(const std::string& animation) {
    if (unit_.body_animation)
        unit_.body_animation(*this, animation);
    else
        ResidentVisitor::play_body(animation);
}

// --- the doppelganger ---

void NightVisitor::make_doppelganger() {
    // Once, and only after it has entered the office (its draws come from the visit's generator).
    if (is_doppelganger || !random_) return;
    is_doppelganger = true;
    doppel_number = drawn(unit_.last_variant);
    const NightVariant* v = variant();
    if (!v || v->flaw == Flaw::FakeLogo) {
        // The last value, and any value without a case of its own: a fake logo on one paper.
        const int tipo = drawn(2);
        const int papel = drawn(1);
        if (auto* o = office()) o->change_ddd_logo(tipo, papel);
        return;
    }
    apply_flaw(*v);
}

void NightVisitor::apply_flaw(const NightVariant& v) {
    switch (v.flaw) {
        case Flaw::Name: {
            if (v.names.empty()) return;
            const NameForm& form = v.names[static_cast<size_t>(drawn(static_cast<int>(v.names.size()) - 1))];
            if (!form.name.empty()) name_char = form.name;
            if (!form.last_name.empty()) last_name_char = form.last_name;
            return;
        }
        case Flaw::IdNumber:
            if (!v.numbers.empty())
                number_id = v.numbers[static_cast<size_t>(drawn(static_cast<int>(v.numbers.size()) - 1))];
            return;
        case Flaw::Expiry:
            id_exp_date = v.expiry;
            return;
        case Flaw::Reason: {
            entry_request_reason = in_language(v.reasons[drawn(1) == 0 ? 0 : 1], language_);
            return;
        }
        case Flaw::Face: {
            for (const FaceOp& op : v.face) apply(op);
            if (v.choices.empty()) return;
            const size_t pick = v.choices.size() == 1
                                    ? 0
                                    : static_cast<size_t>(drawn(static_cast<int>(v.choices.size()) - 1));
            const FaceChoice& choice = v.choices[pick];
            for (const FaceOp& op : choice.face) apply(op);
            if (choice.photos) {
                id_photo = choice.photos->id_photo;
                entry_photo = choice.photos->entry_photo;
            }
            return;
        }
        case Flaw::Motion:
            // Nothing changes now: the mouth or the body shows it as it moves.
            return;
        case Flaw::FakeLogo:
            return;
    }
}

// --- leaving: the visit is booked (_record_update) under the record's first name, whatever the
// papers said; delete_free() runs it once, walked in or removed. ---

void NightVisitor::record_visit(bool walked_in) {
    auto* o = office();
    if (o) o->restart_ddd_logo();
    Global& g = global();
    if (!walked_in) {
        if (is_doppelganger) {
            g.doppel_captured_level += 1;
        } else {
            g.chars_killed_level += 1;
            g.neighbors_killed_info += "*" + unit_.results_name;
            if (o) o->set_entity(true);
        }
        return;
    }
    if (is_doppelganger) {
        g.doppel_entered_level += 1;
        // The label in the language of the moment it is booked.
        const NightVariant* v = variant();
        g.doppels_info +=
            "*" + unit_.results_name + ": " + (v ? in_language(v->label, g.language) : std::string());
        if (o) o->set_game_over(true);
        return;
    }
    if (!list_has(*g.char_at_home_list, unit_.name_alter)) {
        g.char_at_home_list->push_back(unit_.name_alter);
        list_erase(*g.char_out_home_list, unit_.name_alter);
    }
}

}  // namespace game
