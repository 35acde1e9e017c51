// The game's pictures: one texture source that answers every picture name of the game art,
// drawing each on first use (the library keeps it). No cairo in this header.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Image.hpp"

namespace game::art {

class FigureRegistry;

// Adds the source of every office, paper and screen picture and of the figures and photos of
// `registry`, which must outlive the library.
void install_game_art(engine::TextureLibrary& library, FigureRegistry& registry);

// The office, paper and screen pictures alone; null for a name that is not one of them.
std::shared_ptr<const engine::Image> office_picture(const std::string& name);
// Every name office_picture answers.
const std::vector<std::string>& office_picture_names();

}  // namespace game::art
