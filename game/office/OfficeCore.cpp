// The office's start-up, its work every frame, the camera, the settings and the pause hook.
#include "game/office/OfficeCore.hpp"

#include <algorithm>

#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "engine/nodes/Particles.hpp"
#include "game/office/OfficeLayers.hpp"
#include "game/office/OfficeLook.hpp"
#include "game/screens/Pause.hpp"
#include "game/screens/Trophie.hpp"

namespace game {

using engine::Vec2;

#ifndef DOORWATCH_MORVASCO_URL
// A build that defines this macro itself keeps its own address; this value is only the fallback.
#define DOORWATCH_MORVASCO_URL "https://example.com/ever-dream-this-clown"
#endif
const char* const OfficeCore::MORVASCO_URL = DOORWATCH_MORVASCO_URL;

// Adds no nodes: they come in ready, which needs the tree for its random source and scenes.
OfficeCore::OfficeCore(const OfficeConfig& config) : engine::Node2D(config.node_name), config_(config) {}
OfficeCore::~OfficeCore() = default;

// Must run before the start-up draws and the list steps in ready, since it would wipe the queue
// and lists they leave behind.
void OfficeCore::_reset_vars() {
    chars_level_list.clear();
    normal_char_level_list.clear();
    normal_char_not_today_level_list.clear();
    special_char_level_list.clear();
    doppel_char_level_list.clear();
    current_char.clear();
    is_neighbor_on_ = is_doppel = is_not_on_today_list = false;
    text_on_talk.clear();
    n_texts = 0;
    is_chester_question = is_answer_text = is_all_question_ok = chester_good_bye = false;
    papers_open_list = {-1};
    // Starts as if the button had been let go, the same state that process sets on a release.
    did_release_click = true;
    last_mouse_pos.clear();
    checklist_minimize_flag = false;
    for (int i = 0; i < 3; ++i) is_on_minimize_folder_zone[i] = is_on_folder_zone[i] = false;
    is_on_exit_id_zone = is_on_exit_entry_zone = is_on_exit_today_list_zone = is_on_exit_morvasco_zone =
        false;
    is_on_minimize_checklist_zone = is_on_checklist_zone = false;
    // True only between a pause that swapped the ID button for its sprite and the resume that
    // swaps it back; see pause_button_action.
    id_flag = false;
    is_dragging = false;
    is_alarm_on_ = false;
    is_3312_active = false;
    text.clear();
}

void OfficeCore::_add_trophie(engine::Node& camera) {
    auto& t = screens::Trophie::add_to(camera, {0, -200});
    t.z_index = LAYER_TROPHY;
}

void OfficeCore::_add_pause_panel(engine::Node& camera) {
    auto& p = camera.add<Pause>();
    // A first place only: ready ends with fixed_camera, which sets the panel's place again for the
    // camera mode in force.
    p.position = PAUSE_FOLDER_INITIAL_POS;
    p.z_index = LAYER_PAUSE_PANEL;
}

// Start-up in a strict order. The scene is built first because the lines after it look nodes up by
// path or through nodes_ and camera_; the fields are cleared next, and the lists are made near the
// end, after the random source has been reseeded.
void OfficeCore::ready() {
    random = tree()->make_random();
    _build_scene();
    auto& g = G();

    // 1-4: fresh fields, camera, locked door, lights ready.
    _reset_vars();
    camera_->position = {CAMERA_POS_X, CAMERA_POS_Y};
    nodes_.corridor->position = {BACKGROUND_POS_X, BACKGROUND_POS_Y};
    n<engine::Button>("Background/Work_Area/Door_Access/Lock").set_pressed(true, false);
    for (const char* path : {"Background/Alarm_Light", "Background/Alarm_Emitting_Light"}) {
        // A sprite without this animation is left as it is instead of being told to play something
        // it lacks; the badge shine below is handled the same way.
        auto& a = n<engine::AnimatedSprite>(path);
        if (a.has_animation("default")) a.play("default");
    }
    auto& shine = n<engine::AnimatedSprite>("Background/Badge/Shine");
    if (shine.has_animation("IDLE")) shine.play("IDLE");
    // 5-7: the briefing runs at every shift; the connection overlay; fresh draws.
    g.start_tutorial = true;
    // If create gives back null, the shift simply starts without the overlay. The move hands
    // ownership of the overlay to the office.
    if (auto overlay = tree()->scenes().create("Scenes/ConnectionTest")) add_child(std::move(overlay));
    // Has to come before _start_up_draws and the list steps, so that what they draw from random
    // comes from the new seed.
    random->randomize();
    _start_up_draws();
    // 8: what earlier shifts won.
    _show_earned_desk_items();
    // 9: opened-paper places by camera mode.
    const bool fixed = g.fixed_camera;
    for (const char* f : {"Camera/Folder_A", "Camera/Folder_B", "Camera/Folder_C"})
        n<engine::Node2D>(f).position = fixed ? FOLDER_MAX_POS_FIXED : FOLDER_MAX_POS;
    n<engine::Node2D>("Camera/Entry_Request").position = fixed ? ENTRY_REQUEST_POS_FIXED : ENTRY_REQUEST_POS;
    n<engine::Node2D>("Camera/Morvasco").position = fixed ? MORVASC_OPEN_POS_FIXED : MORVASC_OPEN_POS;
    n<engine::Node2D>("Camera/Today_list").position = fixed ? TODAY_LIST_OPEN_POS_FIXED : TODAY_LIST_OPEN_POS;
    // 10-12: desk and phone off, texts, volumes and music.
    _ui_disabled(true);
    _set_ui_phone_disabled(true);
    _set_language_settings();
    // This also starts the music, because the method ends by stopping and playing it.
    _set_sound_music_level();
    // 13: the agent's briefing (it waits 3 s itself).
    if (g.start_tutorial) _start_tutorial();
    // 14-17: gloves, folders, the shift, the camera mode.
    phone_->show_tutorial_gloves();
    folders_->_set_info_folders();
    _make_characters_list();
    _make_next_visitor_ahead();
    // Called in both camera modes: besides holding the camera it sets the office scale and the
    // places of the panels.
    fixed_camera();
    small_text();
}

// Shows what was won but hides nothing, so an item not won stays as the scene was built.
void OfficeCore::_show_earned_desk_items() {
    if (G().morvasco) {
        auto& m = n<engine::Node2D>("Background/Work_Area/Morvasco");
        m.visible = true;
        m.position = MORVASCO_FINAL_POS;
    }
    if (G().badge) n("Background/Badge").visible = true;
}

// Runs every frame and works out button states anew from what is visible now, so a state set
// elsewhere can be replaced on the next frame.
void OfficeCore::process(double) {
    auto& g = G();
    // While something is on the camera the view holds still, so an open paper does not drift as
    // the pointer moves over it.
    if (_nothing_on_camera()) _camera_movement();
    phone_->_phone_disabled_options();
    if (_any_paper_shown()) _click_exit_checking();

    // The danger button cannot be pressed while the shutter travels.
    const Vec2 shutter = nodes_.shutter->position;
    // An exact comparison with the two end places: anywhere between them, even slightly off,
    // counts as travelling and keeps the button disabled.
    const bool at_rest = shutter == SECURE_WINDOW_INITIAL_POS_Y || shutter == SECURE_WINDOW_FINAL_POS_Y;
    nodes_.danger_button->disabled = !at_rest;

    // Comes after _click_exit_checking, so in the frame of the release that call still finds the
    // old value of did_release_click. The flag is only raised here, not lowered.
    if (tree()->input().is_action_just_released("mouse_click")) did_release_click = true;

    // The phone is off while the dialogue shows and on again when it closes. During an active 3312
    // call or with the dial open this line keeps out, and the phone stays as it was last set.
    if (!is_3312_active && !dial_->visible) _set_ui_phone_disabled(nodes_.dialogue->visible);
    (void)g;
}

void OfficeCore::input(const engine::InputEvent& event) {
    // Follows every pointer button alike: a press turns dragging on and a release turns it off,
    // wherever the pointer is.
    if (event.type == engine::InputEvent::Type::PointerButton) is_dragging = event.pressed;
    // is_visible_in_tree also looks at the parents, so Enter does nothing while the question panel
    // around the field is hidden.
    if (event.is_action_pressed("Enter") && nodes_.answer_edit->is_visible_in_tree()) _on_submit_pressed();
}

// Reads each paper's own visible flag, not whether its parents are shown; with no papers the
// answer is false.
bool OfficeCore::_any_paper_shown() const {
    for (const engine::Node2D* paper : nodes_.papers)
        if (paper->visible) return true;
    return false;
}

void OfficeCore::_camera_movement() {
    if (G().fixed_camera) return;
    const Vec2 p = tree()->pointer_view_position();
    // Past a limit the camera stops at that limit. The corridor follows the same pointer within
    // limits of its own, so it can shift against the rest of the view.
    camera_->position = {std::clamp(p.x, CAMERA_MIN_X, CAMERA_MAX_X),
                         std::clamp(p.y, CAMERA_MIN_Y, CAMERA_MAX_Y)};
    nodes_.corridor->position = {std::clamp(p.x, BACKGROUND_MIN_POS_X, BACKGROUND_MAX_POS_X),
                                 std::clamp(p.y, BACKGROUND_MIN_POS_Y, BACKGROUND_MAX_POS_Y)};
}

// Sets each value outright from the flag and adds nothing to the old one, so it can be called
// again after the option changes without the panels creeping.
void OfficeCore::fixed_camera() {
    const bool fixed = G().fixed_camera;
    // The whole office shrinks by different amounts across and down: a child at (1000, 1000) is
    // drawn at (840, 900) from the office's origin.
    scale = fixed ? Vec2{0.84, 0.9} : Vec2{1, 1};
    // Only the fixed mode needs this; in the other mode process places the camera by the pointer.
    if (fixed) camera_->position = {CAMERA_POS_X, CAMERA_POS_Y};
    nodes_.dialogue->position = fixed ? Vec2{-15, 393} : Vec2{-15, 333};
    n<engine::Node2D>("Camera/Pause_Button").position =
        fixed ? PAUSE_BUTTON_INITIAL_POS_FIXED : PAUSE_BUTTON_INITIAL_POS;
    n<engine::Node2D>("Camera/Pause").position =
        fixed ? PAUSE_FOLDER_INITIAL_POS_FIXED : PAUSE_FOLDER_INITIAL_POS;
    n<engine::Node2D>("Camera/Entry_Request").position = fixed ? ENTRY_REQUEST_POS_FIXED : ENTRY_REQUEST_POS;
    n<engine::Node2D>("Camera/Morvasco").position = fixed ? MORVASC_OPEN_POS_FIXED : MORVASC_OPEN_POS;
    // Only a minimized checklist is moved; an open one keeps the place it has.
    if (checklist_minimize_flag)
        n<engine::Node2D>("Camera/Checklist").position =
            fixed ? CHECKLIST_MINIMIZE_POS_FIXED : CHECKLIST_MINIMIZE_POS;
    folders_->fixed_camera();
}

// The scale is set, not multiplied, so repeated calls do not shrink the box further: a box 500
// wide shows at 400 each time.
void OfficeCore::small_text() { nodes_.dialogue->scale = G().small_textbox ? Vec2{0.8, 0.8} : Vec2{1, 1}; }

// Any language value other than Spanish or Chinese gives the English text.
const char* OfficeCore::_tr(const char* en, const char* es, const char* zh) const {
    const int lang = G().language;
    return lang == SPANISH_VALUE ? es : lang == CHINESE_VALUE ? zh : en;
}

// Works on labels and buttons, found by their real type; a node of another type is left unchanged
// without notice.
void OfficeCore::_set_label_language(const std::string& path, const char* en, const char* es,
                                     const char* zh) {
    Node& node = n(path);
    if (auto* l = dynamic_cast<engine::Label*>(&node))
        l->text = _tr(en, es, zh);
    else if (auto* b = dynamic_cast<engine::Button*>(&node))
        b->text = _tr(en, es, zh);
}

void OfficeCore::_set_language_settings() {
    const int lang = G().language;
    // An unknown language leaves every text as it stands. Without this check _tr would turn them
    // all to English.
    if (lang != ENGLISH_VALUE && lang != SPANISH_VALUE && lang != CHINESE_VALUE) return;
    n<Pause>("Camera/Pause").set_language();

    // The folder covers, room tabs and phone labels, and the dial's card of numbers.
    folders_->set_language_settings();
    dial_->set_language(lang);

    _set_label_language("Camera/Checklist/Title", "Checklist", "Verificación", "检查清单");
    _set_label_language("Camera/Checklist/Instructions",
                        "Check each option on the list and mark as appropriate",
                        "Verifica cada opción en la lista y marca según corresponda",
                        "检查列表中的每个选项，并标记适当的选项");
    _set_label_language("Camera/Checklist/ID", "* ID", "* Identificación", "身份识别");
    _set_label_language("Camera/Checklist/Appearance", "* Appearance", "* Apariencia", "外表");
    _set_label_language("Camera/Checklist/Entry_request", "* Entry request", "* Solicitud de ingreso",
                        "入场申请");
    _set_label_language("Camera/Checklist/Today_list", "* Is it on today's list?",
                        "* ¿Está en la lista de hoy?", "今天名单里有吗？");
    _set_label_language("Camera/Checklist/Complete", "Complete checklist", "Completar lista", "完成检查清单");
    _set_label_language("Camera/Text/Skip", "Skip", "Omitir", "跳过");
    _set_label_language("Camera/Entry_Request/Title", "Entry Request", "Solicitud Ingreso", "入场申请");
    _set_label_language("Camera/Entry_Request/Name", "Name:", "Nombre:", "姓名: ");
    _set_label_language("Camera/Entry_Request/Last_Name", "Last Name:", "Apellido:", "姓氏: ");
    _set_label_language("Camera/Entry_Request/Apartment", "Apartment:", "Apartamento:", "公寓: ");
    _set_label_language("Camera/Entry_Request/Reason", "Reason:", "Motivo:", "原因: ");
    _set_label_language("Camera/Morvasco/Title", "Ever Dream This Clown?",
                        "¿Alguna vez ha Soñado con este Payaso?", "您曾经梦到过这个小丑吗？");
    _set_label_language("Camera/Morvasco/Text",
                        "Every night hundreds of people all over the world dream of this clown. If you meet "
                        "him in a dream, never "
                        "play any game with him. Find out more at the link below.",
                        "Cada noche cientos de personas en todo el mundo sueñan con este payaso. Si lo "
                        "encuentra en un sueño, no "
                        "juegue ningún juego con él. Más información en el enlace de abajo.",
                        "每天晚上，世界各地都有数百人梦见这个小丑。如果你在梦中遇到他，千万不要和他玩任何游戏"
                        "。更多信息请访问下面的链接。");
    _set_label_language("Camera/Question/Button", "Submit", "Responder", "提交");
    // A LineEdit is not one of the types _set_label_language handles, so its hint is set directly.
    n<engine::LineEdit>("Camera/Question/TextEdit").placeholder = _tr("Answer:", "Respuesta:", "回答");

    // The sizes go with the Chinese texts only; the other two languages use whatever sizes the
    // nodes already have.
    if (lang == CHINESE_VALUE) {
        n<engine::Button>("Camera/Text/Skip").text_style.size = 44;
        n<engine::LineEdit>("Camera/Question/TextEdit").text_style.size = 60;
        n<engine::Button>("Camera/Question/Button").text_style.size = 60;
        // The instruction stays above the tick and cross heads in two lines; a row's caption stays
        // on one line beside its boxes.
        n<engine::Label>("Camera/Checklist/Title").style.size = 60;
        n<engine::Label>("Camera/Checklist/Instructions").style.size = 36;
        for (const char* l : {"ID", "Appearance", "Entry_request", "Today_list"})
            n<engine::Label>(std::string("Camera/Checklist/") + l).style.size = 44;
        n<engine::Button>("Camera/Checklist/Complete").text_style.size = 60;
    }
    // Comes last, so whatever it sets stands over the shared texts and sizes; an unknown language
    // returns before reaching it.
    _set_own_language_settings();
}

// Applies the levels to the players, the pause panel and the visitor at the window, then restarts
// the music, so each call is heard as the music beginning again.
void OfficeCore::_set_sound_music_level() {
    auto& g = G();
    // Looks at direct children only; a player deeper in the tree does not get its level from this
    // loop.
    for (const auto& child : children()) {
        auto* player = dynamic_cast<engine::AudioPlayer*>(child.get());
        if (!player) continue;
        // The name decides the level, so renaming a player moves it to the plain sound level. With
        // a music level of -10 dB and an offset of 6 the music plays at -16 dB; the day office's
        // offset is 0.
        if (player->name() == "Background_SFX")
            player->set_volume_db(g.music_level - config_.music_offset_db);
        else if (player->name() == "Siren")
            player->set_volume_db(g.sound_level - SOUND_SIREN_ADJUST_LEVEL);
        else
            player->set_volume_db(g.sound_level);
    }
    n<Pause>("Camera/Pause").set_sounds_pause();
    auto& chars = *nodes_.characters;
    // Only a lone visitor is adjusted; with nobody there, or with more than one child, this step
    // is skipped.
    if (chars.child_count() == 1)
        if (auto* v = dynamic_cast<Visitor*>(chars.child(0))) v->set_sfx_volume();
    auto& music = n<engine::AudioPlayer>("Background_SFX");
    music.stop();
    music.play();
}

// Swaps desk buttons for plain sprites on a pause and brings them back on a resume. The value is
// not the pause state: it is only the visibility the pause button gets once the delay has passed.
void OfficeCore::pause_button_action(bool value) {
    auto& today_button = n<engine::Button>("Background/Work_Area/Today_list/Today_List_Button");
    auto& today_sprite = n("Background/Work_Area/Today_list/Today_List_Sprite");
    auto& id_button = n<engine::Button>("Background/Work_Area/ID/ID_Button");
    auto& id_sprite = n("Background/Work_Area/ID/ID_Sprite");
    auto& go_back = n("Background/Phone/Go_Back_Button");
    auto& call = n("Background/Work_Area/Phone/Call_button");
    auto& case_close = n("Background/Danger/Case_Close");
    // The tree's own state picks the branch: still running means a pause is starting, already
    // paused means it is ending.
    if (!tree()->paused) {
        if (!n("Camera/Today_list").visible && _nothing_on_camera()) {
            today_button.visible = false;
            today_sprite.visible = true;
        }
        if (n("Background/Phone").visible) go_back.visible = false;
        // Swaps only a button that is showing now and notes it in id_flag, so the resume does not
        // bring up an ID button that was not there before.
        if (id_button.visible && n("Background/Work_Area/ID").visible) {
            id_button.visible = false;
            id_sprite.visible = true;
            id_flag = true;
        }
        _set_case_danger_button_status();
        call.visible = false;
        // The callback runs after this method has returned, so it takes value by copy and looks
        // the nodes up again instead of using the local references.
        tree()->after(
            *this, 0.8,
            [this, value] {
                n("Background/Danger/Case_Close").visible = false;
                n("Camera/Pause_Button").visible = value;
            },
            true);
    } else {
        // The cover over the danger button returns at once, while the other buttons wait for the
        // delayed step.
        case_close.visible = true;
        tree()->after(
            *this, 0.6,
            [this, value] {
                // Checked when the 0.6 s are over, not when the resume began, so a list opened in
                // between keeps its desk button hidden.
                if (!n("Camera/Today_list").visible && _nothing_on_camera()) {
                    n("Background/Work_Area/Today_list/Today_List_Button").visible = true;
                    n("Background/Work_Area/Today_list/Today_List_Sprite").visible = false;
                }
                if (n("Background/Phone").visible) n("Background/Phone/Go_Back_Button").visible = true;
                if (id_flag) {
                    n("Background/Work_Area/ID/ID_Button").visible = true;
                    n("Background/Work_Area/ID/ID_Sprite").visible = false;
                    // Cleared after use, so the next resume restores the ID button only if a new
                    // pause has swapped it.
                    id_flag = false;
                }
                n("Background/Work_Area/Phone/Call_button").visible = true;
                n("Camera/Pause_Button").visible = value;
            },
            true);
    }
}

}  // namespace game
