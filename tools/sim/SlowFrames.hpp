// The frames over a time limit, gathered into runs (slow frames close together in one scene,
// slow for the same reason), so a long run of costly frames shows as one line: what the screen
// was, how much of the view changed, how many items were drawn, and what made them slow.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sim {

struct FrameCostRecord {
    long long index = 0;  // the frame's number in the run
    std::string scene;
    double total_ms = 0, draw_ms = 0, present_ms = 0;  // the step is what is left of the total
    size_t changed_pixels = 0, drawn = 0, sampled_pixels = 0;
    size_t copies_made = 0, uploads = 0;
    std::vector<std::string> pictures_made;  // pictures the library made on this frame
};

// Why a frame was slow: "pictures" when the library made any, "copies" when the renderer made
// scaled copies, otherwise the largest of "step", "draw" and "present".
std::string cause_of(const FrameCostRecord& f);

struct SlowRun {
    long long first = 0, last = 0;  // frame numbers
    std::string scene, cause;
    size_t frames = 0;
    double max_ms = 0, sum_ms = 0;
    double sum_changed = 0, sum_drawn = 0, sum_sampled = 0;
    std::vector<std::string> pictures_made;
};

class SlowFrames {
public:
    // Frames slower than limit_ms are kept; runs join slow frames up to `gap` frames apart.
    explicit SlowFrames(double limit_ms, long long gap = 30) : limit_ms_(limit_ms), gap_(gap) {}
    void add(const FrameCostRecord& f);
    const std::vector<SlowRun>& runs() const { return runs_; }
    // One line a run, in frame order, and a last line of the totals by cause.
    std::string report() const;

private:
    double limit_ms_;
    long long gap_;
    std::vector<SlowRun> runs_;
};

}  // namespace sim
