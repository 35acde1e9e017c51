// Measurements of synthesised sounds, shared by the sound tests and the sound report tool: levels,
// offsets, loop seams, where the energy sits in the spectrum, and each speaker's pitch and
// brightness, so "these two sound alike" is a number and not an impression.
#pragma once

#include <string_view>
#include <vector>

#include "game/sound/Samples.hpp"
#include "game/sound/Voices.hpp"

namespace game::synth {

struct SoundFigures {
    double seconds = 0.0;
    double peak = 0.0;
    double loudness_db = -120.0;  // see loudness_db() in Samples.hpp
    double dc = 0.0;              // mean sample value
    double first = 0.0, last = 0.0;
    double seam = 0.0;        // see loop_seam()
    double high_share = 0.0;  // share of the energy above 1 kHz
};

SoundFigures measure_sound(const Samples& s);

// What every sound keeps to: no offset a speaker's cone would sit on, and loops whose last sample
// runs on into the first no more abruptly than a few ordinary steps.
inline constexpr double MAX_DC_OFFSET = 0.005;
inline constexpr double MAX_LOOP_SEAM = 4.0;

double dc_offset(const Samples& s);
// The jump from the last sample back to the first against the typical step between neighbouring
// samples: near or below 1 for a loop that runs on without a click.
double loop_seam(const Samples& s);
// Share of the energy above `hz` (the rest lies below it).
double energy_share_above(const Samples& s, double hz);
// The power-weighted mean frequency of the spectrum between 50 Hz and 10 kHz.
double spectral_centroid(const Samples& s);
// The median fundamental (Hz, 25..600) of the voiced stretches of one or more clips, 0 if none.
double pitch_hz(const std::vector<Samples>& clips);
// The strongest repetition period (s) between `shortest` and `longest` of the sound's level below
// `band_top` Hz: the beat of a heart or of footsteps. 0 if the sound is too short.
double beat_period(const Samples& s, double shortest, double longest, double band_top = 150.0);

// What a speaker's voice measures over its four clips, ordinary or monster.
struct VoicePrint {
    std::string_view speaker;
    double pitch = 0.0;     // Hz
    double centroid = 0.0;  // Hz
    double loudness = 0.0;  // dB of full scale, the loudest of the clips
};

// Two voices the ear cannot tell apart: within `semitones` in pitch and `centroid_share` in
// brightness.
inline constexpr double ALIKE_SEMITONES = 1.0;
inline constexpr double ALIKE_CENTROID_SHARE = 0.10;
bool voices_alike(const VoicePrint& a, const VoicePrint& b);

VoicePrint voice_print(std::string_view speaker, const VoiceDescription& voice, bool monster);
// Every speaker of the cast, ordinary or monster clips.
std::vector<VoicePrint> cast_prints(bool monster);

}  // namespace game::synth
