// Eyes that should not be there. Every one sits in lids of the resident's own skin, so it grows
// out of the face instead of lying on it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/Draw.hpp"
#include "game/art/FigureFlesh.hpp"
#include "game/art/FigureMonsterParts.hpp"

namespace game::art::detail {

using engine::Vec2;
namespace pal = palette;

Vec2 eye_look_of(const std::string& frame) {
    if (frame == "Look1") return {0.8, -0.2};
    if (frame == "Look2") return {-0.8, 0.3};
    if (frame == "Look3") return {0.1, 0.8};
    return {0, 0};
}

namespace {

// Dark veins creeping out from a socket into the skin around it.
void socket_veins(cairo_t* cr, Vec2 c, double rx, double ry, double reach, Color skin, uint32_t seed) {
    Rng rng(seed);
    const Color vein = mix(shadow_of(skin), pal::BRUISE, 0.6);
    for (int i = 0; i < 9; ++i) {
        const double a = rng.uniform(0, 2 * M_PI);
        Vec2 p{c.x + std::cos(a) * rx, c.y + std::sin(a) * ry};
        double width = std::max(1.0, rx * 0.06);
        for (int j = 0; j < 3; ++j) {
            const double b = a + rng.uniform(-0.6, 0.6);
            const Vec2 q{p.x + std::cos(b) * reach / 3, p.y + std::sin(b) * reach / 3};
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, p.x, p.y);
                    cairo_line_to(k, q.x, q.y);
                },
                with_alpha(vein, 0.7), width);
            p = q;
            width *= 0.7;
        }
    }
}

}  // namespace

bool draw_eye_growth(cairo_t* cr, const MonsterDraw& d, const std::string& frame) {
    const auto& [p, f, g, s, size, at] = d;
    switch (p.kind) {
        case PartKind::MonsterEyes: {
            // Too big, lids pulled back, a pinprick pupil that never moves: the dead stare.
            const double rx = 28 * s * f.eyes.size, ry = 21 * s * f.eyes.size;
            for (double sx : {-1.0, 1.0}) {
                const Vec2 c{sx * g.eye_dx, g.eye_y};
                // The face sinks round them, darkest in the bags below.
                shape_no_outline(
                    cr,
                    [&](cairo_t* k) { ellipse_path(k, c.x + 2 * s, c.y + 12 * s, rx + 12 * s, ry + 16 * s); },
                    with_alpha(mix(shadow_of(f.skin), pal::BRUISE, 0.55), 0.75));
                wet_eye(cr,
                        {c,
                         rx,
                         ry,
                         sx < 0 ? f.eyes.right.iris : f.eyes.left.iris,
                         {0, 0},
                         true,
                         sx < 0 ? 5u : 6u},
                        f.skin);
            }
            return true;
        }
        case PartKind::ExtraEye: {
            const double rx = 24 * s * size, ry = 17 * s * size;
            inflamed(cr, at, rx * 1.85, ry * 2.2, f.skin, 0.55);
            wet_eye(cr, {at, rx, ry, f.eyes.right.iris, eye_look_of(frame), false, 3}, f.skin);
            return true;
        }
        case PartKind::CyclopsEye: {
            // One eye as wide as both, where both were, in a socket torn across the face.
            const double rx = 58 * s * size, ry = 38 * s * size;
            const Vec2 c{0, g.eye_y};
            cairo_save(cr);
            face_path(cr, f, g);
            cairo_clip(cr);
            socket_veins(cr, c, rx * 1.2, ry * 1.4, 30 * s * size, f.skin, 9);
            cairo_restore(cr);
            inflamed(cr, c, rx * 1.42, ry * 1.7, f.skin, 0.6);
            // A heavy fold of brow hangs over it.
            lid_crease(cr, c, rx * 1.2, ry * 0.7, ry * 1.75, with_alpha(shadow_of(f.skin), 0.9), 6 * s);
            wet_eye(cr, {c, rx, ry, f.eyes.right.iris, eye_look_of(frame), false, 9}, f.skin);
            return true;
        }
        case PartKind::ManyEyes: {
            // A crowd of eyes of wrong sizes, none looking the same way.
            Rng rng(21);
            const int n = p.extra && p.extra->count > 0 ? p.extra->count : 11;
            std::vector<std::pair<Vec2, double>> placed;
            cairo_save(cr);
            face_path(cr, f, g);
            cairo_clip(cr);
            for (int tries = 0; tries < n * 8 && static_cast<int>(placed.size()) < n; ++tries) {
                const Vec2 c{rng.uniform(-0.72, 0.72) * g.w, rng.uniform(-0.75, 0.78) * g.h};
                const double r = rng.uniform(8, 18) * s;
                const bool clear = std::none_of(placed.begin(), placed.end(), [&](const auto& q) {
                    return (q.first - c).length() < (q.second + r) * 1.7;
                });
                if (!clear) continue;
                placed.push_back({c, r});
                inflamed(cr, c, r * 2.0, r * 1.8, f.skin, 0.5);
                wet_eye(cr,
                        {c,
                         r * 1.3,
                         r,
                         f.eyes.right.iris,
                         {rng.uniform(-0.9, 0.9), rng.uniform(-0.6, 0.6)},
                         false,
                         static_cast<uint32_t>(30 + tries)},
                        f.skin);
            }
            cairo_restore(cr);
            return true;
        }
        case PartKind::FrogEyes: {
            // Two eyes pushed up out of the scalp on swollen mounds of skin.
            for (double sx : {-1.0, 1.0}) {
                const double x = sx * 0.45 * g.w, y = -g.h - 20 * s;
                const Color mound = mix(f.skin, pal::SKIN_MONSTER, 0.35);
                shape(
                    cr, [&](cairo_t* k) { ellipse_path(k, x, y + 14 * s, 56 * s, 50 * s); }, mound, 10 * s);
                socket_veins(cr, {x, y + 14 * s}, 30 * s, 26 * s, 26 * s, mound, sx < 0 ? 12 : 13);
                wet_eye(cr,
                        {{x, y},
                         38 * s,
                         28 * s,
                         mix(pal::GOLD_DARK, pal::IRIS_HAZEL, 0.5),
                         {sx * 0.3, 0.4},
                         false,
                         sx < 0 ? 14u : 15u},
                        mound);
            }
            return true;
        }
        case PartKind::DrawnEyes: {
            // Marker circles on the skin: someone drew the eyes it did not have.
            for (double sx : {-1.0, 1.0}) {
                stroke(
                    cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, 26 * s, 20 * s); },
                    pal::INK, 5 * s);
                shape_no_outline(
                    cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, 7 * s, 7 * s); }, pal::INK);
                for (int i = -2; i <= 2; ++i)
                    stroke(
                        cr,
                        [&](cairo_t* k) {
                            cairo_move_to(k, sx * g.eye_dx + i * 9 * s, g.eye_y - 20 * s);
                            cairo_line_to(k, sx * g.eye_dx + i * 11 * s, g.eye_y - 32 * s);
                        },
                        pal::INK, 3 * s);
                // The ink ran where the skin was wet.
                trickle(cr, {sx * g.eye_dx + 6 * s, g.eye_y + 20 * s}, 32 * s, with_alpha(pal::INK, 0.7),
                        3 * s);
            }
            return true;
        }
        default:
            break;
    }
    return false;
}

}  // namespace game::art::detail
