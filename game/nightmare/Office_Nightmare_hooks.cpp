// The night's hooks for its residents: the fake D.D.D. stamps on the paper views, and the step at
// the end of every wait between visitors that reads what the last one left behind.
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/art/NightPictureNames.hpp"
#include "game/art/PictureNames.hpp"
#include "game/nightmare/Office_Nightmare.hpp"

namespace game {

namespace {

// The genuine stamp and its three fakes on each paper view, fake order as `tipo` picks them.
constexpr const char* ID_STAMPS[4] = {"Camera/ID/DDD", "Camera/ID/DDD2", "Camera/ID/DDD3", "Camera/ID/DDD4"};
constexpr const char* ENTRY_STAMPS[4] = {"Camera/Entry_Request/DDD_Logo", "Camera/Entry_Request/DDD_Logo2",
                                         "Camera/Entry_Request/DDD_Logo3", "Camera/Entry_Request/DDD_Logo4"};

}  // namespace

void Office_Nightmare::change_ddd_logo(int tipo, int papel) {
    const char* const* stamps = papel == 0 ? ID_STAMPS : ENTRY_STAMPS;
    const int fake = tipo == 0 ? 1 : tipo == 1 ? 2 : 3;
    get(stamps[0]).visible = false;
    get(stamps[fake]).visible = true;
}

void Office_Nightmare::restart_ddd_logo() {
    for (const char* const* stamps : {ID_STAMPS, ENTRY_STAMPS})
        for (int i = 0; i < 4; ++i) get(stamps[i]).visible = i == 0;
}

void Office_Nightmare::_on_between_chars_timeout() {
    get<engine::Timer>("Between_chars").stop();
    test_game_over(is_game_over);
}

void Office_Nightmare::test_game_over(bool value) {
    if (value)
        _game_over();
    else if (is_entity)
        entity();
    else if (!is_neighbor_on_)
        _neighbor_in();
}

void Office_Nightmare::_on_squishy_finished() {
    auto& body = get<engine::AnimatedSprite>("Background/Back/Entity");
    if (body.has_animation("MAX")) body.play("MAX");
    if (!is_entity) return;
    is_entity = false;
    _neighbor_in();
}

void Office_Nightmare::_build_fake_logos() {
    namespace pics = art::pictures;
    // Each fake lies exactly where its paper's genuine stamp lies, hidden until a doppelganger
    // brings it.
    for (const char* const* stamps : {ID_STAMPS, ENTRY_STAMPS}) {
        auto& genuine = get<engine::Sprite>(stamps[0]);
        auto& paper = *genuine.parent();
        for (int i = 1; i <= 3; ++i) {
            const std::string path = stamps[i];
            auto& fake = paper.add<engine::Sprite>(path.substr(path.rfind('/') + 1),
                                                   pics::frame(pics::DDD_LOGO_FAKE, i));
            fake.position = genuine.position;
            fake.size_hint = genuine.size_hint;
            fake.scale = genuine.scale;
            fake.z_index = genuine.z_index;
            fake.visible = false;
        }
    }
}

}  // namespace game
