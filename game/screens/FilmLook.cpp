/*
 * Draws the grain of the film and builds its pictures as named nodes under parents that the caller
 * supplies. Most pictures start hidden and are meant to be found by name and shown when their
 * moment comes; play_highlight does this for the office frames. The grain has two halves that must
 * agree: install_film_grain puts the textures in the library under the names that
 * film_grain_frames lists. Positions are laid out for a view of 1920 by 1080, and the random parts
 * use fixed seeds, so they repeat from run to run.
 */
#include "game/screens/FilmLook.hpp"

#include <cmath>
#include <random>

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/art/ScreenArtNodes.hpp"

namespace game::film {
namespace {

using engine::Color;
using engine::ColorRect;
using engine::Label;
using engine::Node;
using engine::Node2D;
using engine::Vec2;

namespace sp = game::art::screen_pictures;

// Shared by the name list and the generator, so that no listed frame goes undrawn.
constexpr int GRAIN_FRAMES = 4;

ColorRect& rect(Node& parent, const std::string& name, Vec2 pos, Vec2 size, Color c) {
    auto& r = parent.add<ColorRect>(name, size, c);
    r.position = pos;
    return r;
}

// The box follows the font size, not the text, and is placed by its centre. Size 56 at {960, 690}
// gives a box of 336 by 78.4 with its corner at {792, 650.8}. Wrapping is off, so a long text
// stays on one line.
Label& glyph(Node& parent, const std::string& name, const std::string& text, Vec2 centre, int size, Color c) {
    auto& l = parent.add<Label>(name, text);
    l.size = {size * 6.0, size * 1.4};
    l.position = centre - l.size / 2.0;
    l.style.size = size;
    l.style.color = c;
    l.style.align = engine::HAlign::Center;
    l.style.valign = engine::VAlign::Center;
    l.style.wrap = false;
    return l;
}

// The film's figure, its middle at `at`: the man in the grey suit, or the thing that copies him.
Node2D& figure(Node& parent, const std::string& name, Vec2 at, bool monster) {
    auto& f = parent.add<Node2D>(name);
    f.position = at;
    game::art::add_screen_picture(f, "Picture", monster ? sp::FILM_DOPPELGANGER : sp::FILM_HUMAN,
                                  {-140, -270});
    return f;
}

}  // namespace

std::string voice_sound(int n) { return "voice/Film/" + std::to_string(n); }

std::vector<std::string> film_grain_frames() {
    std::vector<std::string> out;
    for (int i = 0; i < GRAIN_FRAMES; ++i) out.push_back("film/grain_" + std::to_string(i));
    return out;
}

// Frames already in the library are left alone, so a repeated call costs little. One generator
// runs through all the frames, so skipping one changes the specks of those after it.
void install_film_grain(engine::TextureLibrary& textures) {
    // Sparse specks and scratches at a quarter of the view's size; the node draws them four times larger.
    std::mt19937 rng(1957);
    std::uniform_int_distribution<int> coin(0, 999);
    for (int f = 0; f < GRAIN_FRAMES; ++f) {
        const std::string name = "film/grain_" + std::to_string(f);
        if (textures.has(name)) continue;
        auto img = std::make_shared<engine::Image>(480, 270);
        for (int y = 0; y < img->height; ++y)
            for (int x = 0; x < img->width; ++x) {
                uint8_t* p = img->at(x, y);
                const int r = coin(rng);
                // 14 values in 1000 make a speck, about 1,800 of the 129,600 pixels. Odd values
                // turn bright and even ones dark; the other pixels get a dark veil with an alpha
                // of 0 to 27.
                const bool speck = r < 14;
                const uint8_t v = speck && r % 2 ? 240 : 20;
                p[0] = p[1] = p[2] = v;
                p[3] = speck ? 150 : static_cast<uint8_t>(coin(rng) % 28);
            }
        // One scratch per frame, drawn after the specks so that it covers them from top to bottom.
        const int scratch_x = coin(rng) % 480;
        for (int y = 0; y < img->height; ++y) {
            uint8_t* p = img->at(scratch_x, y);
            p[0] = p[1] = p[2] = 235;
            p[3] = 120;
        }
        textures.put(name, img);
    }
}

Node2D& add_big_glyph(Node& parent, const std::string& name, const std::string& text, Vec2 centre, int size) {
    return glyph(parent, name, text, centre, size, FILM_INK);
}

void add_countdown_face(Node& countdown) {
    // The leader: crosshairs, the ring and the sweep behind the digits.
    game::art::add_screen_picture(countdown, "Ring", sp::FILM_LEADER, {0, 0});
}

Node2D& add_ddd_logo(Node& parent, const std::string& name, const std::string& motto) {
    auto& logo = parent.add<Node2D>(name);
    game::art::add_screen_picture(logo, "Shield", sp::FILM_LOGO, {640, 150});
    glyph(logo, "Motto", motto, {960, 660}, 46, FILM_INK);
    return logo;
}

void add_film_pictures(Node& logos) {
    using game::art::add_screen_picture;
    // Visible from the start, but at x -300 it stands left of the view until it is moved in.
    auto& human = figure(logos, "Human", {-300, 560}, false);
    human.visible = true;
    // Human2 and the Doppelganger share one spot, so switching their visibility swaps one for the
    // other in place.
    figure(logos, "Human2", {960, 560}, false).visible = false;
    figure(logos, "Doppelganger", {960, 560}, true).visible = false;
    auto& arrow = logos.add<Node2D>("Arrow");
    arrow.visible = false;
    // Subtracting half the size keeps the arrow centred on {900, 420} whatever the size of its
    // picture.
    add_screen_picture(arrow, "Picture", sp::FILM_ARROW, Vec2{900, 420} - sp::FILM_ARROW.size() / 2.0);
    auto& building = logos.add<Node2D>("Building");
    building.visible = false;
    add_screen_picture(building, "Block", sp::FILM_BUILDING, {1130, 140});
    auto& blood = logos.add<Node2D>("Blood");
    blood.visible = false;
    add_screen_picture(blood, "Pool", sp::FILM_BLOOD, {1070, 470});

    // The office seen from above, with a highlight frame for each station.
    auto& office = logos.add<Node2D>("Office");
    office.visible = false;
    add_screen_picture(office, "Plan", sp::FILM_OFFICE, {340, 120});
    struct Station {
        const char* name;
        Vec2 at;
    };
    // The order is tied to FILM_HIGHLIGHTS, which is read by the same index: a station added or
    // moved here needs its frame at the same place there. Office itself stays at the origin, so
    // these positions use the same coordinates as the plan.
    const Station stations[] = {{"Window", {740, 130}}, {"Folders", {1380, 280}}, {"Micro", {600, 440}},
                                {"Hatch", {860, 200}},  {"Buttons", {1080, 440}}, {"Emergency", {1240, 630}},
                                {"Phone", {580, 630}}};
    for (size_t i = 0; i < std::size(stations); ++i) {
        auto& h = logos.add<Node2D>(stations[i].name);
        h.visible = false;
        add_screen_picture(h, "Frame", sp::FILM_HIGHLIGHTS[i], stations[i].at);
    }
    auto& at_window = figure(logos, "Human_window", {660, 262}, false);
    // The scale also shrinks the picture's offset, from {-140, -270} to {-49, -94.5}, so the small
    // figure keeps its middle at {660, 262}.
    at_window.scale = {0.35, 0.35};
    at_window.visible = false;

    add_henry(logos);
}

// add_film_pictures already calls this, so a parent filled there has its Henry.
void add_henry(Node& logos) {
    auto& henry = logos.add<Node2D>("Henry");
    henry.visible = false;
    game::art::add_screen_picture(henry, "Frame", sp::FILM_HENRY, {680, 110});
    glyph(henry, "Name", "HENRY", {960, 690}, 56, FILM_WHITE);
}

// Lays the eyes out in rows of five, each nudged by up to 60 either way. Eye 7 falls in column 1,
// row 1, around {660, 540}; fifteen eyes fill three rows, the last around y 860. The first is
// named Eye and the next Eye2, with no Eye1.
void add_eyes(Node& trypo, int count) {
    std::mt19937 rng(15);
    std::uniform_int_distribution<int> jitter(-60, 60);
    for (int i = 1; i <= count; ++i) {
        auto& eye = trypo.add<Node2D>(i == 1 ? "Eye" : "Eye" + std::to_string(i));
        const int col = (i - 1) % 5, row = (i - 1) / 5;
        eye.position = {360.0 + col * 300 + jitter(rng), 220.0 + row * 320 + jitter(rng)};
        // The remainder plus one keeps the frame number between 1 and FILM_EYE_KINDS.
        const std::string kind =
            game::art::pictures::frame(sp::FILM_EYE.name, 1 + (i * 7) % sp::FILM_EYE_KINDS);
        auto& picture = eye.add<engine::Sprite>("Picture", kind);
        picture.size_hint = sp::FILM_EYE.size();
        // Crowded and of uneven sizes, so they press in on one another.
        const double grow = 1.25 + 0.1 * ((i * 5) % 4);
        // The factor runs through 1.35, 1.45, 1.55 and 1.25, then starts again.
        picture.scale = {grow, grow};
    }
}

// Starts hidden and empty; the text goes into the child named Label. The z_index sits on the outer
// node to lift the whole caption over lower ones.
void add_caption(Node& parent, const std::string& name, Vec2 centre) {
    auto& c = parent.add<Node2D>(name);
    c.visible = false;
    c.z_index = 30;
    glyph(c, "Label", "", centre, 84, FILM_INK);
}

void add_film_strip(Node& mark) {
    // Sprocket holes down both edges; 4320 px of strip so a 3240 px scroll always shows holes.
    for (double x : {0.0, 1860.0}) {
        auto& edge = rect(mark, x == 0 ? "Left_Edge" : "Right_Edge", {x, 0}, {60, 4320},
                          Color{0.05, 0.05, 0.04, 0.85});
        // 24 holes at 180 px fill the 4320 px exactly. The 3240 px scroll is 18 whole steps, so
        // the strip looks the same at its end as at its start.
        for (int i = 0; i < 24; ++i)
            rect(edge, "Hole" + std::to_string(i), {15, 40.0 + i * 180}, {30, 60}, FILM_WHITE);
    }
}

void play_highlight(Node2D& highlight) {
    highlight.visible = true;
    auto tw = highlight.tree()->create_tween(highlight);
    tw->set_loops(0);
    tw->tween_property(highlight, "modulate:a", 0.25, 0.35);
    tw->tween_property(highlight, "modulate:a", 1.0, 0.35);
}

}  // namespace game::film
