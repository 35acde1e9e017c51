// Particles: a small emitter of sprites that fly out, fall and fade (the gold sparks of badges and
// trophies). Deterministic: it has its own seeded generator and moves only by dt.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/Node2D.hpp"

namespace engine {

class Particles : public Node2D {
public:
    explicit Particles(std::string name = "Particles") : Node2D(std::move(name)) {}

    std::string texture;
    int amount = 24;
    double lifetime = 1.2;
    bool one_shot = true;
    double speed_min = 120, speed_max = 320;
    double spread_degrees = 180;     // around direction
    double direction_degrees = -90;  // up
    Vec2 gravity{0, 400};
    double scale_min = 0.5, scale_max = 1.0;
    Color color{1.0, 0.84, 0.35, 1.0};
    uint32_t seed = 7;

    void restart();
    bool emitting() const { return emitting_; }
    void set_emitting(bool on);
    size_t live_count() const { return live_.size(); }

    void internal_process(double dt) override;
    void draw(DrawList& out, const Transform2D& to_view, Color modulate) const override;

private:
    struct Particle {
        Vec2 pos, vel;
        double age, scale;
    };
    void spawn(int n);
    std::vector<Particle> live_;
    std::mt19937 rng_{7};
    bool emitting_ = false;
    double emit_clock_ = 0;
    int emitted_ = 0;
};

}  // namespace engine
