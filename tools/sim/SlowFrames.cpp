/*
 * Picks out the frames over a time limit and folds neighbours into runs, kept as sums and a
 * maximum. Frames must be added in rising order, since add compares each one only with the newest
 * run; report turns the sums into means and changes nothing.
 */
#include "tools/sim/SlowFrames.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace sim {

// A picture made on the frame outranks all timings. Of 40 ms with 10 drawing and 12 presenting, 18
// are left, so the answer is "step". Ties go to step, then to draw.
std::string cause_of(const FrameCostRecord& f) {
    if (!f.pictures_made.empty()) return "pictures";
    if (f.copies_made > 0) return "copies";
    const double step = f.total_ms - f.draw_ms - f.present_ms;
    if (step >= f.draw_ms && step >= f.present_ms) return "step";
    return f.draw_ms >= f.present_ms ? "draw" : "present";
}

void SlowFrames::add(const FrameCostRecord& f) {
    if (f.total_ms <= limit_ms_) return;
    const std::string cause = cause_of(f);
    // With a gap of 30 and a run last extended at frame 100, frame 130 joins it and frame 131
    // starts a new one.
    if (runs_.empty() || runs_.back().scene != f.scene || runs_.back().cause != cause ||
        f.index - runs_.back().last > gap_) {
        SlowRun run;
        run.first = f.index;
        run.scene = f.scene;
        run.cause = cause;
        runs_.push_back(std::move(run));
    }
    SlowRun& r = runs_.back();
    r.last = f.index;
    ++r.frames;
    r.max_ms = std::max(r.max_ms, f.total_ms);
    r.sum_ms += f.total_ms;
    r.sum_changed += static_cast<double>(f.changed_pixels);
    r.sum_drawn += static_cast<double>(f.drawn);
    r.sum_sampled += static_cast<double>(f.sampled_pixels);
    // Keeps the first eight names; later ones are dropped so the line stays short.
    for (const std::string& name : f.pictures_made)
        if (r.pictures_made.size() < 8) r.pictures_made.push_back(name);
}

std::string SlowFrames::report() const {
    std::string out;
    char line[512];
    std::map<std::string, std::pair<size_t, double>> by_cause;
    for (const SlowRun& r : runs_) {
        const double n = static_cast<double>(r.frames);
        // Cut off at the buffer's size if too long. The picture names are appended to the string
        // directly and escape that limit.
        std::snprintf(line, sizeof line,
                      "slow frames %lld-%lld: %zu in %s, %s, max %.1f ms, mean %.1f ms, changed %.2f Mpx, "
                      "drawn %.0f items, sampled %.2f Mpx",
                      r.first, r.last, r.frames, r.scene.c_str(), r.cause.c_str(), r.max_ms, r.sum_ms / n,
                      r.sum_changed / n / 1e6, r.sum_drawn / n, r.sum_sampled / n / 1e6);
        out += line;
        for (size_t i = 0; i < r.pictures_made.size(); ++i) out += (i ? " " : ": ") + r.pictures_made[i];
        out += '\n';
        by_cause[r.cause].first += r.frames;
        by_cause[r.cause].second = std::max(by_cause[r.cause].second, r.max_ms);
    }
    out += "slow frames by cause:";
    for (const auto& [cause, v] : by_cause) {
        std::snprintf(line, sizeof line, " %s %zu (max %.1f ms)", cause.c_str(), v.first, v.second);
        out += line;
    }
    return out + '\n';
}

}  // namespace sim
