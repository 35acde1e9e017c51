// AudioPlayer: plays one sound of the sound library by name at a volume in decibels (-80 is
// silent). The player keeps its own clock from the frame's dt, so `finished` fires after the
// sound's exact length on every back end, and freezes while the player is paused. While in the
// tree it claims its sound from the library, so the sound is made ahead when the player arrives
// (a visitor's voices as it is spawned) and can be let go when the player leaves.
#pragma once

#include <string>

#include "engine/core/Node.hpp"
#include "engine/core/Signal.hpp"

namespace engine {

class AudioPlayer : public Node {
public:
    explicit AudioPlayer(std::string name = "AudioPlayer", std::string sound_ = "")
        : Node(std::move(name)), sound(std::move(sound_)) {}
    ~AudioPlayer() override;

    std::string sound;
    bool loop = false;  // music loops and never finishes
    bool autoplay = false;
    double pitch_scale = 1.0;

    double volume_db() const { return volume_db_; }
    void set_volume_db(double db);

    // Gives the player another sound; in the tree it is claimed at once (made ahead, the one before
    // let go of), where setting `sound` alone claims it when it first plays. Empty: none.
    void set_sound(std::string name);
    void play(double from_seconds = 0.0);
    void stop();
    bool playing() const { return playing_; }
    double playback_position() const { return position_; }
    double length() const;

    Signal<> finished;

    void ready() override;
    void internal_process(double dt) override;
    void pause_state_changed(bool frozen) override;
    void entered_tree() override;
    void exiting_tree() override;
    bool set_property(std::string_view name, const PropertyValue& value) override;
    bool get_property(std::string_view name, PropertyValue& out) const override;

private:
    // Claims `sound` in place of the sound claimed so far.
    void claim_sound();
    void unclaim_sound();

    std::string claimed_;
    double volume_db_ = 0.0;
    bool playing_ = false;
    double position_ = 0;
    double length_ = 0;
    int voice_ = 0;
};

}  // namespace engine
