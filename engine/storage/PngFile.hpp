// Writes an Image as a compressed PNG file through libpng: the game's screenshots and the art
// review sheets share this one writer.
#pragma once

#include <filesystem>

#include "engine/core/Image.hpp"

namespace engine {

// False, with one log line saying which file and why, when the file cannot be written.
bool write_png(const std::filesystem::path& path, const Image& image);

}  // namespace engine
