// Writes a sound as a 16-bit mono WAV file.
#pragma once

#include <filesystem>

#include "engine/core/Sound.hpp"

namespace sound_export {

// Returns false when the file cannot be written.
bool write_wav(const std::filesystem::path& path, const engine::SoundBuffer& sound);

}  // namespace sound_export
