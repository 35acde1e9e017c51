/*
 * Writes a fixed 44-byte header and then the samples to a binary stream, building each number from
 * its low byte up, so the file comes out the same whatever the host's byte order.
 */
#include "tools/sound_export/WavFile.hpp"

#include <cstdint>
#include <fstream>

namespace sound_export {

namespace {

void put_u32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.write(bytes, 4);
}

void put_u16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    out.write(bytes, 2);
}

}  // namespace

bool write_wav(const std::filesystem::path& path, const engine::SoundBuffer& sound) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto data_bytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36: 100 samples give 236.
    put_u32(out, 36 + data_bytes);
    out.write("WAVEfmt ", 8);
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, 1);  // mono
    put_u32(out, engine::SAMPLE_RATE);
    put_u32(out, engine::SAMPLE_RATE * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    out.write("data", 4);
    put_u32(out, data_bytes);
    // The cast keeps the bit pattern: -2 becomes 0xFFFE, stored as FE FF.
    for (std::int16_t v : sound.samples) put_u16(out, static_cast<std::uint16_t>(v));
    return static_cast<bool>(out);
}

}  // namespace sound_export
