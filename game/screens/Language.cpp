#include "game/screens/Language.hpp"

#include "game/art/ScreenArtNodes.hpp"
#include "game/state/Global.hpp"

namespace game::screens {

namespace {
enum Sfx { SELECT = 0, ACCEPT = 1 };
}

Language::Language() : engine::Node2D("Language") { build_scene(); }

// Scene description: a dark wall, one sheet of yellowed paper pinned under the tube, and the three
// language buttons, each written in its own language (the same whatever the current language).
void Language::build_scene() {
    art::add_screen_picture(*this, "Background", art::screen_pictures::LANGUAGE_BACK, {0, 0});

    struct Choice {
        const char* node;
        const char* text;
        double y;
        void (Language::*handler)();
    };
    const Choice choices[] = {
        {"English", "English", 330, &Language::_on_english_pressed},
        {"Spanish", "Español", 500, &Language::_on_spanish_pressed},
        {"S_Chinese", "简体中文", 670, &Language::_on_s_chinese_pressed},
    };
    for (const Choice& c : choices) {
        auto& b = add_text_button(*this, c.node, {710, c.y - 60}, {500, 120}, 72);
        b.text = c.text;
        art::set_button_pictures(b, art::screen_pictures::INK_BUTTON);
        b.pressed.connect(*this, [this, h = c.handler] { (this->*h)(); });
        b.mouse_entered.connect(*this, [this, &b] {
            _play_sfx(SELECT);
            set_outline(b, look::OUTLINE_HOVER);
        });
        b.mouse_exited.connect(*this, [&b] { set_outline(b, look::OUTLINE_REST); });
    }

    sfx_.add(*this, "Select", sound_names::SELECT);
    sfx_.add(*this, "Accept", sound_names::ACCEPT);
}

void Language::ready() { _set_sound_music_level(); }

void Language::_set_sound_music_level() { sfx_.set_volume_db(Global::of(*this).sound_level); }

// Nothing is disabled while the choice waits its half second; the first press decides.
void Language::choose(int language) {
    _play_sfx(ACCEPT);
    exit_.leave_after(*this, LEAVE_DELAY, [this, language] {
        Global& g = Global::of(*this);
        g.language = language;
        g.save_settings();
        open_scene(*this, WARNING_SCENE);
    });
}

}  // namespace game::screens
