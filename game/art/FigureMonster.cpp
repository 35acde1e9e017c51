// The parts only doppelgangers show. They keep the resident's colours so the player still sees
// whom the thing copies.
#include <cmath>

#include "game/art/Draw.hpp"
#include "game/art/FigureLayout.hpp"

namespace game::art::detail {

using engine::Vec2;
namespace pal = palette;

namespace {

Vec2 look_of(const std::string& frame) {
    if (frame == "Look1") return {0.8, -0.2};
    if (frame == "Look2") return {-0.8, 0.3};
    if (frame == "Look3") return {0.1, 0.8};
    return {0, 0};
}

int open_of(const std::string& frame) {
    if (!frame.empty() && frame.back() >= '1' && frame.back() <= '3') return frame.back() - '0';
    return 0;
}

// Red threads in the white of an eye.
void veins(cairo_t* cr, double x, double y, double r, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {
        const double a = rng.uniform(0, 2 * M_PI);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x + std::cos(a) * r, y + std::sin(a) * r * 0.8);
                cairo_curve_to(k, x + std::cos(a + 0.3) * r * 0.7, y + std::sin(a + 0.3) * r * 0.6,
                               x + std::cos(a - 0.2) * r * 0.55, y + std::sin(a - 0.2) * r * 0.45,
                               x + std::cos(a) * r * 0.45, y + std::sin(a) * r * 0.4);
            },
            pal::BLOOD, std::max(1.5, r * 0.06));
    }
}

void monster_eye(cairo_t* cr, double x, double y, double rx, double ry) {
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, x, y, rx, ry); }, mix(pal::BLOOD_DARK, pal::NEAR_BLACK, 0.4), 0,
        3.5);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, x, y, ry * 0.85, ry * 0.85); }, pal::GOLD_LIGHT);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, x, y, ry * 0.22, ry * 0.8); }, pal::NEAR_BLACK);
}

void skinned_head(cairo_t* cr, const FigureDescription& f, double scale, double angle, Vec2 at,
                  bool dead_eyes) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    const HeadGeometry g = head_geometry(f);
    draw_hair_back(cr, f, g);
    if (f.ears.visible) draw_ears(cr, f, g);
    draw_face(cr, f, g);
    if (dead_eyes) {
        for (double sx : {-1.0, 1.0})
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, 24, 20); }, pal::EYE_WHITE, 0,
                4);
        for (double sx : {-1.0, 1.0})
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx + 4, g.eye_y + 4, 4, 4); },
                pal::NEAR_BLACK);
    } else {
        draw_eyes(cr, f, g, {0.4, 0});
    }
    draw_nose(cr, f, g);
    draw_mouth(cr, f, g, 2, true);
    if (f.hair != HairStyle::Bald) draw_hair(cr, f, g);
    cairo_restore(cr);
}

}  // namespace

void draw_monster_part(cairo_t* cr, const FigureLayout& L, const PartSpec& p, const std::string& frame) {
    const FigureDescription& f = *p.look;
    const HeadGeometry g = head_geometry(f);
    const double s = g.s;
    const double size = p.extra ? p.extra->size : 1.0;
    const Vec2 at = p.anchor;
    switch (p.kind) {
        case PartKind::MonsterEyes: {
            const double rx = 30 * s * f.eyes.size, ry = 22 * s * f.eyes.size;
            for (double sx : {-1.0, 1.0}) {
                monster_eye(cr, sx * g.eye_dx, g.eye_y, rx, ry);
                // Dark rings: the face sinks around them.
                stroke(
                    cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, rx + 9 * s, ry + 9 * s); },
                    with_alpha(pal::NEAR_BLACK, 0.45), 8 * s);
            }
            break;
        }
        case PartKind::ExtraEye: {
            const double rx = 26 * s * size, ry = 19 * s * size;
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, at.x, at.y, rx + 10 * s, ry + 9 * s); },
                shadow_of(f.skin), 0, 3);
            draw_eye(cr, at.x, at.y, rx, ry, EyeShape::Round, f.eyes.right, f.skin, look_of(frame));
            veins(cr, at.x, at.y, rx, 3);
            break;
        }
        case PartKind::CyclopsEye: {
            const double rx = 62 * s * size, ry = 46 * s * size, y = g.eye_y;
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, 0, y, rx + 14 * s, ry + 14 * s); }, shadow_of(f.skin),
                0, 4);
            draw_eye(cr, 0, y, rx, ry, EyeShape::Round, f.eyes.right, f.skin, look_of(frame));
            veins(cr, 0, y, rx, 9);
            break;
        }
        case PartKind::ManyEyes: {
            Rng rng(21);
            const int n = p.extra && p.extra->count > 0 ? p.extra->count : 11;
            for (int i = 0; i < n; ++i) {
                const double x = rng.uniform(-0.7, 0.7) * g.w, y = rng.uniform(-0.7, 0.75) * g.h;
                const double r = rng.uniform(9, 17) * s;
                draw_eye(cr, x, y, r * 1.3, r, EyeShape::Round, f.eyes.right, f.skin,
                         {rng.uniform(-0.8, 0.8), rng.uniform(-0.6, 0.6)});
            }
            break;
        }
        case PartKind::Holes: {
            Rng rng(31);
            const int n = p.extra && p.extra->count > 0 ? p.extra->count : 14;
            for (int i = 0; i < n; ++i) {
                const double a = rng.uniform(0, 2 * M_PI), d = std::sqrt(rng.uniform(0, 1)) * 60 * size;
                const double x = at.x + std::cos(a) * d, y = at.y + std::sin(a) * d * 0.85;
                const double r = rng.uniform(6, 12) * size;
                shape_no_outline(
                    cr, [&](cairo_t* k) { ellipse_path(k, x, y, r + 4, r + 3); },
                    mix(f.skin, pal::SKIN_ROSY, 0.6));
                shape_no_outline(
                    cr, [&](cairo_t* k) { ellipse_path(k, x, y + 1, r, r * 0.85); }, pal::BLOOD_DARK);
                shape_no_outline(
                    cr, [&](cairo_t* k) { ellipse_path(k, x + 1, y + 2, r * 0.6, r * 0.5); },
                    pal::NEAR_BLACK);
            }
            break;
        }
        case PartKind::Worms: {
            if (!p.worm) {
                shape(
                    cr, [&](cairo_t* k) { ellipse_path(k, at.x, at.y, 26, 20); },
                    mix(f.skin, pal::BLOOD, 0.5), 0, 3);
                shape_no_outline(
                    cr, [&](cairo_t* k) { ellipse_path(k, at.x, at.y + 3, 18, 13); }, pal::NEAR_BLACK);
                break;
            }
            const double sway = frame == "Wiggle1" ? 14 : (frame == "Wiggle2" ? -14 : 0);
            const Color worm = Color::hex(0xc98a7e);
            auto body = [&](cairo_t* k) {
                cairo_move_to(k, at.x, at.y + 4);
                cairo_curve_to(k, at.x - 20 + sway, at.y - 30, at.x + 24 + sway, at.y - 60, at.x + sway * 1.6,
                               at.y - 96);
            };
            outlined_stroke(cr, body, worm, 16, 3.5);
            for (int i = 1; i < 6; ++i) {
                const double t = i / 6.0;
                const double x = at.x + sway * 1.6 * t + std::sin(t * M_PI) * 4, y = at.y + 4 - 100 * t;
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, x - 7, y);
                        cairo_line_to(k, x + 7, y + 2);
                    },
                    shadow_of(worm), 3);
            }
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, at.x + sway * 1.6, at.y - 98, 4, 4); },
                pal::BLOOD_DARK);
            break;
        }
        case PartKind::SecondHead:
            skinned_head(cr, f, 0.6, 0.35, at, true);
            break;
        case PartKind::LongNeckHead: {
            const double base_x = -120, base_y = BODY_TOP + 30;
            auto neck = [&](cairo_t* k) {
                cairo_move_to(k, base_x, base_y);
                cairo_curve_to(k, base_x - 40, base_y - 180, at.x + 120, at.y + 260, at.x + 10, at.y + 90);
            };
            outlined_stroke(cr, neck, f.skin, 70, OUTLINE_WIDTH);
            stroke(cr, neck, shadow_of(f.skin), 18);
            skinned_head(cr, f, 0.78, -0.3, at, false);
            break;
        }
        case PartKind::Blood: {
            Rng rng(41);
            const int n = p.extra && p.extra->count > 0 ? p.extra->count : 4;
            for (int i = 0; i < n; ++i) {
                const double x = at.x + rng.uniform(-35, 35) * size, len = rng.uniform(70, 220) * size;
                const double wdt = rng.uniform(7, 13) * size;
                shape(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, x - wdt * 0.5, at.y);
                        cairo_line_to(k, x - wdt * 0.35, at.y + len);
                        cairo_arc(k, x, at.y + len, wdt * 0.75, M_PI, 2 * M_PI);
                        cairo_line_to(k, x + wdt * 0.5, at.y);
                        cairo_close_path(k);
                        ellipse_path(k, x, at.y + len + wdt * 0.2, wdt * 0.8, wdt * 0.9);
                    },
                    pal::BLOOD, 3, 3);
            }
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, at.x, at.y, 40 * size, 16 * size); }, pal::BLOOD, 4, 3);
            break;
        }
        case PartKind::Skull: {
            const Color bone = Color::hex(0xd9cfb0);
            shape(
                cr, [&](cairo_t* k) { face_path(k, f, g); }, bone, 16 * s);
            for (double sx : {-1.0, 1.0})
                shape(
                    cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y + 4 * s, 34 * s, 30 * s); },
                    pal::NEAR_BLACK, 0, 3);
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, 0, g.nose_y - 24 * s);
                    cairo_line_to(k, 16 * s, g.nose_y + 14 * s);
                    cairo_line_to(k, -16 * s, g.nose_y + 14 * s);
                    cairo_close_path(k);
                },
                pal::NEAR_BLACK, 0, 3);
            shape(
                cr,
                [&](cairo_t* k) {
                    rounded_rect_path(k, -50 * s, g.mouth_y - 14 * s, 100 * s, 30 * s, 6 * s);
                },
                bone, 0, 3.5);
            for (int i = -3; i <= 3; ++i)
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, i * 13 * s, g.mouth_y - 14 * s);
                        cairo_line_to(k, i * 13 * s, g.mouth_y + 16 * s);
                    },
                    pal::OUTLINE, 3);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, -0.4 * g.w, -0.6 * g.h);
                    cairo_line_to(k, -0.25 * g.w, -0.45 * g.h);
                    cairo_line_to(k, -0.32 * g.w, -0.3 * g.h);
                },
                pal::OUTLINE, 3);
            break;
        }
        case PartKind::Brain: {
            const double w = g.w, h = g.h;
            // The skull sawn open: a ragged rim of bone, the brain bulging out of it.
            const Color brain = Color::hex(0xd48c92);
            blob(
                cr,
                [&](cairo_t* k) {
                    for (int i = 0; i < 7; ++i) {
                        const double x = (-0.75 + 0.25 * i) * w;
                        ellipse_path(k, x, -h * 0.78 - std::sin((i / 6.0) * M_PI) * 40 * s, 40 * s, 34 * s);
                    }
                },
                brain, 8 * s);
            for (int i = 0; i < 6; ++i)
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        const double x = (-0.62 + 0.25 * i) * w,
                                     y = -h * 0.8 - std::sin(((i + 0.5) / 6.0) * M_PI) * 40 * s;
                        cairo_move_to(k, x - 14 * s, y + 6 * s);
                        cairo_curve_to(k, x - 4 * s, y - 16 * s, x + 10 * s, y + 16 * s, x + 18 * s,
                                       y - 6 * s);
                    },
                    shadow_of(brain), 4 * s);
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, -w - 4 * s, -0.42 * h);
                    for (int i = 0; i <= 12; ++i) {
                        const double x = -w + 2 * w * i / 12.0;
                        cairo_line_to(k, x, -0.62 * h - (i % 2 ? 14 : 0) * s);
                    }
                    cairo_line_to(k, w + 4 * s, -0.42 * h);
                    cairo_curve_to(k, 0.5 * w, -0.5 * h, -0.5 * w, -0.5 * h, -w - 4 * s, -0.42 * h);
                    cairo_close_path(k);
                },
                Color::hex(0xd9cfb0), 4 * s, 3.5);
            shape(
                cr, [&](cairo_t* k) { cairo_rectangle(k, -w, -0.5 * h, 2 * w, 18 * s); }, pal::BLOOD, 0, 0);
            break;
        }
        case PartKind::Fur: {
            blob(
                cr,
                [&](cairo_t* k) {
                    face_path(k, f, g);
                    for (int i = 0; i < 22; ++i) {
                        const double a = 2 * M_PI * i / 22.0;
                        const double x = std::cos(a) * g.w * 1.02, y = std::sin(a) * g.h * 1.02 + 10 * s;
                        cairo_move_to(k, x - std::sin(a) * 18 * s, y + std::cos(a) * 18 * s);
                        cairo_line_to(k, x + std::cos(a) * 38 * s, y + std::sin(a) * 38 * s);
                        cairo_line_to(k, x + std::sin(a) * 18 * s, y - std::cos(a) * 18 * s);
                        cairo_close_path(k);
                    }
                },
                mix(f.hair_color, pal::HAIR_BROWN, 0.3), 14 * s);
            Rng rng(51);
            for (int i = 0; i < 70; ++i) {
                const double x = rng.uniform(-0.9, 0.9) * g.w, y = rng.uniform(-0.9, 0.9) * g.h;
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, x, y);
                        cairo_line_to(k, x + 6 * s, y + 16 * s);
                    },
                    shadow_of(f.hair_color), 3 * s);
            }
            break;
        }
        case PartKind::WeirdArms: {
            const double sw = shoulder_half_width(f);
            const Color skin = mix(f.skin, pal::SKIN_MONSTER, 0.45);
            for (double sx : {-1.0, 1.0}) {
                auto arm = [&](cairo_t* k) {
                    cairo_move_to(k, sx * (sw - 20), 60);
                    cairo_line_to(k, sx * (sw + 120), -80);
                    cairo_line_to(k, sx * (sw + 70), -260);
                    cairo_line_to(k, sx * (sw + 140), -380);
                };
                outlined_stroke(cr, arm, skin, 34, OUTLINE_WIDTH);
                for (const Vec2 j : {Vec2{sx * (sw + 120), -80}, Vec2{sx * (sw + 70), -260}})
                    shape(
                        cr, [&](cairo_t* k) { ellipse_path(k, j.x, j.y, 24, 24); }, skin, 4, 3.5);
                // Long fingers curling at the top.
                for (int i = 0; i < 5; ++i) {
                    const double a = -M_PI / 2 + sx * (-0.9 + 0.45 * i);
                    outlined_stroke(
                        cr,
                        [&](cairo_t* k) {
                            const double x0 = sx * (sw + 140), y0 = -380;
                            cairo_move_to(k, x0, y0);
                            cairo_curve_to(k, x0 + std::cos(a) * 50, y0 + std::sin(a) * 50,
                                           x0 + std::cos(a + sx * 0.6) * 90, y0 + std::sin(a + sx * 0.6) * 90,
                                           x0 + std::cos(a + sx * 1.1) * 110,
                                           y0 + std::sin(a + sx * 1.1) * 100);
                        },
                        skin, 9, 3);
                }
                // What is left of the sleeve.
                shape(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, sx * (sw - 70), 20);
                        cairo_curve_to(k, sx * (sw - 10), 10, sx * (sw + 12), 60, sx * (sw + 10), 140);
                        cairo_line_to(k, sx * (sw + 22), 360);
                        cairo_line_to(k, sx * (sw - 50), 360);
                        cairo_line_to(k, sx * (sw - 60), 100);
                        cairo_close_path(k);
                    },
                    f.clothes.main, 12);
            }
            break;
        }
        case PartKind::ExtraMouth: {
            FigureDescription m = f;
            m.mouth.shape = MouthShape::Neutral;
            m.mouth.lips = LipStyle::Full;
            m.mouth.teeth = true;
            HeadGeometry mg = g;
            mg.mouth_y = 0;
            cairo_save(cr);
            cairo_translate(cr, at.x, at.y);
            cairo_scale(cr, size, size);
            draw_mouth(cr, m, mg, open_of(frame), false);
            cairo_restore(cr);
            break;
        }
        case PartKind::Horns: {
            for (double sx : {-1.0, 1.0})
                shape(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, sx * 0.35 * g.w, -0.8 * g.h);
                        cairo_curve_to(k, sx * 0.6 * g.w, -g.h - 90 * s, sx * (g.w + 50 * s), -g.h - 120 * s,
                                       sx * (g.w + 70 * s), -g.h - 160 * s);
                        cairo_curve_to(k, sx * (g.w - 10 * s), -g.h - 60 * s, sx * 0.9 * g.w, -0.75 * g.h,
                                       sx * 0.65 * g.w, -0.62 * g.h);
                        cairo_close_path(k);
                    },
                    Color::hex(0x3b302a), 8 * s);
            break;
        }
        case PartKind::Stitches: {
            auto seam = [&](cairo_t* k) {
                cairo_move_to(k, -0.2 * g.w, -0.9 * g.h);
                cairo_curve_to(k, 0.3 * g.w, -0.3 * g.h, -0.3 * g.w, 0.3 * g.h, 0.15 * g.w, 0.95 * g.h);
            };
            stroke(cr, seam, pal::SCAR, 8 * s);
            for (int i = 0; i < 12; ++i) {
                const double t = (i + 0.5) / 12.0;
                const double x = (-0.2 + 0.35 * t) * g.w + std::sin(t * 2 * M_PI) * 0.15 * g.w;
                const double y = (-0.9 + 1.85 * t) * g.h;
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, x - 12 * s, y - 4 * s);
                        cairo_line_to(k, x + 12 * s, y + 4 * s);
                    },
                    pal::OUTLINE, 3.5 * s);
            }
            break;
        }
        case PartKind::Peach: {
            const double r = std::max(g.w, g.h * 0.85) + 12 * s;
            const Color peach = Color::hex(0xe39a6a);
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, 0, -r * 0.82);
                    cairo_curve_to(k, r * 0.7, -r * 1.05, r * 1.1, -r * 0.2, r * 0.9, r * 0.35);
                    cairo_curve_to(k, r * 0.7, r * 0.95, -r * 0.7, r * 0.95, -r * 0.9, r * 0.35);
                    cairo_curve_to(k, -r * 1.1, -r * 0.2, -r * 0.7, -r * 1.05, 0, -r * 0.82);
                    cairo_close_path(k);
                },
                peach, 18 * s);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, 0, -r * 0.8);
                    cairo_curve_to(k, -r * 0.25, -r * 0.3, -r * 0.2, r * 0.3, 0, r * 0.8);
                },
                shadow_of(peach), 6 * s);
            set_color(cr, Color::hex(0xb5473a), 0.35);
            ellipse_path(cr, r * 0.35, -r * 0.25, r * 0.35, r * 0.3);
            cairo_fill(cr);
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, 0, -r * 0.82);
                    cairo_curve_to(k, r * 0.2, -r * 1.2, r * 0.6, -r * 1.2, r * 0.75, -r * 1.0);
                    cairo_curve_to(k, r * 0.5, -r * 0.85, r * 0.2, -r * 0.85, 0, -r * 0.82);
                    cairo_close_path(k);
                },
                pal::OK_GREEN, 4 * s);
            break;
        }
        case PartKind::MonsterMouth:
            draw_mouth(cr, f, g, open_of(frame), true);
            break;
        case PartKind::Ghost: {
            // A pale face floating over the real one, its features hollow.
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, -g.w * 0.9, g.h * 0.2);
                    cairo_curve_to(k, -g.w * 1.0, -g.h * 1.1, g.w * 1.0, -g.h * 1.1, g.w * 0.9, g.h * 0.2);
                    for (int i = 0; i < 5; ++i) {
                        const double x0 = g.w * (0.9 - 0.36 * i), x1 = g.w * (0.9 - 0.36 * (i + 1));
                        cairo_curve_to(k, x0, g.h * 0.9, (x0 + x1) / 2, g.h * (i % 2 ? 1.15 : 0.8), x1,
                                       g.h * 0.95);
                    }
                    cairo_close_path(k);
                },
                with_alpha(Color::hex(0xd8ddd3), 0.92), 12 * s);
            for (double sx : {-1.0, 1.0})
                shape(
                    cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, 26 * s, 36 * s); },
                    pal::NEAR_BLACK, 0, 3);
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, 0, g.mouth_y, 26 * s, 40 * s); }, pal::NEAR_BLACK, 0,
                3);
            break;
        }
        case PartKind::FrogEyes: {
            for (double sx : {-1.0, 1.0}) {
                const double x = sx * 0.45 * g.w, y = -g.h - 20 * s;
                shape(
                    cr, [&](cairo_t* k) { ellipse_path(k, x, y + 10 * s, 54 * s, 48 * s); },
                    mix(f.skin, pal::SKIN_MONSTER, 0.6), 8 * s);
                draw_eye(cr, x, y, 40 * s, 34 * s, EyeShape::Round, {pal::GOLD, {sx * 0.2, 0.3}}, f.skin,
                         {0, 0});
                shape_no_outline(
                    cr, [&](cairo_t* k) { ellipse_path(k, x, y + 4 * s, 24 * s, 6 * s); }, pal::NEAR_BLACK);
            }
            break;
        }
        case PartKind::Zipper: {
            const double y0 = g.eye_y + 20 * s, y1 = g.mouth_y - 20 * s;
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, 0, y0);
                    cairo_curve_to(k, 22 * s, (y0 + y1) / 2, 22 * s, (y0 + y1) / 2, 0, y1);
                    cairo_curve_to(k, -22 * s, (y0 + y1) / 2, -22 * s, (y0 + y1) / 2, 0, y0);
                    cairo_close_path(k);
                },
                pal::BLOOD_DARK, 0, 3);
            for (double y = y0 + 6 * s; y < y1; y += 9 * s)
                for (double sx : {-1.0, 1.0})
                    shape_no_outline(
                        cr,
                        [&](cairo_t* k) { cairo_rectangle(k, sx > 0 ? 2 * s : -12 * s, y, 10 * s, 5 * s); },
                        pal::METAL_LIGHT);
            shape(
                cr, [&](cairo_t* k) { rounded_rect_path(k, -10 * s, y1 - 4 * s, 20 * s, 34 * s, 5 * s); },
                pal::METAL, 0, 3);
            break;
        }
        case PartKind::JellyFace: {
            const Color jelly = with_alpha(Color::hex(0x8fc28a), 0.85);
            blob(
                cr,
                [&](cairo_t* k) {
                    face_path(k, f, g);
                    for (int i = 0; i < 6; ++i)
                        ellipse_path(k, (-0.6 + 0.24 * i) * g.w, g.h * (0.95 + (i % 2) * 0.08), 18 * s,
                                     26 * s);
                },
                jelly, 14 * s);
            for (const Vec2 b :
                 {Vec2{-0.4 * g.w, -0.3 * g.h}, Vec2{0.3 * g.w, 0.1 * g.h}, Vec2{-0.1 * g.w, 0.5 * g.h}})
                stroke(
                    cr, [&](cairo_t* k) { ellipse_path(k, b.x, b.y, 14 * s, 14 * s); },
                    with_alpha(pal::OFF_WHITE, 0.5), 4 * s);
            for (double sx : {-1.0, 1.0})
                shape_no_outline(
                    cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, 10 * s, 10 * s); },
                    pal::NEAR_BLACK);
            break;
        }
        case PartKind::Snail: {
            const auto [a, b] = snail_eye_tips(f);
            for (const Vec2 tip : {a, b})
                outlined_stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, tip.x * 0.4, -0.8 * g.h);
                        cairo_curve_to(k, tip.x * 0.5, tip.y * 0.6, tip.x * 1.2, tip.y * 0.8, tip.x,
                                       tip.y + 20 * s);
                    },
                    mix(f.skin, pal::SKIN_MONSTER, 0.5), 22 * s);
            break;
        }
        case PartKind::PaperMask: {
            auto sheet = [&](cairo_t* k) {
                cairo_move_to(k, -g.w * 0.95, -g.h * 0.75);
                cairo_line_to(k, g.w * 0.9, -g.h * 0.82);
                cairo_line_to(k, g.w * 0.98, g.h * 0.8);
                cairo_line_to(k, -g.w * 0.88, g.h * 0.88);
                cairo_close_path(k);
            };
            shape(cr, sheet, pal::PAPER, 10 * s);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, -g.w * 0.5, -g.h * 0.78);
                    cairo_line_to(k, -g.w * 0.3, g.h * 0.84);
                    cairo_move_to(k, g.w * 0.92, g.h * 0.1);
                    cairo_line_to(k, -g.w * 0.9, -g.h * 0.05);
                },
                pal::PAPER_SHADE, 3 * s);
            for (double sx : {-1.0, 1.0})
                shape(
                    cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, 22 * s, 15 * s); },
                    pal::NEAR_BLACK, 0, 3);
            // Tape at the corners.
            for (const Vec2 c : {Vec2{-g.w * 0.9, -g.h * 0.72}, Vec2{g.w * 0.88, -g.h * 0.78}})
                shape(
                    cr,
                    [&](cairo_t* k) {
                        rounded_rect_path(k, c.x - 26 * s, c.y - 10 * s, 52 * s, 20 * s, 3 * s);
                    },
                    with_alpha(pal::TUBE_LIGHT, 0.7), 0, 2);
            break;
        }
        case PartKind::ExtraArms: {
            const double sw = shoulder_half_width(f);
            for (double sx : {-1.0, 1.0}) {
                auto arm = [&](cairo_t* k) {
                    cairo_move_to(k, sx * (sw - 40), 260);
                    cairo_curve_to(k, sx * (sw + 80), 250, sx * (sw + 140), 200, sx * (sw + 170), 110);
                };
                outlined_stroke(cr, arm, f.clothes.main, 46, OUTLINE_WIDTH);
                shape(
                    cr, [&](cairo_t* k) { ellipse_path(k, sx * (sw + 172), 96, 30, 34); }, f.skin, 6, 3.5);
                for (int i = 0; i < 4; ++i)
                    outlined_stroke(
                        cr,
                        [&](cairo_t* k) {
                            const double x = sx * (sw + 150 + i * 12), y = 78;
                            cairo_move_to(k, x, y);
                            cairo_line_to(k, x + sx * 6, y - 40 - (i % 2) * 10);
                        },
                        f.skin, 10, 3);
            }
            break;
        }
        case PartKind::HeadArms: {
            const Color skin = f.skin;
            for (double sx : {-1.0, 1.0})
                for (int i = 0; i < 2; ++i) {
                    const double bx = sx * (0.25 + 0.35 * i) * g.w, by = -g.h * (0.92 - 0.1 * i);
                    const double tx = sx * (0.5 + 0.5 * i) * g.w + sx * 40 * s,
                                 ty = -g.h - (170 - 60 * i) * s;
                    outlined_stroke(
                        cr,
                        [&](cairo_t* k) {
                            cairo_move_to(k, bx, by);
                            cairo_curve_to(k, bx + sx * 10 * s, (by + ty) / 2, tx - sx * 30 * s,
                                           (by + ty) / 2, tx, ty);
                        },
                        skin, 16 * s, 3);
                    for (int j = -1; j <= 1; ++j)
                        outlined_stroke(
                            cr,
                            [&](cairo_t* k) {
                                cairo_move_to(k, tx, ty);
                                cairo_line_to(k, tx + (j * 14 + sx * 6) * s, ty - 24 * s);
                            },
                            skin, 7 * s, 2.5);
                }
            break;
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
            }
            break;
        }
        case PartKind::Veins: {
            const double width = frame == "Pulse2" ? 7 : (frame == "Pulse1" ? 5.5 : 4);
            Rng rng(61);
            cairo_save(cr);
            face_path(cr, f, g);
            cairo_clip(cr);
            for (int i = 0; i < 9; ++i) {
                double x = rng.uniform(-0.9, 0.9) * g.w, y = rng.uniform(-0.9, 0.9) * g.h;
                for (int j = 0; j < 5; ++j) {
                    const double nx = x + rng.uniform(-40, 40) * s, ny = y + rng.uniform(-40, 40) * s;
                    stroke(
                        cr,
                        [&](cairo_t* k) {
                            cairo_move_to(k, x, y);
                            cairo_line_to(k, nx, ny);
                        },
                        with_alpha(Color::hex(0x3b2a5a), 0.85), width * s * (1.0 - j * 0.15));
                    x = nx;
                    y = ny;
                }
            }
            cairo_restore(cr);
            break;
        }
        case PartKind::Spiral: {
            // A pale disc over the face with a black spiral winding out from its middle.
            const double r = std::min(g.w, g.h) * 0.95;
            const double cy = (g.eye_y + g.mouth_y) / 2;
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, 0, cy, r, r * 1.08); },
                mix(f.skin, pal::OFF_WHITE, 0.55), 0, 4 * s);
            stroke(
                cr,
                [&](cairo_t* k) {
                    constexpr int STEPS = 160;
                    constexpr double TURNS = 4.5;
                    for (int i = 0; i <= STEPS; ++i) {
                        const double t = static_cast<double>(i) / STEPS;
                        const double a = t * TURNS * 2 * M_PI, d = t * r * 0.92;
                        const double x = std::cos(a) * d, y = cy + std::sin(a) * d * 1.08;
                        if (i == 0)
                            cairo_move_to(k, x, y);
                        else
                            cairo_line_to(k, x, y);
                    }
                },
                pal::NEAR_BLACK, 9 * s);
            break;
        }
        default:
            break;
    }
    (void)L;
}

}  // namespace game::art::detail
