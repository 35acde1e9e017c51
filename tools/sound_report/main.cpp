// doorwatch-sound-report: synthesises every sound of the game and prints what it measures: per
// sound its length, peak, loudness, DC offset, first and last sample, loop seam and share above
// 1 kHz; per speaker the pitch, brightness and loudness of its clips; then every pair of speakers
// the ear could not tell apart. Exits 1 when a sound or a pair fails the game's limits.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Sound.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/sound/SoundAnalysis.hpp"
#include "game/sound/SoundNames.hpp"

namespace {

using namespace game::synth;

bool is_loop(const std::string& name) {
    const auto& loops = game::sound_names::LOOPING_SOUNDS;
    return std::find(loops.begin(), loops.end(), name) != loops.end();
}

// Returns the number of sounds with at least one fault, not the number of faults: a sound marked
// both DC and CLIPS counts once.
int report_sounds() {
    engine::SoundLibrary library;
    game::install_game_sounds(library);
    int failures = 0;
    std::printf("%-32s %7s %6s %7s %8s %7s %7s %6s %6s\n", "sound", "length", "peak", "dBFS", "dc", "first",
                "last", "seam", ">1kHz");
    for (const std::string& name : game::game_sound_names()) {
        const auto sound = library.get(name);
        const SoundFigures f = measure_sound(sound->levels());
        const bool loop = is_loop(name);
        std::string faults;
        if (std::fabs(f.dc) > MAX_DC_OFFSET) faults += " DC";
        if (f.peak > 1.0) faults += " CLIPS";
        // A loop is judged by its seam alone, because its end runs straight into its start and
        // neither needs to be near zero.
        if (loop && f.seam > MAX_LOOP_SEAM) faults += " SEAM";
        // A sound that plays once starts from and returns to silence, so a first or last sample
        // beyond 0.01 either way would be a step heard as a click.
        if (!loop && (std::fabs(f.first) > 0.01 || std::fabs(f.last) > 0.01)) faults += " EDGE";
        if (!faults.empty()) ++failures;
        // The seam is cut to five characters, so 0.012345 prints as 0.012. The temporary string
        // behind c_str() lives until the whole printf call is done.
        std::printf("%-32s %7.3f %6.3f %7.1f %8.4f %7.4f %7.4f %6s %5.0f%%%s\n", name.c_str(), f.seconds,
                    f.peak, f.loudness_db, f.dc, f.first, f.last,
                    loop ? std::to_string(f.seam).substr(0, 5).c_str() : "-", 100.0 * f.high_share,
                    faults.c_str());
    }
    return failures;
}

// Compares speakers only within the group that the flag selects, so an ordinary voice is never
// matched against a monster one. Returns the number of alike pairs.
int report_speakers(bool monster) {
    const std::vector<VoicePrint> prints = cast_prints(monster);
    std::printf("\n%s voices\n%-24s %8s %9s %7s\n", monster ? "monster" : "ordinary", "speaker", "pitch",
                "centroid", "dBFS");
    // The precision taken from size() bounds how much of the name is read, so it needs no
    // terminating zero.
    for (const VoicePrint& p : prints)
        std::printf("%-24.*s %6.1f Hz %6.0f Hz %7.1f\n", static_cast<int>(p.speaker.size()), p.speaker.data(),
                    p.pitch, p.centroid, p.loudness);
    int alike = 0;
    for (std::size_t i = 0; i < prints.size(); ++i) {
        // Starting at i + 1 visits each pair once and never pairs a speaker with itself: 4
        // speakers give 6 pairs.
        for (std::size_t j = i + 1; j < prints.size(); ++j) {
            if (!voices_alike(prints[i], prints[j])) continue;
            ++alike;
            // Both differences are the same whichever speaker comes first. Pitches of 200 and 100
            // Hz are 12 * log2(2) = 12.00 semitones apart; centroids of 1050 and 1000 Hz differ by
            // 5.0%.
            std::printf("  ALIKE %.*s and %.*s: %.2f semitones, %.1f%% brightness\n",
                        static_cast<int>(prints[i].speaker.size()), prints[i].speaker.data(),
                        static_cast<int>(prints[j].speaker.size()), prints[j].speaker.data(),
                        std::fabs(12.0 * std::log2(prints[i].pitch / prints[j].pitch)),
                        100.0 * (std::max(prints[i].centroid, prints[j].centroid) /
                                     std::min(prints[i].centroid, prints[j].centroid) -
                                 1.0));
        }
    }
    std::printf("%d pairs alike (within %.0f semitone and %.0f%% brightness)\n", alike, ALIKE_SEMITONES,
                100.0 * ALIKE_CENTROID_SHARE);
    return alike;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s\n", argv[0]);
        return 2;
    }
    const int faulty = report_sounds();
    const int alike = report_speakers(false) + report_speakers(true);
    std::printf("\n%d sounds outside the limits, %d pairs of speakers alike\n", faulty, alike);
    // Both reports have run by now, so a faulty sound does not hide alike speakers. Status 1 means
    // a limit was broken, while 2 is kept for wrong usage.
    return faulty == 0 && alike == 0 ? 0 : 1;
}
