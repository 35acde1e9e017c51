/*
 * Builds the film's node tree and drives it along a chain of timers. The looping count animation
 * takes number_show down from 5 and ends in _ddd_logo, which runs step 0 and types its line. From
 * then on Timer_between_text raises n_text, hands that step to the script and types whatever the
 * script left in `text`, and add_text starts the timer again. Step 1 breaks this chain, and
 * Timer_Tripo picks it up after the shock. The film ends when a step or the Skip button goes
 * through exit_. The constructor only builds nodes; language, volumes and the random source are
 * applied in ready().
 */
#include "game/screens/Tutorial.hpp"

#include <cmath>

#include "engine/core/SceneTree.hpp"
#include "engine/core/Utf8.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/Language.hpp"
#include "game/screens/FilmLook.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

using engine::Color;
using engine::Node2D;
using engine::Vec2;

const screens::Texts BE_LIKE_HENRY{"Be like Henry...", "Sé como Henry...", "要像亨利一样……"};
const screens::Texts BUT_BETTER{"...but better.", "...pero mejor.", "……但要更好。"};

}  // namespace

// The script is held by reference, so it must outlive the film, as the namespace-scope DAY_FILM
// does.
Tutorial::Tutorial(const FilmScript& script) : engine::Node2D(script.node_name), script_(script) { build(); }

Global& Tutorial::global() const { return Global::of(*this); }

void Tutorial::build() {
    using namespace engine;
    using namespace film;
    add<ColorRect>("White_Background", Vec2{1920, 1080}, FILM_WHITE);

    auto& countdown = add<Node2D>("Countdown");
    auto& count = countdown.add<AnimatedSprite>("Count");
    // Ten frames at 10.0 / COUNT_LOOP_TIME = 10 a second make a loop last 1 s, and the end of each
    // loop moves the countdown on by one.
    count.add_animation("default", {std::vector<std::string>(10, ""), 10.0 / COUNT_LOOP_TIME, true});
    count.animation_looped.connect(*this, [this] { _on_count_animation_looped(); });
    add_countdown_face(countdown);
    for (int n = 5; n >= 2; --n) {
        auto& digit =
            add_big_glyph(countdown, "Number_" + std::to_string(n), std::to_string(n), {960, 540}, 420);
        digit.visible = n == 5;
    }
    auto& letters = add_big_glyph(countdown, "Letters", "D.D.D.", {960, 860}, 90);
    letters.visible = false;
    auto& letters_timer = add<Timer>("Timer", LETTERS_TIME, true);
    letters_timer.timeout.connect(*this, [this] { _on_timer_timeout(); });

    auto& noise = add<AnimatedSprite>("Noise");
    noise.centered = false;
    noise.scale = {4, 4};
    noise.add_animation("default", {film_grain_frames(), 12.0, true});
    // The layers rise from the text panel (40) through grain (50), white noise (52) and strip (60)
    // to Skip (70), so the film dirt falls over the text but not over the button.
    noise.z_index = 50;

    auto& white_noise = add<ColorRect>("White_Noise", Vec2{1920, 1080}, Color{1, 1, 0.96, 0.55});
    white_noise.visible = false;
    white_noise.z_index = 52;
    add<Timer>("Timer_white_noise", WHITE_NOISE_TIME, true).timeout.connect(*this, [this] {
        _on_timer_white_noise_timeout();
    });

    auto& ddd = add<Node2D>("DDD");
    ddd.visible = false;
    // Both logos start hidden and _ddd_logo shows one of them: the Spanish one for Spanish, the
    // English one for any other language.
    add_ddd_logo(ddd, "DDD_logo_English", "Department of Doppelganger Defence").visible = false;
    add_ddd_logo(ddd, "DDD_logo_Spanish", "Departamento de Defensa contra Doppelgangers").visible = false;

    auto& logos = add<Node2D>("Logos");
    add<Timer>("Timer_Tripo", TRIPO_TIME, true).timeout.connect(*this, [this] { _on_timer_tripo_timeout(); });
    // label_, text_panel_, mark_ and rng_ are still null at this point, so a script's build may
    // add nodes but must not use text_panel(), rng() or anything that types.
    script_.build(*this, logos);

    add_caption(*this, "Be_like_Henry", {960, 820});
    add_caption(*this, "But_Better", {960, 940});

    text_panel_ = &add<Node2D>("Text");
    text_panel_->visible = false;
    text_panel_->position = {960, 960};
    text_panel_->z_index = 40;
    auto& panel_bg = text_panel_->add<ColorRect>("Panel", Vec2{1640, 200}, Color{0.08, 0.08, 0.07, 0.88});
    panel_bg.position = {-820, -100};
    label_ = &text_panel_->add<Label>("Label");
    label_->position = {-780, -90};
    label_->size = {1560, 180};
    label_->style.size = 46;
    label_->style.color = FILM_WHITE;
    label_->style.valign = VAlign::Center;
    label_->visible = false;
    // The 1.0 is only a starting value: add_text passes the real length each time it starts this
    // timer.
    add<Timer>("Timer_between_text", 1.0, true).timeout.connect(*this, [this] {
        _on_timer_between_text_timeout();
    });

    mark_ = &add<Node2D>("Mark");
    mark_->z_index = 60;
    add_film_strip(*mark_);

    auto& skip = screens::add_text_button(*this, "Skip", {1600, 40}, {280, 90}, 48);
    skip.z_index = 70;
    skip.mouse_entered.connect(*this, [this, &skip] {
        _play_sfx(SFX_SELECT);
        screens::set_outline(skip, screens::look::OUTLINE_HOVER);
    });
    skip.mouse_exited.connect(*this, [&skip] { screens::set_outline(skip, screens::look::OUTLINE_REST); });
    skip.pressed.connect(*this, [this] { _on_skip_pressed(); });

    // The order of these calls has to match the SFX_ numbers: Select is 0, Trypophobia 5, the four
    // voices 6 to 9 and Voice_05 10. A sound added in between would shift all those after it.
    sfx_.add(*this, "Select", sound_names::SELECT);
    sfx_.add(*this, "Accept", sound_names::ACCEPT);
    sfx_.add(*this, "Interference", film::SOUND_INTERFERENCE);
    sfx_.add(*this, "Film_noise", film::SOUND_FILM_NOISE);
    sfx_.add(*this, "Countdown_Pip", film::SOUND_PIP);
    sfx_.add(*this, "Trypophobia", film::SOUND_TRYPOPHOBIA);
    for (int i = 1; i <= 4; ++i) {
        auto& v = sfx_.add(*this, "Voice_0" + std::to_string(i), film::voice_sound(i));
        v.finished.connect(*this, [this] { _on_voice_finished(); });
    }
    // Left unconnected to _on_voice_finished, so the logo's voice does not set off the babble.
    sfx_.add(*this, "Voice_05", film::SOUND_DDD_VOICE);
    auto& music = add<AudioPlayer>("Music", script_.music);
    music.loop = true;
}

void Tutorial::ready() {
    Global& g = global();
    film::install_film_grain(tree()->textures());
    _play_sfx(SFX_FILM_NOISE);
    get<engine::AnimatedSprite>("Countdown/Count").play("default");
    // With the epilepsy setting on, the grain stays still here, and process() leaves out the strip
    // and the white flashes.
    if (!g.epilepsy) get<engine::AnimatedSprite>("Noise").play("default");
    // Skip caption, and the Chinese layout.
    auto& skip = get<engine::Button>("Skip");
    const int lang = g.language;
    skip.text = lang == SPANISH_VALUE ? SKIP_SPANISH : lang == CHINESE_VALUE ? SKIP_CHINESE : SKIP_ENGLISH;
    if (lang == CHINESE_VALUE) {
        label_->style.size = 60;
        skip.position.x -= 170;
    }
    rng_ = tree()->make_random();
    rng_->randomize();
    sfx_.set_volume_db(g.sound_level);
    get<engine::AudioPlayer>("Music").set_volume_db(g.music_level);
    // The panel is centred on its node, so it shrinks towards its middle: from x 140..1780 to
    // 304..1616.
    if (g.small_textbox) text_panel_->scale = {0.8, 0.8};
}

void Tutorial::process(double) {
    if (!global().epilepsy) _mark_animation();
}

// Each call has a 1 in 100 chance of a white flash, about one every 1.7 s at 60 frames a second.
// The strip runs up three screens of 1080 in 0.3 s, jumps back to 0 on a later call and runs again
// on the one after. Both position tests are exact, so the tween's target and the value tested must
// stay the same; otherwise the strip would stop for good.
void Tutorial::_mark_animation() {
    if (rng_->randi_range(1, 100) == 2) {
        get<engine::Node2D>("White_Noise").visible = true;
        get<engine::Timer>("Timer_white_noise").start();
    }
    if (mark_moving_) return;
    if (mark_->position == Vec2{0, 0}) {
        mark_moving_ = true;
        auto tw = tree()->create_tween(*this);
        tw->tween_property(*mark_, "position", Vec2{0, -3240}, TWEEN_TIME);
        tw->tween_callback([this] { mark_moving_ = false; });
    } else if (mark_->position == Vec2{0, -3240}) {
        mark_->position = {0, 0};
    }
}

void Tutorial::_on_timer_white_noise_timeout() { get<engine::Node2D>("White_Noise").visible = false; }

// Runs at the end of each one-second loop and acts on the number then showing: 4 appears at 1 s, 3
// at 2 s, 2 at 3 s, the picture is cleared at 4 s and the logo comes at 5 s. The letters flash for
// 0.35 s along with 4 and 2.
void Tutorial::_on_count_animation_looped() {
    auto show = [this](const char* path, bool on) { get<engine::Node2D>(path).visible = on; };
    switch (number_show) {
        case 5:
            _play_sfx(SFX_PIP);
            show("Countdown/Number_5", false);
            show("Countdown/Number_4", true);
            show("Countdown/Letters", true);
            get<engine::Timer>("Timer").start();
            break;
        case 4:
            _play_sfx(SFX_PIP);
            show("Countdown/Number_4", false);
            show("Countdown/Number_3", true);
            break;
        case 3:
            _play_sfx(SFX_PIP);
            show("Countdown/Number_3", false);
            show("Countdown/Number_2", true);
            show("Countdown/Letters", true);
            get<engine::Timer>("Timer").start();
            break;
        case 2:
            _play_sfx(SFX_INTERFERENCE);
            show("Countdown/Number_2", false);
            // Only hidden, not stopped: Count has to finish one more loop, since that loop's end
            // brings in the logo.
            show("Countdown", false);
            show("White_Background", false);
            break;
        case 1:
            get<engine::AnimatedSprite>("Countdown/Count").stop();
            show("White_Background", true);
            _ddd_logo();
            break;
        default:
            break;
    }
    number_show -= 1;
}

void Tutorial::_on_timer_timeout() { get<engine::Node2D>("Countdown/Letters").visible = false; }

void Tutorial::_ddd_logo() {
    const bool spanish = global().language == SPANISH_VALUE;
    get<engine::Node2D>("DDD").visible = true;
    get<engine::Node2D>(spanish ? "DDD/DDD_logo_Spanish" : "DDD/DDD_logo_English").visible = true;
    text_panel_->visible = true;
    // Step 0 has to run first, as it sets the `text` that add_text types.
    _text_selection(0);
    add_text();
}

// Longer lines wait longer, by a factor that depends on the language, plus a fixed reading time.
// For t = 2 s, language 1 gives 1.1 * 2 + 4 = 6.2 s, or 2 + 6.5 = 8.5 s with the office shown;
// language 2 gives 8 s and 10.1 s.
double Tutorial::pause_after(int language, double t, bool office_shown) {
    switch (language) {
        case 1:
            return office_shown ? t + TIME_BETWEEN_TEXT_ON_OFFICE_VISIBLE : 1.1 * t + TIME_BETWEEN_TEXT;
        case 2:
            return office_shown ? 1.8 * t + TIME_BETWEEN_TEXT_ON_OFFICE_VISIBLE : 2.0 * t + TIME_BETWEEN_TEXT;
        default:
            return office_shown ? t + TIME_BETWEEN_TEXT_ON_OFFICE_VISIBLE : 1.15 * t + TIME_BETWEEN_TEXT;
    }
}

void Tutorial::add_text() {
    // Emptied before the new text goes in, so the line does not show in full before it is typed.
    label_->set_visible_ratio(0);
    label_->text = text;
    label_->visible = true;
    const int lang = global().language;
    double t = static_cast<double>(engine::utf8_length(text)) * CHAR_READ_RATE;
    // Chinese lines have far fewer characters, so each one gets 0.06 s instead of 0.03 s.
    if (lang == CHINESE_VALUE) t *= 2;
    auto tw = tree()->create_tween(*this);
    tw->tween_property_from(*label_, "visible_ratio", 0.0, VISIBLE_RATIO, t);
    get<engine::Timer>("Timer_between_text").start(script_.pause(*this, lang, t));
}

void Tutorial::_on_timer_between_text_timeout() {
    n_text += 1;
    _text_selection(n_text);
    // The test comes after the step because the step itself may leave the film. Returning here
    // keeps Timer_between_text from starting again: after step 1 it is Timer_Tripo that carries
    // on, and after the end step nothing should.
    if (n_text == 1 || n_text == script_.end_step || exit_.taken()) return;
    if (n_text < script_.text_panel_until) text_panel_->visible = true;
    add_text();
}

void Tutorial::_later(double seconds, std::function<void()> fn) {
    tree()->after(*this, seconds, std::move(fn));
}

void Tutorial::_voice() { _play_sfx(rng_->randi_range(SFX_VOICE_FIRST, SFX_VOICE_LAST)); }

// The node's name picks the words: any name other than "Be_like_Henry" gets the second caption.
void Tutorial::_caption(engine::Node2D& caption) {
    const int lang = global().language;
    caption.get<engine::Label>("Label").text =
        (caption.name() == "Be_like_Henry" ? BE_LIKE_HENRY : BUT_BETTER).in(lang);
    caption.visible = true;
}

void Tutorial::_text_selection(int n) { script_.step(*this, n); }

// k must lie between 1 and lines.size(); it is not checked, and 0 would wrap round to a huge
// index.
void Tutorial::line(std::span<const Texts> lines, int k) {
    text = lines[static_cast<size_t>(k - 1)].in(global().language);
}

// One blank rather than an empty text, so a following add_text still types one character (0.03 s)
// and keeps the timer chain going through the wordless closing steps.
void Tutorial::blank_line() {
    text = " ";
    label_->text = " ";
}

engine::Node2D& Tutorial::picture(const std::string& name) { return get<engine::Node2D>("Logos/" + name); }

std::shared_ptr<engine::Tween> Tutorial::tween() { return tree()->create_tween(*this); }

// With an end step of 22, step 20 shows the first caption, 21 the second and 22 leaves. Steps from
// 0 to 19 fall through with no effect, so a script can send its plain steps here.
void Tutorial::closing_step(int n) {
    const int end = script_.end_step;
    if (n == end - 2) {
        blank_line();
        text_panel_->visible = false;
        _caption(get<engine::Node2D>("Be_like_Henry"));
    } else if (n == end - 1) {
        _caption(get<engine::Node2D>("But_Better"));
    } else if (n == end) {
        _play_sfx(SFX_INTERFERENCE);
        // These paths are fixed, so each script that uses the closing steps must have a picture
        // named "Henry" under Logos.
        for (const char* h : {"Logos/Henry", "Be_like_Henry", "But_Better", "White_Background"})
            get<engine::Node2D>(h).visible = false;
        _leave();
    } else if (n > end || n < 0) {
        _leave();
    }
}

// Timer_Tripo starts even when the picture stays hidden, because its timeout is what moves the
// film on to step 2.
void Tutorial::show_shock(bool shown) {
    text_panel_->visible = false;
    _play_sfx(SFX_TRYPO);
    get<engine::Node2D>(script_.shock).visible = shown;
    get<engine::Timer>("Timer_Tripo").start();
}

// This and the next method start each other's timer, so Noise3 blinks: 0.35 s off, 0.12 s on. In
// the 2.5 s of the shock that makes five flashes, the first at 0.35 s and the last at 2.23 s.
// Noise3 lies under Trypo and vanishes with it.
void Tutorial::_on_timer_tripo_noise_on_timeout() {
    get<engine::Node2D>("Trypo/Noise3").visible = true;
    get<engine::Timer>("Timer_Tripo_Noise").start();
}

void Tutorial::_on_timer_tripo_noise_timeout() {
    get<engine::Node2D>("Trypo/Noise3").visible = false;
    get<engine::Timer>("Timer_Tripo_Noise_ON").start();
}

void Tutorial::_on_timer_tripo_timeout() {
    get<engine::Node2D>(script_.shock).visible = false;
    // Stands in for the timeout that step 1 did not schedule: n_text goes from 1 to 2 and typing
    // resumes.
    _on_timer_between_text_timeout();
    get<engine::Timer>("Timer_Tripo").stop();
}

void Tutorial::_on_voice_finished() { _play_random_sfx(); }

void Tutorial::_play_random_sfx() {
    // Another random voice follows only while the line is still being typed. The exact comparison
    // works because the typing tween ends on VISIBLE_RATIO itself.
    if (label_->visible_ratio() != VISIBLE_RATIO) _voice();
}

void Tutorial::_on_skip_pressed() {
    if (exit_.taken()) return;
    _play_sfx(SFX_ACCEPT);
    // The half second lets the accept sound be heard before the scene changes.
    exit_.leave_after(*this, 0.5, [this] { screens::open_scene(*this, script_.office_scene); });
}

void Tutorial::_leave() {
    exit_.leave_now([this] { screens::open_scene(*this, script_.office_scene); });
}

void Tutorial::_play_sfx(int n) { sfx_.play(n); }

}  // namespace game
