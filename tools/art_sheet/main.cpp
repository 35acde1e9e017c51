// doorwatch-art-sheet OUTDIR: renders every picture of the game art to PNG contact sheets so the
// art can be reviewed at a glance. Runs without a window.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/art/Canvas.hpp"
#include "game/art/Draw.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/art/GameArt.hpp"
#include "game/art/SampleFigures.hpp"

namespace art = game::art;

namespace {

struct Sheet {
    art::Canvas canvas;
    Sheet(int w, int h) : canvas(w, h) {
        art::set_color(canvas.cr(), art::palette::WALL_TEAL_DEEP);
        cairo_paint(canvas.cr());
    }
    void place(const engine::Image& img, double x, double y, double scale = 1.0) {
        art::SurfacePtr s = art::surface_from_image(img);
        cairo_t* cr = canvas.cr();
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        // A checker under each picture shows what is transparent.
        for (int yy = 0; yy < img.height; yy += 16)
            for (int xx = 0; xx < img.width; xx += 16) {
                art::set_color(cr, ((xx + yy) / 16) % 2 ? art::Color(0.2, 0.25, 0.25) : art::Color(0.26, 0.31, 0.31));
                cairo_rectangle(cr, xx, yy, std::min(16, img.width - xx), std::min(16, img.height - yy));
                cairo_fill(cr);
            }
        cairo_set_source_surface(cr, s.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    void label(const std::string& text, double x, double y, double size = 16) {
        art::print_text(canvas.cr(), text, x, y, size, art::palette::OFF_WHITE, art::Font::Sans, art::Align::Left);
    }
    bool save(const std::string& path) { return art::write_png(*canvas.image(), path); }
};

bool figure_sheets(const std::string& dir) {
    art::FigureRegistry& reg = art::figure_registry();
    const auto& figures = art::sample_figures();
    constexpr int PER_SHEET = 5, CELL_W = 720, CELL_H = 560;
    bool ok = true;
    for (size_t first = 0; first < figures.size(); first += PER_SHEET) {
        Sheet sheet(CELL_W, CELL_H * PER_SHEET);
        for (size_t i = first; i < std::min(figures.size(), first + PER_SHEET); ++i) {
            const double y = CELL_H * (i - first);
            const std::string& name = figures[i].name;
            sheet.label(std::string(art::sample_resident_keys()[i]), 10, y + 24, 20);
            sheet.place(*reg.portrait(name, {}, 0.5), 0, y + 34);
            sheet.place(*reg.picture(art::photo_name(name, art::PhotoKind::Small)), 440, y + 40);
            sheet.place(*reg.picture(art::photo_name(name, art::PhotoKind::Smallest)), 630, y + 40);
            sheet.place(*reg.picture(art::photo_name(name, art::PhotoKind::Long)), 440, y + 250);
        }
        ok = sheet.save(dir + "/figures_" + std::to_string(first / PER_SHEET + 1) + ".png") && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: doorwatch-art-sheet OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    bool ok = figure_sheets(dir);
    if (!ok) {
        std::fprintf(stderr, "could not write the sheets to %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
