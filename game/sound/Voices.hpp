// Voices: babble of short syllables from a buzzing source through vowel formants, with each
// speaker's pitch, speed and size of head. A visitor's voice set is four ordinary clips and four
// monster clips (lower, rougher, with growl noise and ring modulation), each 0.15-0.4 s, so a mouth
// that waits for the clip to end closes promptly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Sound.hpp"
#include "game/sound/Samples.hpp"

namespace game {

struct VoiceDescription {
    double pitch = 130.0;        // Hz, the middle of the speaker's voice
    double speed = 1.0;          // syllable rate against an average speaker
    double formant_shift = 1.0;  // above 1 a smaller head (women, children), below 1 a bigger one
    double roughness = 0.1;      // 0..1: unsteady pitch and level, creak
    double breathiness = 0.1;    // 0..1: air in the voice
    double intonation = 0.12;    // how far the pitch moves within a clip, as a share of `pitch`
    bool telephone = false;      // heard through a handset
    double brightness = 2800.0;  // Hz where the throat's buzz starts to fall away: dark or bright
    double ring = 0.0;           // Hz of the monster's ring modulation (monster_of sets it)
};

// The monster under the speaker: half an octave and more lower, a bigger head, rougher and breathier
// (still more so for a speaker already rough, so two monsters keep the difference of their owners),
// and a metallic ring of its own.
VoiceDescription monster_of(const VoiceDescription& voice);

inline constexpr double VOICE_CLIP_MIN_SECONDS = 0.15;
inline constexpr double VOICE_CLIP_MAX_SECONDS = 0.4;

namespace synth {

struct Speech {
    double seconds = 0.3;
    std::uint64_t seed = 1;
    bool monster = false;                  // adds growl, ring modulation and distortion
    std::function<double(double)> melody;  // optional pitch factor over time (t in s)
    bool laugh = false;                    // "ha" syllables in a falling run
};

// Babble of exactly `speech.seconds`.
Samples speak(const VoiceDescription& voice, const Speech& speech);

// Clip `clip` (1..4) of a speaker, 0.15-0.4 s long.
Samples voice_clip(const VoiceDescription& voice, std::string_view speaker, int clip, bool monster);

}  // namespace synth

// One of the speaker's eight clips, sound_names::voice(speaker, 1..4) and
// sound_names::monster_voice(speaker, 1..4), made by name; null for any other name.
std::shared_ptr<const engine::SoundBuffer> voice_set_sound(const std::string& speaker,
                                                           const VoiceDescription& voice,
                                                           const std::string& name);

}  // namespace game
