// The day's film: nineteen lines over the figure, the doppelganger, the building and the office
// diagram, a shock of eyes, and Henry; then the day office.
#include <cmath>

#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/screens/FilmLook.hpp"
#include "game/screens/Tutorial.hpp"
#include "game/screens/Tutorial_lines.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

using engine::Vec2;

void eyes_shock(Tutorial& film) {
    const Global& g = film.global();
    film.get<engine::Timer>("Timer_Tripo_Noise_ON").start();
    auto tw = film.tween();
    // The fifteen eyes turn together in 0.3 s; one after another they would need 4.5 s, longer
    // than the shock's 2.5 s.
    tw->set_parallel();
    auto& trypo = film.get<engine::Node2D>("Trypo");
    for (int i = 1; i <= 15; ++i) {
        auto& eye = trypo.get<engine::Node2D>(i == 1 ? "Eye" : "Eye" + std::to_string(i));
        const double radians = film.rng().randi_range(-360, -1);
        tw->tween_property(eye, "rotation_degrees", radians * 180.0 / M_PI, Tutorial::TWEEN_TIME);
    }
    // Either setting, tripo or epilepsy, keeps the eyes hidden; the sound and the 2.5 s wait stay,
    // so the later steps are not affected.
    film.show_shock(!g.tripo && !g.epilepsy);
}

void day_pictures(Tutorial& film, engine::Node2D& logos) {
    using namespace engine;
    film::add_film_pictures(logos);
    auto& trypo = film.add<Node2D>("Trypo");
    trypo.visible = false;
    film::add_eyes(trypo, 15);
    auto& noise3 = trypo.add<ColorRect>("Noise3", Vec2{1920, 1080}, Color{0.1, 0.1, 0.08, 0.45});
    noise3.visible = false;
    film.add<Timer>("Timer_Tripo_Noise_ON", Tutorial::TRIPO_NOISE_OFF_TIME, true)
        .timeout.connect(film, [&film] { film._on_timer_tripo_noise_on_timeout(); });
    film.add<Timer>("Timer_Tripo_Noise", Tutorial::TRIPO_NOISE_ON_TIME, true).timeout.connect(film, [&film] {
        film._on_timer_tripo_noise_timeout();
    });
}

// Sets the line and voice first, then moves the pictures. Steps 6, 7 and 19 have no case of their
// own: they only speak their line, and closing_step ignores them. The delayed callbacks copy
// `node`, since the locals of this call are gone when they run; `film` may go by reference because
// it refers to the player itself.
void day_step(Tutorial& film, int n) {
    auto node = [&film](const std::string& name) -> engine::Node2D& { return film.picture(name); };
    auto line = [&film](int k) { film.line(tutorial_lines::TEXT_LINES, k); };
    // Moves the highlight along the office diagram: hides the last station, then plays the next. A
    // null name skips that half, as at step 10, where no station is lit yet.
    auto station = [&](const char* hide, const char* show) {
        if (hide) node(hide).visible = false;
        if (show) film::play_highlight(node(show));
    };
    auto tween = [&film]() { return film.tween(); };
    if (n >= 2 && n <= 19) line(n);
    // The voice also speaks at steps 20 and 21, over the two captions.
    if (n >= 2 && n <= 21) film._voice();
    switch (n) {
        case 0:
            line(1);
            film._play_sfx(Tutorial::SFX_DDD_VOICE);
            break;
        case 1:
            film.blank_line();
            film.get<engine::Node2D>("DDD").visible = false;
            eyes_shock(film);
            break;
        case 2:
            film.get<engine::AudioPlayer>("Music").play();
            break;
        case 3: {
            auto& human = node("Human");
            auto tw = tween();
            // The two moves run one after the other: 0.5 s to the place, then 0.25 s up by 100.
            tw->tween_property(human, "position", film::HUMAN_PLACE, Tutorial::LOGO_TWEEN_TIME);
            tw->tween_property(human, "position", film::HUMAN_PLACE - Vec2{0, 100},
                               Tutorial::LOGO_TWEEN_TIME / 2);
            break;
        }
        case 4: {
            auto& human = node("Human");
            // Counted from where step 3 left the figure; its moves take 0.75 s and the pause is at
            // least 4 s, so they have ended.
            tween()->tween_property(human, "position:x", human.position.x - 400, Tutorial::TWEEN_TIME);
            film._later(Tutorial::TWEEN_TIME, [&film, node] {
                node("Human2").visible = true;
                film._later(1.0, [&film, node] {
                    auto& h2 = node("Human2");
                    film.tween()->tween_property(h2, "position:x", h2.position.x + 400,
                                                 Tutorial::TWEEN_TIME * 2);
                });
            });
            break;
        }
        case 5: {
            auto& h2 = node("Human2");
            tween()->tween_property(h2, "scale", h2.scale * 1.2, Tutorial::LOGO_TWEEN_TIME / 2);
            // Waits out the 0.25 s of growth, then puts the doppelganger in the figure's exact
            // place and size so that the swap looks like a change of shape.
            film._later(Tutorial::LOGO_TWEEN_TIME / 2, [node] {
                auto& h = node("Human2");
                auto& d = node("Doppelganger");
                h.visible = false;
                d.position = h.position;
                d.scale = h.scale;
                d.visible = true;
            });
            break;
        }
        case 8: {
            node("Human").visible = false;
            tween()->tween_property(node("Doppelganger"), "position", node("Human").position,
                                    Tutorial::TWEEN_TIME);
            // Arrow, building and blood come 1, 2 and 5 s into the step. They must all be out
            // before step 9 hides them, or the blood would appear over the office. The English
            // line has 61 characters and types in 1.83 s, so even the smallest factor gives a
            // pause of 1.1 * 1.83 + 4 = 6.01 s.
            film._later(1.0, [&film, node] {
                node("Arrow").visible = true;
                film._later(1.0, [&film, node] {
                    node("Building").visible = true;
                    film._later(3.0, [node] { node("Blood").visible = true; });
                });
            });
            break;
        }
        case 9:
            for (const char* h : {"Arrow", "Building", "Doppelganger", "Blood"}) node(h).visible = false;
            node("Office").visible = true;
            break;
        case 10: {
            station(nullptr, "Window");
            auto& figure = node("Human_window");
            figure.visible = true;
            tween()->tween_property(figure, "position", film::WINDOW_PLACE, Tutorial::TWEEN_TIME * 2);
            break;
        }
        case 11:
            station("Window", "Folders");
            break;
        case 12:
            station("Folders", "Micro");
            break;
        case 13:
            station("Micro", "Hatch");
            break;
        case 14:
            station("Hatch", "Buttons");
            break;
        case 15:
            station("Buttons", "Emergency");
            break;
        case 16:
            station("Emergency", "Phone");
            break;
        case 17:
            node("Phone").visible = false;
            break;
        case 18:
            node("Office").visible = false;
            node("Human_window").visible = false;
            // Henry stays through both captions until the end step hides him.
            node("Henry").visible = true;
            break;
        default:
            film.closing_step(n);
            break;
    }
}

}  // namespace

// The extern declaration in Tutorial.hpp gives this const object external linkage. The numbers
// hang together: the last line is step 19, so the panel shows below 20, the captions take 20 and
// 21, and 22 leaves.
const FilmScript DAY_FILM{
    .node_name = "Tutorial",
    .office_scene = Tutorial::OFFICE_SCENE,
    .end_step = 22,
    .text_panel_until = 20,
    .music = film::SOUND_MUSIC,
    .shock = "Trypo",
    .build = day_pictures,
    .step = day_step,
    .pause =
        [](const Tutorial& film, int language, double typing) {
            // Asked after the step has run, so the longer office pause holds from step 9, which
            // shows the diagram, to step 17; step 18 has already hidden it.
            const bool office_shown = film.get<engine::Node2D>("Logos/Office").is_visible_in_tree();
            return Tutorial::pause_after(language, typing, office_shown);
        },
};

}  // namespace game
