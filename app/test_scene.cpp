/*
 * Draws two pictures and a short tone in code, files them in the libraries under "test/" names,
 * and returns a scene whose sprites and audio player refer to them by those names. Once the scene
 * enters the tree, ready() builds the child nodes and keeps plain pointers to the ones that
 * change. Each process() call adds dt to one clock and works out the sprites' places and the
 * typing progress from it afresh. process() uses the kept pointers without a check, so ready() has
 * to run first.
 */
#include "app/test_scene.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"

namespace app {
namespace {

constexpr int SPRITE_COUNT = 300;

// Distances are taken from pixel centres, hence the + 0.5, so the disc is symmetrical at even and
// odd sizes.
std::shared_ptr<engine::Image> disc_picture(int size) {
    auto img = std::make_shared<engine::Image>(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            // Alpha falls from 1 to 0 over the last pixel of the radius. At size 96, r is 48: a
            // centre 47.5 away gives 0.5, stored as 127, and the corners clamp to 0.
            const double a = std::clamp(r - d, 0.0, 1.0);  // soft edge
            uint8_t* p = img->at(x, y);
            const bool rim = d > r - 5;
            p[0] = rim ? 27 : 230;
            p[1] = rim ? 27 : 220;
            p[2] = rim ? 27 : 190;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    return img;
}

// An arrow, so turns and mirror images show.
std::shared_ptr<engine::Image> arrow_picture(int w, int h) {
    auto img = std::make_shared<engine::Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dy = std::abs(y + 0.5 - h / 2.0);
            const bool shaft = dy < h / 8.0 && x < w * 0.6;
            // The head is a triangle narrowing to the right edge. At 96x64 it starts at x = 39
            // with a half height of about 31.7 and ends at x = 95 with about 0.56, which still
            // takes in the two middle rows. The shaft runs to x = 57, so the two overlap and leave
            // no gap.
            const bool head = x >= w * 0.4 && dy < (w - x) * (h / 2.0) / (w * 0.6);
            if (!shaft && !head) continue;
            uint8_t* p = img->at(x, y);
            p[0] = 200;
            p[1] = 40;
            p[2] = 40;
            p[3] = 255;
        }
    return img;
}

// Half a second of a 440 Hz note with a quieter octave above it. The two sines sum to at most 1.3,
// so the 0.4 factor keeps every sample within 0.52 of zero.
std::shared_ptr<engine::SoundBuffer> test_tone() {
    auto s = std::make_shared<engine::SoundBuffer>();
    const int n = engine::SAMPLE_RATE / 2;
    s->samples.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / engine::SAMPLE_RATE;
        // The rise takes 0.02 s (t * 50 reaches 1), so the tone starts from silence without a
        // click. The decay leaves about 0.14 of the level at the end.
        const double envelope = std::min(1.0, t * 50) * std::exp(-t * 4);
        s->samples[static_cast<size_t>(i)] = static_cast<float>(
            0.4 * envelope * (std::sin(2 * M_PI * 440 * t) + 0.3 * std::sin(2 * M_PI * 880 * t)));
    }
    return s;
}

class TestScene final : public engine::Node2D {
public:
    TestScene() : Node2D("Test_scene") {}

    void ready() override {
        add<engine::ColorRect>("Background", engine::Vec2{1920, 1080}, engine::Color::hex(0x1f3a3a));
        for (int i = 0; i < SPRITE_COUNT; ++i) {
            // Every third sprite is an arrow and every fifth is mirrored, so mirrored arrows come
            // at multiples of 15.
            auto& s =
                add<engine::Sprite>("Sprite" + std::to_string(i), i % 3 == 0 ? "test/arrow" : "test/disc");
            s.flip_h = i % 5 == 0;
            // The different sine rates give neighbours unlike tints. Colour channels stay within 0
            // to 1 and alpha within 0.1 to 1, so no sprite vanishes.
            s.modulate = engine::Color(0.5 + 0.5 * std::sin(i * 0.7), 0.5 + 0.5 * std::sin(i * 1.3),
                                       0.5 + 0.5 * std::sin(i * 2.1), 0.55 + 0.45 * std::sin(i * 0.37));
            // Both axes get the same factor, so nothing is stretched. The remainder runs through 0
            // to 9, giving 0.4 to 0.94: for i = 1 it is 7, so 0.82.
            s.scale = {0.4 + 0.6 * ((i * 37) % 10) / 10.0, 0.4 + 0.6 * ((i * 37) % 10) / 10.0};
            sprites_.push_back(&s);
        }
        auto& title = add<engine::Label>("Title", "Doorwatch — night desk");
        title.position = {80, 60};
        title.style.size = 72;
        title.style.color = engine::Color::hex(0xe8dcc0);
        title.style.outline_color = engine::Color::hex(0x1b1b1b);
        title.style.outline_size = 4;
        title.z_index = 10;
        auto& chinese = add<engine::Label>("Chinese", "夜班门卫");
        chinese.position = {80, 170};
        chinese.style.size = 64;
        chinese.style.color = engine::Color::hex(0xd94a3a);
        chinese.z_index = 10;
        auto& paper =
            add<engine::Label>("Paper",
                               "ENTRY REQUEST — Apartment 3B.\nReason: returning from the night shift. "
                               "The typewriter reveal must not move a line as it types.");
        paper.position = {1180, 300};
        paper.size = {640, 400};
        paper.style.role = engine::FontRole::Paper;
        paper.style.size = 30;
        paper.style.color = engine::Color::hex(0x2a2418);
        paper.z_index = 10;
        reveal_ = &paper;
        auto& paper_cn = add<engine::Label>("Paper_cn", "门卫须核对照片、姓名与证件号码，确认无误后再开门。");
        paper_cn.position = {1180, 560};
        paper_cn.size = {640, 140};
        paper_cn.style.size = 30;
        paper_cn.style.color = engine::Color::hex(0x2a2418);
        paper_cn.style.align = engine::HAlign::Center;
        paper_cn.z_index = 10;
        auto& sheet = add<engine::ColorRect>("Sheet", engine::Vec2{680, 440}, engine::Color::hex(0xe9dfc4));
        sheet.position = {1160, 280};
        sheet.rotation_degrees = -1.5;
        // One below the labels' 10, so the sheet lies behind the writing although it is added
        // later.
        sheet.z_index = 9;

        auto& tone = add<engine::AudioPlayer>("Tone", "test/tone");
        auto& button = add<engine::Button>("Play_tone");
        button.position = {80, 900};
        button.size = {420, 100};
        button.fill = engine::Color::hex(0x8a7a3a);
        button.text = "Play the test tone";
        button.z_index = 10;
        // The lambda outlives ready(), but it refers to the player node itself and not to a local,
        // so that node must last as long as the button can be pressed.
        button.pressed.connect(*this, [&tone] { tone.play(); });

        auto& field = add<engine::LineEdit>("Field");
        field.position = {560, 910};
        field.size = {560, 80};
        field.placeholder = "Type here (accents, 中文)";
        field.z_index = 10;

        pointer_label_ = &add<engine::Label>("Pointer", "");
        pointer_label_->position = {1180, 960};
        pointer_label_->style.size = 36;
        pointer_label_->style.color = engine::Color::hex(0xe8dcc0);
        pointer_label_->style.outline_color = engine::Color::hex(0x1b1b1b);
        pointer_label_->style.outline_size = 2;
        pointer_label_->z_index = 10;
        cross_ = &add<engine::Sprite>("Cross", "test/arrow");
        cross_->scale = {0.5, 0.5};
        cross_->rotation_degrees = 135;
        cross_->z_index = 20;
    }

    void process(double dt) override {
        time_ += dt;
        for (size_t i = 0; i < sprites_.size(); ++i) {
            const double k = static_cast<double>(i);
            // Centres stay within x 100 to 1820 and y 60 to 1020. The index shifts both speed and
            // phase, so the sprites spread out instead of moving as a block.
            sprites_[i]->position = {960 + 860 * std::sin(time_ * (0.2 + 0.003 * k) + k),
                                     540 + 480 * std::sin(time_ * (0.31 + 0.002 * k) + k * 1.7)};
            sprites_[i]->rotation_degrees = std::fmod(time_ * (20 + k), 360.0);
        }
        // An 8 s cycle: the ratio is 0.5 at 3 s, reaches 1 at 6 s and climbs to just under 1.33
        // before it restarts, so the full text rests for two seconds.
        const double cycle = std::fmod(time_, 8.0) / 6.0;
        reveal_->set_visible_ratio(cycle);
        const engine::Vec2 p = tree()->pointer_view_position();
        char text[64];
        std::snprintf(text, sizeof text, "pointer %.0f, %.0f", p.x, p.y);
        pointer_label_->text = text;
        cross_->position = p + engine::Vec2{14, 14};
    }

    void input(const engine::InputEvent& e) override {
        // The main loop checks for a quit after its steps and before drawing, so no further frame
        // is drawn.
        if (e.is_action_pressed("Escape")) tree()->quit();
    }

private:
    // Filled in creation order, so an index in process() is the same i that chose the sprite's
    // picture and tint in ready().
    std::vector<engine::Sprite*> sprites_;
    engine::Label* reveal_ = nullptr;
    engine::Label* pointer_label_ = nullptr;
    engine::Sprite* cross_ = nullptr;
    // Sum of the dt values received, not wall time, so equal steps give equal sprite positions on
    // any machine.
    double time_ = 0;
};

}  // namespace

// The names put here must match those used in ready(), which runs only after the returned scene is
// handed to a tree.
std::unique_ptr<engine::Node> make_test_scene(engine::TextureLibrary& textures,
                                              engine::SoundLibrary& sounds) {
    textures.put("test/disc", disc_picture(96));
    textures.put("test/arrow", arrow_picture(96, 64));
    sounds.put("test/tone", test_tone());
    return std::make_unique<TestScene>();
}

}  // namespace app
