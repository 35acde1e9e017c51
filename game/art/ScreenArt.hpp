// The screens' pictures (ScreenPictures.hpp) answered by name, each drawn on first use; the texture
// library keeps what it is given. No cairo in this header.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Image.hpp"

namespace game::art {

// Null for a name that is not a screen picture.
std::shared_ptr<const engine::Image> screen_picture(const std::string& name);
// Its size, known without drawing it; nothing for a name not in the table.
std::optional<engine::Vec2> screen_picture_size(const std::string& name);
// Every name screen_picture answers.
const std::vector<std::string>& screen_picture_names();

}  // namespace game::art
