// How long the frames took (step, draw and present together) and how much memory the process
// used at most, for the runner's summary line.
#pragma once

#include <string>
#include <vector>

namespace sim {

class FrameStats {
public:
    void add(double seconds) { frames_ms_.push_back(static_cast<float>(seconds * 1000.0)); }
    size_t count() const { return frames_ms_.size(); }
    // The q-quantile (0..1) of the frame times in milliseconds, by the nearest rank; 0 with no frames.
    double quantile_ms(double q) const;
    // {"median":..,"p99":..,"max":..} in milliseconds.
    std::string to_json() const;

private:
    std::vector<float> frames_ms_;
};

// The process's peak resident memory so far, in megabytes (2^20 bytes).
double peak_memory_mb();
// Processor time the process has used so far (user and system), in seconds.
double cpu_seconds();

}  // namespace sim
