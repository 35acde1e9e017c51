// The night office's side of its special visitors: the ghost's arrivals and HAUNTED, the night's
// dress of the clown, Chester and the secret visitor, the evil badge and the secrets paper.
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/art/NightPictureNames.hpp"
#include "game/art/PictureNames.hpp"
#include "game/nightmare/Office_Nightmare.hpp"
#include "game/visitors/SecretVisitor.hpp"

#ifndef DOORWATCH_SECRETS_URL
#define DOORWATCH_SECRETS_URL "https://example.com/dont-trust-them"
#endif
#ifndef DOORWATCH_SECRETS_URL_ESP
#define DOORWATCH_SECRETS_URL_ESP "https://example.com/es/no-confies-en-ellos"
#endif
#ifndef DOORWATCH_SECRETS_URL_TEXT
#define DOORWATCH_SECRETS_URL_TEXT "example.com/dont-trust-them"
#endif
#ifndef DOORWATCH_SECRETS_URL_ESP_TEXT
#define DOORWATCH_SECRETS_URL_ESP_TEXT "example.com/es/no-confies-en-ellos"
#endif

namespace game {

namespace pics = art::pictures;

const char* const Office_Nightmare::URL = DOORWATCH_SECRETS_URL;
const char* const Office_Nightmare::URL_ESP = DOORWATCH_SECRETS_URL_ESP;
const char* const Office_Nightmare::URL_TEXT = DOORWATCH_SECRETS_URL_TEXT;
const char* const Office_Nightmare::URL_ESP_TEXT = DOORWATCH_SECRETS_URL_ESP_TEXT;

void Office_Nightmare::_ghost_in() {
    auto& g = G();
    g.neighbor_in = true;
    current_char = "Ghost";
    _spawn_character(GHOST);
    g.checklist_complete = false;
    get<engine::Button>("Background/Work_Area/Checklists/Paper").disabled = false;
    // It is questioned and cleaned like a resident.
    is_neighbor_on_ = current_visitor() != nullptr;
}

void Office_Nightmare::_dress_special(Visitor& visitor) {
    if (current_char == "Clown" || current_char == "Chester") return visitor.nightmare_mode();
    auto* guest = dynamic_cast<SecretVisitor*>(&visitor);
    if (!guest || guest->name_char != "Visitor") return;
    // Dressed as tonight's guest: the first of the three flags still set.
    if (today_42) {
        today_42 = false;
        guest->is_42 = true;
    } else if (today_peach) {
        today_peach = false;
        guest->is_peach = true;
    } else {
        today_nurse = false;
    }
    guest->select_visitor();
}

void Office_Nightmare::ghost_appear() {
    auto& g = G();
    if (g.achievements_2["HAUNTED"] == 0) {
        g.achievements_2["HAUNTED"] = 1;
        _show_unlock_achievement("HAUNTED");
    }
}

void Office_Nightmare::_on_paper_7_first_close() {
    auto& g = G();
    g.secret = true;
    g.save_record();
}

std::string Office_Nightmare::_paper_7_link() const { return G().language == SPANISH_VALUE ? URL_ESP : URL; }

void Office_Nightmare::_build_specials_desk() {
    // Only where the day's pictures are drawn (a build without art keeps its plain fills).
    auto swap = [](std::string& texture, std::string_view night) {
        if (!texture.empty()) texture = std::string(night);
    };
    swap(get<engine::Sprite>("Background/Badge").texture, pics::NIGHT_BADGE_WALL);
    swap(get<engine::Sprite>("Camera/Badge/Badge").texture, pics::NIGHT_BADGE);
    swap(get<engine::Sprite>("Camera/Morvasco/Sheet").texture, pics::NIGHT_SECRETS);
    swap(get<engine::Sprite>("Background/Work_Area/Morvasco/Morvasco_Sprite").texture,
         pics::NIGHT_SECRETS_DESK);
    auto& desk = get<engine::Button>("Background/Work_Area/Morvasco/Morvasco_Button");
    swap(desk.texture_normal, pics::NIGHT_SECRETS_DESK);
    if (!desk.texture_hover.empty()) desk.texture_hover = pics::look(pics::NIGHT_SECRETS_DESK, pics::HOVER);
}

}  // namespace game
