// The night office's start-up draws, its own nodes and texts, its sound table and the desk's few
// night exceptions. Everything else is the office core's.
#include "game/nightmare/Office_Nightmare.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/art/NightPictureNames.hpp"
#include "game/art/PictureNames.hpp"
#include "game/sound/SoundNames.hpp"

namespace game {

namespace pics = art::pictures;

namespace {

// Where the four eyes watch from in the corridor (its local units) and how big they are.
constexpr engine::Vec2 EYE_PLACES[4] = {{-330, -430}, {340, -400}, {-310, 40}, {330, 60}};
constexpr double EYE_SCALES[4] = {0.8, 0.55, 0.65, 0.9};
// Where each room's blood mark lies on its folder page.
constexpr engine::Vec2 BLOOD_PLACES[4] = {{-230, -330}, {220, -150}, {-200, 250}, {230, 360}};

}  // namespace

ShiftRoster night_shift_roster() {
    static const std::vector<NotTodayRow> rows = not_today_rows(NIGHT_ROSTER);
    ShiftRoster roster{Global::CHAR_LIST, rows, Global::SPECIAL_LIST};
    roster.secret_visitors = &SECRET_VISITORS;
    return roster;
}

void Office_Nightmare::_reset_night_vars() {
    random_visitor = 0;
    today_42 = today_peach = today_nurse = false;
    today_list_char.clear();
    is_ghost_available = is_entity = is_game_over = false;
}

void Office_Nightmare::_build_own_nodes() {
    get<engine::AudioPlayer>("Background_SFX").sound = std::string(sound_names::MUSIC_NIGHT_OFFICE);

    // The eyes in the corridor, drawn over it and drifting with it.
    auto& back = get<engine::Node2D>("Background/Back");
    auto& eyes = back.add<engine::Node2D>("Eyes");
    std::vector<std::string> frames;
    for (int i = 1; i <= pics::NIGHT_EYE_FRAMES; ++i) frames.push_back(pics::frame(pics::NIGHT_EYE, i));
    for (int i = 0; i < 4; ++i) {
        auto& eye = eyes.add<engine::Node2D>(i == 0 ? "Eye" : "Eye" + std::to_string(i + 1));
        eye.position = EYE_PLACES[i];
        eye.scale = {EYE_SCALES[i], EYE_SCALES[i]};
        auto& animation = eye.add<engine::AnimatedSprite>("Animation");
        // Each eye keeps its own pace, so they never blink together.
        animation.add_animation("Moving", {frames, 4.0 + i * 0.7, true});
    }
    auto& cover = back.add<engine::Sprite>("Tripo_hide", std::string(pics::NIGHT_TRIPO_COVER));
    cover.visible = false;
    cover.z_index = 1;

    // One blood mark per room on each folder's page; only the room shown has its mark.
    for (const char* folder : {"Camera/Folder_A", "Camera/Folder_B", "Camera/Folder_C"}) {
        auto& paper = get<engine::Node2D>(folder).add<engine::Node2D>("Paper");
        for (int r = 0; r < 4; ++r) {
            auto& mark = paper.add<engine::Sprite>(r == 0 ? "Blood" : "Blood" + std::to_string(r + 1),
                                                   pics::frame(pics::NIGHT_BLOOD, r + 1));
            mark.position = BLOOD_PLACES[r];
            mark.modulate.a = 0.85;
            mark.visible = r == 0;
        }
    }
    // The secrets paper carries its title and link only.
    get<engine::Node2D>("Camera/Morvasco/Text").visible = false;

    _build_fake_logos();
    _build_entity_nodes();
    cards_ = &add<CardTable>(static_cast<CardTableHost&>(*this));
    cards_->build(*this);
    _build_specials_desk();
}

void Office_Nightmare::_start_up_draws() {
    // Every draw of the night comes after the reseed, so a seeded night is repeatable.
    _reset_night_vars();
    G().is_nightmare = true;
    random_visitor = random->randi_range(0, 5);
    is_ghost_available = random->randi_range(0, 11) == 0;
}

void Office_Nightmare::_show_earned_desk_items() {
    auto& g = G();
    if (g.secret && g.achievements_2["SECRET"] != 0) {
        auto& m = get<engine::Node2D>("Background/Work_Area/Morvasco");
        m.visible = true;
        m.position = MORVASCO_FINAL_POS;
    }
    if (g.evil_badge) get<engine::Node2D>("Background/Badge").visible = true;
    get<engine::Node2D>("Background/Back/Tripo_hide").visible = g.tripo;
    for (const char* eye : {"Eye", "Eye2", "Eye3", "Eye4"})
        get<engine::AnimatedSprite>(std::string("Background/Back/Eyes/") + eye + "/Animation").play("Moving");
}

void Office_Nightmare::_set_own_language_settings() {
    const int lang = G().language;
    get<engine::Label>("Camera/Morvasco/Title").text = lang == SPANISH_VALUE   ? MORVASCO_TITLE_SPANISH
                                                       : lang == CHINESE_VALUE ? MORVASCO_TITLE_CHINESE
                                                                               : MORVASCO_TITLE_ENGLISH;
    cards_->set_language(lang);
    // The address is the caption, small enough for its button.
    auto& link = get<engine::Button>("Camera/Morvasco/Url");
    link.text = lang == SPANISH_VALUE ? URL_ESP_TEXT : URL_TEXT;
    link.text_style.size = 19;
    link.text_style.color = {0.93, 0.90, 0.82, 1};
}

void Office_Nightmare::process(double dt) {
    OfficeCore::process(dt);
    if (is_ghost_available && G().ghost_count >= 3) is_ghost_available = false;
}

void Office_Nightmare::show_morvasco() {
    // The night's paper is the secrets paper: the day flyer's flag and achievement stay as they are.
    _play_sfx(4);
    get<engine::Node2D>("Background/Work_Area/Morvasco").visible = true;
    auto& g = G();
    g.save_record();
    if (g.achievements_2["SECRET"] == 0) {
        g.achievements_2["SECRET"] = 1;
        _show_unlock_achievement("SECRET");
    }
}

std::string Office_Nightmare::_sfx_player(int n) const {
    static const char* const night[] = {"Entity", "Squishy", "Voice_07", "Window_break"};
    if (n >= 53 && n <= 56) return night[n - 53];
    return OfficeCore::_sfx_player(n);
}

bool Office_Nightmare::_passes_over(const std::string& head) const {
    const auto& g = G();
    return (head == "Clown" && g.secret && g.achievements_2["SECRET"] != 0) ||
           (head == "Chester" && g.evil_badge);
}

bool Office_Nightmare::_keeps_lines_on_unlock(const std::string& code) const {
    return code == CLOWNBA || OfficeCore::_keeps_lines_on_unlock(code);
}

}  // namespace game
