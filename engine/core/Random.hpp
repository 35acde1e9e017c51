// Random numbers for the game's draws. Each scene owns one; tests swap in a scripted sequence.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) : engine_(seed) {}
    virtual ~Random() = default;
    // A uniform integer in [a, b], both ends included (a > b is read as [b, a]).
    virtual int randi_range(int a, int b) {
        if (a > b) std::swap(a, b);
        return std::uniform_int_distribution<int>(a, b)(engine_);
    }
    // A uniform real in [a, b).
    virtual double randf_range(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(engine_);
    }
    // Reseeds from the seed source (the wall clock in the game; a fixed sequence under tests and tools).
    virtual void randomize() { engine_.seed(next_seed()); }
    void seed(uint64_t s) { engine_.seed(s); }

    // Where randomize() takes its seeds. Tools set this from --seed so a whole run repeats.
    static void set_seed_source(uint64_t base);
    static uint64_t next_seed();

private:
    std::mt19937_64 engine_;
};

// A Random that returns the draws it was given, in order; each must lie in the asked range.
// Several may share one script (every scene a test opens draws from the same list). When the
// script runs out it falls back to the lowest value of the range, so a test never hangs.
class ScriptedRandom final : public Random {
public:
    using Script = std::shared_ptr<std::deque<int>>;
    ScriptedRandom() : draws_(std::make_shared<std::deque<int>>()) {}
    explicit ScriptedRandom(std::initializer_list<int> draws)
        : draws_(std::make_shared<std::deque<int>>(draws)) {}
    explicit ScriptedRandom(Script shared) : draws_(std::move(shared)) {}
    void push(int v) { draws_->push_back(v); }
    size_t remaining() const { return draws_->size(); }
    int randi_range(int a, int b) override {
        if (a > b) std::swap(a, b);
        if (draws_->empty()) return a;
        int v = draws_->front();
        draws_->pop_front();
        if (v < a || v > b)
            throw std::out_of_range("scripted draw " + std::to_string(v) + " outside [" + std::to_string(a) +
                                    ", " + std::to_string(b) + "]");
        return v;
    }
    double randf_range(double a, double b) override { return a; }
    void randomize() override {}

private:
    Script draws_;
};

}  // namespace engine
