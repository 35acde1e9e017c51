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
#include "game/art/OfficeLayout.hpp"
#include "game/art/PictureNames.hpp"
#include "game/art/SampleFigures.hpp"
#include "game/content.hpp"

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
                art::set_color(
                    cr, ((xx + yy) / 16) % 2 ? art::Color(0.2, 0.25, 0.25) : art::Color(0.26, 0.31, 0.31));
                cairo_rectangle(cr, xx, yy, std::min(16, img.width - xx), std::min(16, img.height - yy));
                cairo_fill(cr);
            }
        cairo_set_source_surface(cr, s.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    void label(const std::string& text, double x, double y, double size = 16) {
        art::print_text(canvas.cr(), text, x, y, size, art::palette::OFF_WHITE, art::Font::Sans,
                        art::Align::Left);
    }
    bool save(const std::string& path) { return art::write_png(*canvas.image(), path); }
};

bool figure_sheets(const std::string& dir) {
    art::FigureRegistry& reg = game::game_figures();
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

bool office_sheets(const std::string& dir) {
    const auto& names = art::office_picture_names();
    constexpr int COLS = 6, CELL = 300, PER_SHEET = 36;
    bool ok = true;
    for (size_t first = 0; first < names.size(); first += PER_SHEET) {
        const size_t n = std::min(names.size() - first, static_cast<size_t>(PER_SHEET));
        const int rows = static_cast<int>((n + COLS - 1) / COLS);
        Sheet sheet(COLS * CELL, rows * CELL);
        for (size_t i = 0; i < n; ++i) {
            const auto img = art::office_picture(names[first + i]);
            const double x = (i % COLS) * CELL, y = (i / COLS) * CELL;
            const double scale =
                std::min(1.0, std::min((CELL - 20.0) / img->width, (CELL - 46.0) / img->height));
            sheet.place(*img, x + 10, y + 34, scale);
            sheet.label(names[first + i], x + 10, y + 22, 15);
        }
        ok = sheet.save(dir + "/office_" + std::to_string(first / PER_SHEET + 1) + ".png") && ok;
    }
    return ok;
}

// The office put together as a scene would, with one resident at the window, to judge whether
// the pieces belong together.
bool office_mock(const std::string& dir, bool alarm) {
    namespace L = art::layout;
    namespace P = art::pictures;
    Sheet sheet(1920, 1080);
    auto put = [&](std::string_view name, engine::Vec2 centre, double scale = 1.0) {
        const auto img = art::office_picture(std::string(name));
        art::SurfacePtr s = art::surface_from_image(*img);
        cairo_t* cr = sheet.canvas.cr();
        cairo_save(cr);
        cairo_translate(cr, centre.x, centre.y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s.get(), -img->width / 2.0, -img->height / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    put(P::OFFICE_BACK, {950, 560});
    const auto figure = game::game_figures().portrait("Albertosky", {}, 1.0);
    {
        art::SurfacePtr s = art::surface_from_image(*figure);
        cairo_set_source_surface(sheet.canvas.cr(), s.get(), 988 - 430, 280 - 460);
        cairo_paint(sheet.canvas.cr());
    }
    put(P::WINDOW_SHUTTER, alarm ? L::SHUTTER_LOWERED : engine::Vec2{982, -400});
    put(P::OFFICE_GLASS, L::GLASS);
    put(P::OFFICE_WALL, L::WALL);
    put(P::OFFICE_DESK, L::DESK);
    put(P::look(P::LOCK, alarm ? P::DISABLED : P::PRESSED), L::LOCK);
    put(alarm ? P::DOOR_DISABLED : P::UNLOCK, L::UNLOCK);
    put(alarm ? P::look(P::BUTTON_DANGER, P::PRESSED) : P::BUTTON_DANGER, L::DANGER_CASE);
    put(alarm ? P::CASE_OPEN : P::CASE_CLOSE, alarm ? engine::Vec2{122, 800} : L::DANGER_CASE);
    put(P::PHONE, L::PHONE);
    put(P::CALL_BUTTON, L::CALL_BUTTON);
    put(P::FOLDER_1, L::FOLDER_A);
    put(P::FOLDER_2, L::FOLDER_B);
    put(P::FOLDER_3, L::FOLDER_C);
    put(P::ID_DESK, L::ID_DESK);
    put(P::ENTRY_REQUEST_DESK, L::ENTRY_REQUEST_DESK);
    put(P::TODAY_LIST_DESK, L::TODAY_LIST_DESK);
    put(P::CHECKLIST_DESK, L::CHECKLIST_DESK);
    put(P::MORVASCO_DESK, L::MORVASCO_FINAL);
    put(P::BADGE_WALL, L::BADGE_WALL);
    if (alarm) {
        put(P::frame(P::ALARM_EMITTING_LIGHT, 2), L::ALARM_LIGHT_LEFT);
        put(P::frame(P::ALARM_EMITTING_LIGHT, 3), L::ALARM_LIGHT_RIGHT);
        put(P::frame(P::ALARM_LIGHT, 2), L::ALARM_LIGHT_LEFT);
        put(P::frame(P::ALARM_LIGHT, 3), L::ALARM_LIGHT_RIGHT);
        put(P::ROOM_LIGHT, L::ROOM_LIGHT, L::ROOM_LIGHT_SCALE.x);
    }
    if (alarm) put(P::DIALOGUE_BOX, {945, 873});
    put(P::PAUSE_BUTTON, {273, 0 + 60});
    return sheet.save(dir + (alarm ? "/office_mock_alarm.png" : "/office_mock.png"));
}

// Every smallest photo at its true size, and twice as large: the tells must read at 1:1.
bool photo_sheet(const std::string& dir) {
    art::FigureRegistry& reg = game::game_figures();
    const auto& figures = art::sample_figures();
    Sheet sheet(10 * 190, 2 * 140 + 2 * 240);
    for (size_t i = 0; i < figures.size(); ++i) {
        const auto img = reg.picture(art::photo_name(figures[i].name, art::PhotoKind::Smallest));
        const double x = (i % 10) * 100 + 4, y = (i / 10) * 140 + 24;
        sheet.label(figures[i].name, x, y - 6, 12);
        sheet.place(*img, x, y);
        sheet.place(*img, (i % 10) * 190 + 2, 290 + (i / 10) * 240, 2.0);
    }
    return sheet.save(dir + "/photos_smallest.png");
}

// Every doppelganger part on one resident, each shown alone in place of what it replaces, with the
// ID photo of the same state: the tell must be plain at the window and keep the resident's look.
bool monster_sheet(const std::string& dir) {
    using art::PartKind;
    art::FigureDescription f = *art::sample_figure("Albertosky_Peachman");
    f.name = "Albertosky_Monsters";
    art::FigureDescription other = f;
    other.nose = {art::NoseShape::Small, 1.0};
    other.eyebrows = {art::BrowShape::Thin, 1.0, 2, std::nullopt};
    other.head = art::HeadShape::Round;
    other.mole = {true, art::Side::Left, 1.0};
    f.extras = {
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Eyebrows", PartKind::Eyebrows, other),
        art::alternate("Head/Doppel_Head", PartKind::Face, other),
        art::alternate("Head/Mole", PartKind::Mole, other),
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
        art::monster("Head/third_Eye", PartKind::ExtraEye, {-30, -95}),
        art::monster("Head/One_Eye", PartKind::CyclopsEye),
        art::monster("Head/Lot_of_Eyes", PartKind::ManyEyes),
        art::monster("Head/Tripo", PartKind::Holes, {55, 70}),
        art::monster("Head/Worms", PartKind::Worms),
        art::monster("Second_Head", PartKind::SecondHead),
        art::monster("Doppel_Neck", PartKind::LongNeckHead),
        art::monster("Head/Head/Blood", PartKind::Blood, {0, -150}),
        art::monster("Head/Skull", PartKind::Skull),
        art::monster("Head/Brain", PartKind::Brain),
        art::monster("Head/Fur", PartKind::Fur),
        art::monster("Body/Arms_Doppel", PartKind::WeirdArms),
        art::monster("Head/Doppel_Mouth", PartKind::ExtraMouth, {0, -62}, 0.8),
        art::monster("Head/Peach", PartKind::Peach),
        art::monster("Head/Mouth_Teeth", PartKind::MonsterMouth),
        art::monster("Head/Ghost", PartKind::Ghost),
        art::monster("Head/Frog_Eyes", PartKind::FrogEyes),
        art::monster("Head/Zipper", PartKind::Zipper),
        art::monster("Head/Jelly_Face", PartKind::JellyFace),
        art::monster("Head/Snail", PartKind::Snail),
        art::monster("Head/Snail/third_Eye", PartKind::ExtraEye, art::snail_eye_tips(f).first),
        art::monster("Head/Snail/fourth_Eye", PartKind::ExtraEye, art::snail_eye_tips(f).second),
        art::monster("Head/Paper", PartKind::PaperMask),
        art::monster("Body/Extra_Arms", PartKind::ExtraArms),
        art::monster("Head/Doppel_Arms", PartKind::HeadArms),
        art::monster("Head/Draw_Eyes", PartKind::DrawnEyes),
        art::monster("Head/Veins", PartKind::Veins),
        [&] {
            auto second = art::alternate("Head/Nose_Double_02", PartKind::Nose, f);
            second.at = {58, -4};
            return second;
        }(),
        art::monster("Head/Horns", PartKind::Horns),
        art::monster("Head/Seams", PartKind::Stitches),
    };
    art::FigureRegistry reg;
    reg.add(f);
    using S = art::FigureState;
    const std::vector<std::pair<std::string, S>> states = {
        {"genuine", S{}},
        {"wrong nose", S{}.hide("Head/Nose").show("Head/Doppel_Nose")},
        {"wrong eyebrows", S{}.hide("Head/Eyebrows").show("Head/Doppel_Eyebrows")},
        {"wrong head", S{}.hide("Head/Head").show("Head/Doppel_Head")},
        {"mole", S{}.show("Head/Mole")},
        {"no mustache", S{}.hide("Head/Mustache")},
        {"monster eyes", S{}.hide("Head/Eyes").show("Head/Doppel_Eyes")},
        {"third eye", S{}.show("Head/third_Eye")},
        {"cyclops", S{}.hide("Head/Eyes").hide("Head/Eyebrows").show("Head/One_Eye")},
        {"many eyes", S{}.show("Head/Lot_of_Eyes")},
        {"holes", S{}.show("Head/Tripo")},
        {"worms", S{}.show("Head/Worms")},
        {"second head", S{}.show("Second_Head")},
        {"long neck", S{}.show("Doppel_Neck")},
        {"blood", S{}.show("Head/Head/Blood")},
        {"skull", S{}.show("Head/Skull")
                      .hide("Head/Eyes")
                      .hide("Head/Nose")
                      .hide("Head/Mouth")
                      .hide("Head/Mustache")
                      .hide("Head/Eyebrows")},
        {"brain", S{}.hide("Head/Hair").show("Head/Brain")},
        {"fur", S{}.show("Head/Fur")},
        {"weird arms", S{}.hide("Body/Arms").show("Body/Arms_Doppel")},
        {"extra mouth", S{}.show("Head/Doppel_Mouth")},
        {"horns", S{}.show("Head/Horns")},
        {"teeth", S{}.hide("Head/Mouth").show("Head/Mouth_Teeth")},
        {"ghost", S{}.hide("Head/Eyes").hide("Head/Nose").hide("Head/Mouth").show("Head/Ghost")},
        {"frog eyes", S{}.hide("Head/Eyes").show("Head/Frog_Eyes")},
        {"zipper", S{}.hide("Head/Nose").show("Head/Zipper")},
        {"jelly", S{}.hide("Head/Eyes")
                      .hide("Head/Nose")
                      .hide("Head/Mouth")
                      .hide("Head/Mustache")
                      .show("Head/Jelly_Face")},
        {"snail",
         S{}.hide("Head/Eyes").show("Head/Snail").show("Head/Snail/third_Eye").show("Head/Snail/fourth_Eye")},
        {"paper", S{}.hide("Head/Eyebrows")
                      .hide("Head/Nose")
                      .hide("Head/Mouth")
                      .hide("Head/Mustache")
                      .show("Head/Paper")},
        {"extra arms", S{}.show("Body/Extra_Arms")},
        {"head arms", S{}.show("Head/Doppel_Arms")},
        {"drawn eyes", S{}.hide("Head/Eyes").show("Head/Draw_Eyes")},
        {"veins", S{}.show("Head/Veins")},
        {"two noses", S{}.show("Head/Nose_Double_02")},
        {"peach", S{}.show("Head/Peach")
                      .hide("Head/Hair")
                      .hide("Head/Ears")
                      .hide("Head/Nose")
                      .hide("Head/Mustache")
                      .hide("Head/Eyebrows")},
        {"seams", S{}.show("Head/Seams")},
        {"unmasked", S{}.hide("Head/Eyes")
                         .show("Head/Doppel_Eyes")
                         .replace("Head/Mouth", art::figure_texture(f.name, "Head/Mouth", "Doppel_Talk2"))},
        {"tall", S{}.resize("Head", {1.25, 1.25}).move("Head", {0, -40})},
    };
    constexpr int COLS = 4, CELL_W = 470, CELL_H = 500;
    const int rows = static_cast<int>((states.size() + COLS - 1) / COLS);
    Sheet sheet(COLS * CELL_W, rows * CELL_H);
    for (size_t i = 0; i < states.size(); ++i) {
        const double x = (i % COLS) * CELL_W, y = (i / COLS) * CELL_H;
        sheet.label(states[i].first, x + 10, y + 22, 18);
        sheet.place(*reg.portrait(f.name, states[i].second, 0.45), x - 20, y + 30, 1.0);
        sheet.place(*reg.photo(f.name, states[i].second, art::PhotoKind::Smallest), x + CELL_W - 100, y + 40);
    }
    return sheet.save(dir + "/monsters.png");
}

}  // namespace

int main(int argc, char** argv) {
    // An option where the folder belongs ("--help") would otherwise become a folder of that name.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: doorwatch-art-sheet OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    bool ok = figure_sheets(dir);
    ok = office_sheets(dir) && ok;
    ok = office_mock(dir, false) && ok;
    ok = office_mock(dir, true) && ok;
    ok = photo_sheet(dir) && ok;
    ok = monster_sheet(dir) && ok;
    if (!ok) {
        std::fprintf(stderr, "could not write the sheets to %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
