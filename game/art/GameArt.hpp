// The game's pictures: one texture source that answers every picture name of the game art,
// drawing each on first use (the library keeps it). No cairo in this header.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Image.hpp"

namespace game::art {

class FigureRegistry;

// Adds the source of every office, paper and screen picture and of the figures and photos of
// `registry`, which must outlive the library.
void install_game_art(engine::TextureLibrary& library, FigureRegistry& registry);

// While set, every picture the game art draws through install_game_art is named to it, on
// whichever thread draws it (the art bench lists what one shift draws this way). Empty: none.
void set_drawn_picture_recorder(std::function<void(const std::string&)> recorder);

// The office, paper and screen pictures alone; null for a name that is not one of them.
std::shared_ptr<const engine::Image> office_picture(const std::string& name);
// Every name office_picture answers.
const std::vector<std::string>& office_picture_names();
// What the day office (or the night office) may show of these and of the screen pictures over a
// shift: its room, desk, papers, panels and pause panel, and the night's and the card game's; the
// folders in one language (Spanish, or the captions the others share).
std::vector<std::string> office_scene_pictures(bool night, bool spanish);

}  // namespace game::art
