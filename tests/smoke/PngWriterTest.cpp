// A saved screenshot reads back, pixel for pixel, through another PNG decoder (cairo's), and is
// compressed: a plain full-screen frame is a small file.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/PngFile.hpp"

namespace {

// Builds pictures in memory, saves them with engine::write_png and judges the file from outside:
// cairo decodes one and its pixels are compared, another is only measured on disk. Each saved file
// goes to the temp directory under a name holding the process id, so runs at the same time do not
// share it. The last test needs no file, only the false that a failed write returns.
TEST(PngWriter, AWrittenPictureReadsBackExactly) {
    engine::Image img(300, 90);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint8_t* p = img.at(x, y);
            // The cast wraps at 256, so x = 299 stores 43; with y = 89 the pixel is 43, 178, 114.
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y * 2);
            p[2] = static_cast<uint8_t>(x ^ y);
            // Cairo premultiplies colour by alpha, so only opaque pixels can be compared byte for
            // byte.
            p[3] = 255;
        }
    const auto path = std::filesystem::temp_directory_path() /
                      ("doorwatch-png-test-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(engine::write_png(path, img));
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(s), 300);
    ASSERT_EQ(cairo_image_surface_get_height(s), 90);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Mismatches are counted so that a broken picture gives one failure, not up to 27000.
    int wrong = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Cairo keeps a pixel as one native-endian 32-bit value with red in bits 16 to 23, and
            // rows are stride bytes apart.
            const uint32_t argb = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            const uint8_t* p = img.at(x, y);
            if (((argb >> 16) & 0xff) != p[0] || ((argb >> 8) & 0xff) != p[1] || (argb & 0xff) != p[2])
                ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    cairo_surface_destroy(s);
    std::filesystem::remove(path);
}

TEST(PngWriter, AFullScreenFrameIsCompressed) {
    engine::Image img(1920, 1080);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = 40;
            // Green steps once every 8 rows, from 0 to 134, so rows repeat and compress well.
            p[1] = static_cast<uint8_t>(y / 8);
            p[2] = 90;
            p[3] = 255;
        }
    const auto path = std::filesystem::temp_directory_path() /
                      ("doorwatch-png-size-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(engine::write_png(path, img));
    EXPECT_LT(std::filesystem::file_size(path), 200u * 1024) << "raw pixels are 8 MB";
    std::filesystem::remove(path);
}

TEST(PngWriter, AnUnwritablePathIsReportedNotIgnored) {
    EXPECT_FALSE(engine::write_png("/nonexistent-folder/x.png", engine::Image(2, 2)));
}

}  // namespace
