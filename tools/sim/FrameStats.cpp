/*
 * Keeps frame times and reports them as quantiles, and asks the system for the process's peak
 * memory and processor time.
 */
#include "tools/sim/FrameStats.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {

double FrameStats::quantile_ms(double q) const {
    if (frames_ms_.empty()) return 0;
    // Works on a copy, since nth_element reorders the values it is given.
    std::vector<float> sorted = frames_ms_;
    // With 5 frames, q 0.5 gives ceil(2.5) = 3, so index 2, the third smallest; q 0 gives rank 0,
    // held at index 0.
    const size_t rank = static_cast<size_t>(std::ceil(std::clamp(q, 0.0, 1.0) * sorted.size()));
    const size_t i = rank == 0 ? 0 : rank - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(i), sorted.end());
    return sorted[i];
}

std::string FrameStats::to_json() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "{\"median\":%.3f,\"p99\":%.3f,\"max\":%.3f}", quantile_ms(0.5),
                  quantile_ms(0.99), quantile_ms(1.0));
    return buf;
}

double peak_memory_mb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts it in kilobytes
}

double cpu_seconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace sim
