#include "game/art/GameArt.hpp"

#include "game/art/Canvas.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/art/OfficeArt.hpp"
#include "game/art/ScreenArt.hpp"

namespace game::art {

void install_game_art(engine::TextureLibrary& library, FigureRegistry& registry) {
    library.add_source([&registry](const std::string& name) -> std::shared_ptr<const engine::Image> {
        if (auto img = office_picture(name)) return img;
        if (auto img = screen_picture(name)) return img;
        return registry.picture(name);
    });
}

std::shared_ptr<const engine::Image> office_picture(const std::string& name) {
    const detail::PictureMaker* maker = detail::find_office_picture(name);
    if (!maker) return nullptr;
    return (*maker)();
}

const std::vector<std::string>& office_picture_names() { return detail::office_picture_list(); }

}  // namespace game::art
