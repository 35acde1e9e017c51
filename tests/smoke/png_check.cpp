// png_check FILE WIDTH HEIGHT MIN_COLOURS: fails unless FILE is a PNG of that size showing at least
// MIN_COLOURS distinct colours (a blank or single-colour frame means nothing was drawn).
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <set>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT MIN_COLOURS\n");
        return 2;
    }
    // Cairo hands back an error surface rather than null on failure, so the status is checked
    // before anything is read from it.
    cairo_surface_t* s = cairo_image_surface_create_from_png(argv[1]);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "png_check: %s is not a readable PNG: %s\n", argv[1],
                     cairo_status_to_string(cairo_surface_status(s)));
        return 1;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (w != std::atoi(argv[2]) || h != std::atoi(argv[3])) {
        std::fprintf(stderr, "png_check: %s is %dx%d, not %sx%s\n", argv[1], w, h, argv[2], argv[3]);
        return 1;
    }
    // Rows may be padded, so each starts one stride after the last, not w * 4 bytes.
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Holds each pixel's low 24 bits, its colour; the top byte is masked off, so pixels that
    // differ only in alpha count once.
    std::set<unsigned> colours;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            colours.insert(*reinterpret_cast<const unsigned*>(data + y * stride + x * 4) & 0xffffff);
    // The surface owns the bytes that data points to, so it is freed only after the loop.
    cairo_surface_destroy(s);
    const size_t need = static_cast<size_t>(std::atoi(argv[4]));
    std::printf("png_check: %s shows %zu colours\n", argv[1], colours.size());
    if (colours.size() < need) {
        std::fprintf(stderr, "png_check: fewer than %zu colours: the frame looks blank\n", need);
        return 1;
    }
    return 0;
}
