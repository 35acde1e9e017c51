/*
 * Builds a whole PNG in memory, then writes it out in one go. Pixel rows are gathered with their
 * filter bytes, wrapped as a zlib stream of stored blocks, and framed as chunks that each carry a
 * length and a checksum. The chunk order, header first and end marker last, is required by the
 * format.
 */
#include "engine/platform/sdl/PngWriter.hpp"

#include <array>
#include <fstream>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    // Built on the first call and shared by later ones.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Inverting on entry and exit lets a caller pass an earlier result as crc to continue over
    // more data.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

void put_be32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void put_chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    // The length counts the body alone, while the checksum below covers the type and the body but
    // not the length.
    put_be32(out, static_cast<uint32_t>(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put_be32(out, crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
    // A stored block holds its length in 16 bits, so this is the most one can carry.
    constexpr size_t BLOCK = 65535;
    std::vector<uint8_t> z;
    z.reserve(raw.size() + raw.size() / BLOCK * 5 + 16);
    z.push_back(0x78);
    z.push_back(0x01);
    size_t pos = 0;
    // The body runs at least once, so empty input still yields the final block a stream must have.
    // 70000 bytes give a block of 65535, then a last one of 4465.
    do {
        const size_t n = std::min(BLOCK, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n & 0xff));
        z.push_back(static_cast<uint8_t>(n >> 8));
        // The length is repeated with its bits inverted, low byte first like the length itself, as
        // a check for the reader.
        z.push_back(static_cast<uint8_t>(~n & 0xff));
        z.push_back(static_cast<uint8_t>((~n >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // The closing Adler-32 checksum runs over the raw bytes, not the block headers, and is stored
    // high byte first.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put_be32(z, (b << 16) | a);
    return z;
}

}  // namespace

std::vector<uint8_t> encode_png(const Image& image) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    put_be32(header, static_cast<uint32_t>(image.width));
    put_be32(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    put_chunk(out, "IHDR", header);
    std::vector<uint8_t> raw;
    const size_t row = static_cast<size_t>(image.width) * 4;
    raw.reserve((row + 1) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // Each row needs its own filter byte, so a picture 2 pixels wide takes 9 bytes a row.
        raw.push_back(0);  // no filter
        // The pixels must be tightly packed, four bytes each, with at least width * height * 4
        // bytes present.
        const uint8_t* p = image.pixels.data() + row * static_cast<size_t>(y);
        raw.insert(raw.end(), p, p + row);
    }
    put_chunk(out, "IDAT", zlib_stored(raw));
    put_chunk(out, "IEND", {});
    return out;
}

bool write_png(const std::filesystem::path& path, const Image& image) {
    const std::vector<uint8_t> bytes = encode_png(image);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the one test after it catches a failed open,
    // write or flush.
    f.close();
    if (!f) {
        log_error("cannot write the picture " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
