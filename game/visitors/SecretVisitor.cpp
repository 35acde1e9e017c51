/*
 * Holds the figures of all the secret guests in one window visitor and shows one at a time. The
 * constructor builds each look hidden, then the motion, voice and footstep players that the guests
 * share. select_visitor() has to run before the first words, because it points guest_ at a row of
 * secret_guests() and fills the papers, lines and clips from it. _first_words() then hands over
 * the papers and greets, change_current_text() answers the questions, and record_visit() books a
 * removal.
 */
#include "game/visitors/SecretVisitor.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"
#include "game/visitors/SecretVisitorLooks.hpp"
#include "game/visitors/VisitorMotion.hpp"

namespace game {

namespace {

// Half a second a loop: body and head stand 8 pixels higher at 0.25 s and are back at 0.5 s.
constexpr Bob WALK{0.5, -8, -8};
// The fourth value swells the body to 1.015 of its height at 1.2 s, halfway through the loop.
constexpr Bob IDLE{2.4, -3, -3, 0.015};

}  // namespace

const SecretGuest* secret_guest_of_code(const std::string& code) {
    // The pointer leads into the static list, so callers may keep it.
    for (const SecretGuest& g : secret_guests())
        if (g.code == code) return &g;
    return nullptr;
}

SecretVisitor::SecretVisitor() : WindowVisitor("Visitor", CHAR_AT_CENTER_WINDOW_POS) {
    name_char = "Visitor";
    auto& body = add<engine::Node2D>("Body");
    auto& head = add<engine::Node2D>("Head");
    const auto& guests = secret_guests();
    // mouths_ has three slots, filled in the order of secret_guests(), so that list must not grow
    // without it.
    for (size_t i = 0; i < guests.size(); ++i) {
        const GuestLook look = build_guest_look(guests[i].node, body, head);
        mouths_[i] = {look.mouth, look.talk, look.close};
    }
    // Comes after Body and Head exist, since the clips get tracks just for the nodes found at this
    // moment.
    body_ = &add_idle_and_walk(*this, IDLE, WALK);
    talk_ = &add_nodding_talk(*this);
    for (int i = 0; i < 4; ++i) {
        auto& voice = add<engine::AudioPlayer>("Voice_0" + std::to_string(i + 5));
        // A finished clip leads to play_random_sfx(), which starts another or ends the talking.
        voice.finished.connect(*this, [this] { on_voice_finished(); });
        sfx_voice[static_cast<size_t>(i)] = &voice;
    }
    sfx_footsteps = &add<engine::AudioPlayer>("Footsteps", std::string(sound_names::FOOTSTEPS));
}

void SecretVisitor::select_visitor(bool as_42, bool as_peach) {
    is_42 = as_42;
    // "42" wins if both are asked for: (true, true) leaves is_peach false and picks index 0.
    is_peach = as_peach && !as_42;
    const auto& guests = secret_guests();
    const size_t which = is_42 ? 0 : is_peach ? 1 : 2;
    guest_ = &guests[which];
    for (size_t i = 0; i < guests.size(); ++i) {
        // Sets the other guests' nodes too, so dressing the scene again hides the guest shown
        // before.
        get<engine::Node2D>("Head/" + guests[i].node).visible = i == which;
        get<engine::Node2D>("Body/" + guests[i].node).visible = i == which;
    }
    const SecretGuest& g = *guest_;
    name_char = g.name;
    last_name_char = g.last_name;
    number_id = g.id_number;
    id_exp_date = g.expiry;
    apart_number = g.apartment;
    entry_request_reason = g.reason;
    id_photo = g.id_photo;
    entry_photo = g.entry_photo;
    hello_text = g.hello;
    id_text = g.id;
    appearance_text = g.appearance;
    entry_text = g.entry;
    today_list_text = g.today_list;
    exit_text = g.exit;
    repeat_question = g.repeat;
    // Clip numbers start at 1, so player 0 gets clip 1 and player 3 gets clip 4.
    for (int i = 0; i < 4; ++i)
        sfx_voice[static_cast<size_t>(i)]->sound = g.monster_voice
                                                       ? sound_names::monster_voice(g.speaker, i + 1)
                                                       : sound_names::voice(g.speaker, i + 1);
}

void SecretVisitor::_first_words() {
    speak_flag = false;
    set_stage(Stage::Speaking);
    OfficeOps* o = office();
    if (o) {
        o->set_id(name_char, last_name_char, number_id, id_exp_date, id_photo);
        o->set_entry_request(name_char, last_name_char, apart_number, entry_request_reason, entry_photo);
    }
    if (guest_) {
        int& flag = global().achievements_2[guest_->achievement];
        // The unlock is shown on the first meeting only; once the flag is 1, later visits pass by.
        if (flag == 0) {
            flag = 1;
            if (o) o->_show_unlock_achievement(guest_->achievement);
        }
    }
    // The office is looked up again when the half second is over, as it may be gone by then.
    after(0.5, [this] {
        change_current_text(0);
        if (OfficeOps* office_now = office()) office_now->text_selection();
    });
}

void SecretVisitor::change_current_text(int n) {
    auto& g = global();
    // Flags and answers stand in the same order, so question n uses entry n - 1 of both.
    bool* asked[4] = {&g.is_id_wrong_answer, &g.is_appearance_wrong_answer, &g.is_entry_request_wrong_answer,
                      &g.is_today_list_wrong_answer};
    const std::vector<std::string>* answers[4] = {&id_text, &appearance_text, &entry_text, &today_list_text};
    if (n == 0) {
        current_text = hello_text;
    } else if (n >= 1 && n <= 4) {
        bool& flag = *asked[n - 1];
        // A first question adds its answer behind the lines already in current_text; a repeated
        // one replaces them all.
        if (flag)
            current_text = repeat_question;
        else
            current_text.insert(current_text.end(), answers[n - 1]->begin(), answers[n - 1]->end());
        flag = true;
    } else if (n == 5) {
        current_text = exit_text;
    } else if (n == -1) {
        current_text = repeat_question;
    } else {
        current_text.clear();
    }
}

void SecretVisitor::_talking(bool on) {
    if (on) return talk();
    talk_->stop();
    _play_mouth(false);
}

void SecretVisitor::talk() {
    talk_->play("TALK");
    _play_mouth(true);
}

void SecretVisitor::_play_mouth(bool talking) {
    if (!guest_) return;
    // Comparing addresses works because secret_guests() returns the same vector on every call.
    const Mouth& m = mouths_[guest_ == &secret_guests()[0] ? 0 : guest_ == &secret_guests()[1] ? 1 : 2];
    if (m.sprite) m.sprite->play(talking ? m.talk : m.close);
}

void SecretVisitor::record_visit(bool walked_in) {
    // Only a removal is booked, and it weighs as a resident killed; walking in records nothing.
    if (walked_in || !guest_) return;
    auto& g = global();
    g.chars_killed_level += 1;
    // Each entry is led by a star, so 42 and then Peach add "*42*Peach".
    g.neighbors_killed_info += "*" + guest_->killed_entry;
    g.entity_spawn = true;
}

}  // namespace game
