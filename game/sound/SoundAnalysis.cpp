/*
 * Measures sample buffers so that sounds and voices can be compared by number. The spectral
 * figures share one path: windowed frames go through the transform, their powers are added up bin
 * by bin, and the caller takes a ratio of bin sums. Pitch and beat instead compare a signal with
 * itself at a range of lags, then fit a parabola to place the answer between two lags. Voice
 * prints are built from these measures on rendered clips, and two prints are then compared. A
 * pitch or centroid of 0 means none was found.
 */
#include "game/sound/SoundAnalysis.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "game/sound/Filters.hpp"
#include "game/sound/VoiceCast.hpp"

namespace game::synth {

namespace {

constexpr std::size_t FRAME = 2048;

// In-place radix-2 transform; `x.size()` is a power of two.
void fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    // Here j is i with its bits reversed: for n = 8, i = 1 gives j = 4 and the two swap. Testing i
    // < j swaps each pair once, so it is not swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    // Each pass joins pairs of half-length transforms into one of length len, which works only on
    // the reordered input.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
                w *= step;
            }
        }
    }
}

// The mean power in each of FRAME / 2 bins over Hann-windowed frames overlapping by half.
std::vector<double> power_spectrum(const Samples& s) {
    std::vector<double> power(FRAME / 2, 0.0);
    std::vector<std::complex<double>> buffer(FRAME);
    std::size_t count = 0;
    // The count test lets a buffer shorter than a frame through once, padded with zeros. Beyond
    // that only whole frames are taken: 5000 samples give starts 0, 1024 and 2048, and those from
    // 4096 on are left out.
    for (std::size_t start = 0; count == 0 || start + FRAME <= s.size(); start += FRAME / 2) {
        for (std::size_t i = 0; i < FRAME; ++i) {
            const double window =
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / FRAME);
            buffer[i] = start + i < s.size() ? s[start + i] * window : 0.0;
        }
        fft(buffer);
        for (std::size_t k = 0; k < FRAME / 2; ++k) power[k] += std::norm(buffer[k]);
        ++count;
    }
    return power;
}

double bin_hz(std::size_t k) { return static_cast<double>(k) * RATE / FRAME; }

// The period (in samples) of one stretch, by the cumulative-mean-normalised difference function,
// or 0 where nothing periodic is heard.
double frame_period(const Samples& x, std::size_t start, std::size_t window, std::size_t min_lag,
                    std::size_t max_lag) {
    // Entries run one past max_lag because the parabola reads the neighbour on each side. The
    // caller must supply start + window + max_lag + 1 samples and a min_lag of at least 1.
    std::vector<double> d(max_lag + 2, 0.0);
    for (std::size_t lag = 1; lag <= max_lag + 1; ++lag) {
        double sum = 0.0;
        for (std::size_t j = 0; j < window; ++j) {
            const double diff = x[start + j] - x[start + j + lag];
            sum += diff * diff;
        }
        d[lag] = sum;
    }
    std::vector<double> norm(max_lag + 2, 1.0);
    double running = 0.0;
    for (std::size_t lag = 1; lag <= max_lag + 1; ++lag) {
        running += d[lag];
        // Divides each difference by the mean of those up to its lag, so small lags, where any
        // smooth signal resembles itself, do not pass for a period. Differences 4, 6, 2 give 2 * 3
        // / 12 = 0.5 at lag 3. Pure silence stays at 1, which is no dip.
        norm[lag] = running > 0.0 ? d[lag] * static_cast<double>(lag) / running : 1.0;
    }
    std::size_t best = 0;
    for (std::size_t lag = min_lag; lag <= max_lag; ++lag) {
        // Takes the first deep dip, not the deepest, since twice the period matches as well and
        // would read an octave low. The inner loop then walks down to that dip's bottom.
        if (norm[lag] < 0.12) {
            while (lag + 1 <= max_lag && norm[lag + 1] < norm[lag]) ++lag;
            best = lag;
            break;
        }
    }
    // With no deep dip, the lowest point will do if it is at most 0.5; otherwise the stretch has
    // no pitch.
    if (best == 0) {
        best = min_lag;
        for (std::size_t lag = min_lag; lag <= max_lag; ++lag)
            if (norm[lag] < norm[best]) best = lag;
        if (norm[best] > 0.5) return 0.0;
    }
    // A parabola through the dip and its neighbours places it between samples.
    const double a = norm[best - 1], b = norm[best], c = norm[best + 1];
    const double bend = a - 2.0 * b + c;
    // Values 0.3, 0.1, 0.2 bend by 0.3 and shift the dip by 0.5 * 0.1 / 0.3, about 0.17 of a
    // sample towards the lower neighbour. A flat or upturned bend gives no shift.
    const double shift = bend > 1e-12 ? 0.5 * (a - c) / bend : 0.0;
    return static_cast<double>(best) + std::clamp(shift, -0.5, 0.5);
}

}  // namespace

double dc_offset(const Samples& s) {
    if (s.empty()) return 0.0;
    double sum = 0.0;
    for (float x : s) sum += x;
    return sum / static_cast<double>(s.size());
}

// The jump from the last sample back to the first, in units of the RMS step between neighbours: 0,
// 1, 2, 3 steps by 1 and jumps by 3, so it gives 3. A figure near 1 or below means the seam is no
// rougher than the sound itself.
double loop_seam(const Samples& s) {
    if (s.size() < 2) return 0.0;
    double sum = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::pow(static_cast<double>(s[i]) - s[i - 1], 2);
    const double step = std::sqrt(sum / static_cast<double>(s.size() - 1));
    const double jump = std::fabs(static_cast<double>(s.front()) - s.back());
    return step > 1e-12 ? jump / step : (jump > 1e-9 ? 1e9 : 0.0);
}

double energy_share_above(const Samples& s, double hz) {
    const std::vector<double> power = power_spectrum(s);
    double above = 0.0, all = 0.0;
    // Bin 0 is skipped, as it holds the constant offset rather than sound.
    for (std::size_t k = 1; k < power.size(); ++k) {
        all += power[k];
        if (bin_hz(k) >= hz) above += power[k];
    }
    return all > 0.0 ? above / all : 0.0;
}

double spectral_centroid(const Samples& s) {
    const std::vector<double> power = power_spectrum(s);
    double weighted = 0.0, all = 0.0;
    for (std::size_t k = 1; k < power.size(); ++k) {
        const double f = bin_hz(k);
        if (f < 50.0 || f > 10000.0) continue;
        weighted += f * power[k];
        all += power[k];
    }
    return all > 0.0 ? weighted / all : 0.0;
}

double pitch_hz(const std::vector<Samples>& clips) {
    // A quarter of the rate is plenty for fundamentals below 600 Hz and a sixteenth of the work.
    constexpr std::size_t DOWN = 4;
    const double rate = RATE / DOWN;
    // The lags bracket 600 Hz down to 25 Hz. Were RATE 48000, rate would be 12000, the lags 20 to
    // 480, the window 490 and the hop 245.
    const auto min_lag = static_cast<std::size_t>(rate / 600.0);
    const auto max_lag = static_cast<std::size_t>(rate / 25.0);
    const std::size_t window = max_lag + 10, hop = window / 2;
    std::vector<double> found;
    for (const Samples& clip : clips) {
        Samples low = clip;
        // Must come before keeping every fourth sample, or higher content would fold down among
        // the fundamentals. The second pass steepens the cut.
        filter(low, Biquad::Kind::Low, 700.0);
        filter(low, Biquad::Kind::Low, 700.0);
        Samples x(low.size() / DOWN);
        for (std::size_t i = 0; i < x.size(); ++i) x[i] = low[i * DOWN];
        // Also ensures that the energy loop below runs at least once, so max_element has something
        // to point at.
        if (x.size() < window + max_lag + 2) continue;
        // Only the stretches near the clip's loudest count: pauses and breaths have no pitch.
        std::vector<double> energy;
        for (std::size_t start = 0; start + window + max_lag + 2 <= x.size(); start += hop) {
            double sum = 0.0;
            for (std::size_t j = 0; j < window; ++j) sum += static_cast<double>(x[start + j]) * x[start + j];
            energy.push_back(sum);
        }
        const double loudest = *std::max_element(energy.begin(), energy.end());
        for (std::size_t f = 0; f < energy.size(); ++f) {
            if (energy[f] < loudest * 0.1) continue;
            const double period = frame_period(x, f * hop, window, min_lag, max_lag);
            if (period > 0.0) found.push_back(rate / period);
        }
    }
    if (found.empty()) return 0.0;
    std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(found.size() / 2),
                     found.end());
    // The median, so a few stretches heard an octave off do not drag the result as they would a
    // mean. An even count takes the upper of the middle two.
    return found[found.size() / 2];
}

double beat_period(const Samples& s, double shortest, double longest, double band_top) {
    // The level within the band, a hundred times a second.
    constexpr double ENVELOPE_RATE = 100.0;
    Samples low = s;
    if (band_top < RATE * 0.45) {
        filter(low, Biquad::Kind::Low, band_top);
        filter(low, Biquad::Kind::Low, band_top);
    }
    const auto step = static_cast<std::size_t>(RATE / ENVELOPE_RATE);
    std::vector<double> level;
    for (std::size_t start = 0; start + step <= low.size(); start += step) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + step; ++i) sum += std::fabs(low[i]);
        level.push_back(sum / static_cast<double>(step));
    }
    const auto min_lag = static_cast<std::size_t>(shortest * ENVELOPE_RATE);
    const auto max_lag = static_cast<std::size_t>(longest * ENVELOPE_RATE);
    // The envelope must hold about two of the longest periods, and min_lag - 1 below must not wrap
    // under zero.
    if (level.size() < 2 * max_lag + 2 || min_lag < 1) return 0.0;
    double mean = 0.0;
    for (double v : level) mean += v;
    mean /= static_cast<double>(level.size());
    // Without this the steady part of the level would score high at every lag and hide the beat.
    for (double& v : level) v -= mean;
    std::vector<double> score(max_lag + 2, 0.0);
    for (std::size_t lag = min_lag - 1; lag <= max_lag + 1; ++lag) {
        double sum = 0.0;
        for (std::size_t i = 0; i + lag < level.size(); ++i) sum += level[i] * level[i + lag];
        // Divided by the number of pairs, so long lags, which have fewer, are not marked down.
        score[lag] = sum / static_cast<double>(level.size() - lag);
    }
    std::size_t best = min_lag;
    for (std::size_t lag = min_lag; lag <= max_lag; ++lag)
        if (score[lag] > score[best]) best = lag;
    const double a = score[best - 1], b = score[best], c = score[best + 1];
    const double bend = a - 2.0 * b + c;
    // A peak this time, so bend must be negative: scores 0.5, 0.8, 0.7 bend by -0.4 and shift by
    // 0.25, and a best lag of 50 becomes 0.5025 seconds.
    const double shift = bend < -1e-15 ? 0.5 * (a - c) / bend : 0.0;
    return (static_cast<double>(best) + std::clamp(shift, -0.5, 0.5)) / ENVELOPE_RATE;
}

SoundFigures measure_sound(const Samples& s) {
    SoundFigures f;
    f.seconds = seconds_of(s);
    f.peak = peak(s);
    f.loudness_db = loudness_db(s);
    f.dc = dc_offset(s);
    if (!s.empty()) {
        f.first = s.front();
        f.last = s.back();
    }
    f.seam = loop_seam(s);
    f.high_share = energy_share_above(s, 1000.0);
    return f;
}

bool voices_alike(const VoicePrint& a, const VoicePrint& b) {
    // A print with no pitch or centroid matches nothing, which also keeps zero out of the
    // logarithm and the division.
    if (a.pitch <= 0.0 || b.pitch <= 0.0 || a.centroid <= 0.0 || b.centroid <= 0.0) return false;
    const double semitones = std::fabs(12.0 * std::log2(a.pitch / b.pitch));
    // Larger over smaller, so the order of the two voices does not matter: 2200 against 2000 Hz
    // gives 0.1.
    const double brightness = std::max(a.centroid, b.centroid) / std::min(a.centroid, b.centroid) - 1.0;
    return semitones < ALIKE_SEMITONES && brightness < ALIKE_CENTROID_SHARE;
}

VoicePrint voice_print(std::string_view speaker, const VoiceDescription& voice, bool monster) {
    std::vector<Samples> clips;
    Samples all;
    VoicePrint print{speaker, 0.0, 0.0, -120.0};
    for (int clip = 1; clip <= 4; ++clip) {
        clips.push_back(voice_clip(voice, speaker, clip, monster));
        all.insert(all.end(), clips.back().begin(), clips.back().end());
        print.loudness = std::max(print.loudness, loudness_db(clips.back()));
    }
    // Pitch takes the clips apart, so no stretch straddles a join; the centroid takes them run
    // together as one sound.
    print.pitch = pitch_hz(clips);
    print.centroid = spectral_centroid(all);
    return print;
}

std::vector<VoicePrint> cast_prints(bool monster) {
    std::vector<VoicePrint> prints;
    for (const CastMember& member : voice_cast())
        prints.push_back(voice_print(member.speaker, member.voice, monster));
    return prints;
}

}  // namespace game::synth
