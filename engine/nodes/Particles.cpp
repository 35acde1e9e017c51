/*
 * Spawns particles at the node's origin, moves and ages them by dt, and draws them fading out.
 * restart resets the list, the generator and the clocks together, so the same settings and dt
 * steps repeat the same motion.
 */
#include "engine/nodes/Particles.hpp"

#include <cmath>

#include "engine/core/SceneTree.hpp"

namespace engine {

void Particles::restart() {
    live_.clear();
    rng_.seed(seed);
    emit_clock_ = 0;
    emitted_ = 0;
    emitting_ = true;
}

void Particles::set_emitting(bool on) {
    // Only a change from off to on restarts; switching off lets live particles finish.
    if (on && !emitting_) restart();
    emitting_ = on;
}

void Particles::spawn(int n) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < n; ++i) {
        // The random part spans -spread to +spread, so 180 covers the full circle; a draw of 0.75
        // with spread 40 turns by 20 degrees.
        const double a = (direction_degrees + (u(rng_) - 0.5) * 2 * spread_degrees) * M_PI / 180.0;
        const double s = speed_min + u(rng_) * (speed_max - speed_min);
        live_.push_back(
            {{0, 0}, {std::cos(a) * s, std::sin(a) * s}, 0.0, scale_min + u(rng_) * (scale_max - scale_min)});
    }
}

void Particles::internal_process(double dt) {
    if (emitting_) {
        // One-shot emitters release everything at once; others keep a steady stream.
        if (one_shot) {
            if (emitted_ == 0) {
                spawn(amount);
                emitted_ = amount;
            }
        } else {
            emit_clock_ += dt;
            // Lifetime 1.2 with amount 24 gives one every 0.05 seconds; the clock carries the
            // remainder over to the next frame.
            const double every = lifetime / std::max(1, amount);
            while (emit_clock_ >= every) {
                emit_clock_ -= every;
                spawn(1);
            }
        }
    }
    for (Particle& p : live_) {
        p.vel += gravity * dt;
        p.pos += p.vel * dt;
        p.age += dt;
    }
    // Removal at full age keeps the fade in draw above zero.
    std::erase_if(live_, [&](const Particle& p) { return p.age >= lifetime; });
    if (one_shot && emitting_ && emitted_ > 0 && live_.empty()) emitting_ = false;
}

void Particles::draw(DrawList& out, const Transform2D& to_view, Color modulate) const {
    for (const Particle& p : live_) {
        DrawItem item;
        const double fade = 1.0 - p.age / lifetime;
        Color c = color * modulate;
        c.a *= fade;
        if (!texture.empty() && tree()) {
            item.kind = DrawItem::Kind::Texture;
            item.texture = texture;
            item.size = tree()->textures().size_of(texture);
        } else {
            item.kind = DrawItem::Kind::Rect;
            item.size = {10, 10};
        }
        const Vec2 half = item.size * (p.scale / 2);
        // Shifts by half the scaled size so the sprite is centred on its position.
        item.transform = to_view * Transform2D{p.scale, 0, 0, p.scale, p.pos.x - half.x, p.pos.y - half.y};
        item.color = c;
        out.push_back(std::move(item));
    }
}

}  // namespace engine
