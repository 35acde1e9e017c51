#include "game/art/GameArt.hpp"

#include <algorithm>
#include <iterator>
#include <mutex>

#include "game/art/Canvas.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/art/NightPictureNames.hpp"
#include "game/art/OfficeArt.hpp"
#include "game/art/PictureNames.hpp"
#include "game/art/ScreenArt.hpp"
#include "game/art/ScreenPictures.hpp"

namespace game::art {

namespace {

std::mutex recorder_mutex;
std::function<void(const std::string&)> recorder;

void record_drawn(const std::string& name) {
    const std::lock_guard lock(recorder_mutex);
    if (recorder) recorder(name);
}

}  // namespace

void set_drawn_picture_recorder(std::function<void(const std::string&)> r) {
    const std::lock_guard lock(recorder_mutex);
    recorder = std::move(r);
}

void install_game_art(engine::TextureLibrary& library, FigureRegistry& registry) {
    library.add_source(
        [&registry](const std::string& name) -> std::shared_ptr<const engine::Image> {
            auto img = office_picture(name);
            if (!img) img = screen_picture(name);
            if (!img) img = registry.picture(name);
            if (img) record_drawn(name);
            return img;
        },
        let_go_of_photo_scratch);
    library.add_sizes([&registry](const std::string& name) -> std::optional<engine::Vec2> {
        if (const detail::PictureMaker* maker = detail::find_office_picture(name); maker && maker->size.x > 0)
            return maker->size;
        if (std::optional<engine::Vec2> figure = registry.picture_size(name)) return figure;
        return screen_picture_size(name);
    });
}

std::shared_ptr<const engine::Image> office_picture(const std::string& name) {
    const detail::PictureMaker* maker = detail::find_office_picture(name);
    if (!maker) return nullptr;
    return (*maker)();
}

const std::vector<std::string>& office_picture_names() { return detail::office_picture_list(); }

std::vector<std::string> office_scene_pictures(bool night, bool spanish) {
    using detail::PictureSet;
    // Big papers the player opens later (the folders' pages, the open card, request and list,
    // the dial) and what a shift may never show (the trophy, the badge, the flyer, the night's
    // secrets, the hands of a death, the open pause panel) are made when first shown, off the
    // frame: made ahead, they would sit in memory beside the renderer's first copies of the office.
    namespace pn = pictures;
    const std::string_view later[] = {
        pn::FOLDER_PAGE_A, pn::FOLDER_PAGE_B,
        pn::FOLDER_PAGE_C, pn::ID_CARD,
        pn::ENTRY_REQUEST, pn::TODAY_LIST,
        pn::ROULETTE,      pn::ROULETTE_PLATE,
        pn::PHONE_NUMBERS, pn::PHONE_NUMBERS_SPANISH,
        pn::TROPHIE,       pn::BADGE,
        pn::MORVASCO,      pn::NIGHT_SECRETS,
        pn::LEFT_HAND,     pn::RIGHT_HAND,
    };
    std::vector<std::string> out;
    auto add_set = [&](PictureSet set) {
        for (const std::string& name : detail::office_picture_set(set))
            if (std::find(std::begin(later), std::end(later), name) == std::end(later)) out.push_back(name);
    };
    for (PictureSet set : {PictureSet::Room, PictureSet::Desk, PictureSet::Papers, PictureSet::Panels})
        add_set(set);
    // The night's secrets lie on the desk at night alone.
    if (!night)
        std::erase_if(out, [](const std::string& name) {
            return name == pn::NIGHT_SECRETS_DESK || name == pn::look(pn::NIGHT_SECRETS_DESK, pn::HOVER);
        });
    if (night)
        for (PictureSet set : {PictureSet::Night, PictureSet::CardGame}) add_set(set);
    // The desk's folders carry their captions in the player's language: the others' are made only
    // if the language is changed during the shift.
    const std::string_view plain_captions[] = {pn::FOLDER_1, pn::FOLDER_2, pn::FOLDER_3},
                           spanish_captions[] = {pn::FOLDER_1_SPANISH, pn::FOLDER_2_SPANISH,
                                                 pn::FOLDER_3_SPANISH};
    for (const std::string_view folder : spanish ? plain_captions : spanish_captions)
        std::erase_if(out, [&](const std::string& name) {
            return name == folder || name == pn::look(folder, pn::HOVER);
        });
    // The pause panel's tab over the office, and its small controls.
    namespace sp = screen_pictures;
    for (const sp::Picture& p :
         {sp::PAUSE_TAB, sp::CARD_BUTTON, sp::SLIDER_TRACK, sp::SLIDER_KNOB, sp::CHECK_BOX})
        out.emplace_back(p.name);
    return out;
}

}  // namespace game::art
