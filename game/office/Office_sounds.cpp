// The office's numbered sound table and the captions for the sounds that carry information.
#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "engine/core/Utf8.hpp"
#include "game/office/OfficeCore.hpp"

namespace game {

namespace {

std::string two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

}  // namespace

// Maps a sound number from 0 to 52 to the name of its player node, and gives an empty string for
// every other number, which _play_sfx takes as nothing to play. The numbers are positions in these
// tables, so inserting a name shifts each one after it and changes what callers hear.
std::string OfficeCore::_sfx_player(int n) const {
    static const char* const fixed[] = {
        "Buttons_Door",    "Button_Micro",  "Button_Emergency", "Case_Emergency", "Pick_Up_Folder",
        "Put_Back_Folder", "Pick_Up_Phone", "Hang_Down_Phone",  "Window_SFX",     "Siren"};
    if (n >= 0 && n <= 9) return fixed[n];
    // The three dial families each cover digits 1 to 9: 10 gives "Dial_01", 18 gives "Dial_09", 19
    // gives "Release_01" and 28 gives "Release_Not_Dial_01".
    if (n >= 10 && n <= 18) return "Dial_" + two(n - 9);
    if (n >= 19 && n <= 27) return "Release_" + two(n - 18);
    if (n >= 28 && n <= 36) return "Release_Not_Dial_" + two(n - 27);
    static const char* const rest[] = {
        "Calling_Tone", "Dial_Tone", "Open_Door", "Close_Door", "Select", "Accept", "Check_Write", "Voice_01",
        "Voice_02",     "Voice_03",  "Voice_04",  "Voice_05",   "Bite",   "Badge",  "Magic_Dust",  "Pickup"};
    if (n >= 37 && n <= 52) return rest[n - 37];
    return "";
}

void OfficeCore::_play_sfx(int n_sound) {
    const std::string player = _sfx_player(n_sound);
    if (player.empty()) return;
    // Read once here and captured below, so a delayed tone follows the setting as it was when the
    // sound was asked for.
    const bool captions = G().accessibility_option;
    int caption = 0;
    if (n_sound >= 19 && n_sound <= 27)
        caption = 1;
    else if (n_sound >= 28 && n_sound <= 36)
        caption = 2;
    else if (n_sound == 37)
        caption = 4;
    else if (n_sound == 38)
        caption = 3;
    // The two phone tones start half a second late, and their captions wait with them. Slot 0 of
    // delayed_sfx_ holds the handle for 37, slot 1 the one for 38.
    if (n_sound == 37 || n_sound == 38) {
        delayed_sfx_[n_sound - 37] = tree()->after(*this, 0.5, [this, player, caption, captions] {
            n<engine::AudioPlayer>(player).play();
            if (captions) _accessibility_text_selection(caption);
        });
        return;
    }
    n<engine::AudioPlayer>(player).play();
    if (captions && caption) _accessibility_text_selection(caption);
}

void OfficeCore::_accessibility_text_selection(int n_caption) {
    static const char* const texts[8][3] = {
        {"", "", ""},
        {"*Dialed*", "*Marcado*", "拨号"},
        {"*Not dialed*", "*No marcado*", "未拨号"},
        {"*No answer*", "*Sin respuesta*", "无回应"},
        {"*Waiting for an answer*", "*Esperando una respuesta*", "等待回复"},
        {"*Opening door*", "*Abriendo puerta*", "打开门"},
        {"*Closing door*", "*Cerrando puerta*", "关闭门"},
        {"*Is turned off*", "*Está apagado*", "已关闭"}};
    // Row 0 is only a filler that lets caption numbers index the table directly.
    if (n_caption < 1 || n_caption > 7) return;
    const int lang = G().language;
    text = texts[n_caption][lang == SPANISH_VALUE ? 1 : lang == CHINESE_VALUE ? 2 : 0];
    _add_accesibility_text();
    // Captions 3 and 4 stay until the phone takes them away.
    if (n_caption != 3 && n_caption != 4) {
        // The pending hide remembers its own serial. If another caption starts first, the counter
        // has moved on and the old timer leaves the newer text alone.
        const int serial = ++caption_serial_;
        // Typing takes k and the hide comes at 2k, so the finished text stays readable for as long
        // as it took to appear.
        const double k = static_cast<double>(engine::utf8_length(text)) * CHAR_READ_ACCESSIBILITY_RATE;
        tree()->after(*this, 2 * k, [this, serial] {
            if (serial == caption_serial_) _hide_accesibility_text();
        });
    } else {
        // Bumping the serial here cancels the hide still pending from an earlier caption, which
        // would otherwise take this lasting one away.
        ++caption_serial_;
    }
}

void OfficeCore::_add_accesibility_text() {
    auto& label = n<engine::Label>("Camera/Accessibility_Panel/Label");
    // A reveal still running from the last caption would go on driving visible_ratio against the
    // new one.
    tree()->kill_tweens_of(label);
    label.text = text;
    label.set_visible_ratio(0.0);
    label.visible = true;
    n("Camera/Accessibility_Panel").visible = true;
    const double k = static_cast<double>(engine::utf8_length(text)) * CHAR_READ_ACCESSIBILITY_RATE;
    tree()->create_tween(label)->tween_property_from(label, "visible_ratio", 0.0, 1.0, k);
}

void OfficeCore::_hide_accesibility_text() {
    auto& label = n<engine::Label>("Camera/Accessibility_Panel/Label");
    // A caption still being typed is left on screen; the panel hides only after the reveal has
    // finished.
    if (label.visible_ratio() < 1.0) return;
    n("Camera/Accessibility_Panel").visible = false;
}

void OfficeCore::_set_cursor_status() {
    n("Background/Phone/Roulette/Cursor").visible = true;
    tree()->set_pointer_visible(false);
}

}  // namespace game
