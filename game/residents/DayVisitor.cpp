#include "game/residents/DayVisitor.hpp"

#include "engine/core/SceneTree.hpp"
#include "game/art/FigureNodes.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

std::string voice_name(int i) { return "Voice_0" + std::to_string(i); }

// The body's bob while walking and its slow breathing while it waits, on whichever of the
// figure's top parts exist.
engine::Animation body_animation(const engine::Node& root, double length, double lift, bool breathe) {
    engine::Animation a;
    a.length = length;
    a.loop = true;
    for (const char* part : {"Body", "Head"}) {
        auto* n = root.find_as<engine::Node2D>(part);
        if (!n) continue;
        const double y = n->position.y;
        a.tracks.push_back({part, "position:y", {{0.0, y}, {length / 2, y - lift}, {length, y}}, false});
        if (breathe && std::string(part) == "Body")
            a.tracks.push_back({part, "scale:y", {{0.0, 1.0}, {length / 2, 1.015}, {length, 1.0}}, false});
    }
    return a;
}

}  // namespace

DayVisitor::DayVisitor(const ResidentUnit& unit) : Visitor(unit.script), unit_(unit) {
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
    build_scene();
}

// The scene description: the figure, the body and talk players, the voices and the footsteps.
void DayVisitor::build_scene() {
    art::build_figure(*this, unit_.figure);
    if (unit_.add_nodes) unit_.add_nodes(*this);

    body_ = &add<engine::AnimationPlayer>("Animation");
    body_->add_animation("WALK", body_animation(*this, 0.5, 8.0, false));
    body_->add_animation("IDLE", body_animation(*this, 2.4, 3.0, true));

    talk_ = &add<engine::AnimationPlayer>("Talk");
    engine::Animation nod;
    nod.length = 0.3;
    nod.loop = true;
    if (find("Head"))
        nod.tracks.push_back({"Head", "rotation_degrees", {{0.0, 0.0}, {0.15, 1.5}, {0.3, 0.0}}, false});
    talk_->add_animation("TALK", std::move(nod));

    const std::string speaker = unit_.speaker.empty() ? unit_.key : unit_.speaker;
    for (int i = 1; i <= 8; ++i) {
        const std::string sound =
            i <= 4 ? sound_names::voice(speaker, i) : sound_names::monster_voice(speaker, i - 4);
        auto& player = add<engine::AudioPlayer>(voice_name(i), sound);
        // Every clip a slot can play, the monster voices included, carries the chain on; all eight
        // players report to the one handler.
        player.finished.connect(*this, [this] { _on_voice_01_finished(); });
        if (i <= 4) sfx_voice[static_cast<size_t>(i - 1)] = &player;
    }
    sfx_footsteps = &add<engine::AudioPlayer>("Footsteps", std::string(sound_names::FOOTSTEPS));
}

Global& DayVisitor::global() const { return Global::of(*this); }
int DayVisitor::language() const { return global().language; }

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
    dont_show_id = random_->randi_range(0, 5) == 0;
    dont_show_entry_request = random_->randi_range(0, 5) == 0;
    _set_entry_reason();
    if (unit_.on_start_up) unit_.on_start_up(*this);

    // The walk starts from wherever the office puts the visitor in this frame, and ends exactly on
    // the spot: arriving is a state, not a comparison of positions.
    auto walk = tree()->create_tween(*this);
    walk->tween_property(*this, "position", unit_.window_spot, TIME_ON_TWEEN);
    walk->tween_callback([this] {
        if (stage_ != Stage::WalkingIn) return;
        set_stage(Stage::AtWindow);
        arrival_test();
    });
    body_->play("WALK");
    _play_sfx(4);
    pending_delays_.push_back(tree()->after(*this, TIME_ON_TWEEN, [this] {
        if (global().is_door_locked) body_->play("IDLE");
    }));
}

void DayVisitor::_set_entry_reason() {
    const int lang = language();
    const bool second = random_->randi_range(0, 1) == 1;
    entry_request_reason = second ? unit_.reason_2.in(lang) : unit_.reason_1.in(lang);
    if (unit_.hat_draw > 0 && random_->randi_range(0, unit_.hat_draw - 1) == 0) {
        if (auto* hat = find("Head/Hat")) hat->visible = false;
    }
    if (random_->randi_range(0, 1) == 0) entry_request_reason = unit_.reason_2.in(lang);
}

void DayVisitor::process(double) {
    if (stage_ == Stage::AtWindow || stage_ == Stage::Speaking) arrival_test();
}

// At the window the door is tested first: a visitor that finds it unlocked says nothing and
// goes straight through.
void DayVisitor::arrival_test() {
    if (!global().is_door_locked) {
        delete_visitor();
        return;
    }
    if (speak_flag) _first_words();
}

void DayVisitor::_first_words() {
    // An achievement variant unlocks its achievement before anything else, once for all time.
    if (const Variant* v = variant(); v && !v->achievement.empty()) {
        int& flag = global().achievements[v->achievement];
        if (flag == 0) {
            flag = 1;
            if (auto* o = office()) o->_show_unlock_achievement();
        }
    }
    if (unit_.before_first_words) unit_.before_first_words(*this);
    set_stage(Stage::Speaking);
    speak_flag = false;
    if (!dont_show_id) hand_over_id();
    if (!dont_show_entry_request) hand_over_entry_request();
    pending_delays_.push_back(tree()->after(*this, GREETING_DELAY, [this] {
        change_current_text(0);
        if (auto* o = office()) o->text_selection();
    }));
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
    if (o->text_visible_ratio() != VISIBLE_RATIO) {
        _play_sfx(random_->randi_range(0, 3));
        talk();
        return;
    }
    talk_->seek(0.0);  // the head comes back upright
    talk_->stop();
    if (doppel_reveal_flag) {
        play_mouth("Head/Mouth", unit_.unmasked_close);
        if (!texts_changed) {
            texts_changed = true;
            change_texts();
        }
    } else {
        const MouthSpec m = speaking_mouth();
        play_mouth(m.node, m.close);
    }
}

void DayVisitor::talk() {
    talk_->play("TALK");
    if (doppel_reveal_flag) {
        play_mouth("Head/Mouth", unit_.unmasked_talk);
    } else {
        const MouthSpec m = speaking_mouth();
        play_mouth(m.node, m.talk);
    }
}

MouthSpec DayVisitor::speaking_mouth() const {
    const Variant* v = variant();
    return v && v->mouth ? *v->mouth : unit_.mouth;
}

void DayVisitor::play_mouth(const std::string& node, const std::string& animation) {
    auto* mouth = find_as<engine::AnimatedSprite>(node);
    if (mouth && mouth->has_animation(animation)) mouth->play(animation);
}

void DayVisitor::_on_voice_01_finished() { play_random_sfx(); }

void DayVisitor::_play_sfx(int n) {
    if (n >= 0 && n <= 3)
        sfx_voice[static_cast<size_t>(n)]->play();
    else if (n == 4)
        sfx_footsteps->play();
}

void DayVisitor::set_sfx_volume() {
    const double level = global().sound_level;
    for (auto* slot : sfx_voice) slot->set_volume_db(level);
    sfx_footsteps->set_volume_db(level - SFX_ADJUTS_LEVEL);
}

// --- leaving ---

void DayVisitor::delete_visitor(bool) {
    if (stage_ == Stage::Leaving || stage_ == Stage::Removed) return;
    set_stage(Stage::Leaving);
    for (int id : pending_delays_) tree()->cancel_delay(id);
    pending_delays_.clear();
    tree()->kill_tweens_of(*this);

    auto walk = tree()->create_tween(*this);
    walk->tween_property(*this, "position", engine::Vec2{1900, unit_.window_spot.y}, TIME_ON_TWEEN);
    body_->play("WALK");
    _play_sfx(4);
    if (auto* o = office()) o->on_neighbor_gone();
    tree()->after(*this, NEXT_VISITOR_DELAY, [this] {
        if (auto* o = office()) o->start_time_between_char();
        delete_free();
    });
}

void DayVisitor::delete_free() {
    if (stage_ == Stage::Removed) return;
    const bool walked_in = stage_ == Stage::Leaving;
    set_stage(Stage::Removed);
    if (tree()) tree()->cancel_delays_of(*this);
    pending_delays_.clear();
    _record_update(walked_in);
    queue_free();
}

// The exit that really happened decides the record: through the door, or removed at the window.
void DayVisitor::_record_update(bool walked_in) {
    Global& g = global();
    bool logo = false, date = false;
    for (const auto& v : unit_.variants) {
        logo = logo || v.papers == PaperChange::NoLogo;
        date = date || v.papers == PaperChange::NoDate;
    }
    if (auto* o = office()) {
        if (logo) o->hide_ddd_logo_entry(true);
        if (date) o->hide_date_id(true);
    }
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
        g.doppels_info += "*" + unit_.entered_head + ": " + (v ? v->label.in(g.language) : std::string());
    }
}

bool DayVisitor::has_hat() const { return find("Head/Hat") != nullptr; }
bool DayVisitor::hat_visible() const {
    auto* hat = find_as<engine::Node2D>("Head/Hat");
    return hat && hat->visible;
}

}  // namespace game
