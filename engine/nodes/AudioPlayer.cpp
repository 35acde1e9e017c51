/*
 * Plays a named sound through a platform voice while a clock fed by dt decides when it ends. A
 * voice_ of 0 means no voice is held, and claimed_ keeps the name that was claimed, so the right
 * sound is released even after `sound` has changed.
 */
#include "engine/nodes/AudioPlayer.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/platform/Platform.hpp"

namespace engine {

AudioPlayer::~AudioPlayer() {
    if (voice_ && tree()) tree()->platform().audio().stop(voice_);
    unclaim_sound();
}

void AudioPlayer::claim_sound() {
    // An unchanged name returns here, so entering the tree and then playing claims the sound once.
    if (!tree() || sound == claimed_) return;
    // Released before the empty check, so that setting an empty name still lets the old sound go.
    unclaim_sound();
    if (sound.empty()) return;
    tree()->sounds().claim(sound);
    claimed_ = sound;
}

void AudioPlayer::unclaim_sound() {
    if (!tree() || claimed_.empty()) return;
    tree()->sounds().unclaim(claimed_);
    claimed_.clear();
}

void AudioPlayer::entered_tree() { claim_sound(); }

void AudioPlayer::set_sound(std::string name) {
    sound = std::move(name);
    claim_sound();
}

void AudioPlayer::set_volume_db(double db) {
    volume_db_ = db;
    if (voice_ && tree()) tree()->platform().audio().set_volume(voice_, db_to_linear(db));
}

double AudioPlayer::length() const {
    if (!tree() || sound.empty()) return 0;
    return tree()->sounds().duration(sound);
}

void AudioPlayer::play(double from_seconds) {
    if (!tree() || sound.empty()) return;
    AudioOut& out = tree()->platform().audio();
    if (voice_) out.stop(voice_);
    claim_sound();  // the sound may have been changed since the player arrived
    auto buffer = tree()->sounds().get(sound);
    length_ = buffer->duration() / (pitch_scale > 0 ? pitch_scale : 1.0);
    position_ = from_seconds;
    playing_ = true;
    voice_ = out.play(buffer, db_to_linear(volume_db_), loop);
}

void AudioPlayer::stop() {
    playing_ = false;
    position_ = 0;
    if (voice_ && tree()) tree()->platform().audio().stop(voice_);
    voice_ = 0;
}

void AudioPlayer::ready() {
    if (autoplay) play();
}

void AudioPlayer::internal_process(double dt) {
    if (!playing_) return;
    position_ += dt;
    // The small tolerance absorbs rounding from summing many dt values, which could otherwise end
    // the sound a frame late.
    if (position_ + 1e-9 < length_) return;
    if (loop && length_ > 0) {
        while (position_ >= length_) position_ -= length_;
        return;
    }
    // State is cleared before `finished` fires, so a handler can call play() again without its new
    // voice being wiped.
    playing_ = false;
    position_ = 0;
    if (voice_ && tree()) tree()->platform().audio().stop(voice_);
    voice_ = 0;
    finished.emit();
}

void AudioPlayer::pause_state_changed(bool frozen) {
    if (voice_ && tree()) tree()->platform().audio().set_paused(voice_, frozen);
}

void AudioPlayer::exiting_tree() {
    if (voice_ && tree()) tree()->platform().audio().stop(voice_);
    voice_ = 0;
    playing_ = false;
    unclaim_sound();
}

bool AudioPlayer::set_property(std::string_view name, const PropertyValue& v) {
    if (name == "volume_db") {
        // A value that is not a double is ignored, yet the name still counts as handled.
        if (auto* d = std::get_if<double>(&v)) set_volume_db(*d);
        return true;
    }
    return Node::set_property(name, v);
}

bool AudioPlayer::get_property(std::string_view name, PropertyValue& out) const {
    if (name == "volume_db") {
        out = volume_db_;
        return true;
    }
    return Node::get_property(name, out);
}

}  // namespace engine
