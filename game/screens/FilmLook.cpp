#include "game/screens/FilmLook.hpp"

#include <cmath>
#include <random>

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"

namespace game::film {
namespace {

using engine::Color;
using engine::ColorRect;
using engine::Label;
using engine::Node;
using engine::Node2D;
using engine::Vec2;

constexpr int GRAIN_FRAMES = 4;

ColorRect& rect(Node& parent, const std::string& name, Vec2 pos, Vec2 size, Color c) {
    auto& r = parent.add<ColorRect>(name, size, c);
    r.position = pos;
    return r;
}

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

// A stiff paper-doll figure: head, body, arms, legs, facing the viewer.
Node2D& figure(Node& parent, const std::string& name, Vec2 at, Color body, bool monster) {
    auto& f = parent.add<Node2D>(name);
    f.position = at;
    rect(f, "Body", {-70, -120}, {140, 260}, body);
    rect(f, "Left_Leg", {-60, 140}, {45, 160}, FILM_INK);
    rect(f, "Right_Leg", {15, 140}, {45, 160}, FILM_INK);
    rect(f, "Left_Arm", {-110, -110}, {40, 220}, body);
    rect(f, "Right_Arm", {70, -110}, {40, 220}, body);
    auto& head = rect(f, "Head", {-60, -250}, {120, 120}, monster ? FILM_GREY : FILM_WHITE);
    rect(head, "Outline_Top", {-6, -6}, {132, 6}, FILM_INK);
    rect(head, "Outline_Bottom", {-6, 120}, {132, 6}, FILM_INK);
    rect(head, "Outline_Left", {-6, 0}, {6, 120}, FILM_INK);
    rect(head, "Outline_Right", {120, 0}, {6, 120}, FILM_INK);
    rect(head, "Eye_L", {28, 40}, {16, 16}, FILM_INK);
    rect(head, "Eye_R", {76, 40}, {16, 16}, FILM_INK);
    if (monster) {
        // One eye too many and a mouth that does not stop.
        rect(head, "Eye_3", {52, 14}, {16, 22}, FILM_RED);
        rect(head, "Mouth", {30, 78}, {60, 30}, FILM_RED);
        for (int i = 0; i < 5; ++i) rect(head, "Tooth" + std::to_string(i), {32.0 + i * 12, 78}, {6, 12}, FILM_WHITE);
    } else {
        rect(head, "Mouth", {40, 86}, {40, 8}, FILM_INK);
    }
    return f;
}

}  // namespace

std::string voice_sound(int n) { return "voice/Film/" + std::to_string(n); }

std::vector<std::string> film_grain_frames() {
    std::vector<std::string> out;
    for (int i = 0; i < GRAIN_FRAMES; ++i) out.push_back("film/grain_" + std::to_string(i));
    return out;
}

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
                const bool speck = r < 14;
                const uint8_t v = speck && r % 2 ? 240 : 20;
                p[0] = p[1] = p[2] = v;
                p[3] = speck ? 150 : static_cast<uint8_t>(coin(rng) % 28);
            }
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
    // The leader: crosshairs and a ring, drawn as bars and a glyph.
    rect(countdown, "Cross_H", {0, 536}, {1920, 8}, FILM_GREY);
    rect(countdown, "Cross_V", {956, 0}, {8, 1080}, FILM_GREY);
    glyph(countdown, "Ring", "◯", {960, 560}, 700, FILM_GREY);
}

Node2D& add_ddd_logo(Node& parent, const std::string& name, const std::string& motto) {
    auto& logo = parent.add<Node2D>(name);
    auto& shield = rect(logo, "Shield", {660, 170}, {600, 420}, FILM_INK);
    rect(shield, "Inner", {20, 20}, {560, 380}, FILM_WHITE);
    glyph(logo, "Letters", "D.D.D.", {960, 380}, 150, FILM_INK);
    glyph(logo, "Motto", motto, {960, 660}, 46, FILM_INK);
    return logo;
}

void add_film_pictures(Node& logos) {
    auto& human = figure(logos, "Human", {-300, 560}, FILM_GREY, false);
    human.visible = true;
    figure(logos, "Human2", {960, 560}, FILM_GREY, false).visible = false;
    figure(logos, "Doppelganger", {960, 560}, FILM_INK, true).visible = false;
    auto& arrow = glyph(logos, "Arrow", "→", {900, 420}, 200, FILM_RED);
    arrow.visible = false;
    auto& building = logos.add<Node2D>("Building");
    building.visible = false;
    rect(building, "Block", {1150, 160}, {420, 700}, FILM_GREY);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            rect(building, "Flat_" + std::to_string(r) + std::to_string(c), {1180.0 + c * 100, 200.0 + r * 200},
                 {60, 90}, FILM_WHITE);
    auto& blood = logos.add<Node2D>("Blood");
    blood.visible = false;
    rect(blood, "Pool", {1100, 780}, {560, 90}, FILM_RED);
    rect(blood, "Splash", {1240, 520}, {60, 260}, FILM_RED);
    rect(blood, "Splash2", {1420, 600}, {40, 180}, FILM_RED);

    // The office seen from above, with a highlight frame for each station.
    auto& office = logos.add<Node2D>("Office");
    office.visible = false;
    rect(office, "Floor", {360, 140}, {1200, 700}, FILM_WHITE);
    rect(office, "Wall", {360, 140}, {1200, 24}, FILM_INK);
    rect(office, "Glass", {760, 150}, {400, 40}, FILM_GREY);
    rect(office, "Desk", {560, 420}, {800, 200}, FILM_GREY);
    rect(office, "Folder_A", {1400, 300}, {110, 140}, FILM_INK);
    rect(office, "Folder_B", {1400, 460}, {110, 140}, FILM_INK);
    rect(office, "Folder_C", {1400, 620}, {110, 140}, FILM_INK);
    struct Station {
        const char* name;
        engine::Rect r;
    };
    const Station stations[] = {{"Window", {740, 130, 440, 80}},   {"Folders", {1380, 280, 150, 500}},
                                {"Micro", {600, 440, 220, 140}},   {"Hatch", {860, 200, 200, 90}},
                                {"Buttons", {1080, 440, 240, 140}}, {"Emergency", {1240, 630, 140, 140}},
                                {"Phone", {580, 630, 200, 150}}};
    for (const Station& s : stations) {
        auto& h = logos.add<Node2D>(s.name);
        h.visible = false;
        rect(h, "Top", {s.r.x, s.r.y}, {s.r.w, 10}, FILM_RED);
        rect(h, "Bottom", {s.r.x, s.r.y + s.r.h - 10}, {s.r.w, 10}, FILM_RED);
        rect(h, "Left", {s.r.x, s.r.y}, {10, s.r.h}, FILM_RED);
        rect(h, "Right", {s.r.x + s.r.w - 10, s.r.y}, {10, s.r.h}, FILM_RED);
    }
    auto& at_window = figure(logos, "Human_window", {660, 262}, FILM_GREY, false);
    at_window.scale = {0.35, 0.35};
    at_window.visible = false;

    auto& henry = logos.add<Node2D>("Henry");
    henry.visible = false;
    auto& frame = rect(henry, "Frame", {690, 120}, {540, 620}, FILM_INK);
    rect(frame, "Photo", {20, 20}, {500, 520}, FILM_WHITE);
    figure(henry, "Portrait", {960, 520}, FILM_GREY, false).scale = {0.9, 0.9};
    glyph(henry, "Name", "HENRY", {960, 700}, 56, FILM_WHITE);
}

void add_eyes(Node& trypo, int count) {
    std::mt19937 rng(15);
    std::uniform_int_distribution<int> jitter(-60, 60);
    for (int i = 1; i <= count; ++i) {
        auto& eye = trypo.add<Node2D>(i == 1 ? "Eye" : "Eye" + std::to_string(i));
        const int col = (i - 1) % 5, row = (i - 1) / 5;
        eye.position = {360.0 + col * 300 + jitter(rng), 220.0 + row * 320 + jitter(rng)};
        rect(eye, "White", {-110, -60}, {220, 120}, FILM_WHITE);
        rect(eye, "Iris", {-45, -45}, {90, 90}, Color::hex(0x5b3a1e));
        rect(eye, "Pupil", {-20, -20}, {40, 40}, FILM_INK);
        rect(eye, "Vein", {50, -8}, {60, 5}, FILM_RED);
    }
}

void add_caption(Node& parent, const std::string& name, Vec2 centre) {
    auto& c = parent.add<Node2D>(name);
    c.visible = false;
    c.z_index = 30;
    glyph(c, "Label", "", centre, 84, FILM_INK);
}

void add_film_strip(Node& mark) {
    // Sprocket holes down both edges; 4320 px of strip so a 3240 px scroll always shows holes.
    for (double x : {0.0, 1860.0}) {
        auto& edge = rect(mark, x == 0 ? "Left_Edge" : "Right_Edge", {x, 0}, {60, 4320}, Color{0.05, 0.05, 0.04, 0.85});
        for (int i = 0; i < 24; ++i) rect(edge, "Hole" + std::to_string(i), {15, 40.0 + i * 180}, {30, 60}, FILM_WHITE);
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
