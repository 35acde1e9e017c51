// Writes an Image as a PNG file: uncompressed (zlib stored blocks), so it needs no compression
// library. Used for screenshots, where size does not matter.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Image.hpp"

namespace engine {

std::vector<uint8_t> encode_png(const Image& image);
// False (and one log line) when the file cannot be written.
bool write_png(const std::filesystem::path& path, const Image& image);

}  // namespace engine
