// The night's own pictures for what its specials leave on the desk and the wall: the evil badge
// and the secrets paper with its address on the link button.
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/art/NightPictureNames.hpp"
#include "game/art/PictureNames.hpp"
#include "game/nightmare/Office_Nightmare.hpp"

#ifndef DOORWATCH_SECRET_URL_TEXT
#define DOORWATCH_SECRET_URL_TEXT "example.com/dont-trust-them"
#endif
#ifndef DOORWATCH_SECRET_URL_SPANISH_TEXT
#define DOORWATCH_SECRET_URL_SPANISH_TEXT "example.com/es/no-confies-en-ellos"
#endif

namespace game {

namespace pics = art::pictures;

const char* const Office_Nightmare::URL_TEXT = DOORWATCH_SECRET_URL_TEXT;
const char* const Office_Nightmare::URL_ESP_TEXT = DOORWATCH_SECRET_URL_SPANISH_TEXT;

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
