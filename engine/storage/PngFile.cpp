/*
 * Encodes an image as an 8-bit RGBA PNG and logs the reason when that fails. write_png checks the
 * picture, opens the file and builds row pointers, then encode runs libpng, whose errors jump back
 * into encode and come out as false with a message. Flush and close must succeed too before the
 * result is true.
 */
#include "engine/storage/PngFile.hpp"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors through a callback that must not return: the message is kept and the
// write unwinds through setjmp.
void on_png_error(png_structp png, png_const_charp message) {
    auto* why = static_cast<std::string*>(png_get_error_ptr(png));
    if (why) *why = message ? message : "unknown error";
    png_longjmp(png, 1);
}
void on_png_warning(png_structp, png_const_charp) {}

// The encoding itself, apart from the file handling, so setjmp sees no object with a destructor.
bool encode(std::FILE* file, const Image& image, const std::vector<png_bytep>& rows, std::string& why) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, on_png_error, on_png_warning);
    if (!png) {
        why = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // A libpng error further down returns here a second time with a nonzero value, so this one
    // branch frees both structs. A missing info struct may bring no message, hence the fallback
    // text.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (why.empty()) why = "out of memory";
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_png(const std::filesystem::path& path, const Image& image) {
    // A 2 by 3 picture must hold exactly 24 bytes; with fewer, the row pointers would run past the
    // buffer.
    if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        log_error("cannot write the picture " + path.string() + ": the picture is empty");
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        log_error("cannot write the picture " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    // The rows point into the image itself, without a copy; libpng takes them as non-const but
    // only reads them.
    std::vector<png_bytep> rows(static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.at(0, y));
    std::string why;
    bool ok = encode(file.get(), image, rows, why);
    // Buffered bytes may first meet a full disk here.
    if (ok && std::fflush(file.get()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    // release() keeps the deleter from closing the file twice. The close also runs after a
    // failure, but then the earlier reason is kept.
    if (std::fclose(file.release()) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) log_error("cannot write the picture " + path.string() + ": " + why);
    return ok;
}

}  // namespace engine
