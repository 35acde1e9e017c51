// doorwatch-art-sheet OUTDIR: renders every picture of the game art to PNG contact sheets so the
// art can be reviewed at a glance. Runs without a window.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PngFile.hpp"
#include "game/art/Canvas.hpp"
#include "game/art/Draw.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/art/GameArt.hpp"
#include "game/art/OfficeLayout.hpp"
#include "game/art/PictureNames.hpp"
#include "game/art/SampleFigures.hpp"
#include "game/content.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/UnitFigure.hpp"
#include "game/visitors/Chester.hpp"
#include "game/visitors/Clown.hpp"
#include "game/visitors/SecretVisitor.hpp"
#include "game/visitors/SecretVisitorLooks.hpp"

namespace art = game::art;

namespace {

// One cairo canvas on which pictures and labels are placed in sheet pixels, then saved as a PNG.
// The functions below each work out a grid, fill one or more sheets from the game's own pictures,
// portraits and photos, and return false if a save failed. main runs them in turn and turns their
// joined result into the exit code. Longer lists are split over numbered files, and the registry
// renders a figure from its name and a state that says which parts show.
struct Sheet {
    art::Canvas canvas;
    Sheet(int w, int h) : canvas(w, h) {
        // Painted over the whole canvas first, so gaps between pictures show the wall colour
        // instead of staying transparent.
        art::set_color(canvas.cr(), art::palette::WALL_TEAL_DEEP);
        cairo_paint(canvas.cr());
    }
    // (x, y) is the picture's top left corner on the sheet. The scale acts on the checker as well
    // as the picture, and the save and restore keep it from reaching whatever is drawn next.
    void place(const engine::Image& img, double x, double y, double scale = 1.0) {
        art::SurfacePtr s = art::surface_from_image(img);
        cairo_t* cr = canvas.cr();
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        // A checker under each picture shows what is transparent.
        for (int yy = 0; yy < img.height; yy += 16)
            for (int xx = 0; xx < img.width; xx += 16) {
                // Neighbouring tiles differ because the sum of their offsets changes by one tile:
                // (16, 0) gives 1 and the darker colour, (16, 16) gives 2 and the lighter one.
                art::set_color(
                    cr, ((xx + yy) / 16) % 2 ? art::Color(0.2, 0.25, 0.25) : art::Color(0.26, 0.31, 0.31));
                // Tiles at the right and bottom edges are cut to the picture: at a width of 40 the
                // third tile starts at 32 and is 8 wide.
                cairo_rectangle(cr, xx, yy, std::min(16, img.width - xx), std::min(16, img.height - yy));
                cairo_fill(cr);
            }
        // The checker used up the current source, so the picture is set as source only now. The
        // filter belongs to that source and has to be set after it.
        cairo_set_source_surface(cr, s.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Only the part of the picture inside (cx, cy, w, h), drawn at (x, y).
    void place_crop(const engine::Image& img, double x, double y, double cx, double cy, double w, double h) {
        art::SurfacePtr s = art::surface_from_image(img);
        cairo_t* cr = canvas.cr();
        cairo_save(cr);
        // Clipping to the target box holds back both the backdrop and the rest of the picture, so
        // a large portrait cannot run into the next cell.
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        art::set_color(cr, art::Color(0.23, 0.28, 0.28));
        cairo_paint(cr);
        // Shifts the picture so that its point (cx, cy) lands on (x, y). A negative cx is allowed
        // and leaves a strip of backdrop on the left.
        cairo_set_source_surface(cr, s.get(), x - cx, y - cy);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    void label(const std::string& text, double x, double y, double size = 16) {
        art::print_text(canvas.cr(), text, x, y, size, art::palette::OFF_WHITE, art::Font::Sans,
                        art::Align::Left);
    }
    bool save(const std::string& path) { return engine::write_png(path, *canvas.image()); }
};

// Shows each sample figure as a half-size portrait beside its small, smallest and long photos, one
// figure a row.
bool figure_sheets(const std::string& dir) {
    art::FigureRegistry& reg = game::game_figures();
    const auto& figures = art::sample_figures();
    constexpr int PER_SHEET = 5, CELL_W = 760, CELL_H = 560;
    bool ok = true;
    // Takes five figures at a time: with 12 of them, first is 0, 5 and 10, which become files 1, 2
    // and 3.
    for (size_t first = 0; first < figures.size(); first += PER_SHEET) {
        // The height is that of five rows even when the last sheet holds fewer.
        Sheet sheet(CELL_W, CELL_H * PER_SHEET);
        for (size_t i = first; i < std::min(figures.size(), first + PER_SHEET); ++i) {
            // Counted from the sheet's first figure, so each sheet starts again at the top.
            const double y = CELL_H * (i - first);
            const std::string& name = figures[i].name;
            // The key list is read with the figures' own index, so both lists must keep the same
            // order and length.
            sheet.label(std::string(art::sample_resident_keys()[i]), 10, y + 24, 20);
            // The empty state stands for the genuine face, with no part hidden or swapped.
            sheet.place(*reg.portrait(name, {}, 0.5), 0, y + 34);
            sheet.place(*reg.picture(art::photo_name(name, art::PhotoKind::Small)), 440, y + 40);
            sheet.place(*reg.picture(art::photo_name(name, art::PhotoKind::Smallest)), 630, y + 40);
            sheet.place(*reg.picture(art::photo_name(name, art::PhotoKind::Long)), 440, y + 250);
        }
        // The save stands left of && so that it still runs after an earlier sheet has failed,
        // while one failure keeps ok false.
        ok = sheet.save(dir + "/figures_" + std::to_string(first / PER_SHEET + 1) + ".png") && ok;
    }
    return ok;
}

// Lays the office pictures out by name, 36 a sheet in six columns, each shrunk to its cell.
bool office_sheets(const std::string& dir) {
    const auto& names = art::office_picture_names();
    constexpr int COLS = 6, CELL = 300, PER_SHEET = 36;
    bool ok = true;
    for (size_t first = 0; first < names.size(); first += PER_SHEET) {
        const size_t n = std::min(names.size() - first, static_cast<size_t>(PER_SHEET));
        // Rounded up so that a part-filled row gets its space: 13 pictures need (13 + 5) / 6 = 3
        // rows.
        const int rows = static_cast<int>((n + COLS - 1) / COLS);
        Sheet sheet(COLS * CELL, rows * CELL);
        for (size_t i = 0; i < n; ++i) {
            const auto img = art::office_picture(names[first + i]);
            // The whole-number division comes before the multiplication, so picture 8 is at column
            // 2, row 1, or (600, 300).
            const double x = (i % COLS) * CELL, y = (i / COLS) * CELL;
            // Never enlarges. The picture gets 280 by 254 of the 300 pixel cell, the rest being
            // margins and the label's strip, so one of 560 by 254 is drawn at 0.5.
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
    // Pictures are painted from back to front, so the order of the calls below decides what covers
    // what.
    Sheet sheet(1920, 1080);
    // Places a picture by its centre, as the layout's points are given. Drawing it from minus half
    // its size after the translation makes the scale act around that centre too.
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
        // Brings the point (430, 460) of the full-size portrait to (988, 280) in the office, an
        // offset of (558, -180). It is painted after the back wall and before the shutter and
        // glass, so the resident stands behind the window.
        cairo_set_source_surface(sheet.canvas.cr(), s.get(), 988 - 430, 280 - 460);
        cairo_paint(sheet.canvas.cr());
    }
    // Without the alarm the shutter is centred 400 above the top edge, which keeps up to 800
    // pixels of height out of sight.
    put(P::WINDOW_SHUTTER, alarm ? L::SHUTTER_LOWERED : engine::Vec2{982, -400});
    put(P::OFFICE_GLASS, L::GLASS);
    put(P::OFFICE_WALL, L::WALL);
    put(P::OFFICE_DESK, L::DESK);
    put(P::look(P::LOCK, alarm ? P::DISABLED : P::PRESSED), L::LOCK);
    put(alarm ? P::DOOR_DISABLED : P::UNLOCK, L::UNLOCK);
    // The button comes before its case, so a closed case lies over it; under alarm the case is
    // drawn lifted and the button pressed.
    put(alarm ? P::look(P::BUTTON_DANGER, P::PRESSED) : P::BUTTON_DANGER, L::DANGER_CASE);
    put(alarm ? P::CASE_OPEN : P::CASE_CLOSE, alarm ? L::DANGER_CASE_LIFTED : L::DANGER_CASE);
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
        // put() takes one scale for both directions, so only the x part of the layout's scale is
        // used.
        put(P::ROOM_LIGHT, L::ROOM_LIGHT, L::ROOM_LIGHT_SCALE.x);
    }
    // Painted after the room light, so the alarm's glow does not lie over the dialogue box.
    if (alarm) put(P::DIALOGUE_BOX, {945, 873});
    put(P::PAUSE_BUTTON, {273, 0 + 60});
    // Two names, so the run with the alarm does not overwrite the one without it.
    return sheet.save(dir + (alarm ? "/office_mock_alarm.png" : "/office_mock.png"));
}

// An open folder page and today's list with their smallest photos laid in as the office lays
// them, at the size the player reads them: the photos must fill their slots exactly.
bool papers_mock(const std::string& dir) {
    namespace L = art::layout;
    namespace P = art::pictures;
    art::FigureRegistry& reg = game::game_figures();
    const auto& figures = art::sample_figures();
    Sheet sheet(1400 + 800, 980);
    const auto page = art::office_picture(std::string(P::FOLDER_PAGE_A));
    const auto list = art::office_picture(std::string(P::TODAY_LIST));
    sheet.place(*page, 0, 20);
    sheet.place(*list, 1410, 0);
    // Photos are drawn at their own size and never fitted, so a photo that is too large or too
    // small for its slot shows at once.
    auto photo_at = [&](size_t figure, engine::Vec2 centre) {
        const auto img = reg.picture(art::photo_name(figures[figure].name, art::PhotoKind::Smallest));
        sheet.place(*img, centre.x - img->width / 2.0, centre.y - img->height / 2.0);
    };
    // The slots are measured from the middle of the paper. This centre fits a page of 1400 by 940
    // placed at y 20, and has to change with the page's size or place.
    const engine::Vec2 page_centre{700, 20 + 470};
    const engine::Rect slots[] = {L::FOLDER_PHOTO_1, L::FOLDER_PHOTO_2};
    // A slot gives its corner and size, so half the size is added to reach the centre that
    // photo_at expects. The figures used are 1 and 4.
    for (size_t i = 0; i < 2; ++i)
        photo_at(i * 3 + 1,
                 page_centre + engine::Vec2{slots[i].x + slots[i].w / 2, slots[i].y + slots[i].h / 2});
    // The middle of a list 780 wide and 980 high whose left edge is at 1410.
    const engine::Vec2 list_centre{1410 + 390, 490};
    // Fills three columns row by row: i = 5 goes to column 2, row 1. The photos are figures 5 to
    // 13, so the sample list must hold at least 14.
    for (int i = 0; i < 9; ++i)
        photo_at(static_cast<size_t>(i) + 5,
                 list_centre + L::TODAY_SLOT_FIRST +
                     engine::Vec2{L::TODAY_SLOT_STEP.x * (i % 3), L::TODAY_SLOT_STEP.y * (i / 3)} +
                     L::TODAY_SLOT_PHOTO);
    return sheet.save(dir + "/papers_mock.png");
}

// Every smallest photo at its true size, and twice as large: the tells must read at 1:1.
bool photo_sheet(const std::string& dir) {
    art::FigureRegistry& reg = game::game_figures();
    const auto& figures = art::sample_figures();
    constexpr int W = art::SMALLEST_PHOTO_W, H = art::SMALLEST_PHOTO_H;
    // Room for two rows of ten at true size, then two rows of ten at double size below them. A
    // 21st figure would put its small photo among the large ones, so a longer list needs a taller
    // sheet.
    Sheet sheet(10 * (2 * W + 10), 2 * (H + 30) + 2 * (2 * H + 10));
    for (size_t i = 0; i < figures.size(); ++i) {
        const auto img = reg.picture(art::photo_name(figures[i].name, art::PhotoKind::Smallest));
        // Figure 13 is at column 3, row 1. The 24 pixels above each photo hold its name.
        const double x = (i % 10) * (W + 14) + 4, y = (i / 10) * (H + 30) + 24;
        sheet.label(figures[i].name, x, y - 6, 12);
        sheet.place(*img, x, y);
        // Starts below both small rows, at 2 * (H + 30), and uses the wider steps of the doubled
        // photos.
        sheet.place(*img, (i % 10) * (2 * W + 10) + 2, 2 * (H + 30) + (i / 10) * (2 * H + 10), 2.0);
    }
    return sheet.save(dir + "/photos_smallest.png");
}

// Every doppelganger part the kit draws, added to a copy of one resident, and the states that show
// each alone in place of what it replaces.
struct MonsterCases {
    // Carries all the extra parts at once. The states refer to those parts by path, so they are
    // meant to be drawn on this figure and not on the plain resident.
    art::FigureDescription figure;
    std::vector<std::pair<std::string, art::FigureState>> states;
};

// Builds the same parts and states, in the same order, for whichever resident is passed in;
// callers rely on that to compare residents state by state.
MonsterCases monster_cases(const art::FigureDescription& resident, const std::string& name) {
    using art::PartKind;
    art::FigureDescription f = resident;
    // A name of its own keeps this figure apart from the resident it was copied from, as
    // portraits, photos and textures are looked up by figure name.
    f.name = name;
    // Drops the resident's own extra parts, so that only those listed below can appear.
    f.extras.clear();
    // The donor for the swapped features: the same resident with another nose, eyebrows, head and
    // mole. Each alternate part below takes just one feature from it.
    art::FigureDescription other = f;
    other.nose = {art::NoseShape::Small, 1.0};
    other.eyebrows = {art::BrowShape::Thin, 1.0, 2, std::nullopt};
    other.head = art::HeadShape::Round;
    other.mole = {true, art::Side::Left, 1.0};
    // The paths given here are repeated in the states further down, so a part renamed in one place
    // must be renamed in the other.
    f.extras = {
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Eyebrows", PartKind::Eyebrows, other),
        art::alternate("Head/Doppel_Head", PartKind::Face, other),
        art::alternate("Head/Mole", PartKind::Mole, other),
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
        art::monster("Head/third_Eye", PartKind::ExtraEye, {-8, -56}),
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
            // This nose comes from the figure itself, not from the donor, and is moved aside to
            // (58, -4). Its state hides nothing, so two equal noses show.
            auto second = art::alternate("Head/Nose_Double_02", PartKind::Nose, f);
            second.at = {58, -4};
            return second;
        }(),
        art::monster("Head/Horns", PartKind::Horns),
        art::monster("Head/Seams", PartKind::Stitches),
    };
    MonsterCases cases;
    using S = art::FigureState;
    // A part that replaces a feature needs that feature hidden in the same state, or both are
    // drawn: "cyclops" hides eyes and eyebrows before showing the one eye. Parts that only add
    // something, such as "third eye", hide nothing. "tall" needs no extra part and just enlarges
    // the head and moves it up by 40.
    cases.states = {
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
        {"long neck carrying the head",
         S{}.hide("Head").hide("Neck").show("Doppel_Neck").move("Doppel_Neck", {90, 120})},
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
    // Moved only now, because the "unmasked" state above still needs the figure's name to find its
    // mouth texture.
    cases.figure = std::move(f);
    return cases;
}

// Every doppelganger part on one resident, each shown alone in place of what it replaces, with the
// ID photo of the same state: the tell must be plain at the window and keep the resident's look.
bool monster_sheet(const std::string& dir) {
    // The suffix differs from those used by the other two monster functions, so each has a figure
    // name of its own.
    const MonsterCases cases =
        monster_cases(*art::sample_figure("Albertosky_Peachman"), "Albertosky_Monsters");
    const art::FigureDescription& f = cases.figure;
    // A registry of its own, so the made-up figure is not added to the one the game's residents
    // share.
    art::FigureRegistry reg;
    reg.add(f);
    constexpr int COLS = 4, CELL_W = 470, CELL_H = 500;
    const auto& states = cases.states;
    // Rounded up, so a last row that is only part full still fits on the sheet.
    const int rows = static_cast<int>((states.size() + COLS - 1) / COLS);
    Sheet sheet(COLS * CELL_W, rows * CELL_H);
    for (size_t i = 0; i < states.size(); ++i) {
        const double x = (i % COLS) * CELL_W, y = (i / COLS) * CELL_H;
        sheet.label(states[i].first, x + 10, y + 22, 18);
        sheet.place(*reg.portrait(f.name, states[i].second, 0.45), x - 20, y + 30, 1.0);
        // Rendered from the same state as the portrait, so the photo shows the same tell at the
        // size of the smallest print.
        sheet.place(*reg.photo(f.name, states[i].second, art::PhotoKind::Smallest), x + CELL_W - 100, y + 40);
    }
    return sheet.save(dir + "/monsters.png");
}

// Each doppelganger part on three residents of different build, the head and shoulders at the
// window's scale beside the smallest photo at its true size: the part must belong to each face.
bool monster_part_sheets(const std::string& dir) {
    // The columns of each sheet, in this order; the rows are the doppelganger states.
    const char* residents[] = {"Albertosky_Peachman", "Voze_Dadurudu", "Margarette_Bubbles"};
    art::FigureRegistry reg;
    std::vector<MonsterCases> all;
    for (const char* key : residents) {
        // Each resident gets a name of its own, which lets all three live in one registry.
        all.push_back(monster_cases(*art::sample_figure(key), std::string(key) + "_Parts"));
        reg.add(all.back().figure);
    }
    // The crop is measured in pixels of the already scaled portrait. Its corner is therefore
    // multiplied by the scale, 140 * 0.62 = 86.8 across and 30 * 0.62 = 18.6 down, while its width
    // and height are not.
    constexpr double SCALE = 0.62, CROP_W = 360, CROP_H = 440;
    constexpr int ROWS = 3;
    // The extra 30 leaves gaps around the photo beside the crop, and the extra 36 leaves a strip
    // for the label.
    const double cell_w = CROP_W + art::SMALLEST_PHOTO_W + 30, cell_h = CROP_H + 36;
    // The first resident's count serves for all three, since monster_cases gives each the same
    // list of states.
    const size_t n = all[0].states.size();
    bool ok = true;
    for (size_t first = 0; first < n; first += ROWS) {
        // The last sheet may hold fewer than three states and is made only as high as it needs.
        // The type is spelled out because ROWS is an int and the rest is a size_t.
        const size_t rows = std::min<size_t>(ROWS, n - first);
        Sheet sheet(static_cast<int>(3 * cell_w), static_cast<int>(rows * cell_h));
        for (size_t r = 0; r < rows; ++r)
            for (size_t c = 0; c < 3; ++c) {
                const MonsterCases& mc = all[c];
                // first + r picks the same state in each column, so a row compares one part on
                // three faces.
                const auto& [label, state] = mc.states[first + r];
                const double x = c * cell_w, y = r * cell_h;
                sheet.label(label + " - " + residents[c], x + 8, y + 22, 16);
                // The portrait's root is at (430, 460) of the window size; the crop takes the
                // head and shoulders and what grows above and beside them.
                sheet.place_crop(*reg.portrait(mc.figure.name, state, SCALE), x, y + 30, (430 - 290) * SCALE,
                                 (460 - 430) * SCALE, CROP_W, CROP_H);
                sheet.place(*reg.photo(mc.figure.name, state, art::PhotoKind::Smallest), x + CROP_W + 12,
                            y + 40);
            }
        ok = sheet.save(dir + "/monster_parts_" + std::to_string(first / ROWS + 1) + ".png") && ok;
    }
    return ok;
}

// Each doppelganger part on one resident at the size it has at the window, to judge it as the
// player will see it through the glass.
bool monster_closeups(const std::string& dir) {
    const MonsterCases cases =
        monster_cases(*art::sample_figure("Albertosky_Peachman"), "Albertosky_Closeups");
    art::FigureRegistry reg;
    reg.add(cases.figure);
    constexpr double CROP_W = 760, CROP_H = 640;
    // Two columns of two. The type is size_t so that std::min can compare it with the number of
    // states left.
    constexpr size_t PER_SHEET = 4;
    const size_t n = cases.states.size();
    bool ok = true;
    for (size_t first = 0; first < n; first += PER_SHEET) {
        const size_t count = std::min(PER_SHEET, n - first);
        // Rounds the rows up: three or four states take two rows, one or two take a single row of
        // 670 pixels.
        Sheet sheet(static_cast<int>(2 * CROP_W), static_cast<int>(((count + 1) / 2) * (CROP_H + 30)));
        for (size_t i = 0; i < count; ++i) {
            const auto& [label, state] = cases.states[first + i];
            const double x = (i % 2) * CROP_W, y = (i / 2) * (CROP_H + 30);
            sheet.label(label, x + 8, y + 22, 18);
            // Starts at (-10, 60) of the full-size portrait, which leaves ten pixels of backdrop
            // on the left. No factor is needed at scale 1, and the six pixels taken off the width
            // part the two columns.
            sheet.place_crop(*reg.portrait(cases.figure.name, state, 1.0), x, y + 30, 430 - 440, 460 - 400,
                             CROP_W - 6, CROP_H);
        }
        ok = sheet.save(dir + "/monster_closeup_" + std::to_string(first / PER_SHEET + 1) + ".png") && ok;
    }
    return ok;
}

// One sheet per day resident as the game builds it: the figure at the window with its photos (the
// folder's at its real size), then every variant at the window beside the photo pair it hands over.
bool unit_sheets(const std::string& dir) {
    // The shared game registry is used here, because the units name photos that are looked up in
    // it.
    art::FigureRegistry& reg = game::game_figures();
    constexpr int COLS = 4, CELL_W = 560, CELL_H = 470;
    bool ok = true;
    for (const game::ResidentUnit* unit : game::day_resident_units()) {
        const std::string& name = unit->figure.name;
        // One row for the genuine resident plus the variants' rows rounded up: nine variants give
        // 1 + 3 = 4.
        const int rows = 1 + static_cast<int>((unit->variants.size() + COLS - 1) / COLS);
        Sheet sheet(COLS * CELL_W, rows * CELL_H);
        sheet.label(unit->key + " (genuine)", 10, 24, 20);
        sheet.place(*reg.portrait(name, {}, 0.42), 0, 34);
        // The genuine photos are used without a check, so each day unit must name pictures the
        // registry can find.
        sheet.place(*reg.picture(unit->photos.id_photo), 370, 40, 0.8);
        sheet.place(*reg.picture(unit->photos.entry_photo), 370, 230, 0.72);
        sheet.place(*reg.picture(art::photo_name(name, art::PhotoKind::Smallest)), 520, 40);
        for (size_t i = 0; i < unit->variants.size(); ++i) {
            const game::Variant& v = unit->variants[i];
            // The 1 + skips the genuine row: variant index 5 is drawn at column 1, row 2.
            const double x = (i % COLS) * CELL_W, y = (1 + i / COLS) * CELL_H;
            sheet.label(std::to_string(v.number) + " " + v.label.en, x + 10, y + 24, 20);
            // Turns the variant's list of face changes into a state for the same figure, so no
            // separate figure is needed for each variant.
            sheet.place(*reg.portrait(name, game::face_state(v.face), 0.42), x, y + 34);
            // Not every variant brings photos. One that does may also name a picture the registry
            // does not have, and that place is then left empty.
            if (v.photos) {
                if (auto small = reg.picture(v.photos->id_photo)) sheet.place(*small, x + 370, y + 40, 0.8);
                if (auto long_photo = reg.picture(v.photos->entry_photo))
                    sheet.place(*long_photo, x + 370, y + 230, 0.72);
            }
        }
        // The script name tells the files apart, so two units sharing one would leave only the
        // later sheet.
        ok = sheet.save(dir + "/unit_" + unit->script + ".png") && ok;
    }
    return ok;
}

// What a flaw that leaves the face alone changes, in words, for the night sheets.
std::string flaw_words(const game::NightVariant& v) {
    using game::Flaw;
    std::string out;
    // Papers' flaws return the wrong values themselves, joined by commas where there are several
    // forms, so the sheet shows what the player would have to notice.
    switch (v.flaw) {
        case Flaw::Name:
            // An entry with no first name is listed by its last name.
            for (const auto& f : v.names)
                out += (out.empty() ? "" : ", ") + (f.name.empty() ? f.last_name : f.name);
            return out;
        case Flaw::IdNumber:
            for (const auto& n : v.numbers) out += (out.empty() ? "" : ", ") + n;
            return out;
        case Flaw::Expiry:
            return v.expiry;
        case Flaw::Reason: {
            // Works on copies, in which line breaks become spaces so that both reasons fit on one
            // line of the sheet.
            std::string a = v.reasons[0].en, b = v.reasons[1].en;
            for (auto* r : {&a, &b})
                for (char& c : *r)
                    if (c == '\n') c = ' ';
            return a + " / " + b;
        }
        case Flaw::Motion:
            // Names the talking clip, or the body's player when the variant has no clip of its
            // own.
            return "while talking: " + (v.talk_clip.empty() ? v.body_player : v.talk_clip);
        case Flaw::FakeLogo:
            return "a fake logo on one paper view";
        // A face flaw needs no words, as the sheet draws it; it leaves the switch and returns an
        // empty text.
        case Flaw::Face:
            break;
    }
    return "";
}

// One sheet per night resident: the figure at the window with its photos, then every variant, a
// face flaw in each of its forms beside the photo pair it hands over, a talking flaw with the mouth
// caught mid-word, and the papers' flaws in words.
bool night_unit_sheets(const std::string& dir) {
    art::FigureRegistry& reg = game::game_figures();
    constexpr int COLS = 4, CELL_W = 560, CELL_H = 470;
    bool ok = true;
    for (const game::NightUnit* unit : game::night_resident_units()) {
        const std::string& name = unit->figure.name;
        struct Cell {
            std::string title, words;
            art::FigureState state;
            // Points into the unit's own variants and owns nothing; null means that no photos are
            // drawn for the cell.
            const game::PhotoPair* photos = nullptr;
        };
        // Gathered before the sheet is made, because one variant can give several cells and the
        // number of rows depends on the total.
        std::vector<Cell> cells;
        for (const game::NightVariant& v : unit->variants) {
            const std::string title = std::to_string(v.number) + " " + v.label.en;
            // These variants keep the genuine face, so each takes a single cell that explains the
            // flaw in words.
            if (v.flaw != game::Flaw::Face) {
                art::FigureState state;
                // With a talking clip the mouth is swapped for one of its open pictures, since a
                // still image could not show the flaw otherwise. A figure without a mouth node
                // keeps its usual look.
                if (!v.talk_clip.empty() && !unit->mouth.node.empty())
                    state.replace(unit->mouth.node,
                                  art::figure_texture(name, unit->mouth.node, "Doppel_Talk2"));
                cells.push_back({title, flaw_words(v), state, nullptr});
                continue;
            }
            // One cell for each form the flaw can take: a variant with two choices fills two cells
            // under the same title.
            for (const game::FaceChoice& c : v.choices) {
                // The variant's common changes come first and the choice's own are added after
                // them, on a copy so that the variant stays as it was.
                std::vector<game::FaceOp> all = v.face;
                all.insert(all.end(), c.face.begin(), c.face.end());
                cells.push_back({title, c.photos ? "" : "genuine photos",
                                 game::night_face_state(unit->figure, all), c.photos ? &*c.photos : nullptr});
            }
            // Without choices the loop above adds nothing, so the variant is drawn once from its
            // common changes.
            if (v.choices.empty())
                cells.push_back(
                    {title, "genuine photos", game::night_face_state(unit->figure, v.face), nullptr});
        }
        // Counts cells rather than variants, plus the first row for the genuine resident.
        const int rows = 1 + static_cast<int>((cells.size() + COLS - 1) / COLS);
        Sheet sheet(COLS * CELL_W, rows * CELL_H);
        sheet.label(unit->script + " in " + unit->name_alter + "'s flat (genuine)", 10, 24, 20);
        sheet.place(*reg.portrait(name, {}, 0.42), 0, 34);
        // These three photos come from the figure's name, unlike those of the variants, which are
        // named by their photo pair.
        sheet.place(*reg.picture(art::photo_name(name, art::PhotoKind::Small)), 370, 40, 0.8);
        sheet.place(*reg.picture(art::photo_name(name, art::PhotoKind::Long)), 370, 230, 0.72);
        sheet.place(*reg.picture(art::photo_name(name, art::PhotoKind::Smallest)), 520, 40);
        for (size_t i = 0; i < cells.size(); ++i) {
            const Cell& c = cells[i];
            const double x = (i % COLS) * CELL_W, y = (1 + i / COLS) * CELL_H;
            sheet.label(c.title, x + 10, y + 24, 20);
            if (!c.words.empty()) sheet.label(c.words, x + 10, y + 48, 13);
            // Placed 56 below the cell's top, where the day sheets use 34, to leave room for the
            // line of words.
            sheet.place(*reg.portrait(name, c.state, 0.42), x, y + 56);
            if (c.photos) {
                if (auto small = reg.picture(c.photos->id_photo)) sheet.place(*small, x + 370, y + 40, 0.8);
                if (auto long_photo = reg.picture(c.photos->entry_photo))
                    sheet.place(*long_photo, x + 370, y + 230, 0.72);
            }
        }
        ok = sheet.save(dir + "/night_" + unit->script + ".png") && ok;
    }
    return ok;
}

}  // namespace

// The night's special visitors as they come to the window, each with the photos of its papers.
bool specials_sheet(const std::string& dir) {
    // The figures and the photos named below are all looked up in the game's shared registry.
    art::FigureRegistry& reg = game::game_figures();
    struct Row {
        std::string label, figure;
        art::FigureState state;
        std::string small, smallest, long_photo;
    };
    std::vector<Row> rows;
    // The first three have no papers here; their empty photo names make the drawing loop stop
    // after the portrait.
    rows.push_back({"Ghost", "Ghost", {}, "", "", ""});
    rows.push_back({"Evil Chester", "Chester", game::chester_night_look(), "", "", ""});
    rows.push_back({"Clown at night", "Clown", game::clown_night_look(), "", "", ""});
    for (const game::SecretGuest& g : game::secret_guests()) {
        // Two of the guests borrow the figure of a day resident, chosen by node name. For any
        // other guest the pointer is null and the nurse's figure is used.
        const game::ResidentUnit* unit = g.node == "Roman42"     ? &game::Roman_Stinlsky_unit()
                                         : g.node == "Robertsky" ? &game::Robertosky_unit()
                                                                 : nullptr;
        // Stays the plain look unless the resident has a variant with the guest's achievement,
        // whose face is then taken over.
        art::FigureState state;
        if (unit)
            for (const auto& v : unit->variants)
                if (v.achievement == g.achievement) state = game::face_state(v.face);
        rows.push_back({g.name, unit ? unit->figure.name : game::nurse_figure().name, state, g.id_photo,
                        g.list_photo, g.entry_photo});
    }
    constexpr int CELL_W = 760, CELL_H = 460;
    // Two columns by three rows hold six visitors, three of them fixed above. More than three
    // secret guests would need a taller sheet, as a seventh row entry falls below the edge.
    Sheet sheet(CELL_W * 2, CELL_H * 3);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const double x = CELL_W * static_cast<double>(i % 2), y = CELL_H * static_cast<double>(i / 2);
        sheet.label(r.label, x + 10, y + 24, 20);
        sheet.place(*reg.portrait(r.figure, r.state, 0.5), x, y + 34);
        // Only the small photo's name is tested, so an entry must give all three photo names or
        // none.
        if (r.small.empty()) continue;
        sheet.place(*reg.picture(r.small), x + 440, y + 40);
        sheet.place(*reg.picture(r.smallest), x + 630, y + 40);
        sheet.place(*reg.picture(r.long_photo), x + 440, y + 150, 0.95);
    }
    return sheet.save(dir + "/specials.png");
}

int main(int argc, char** argv) {
    // An option where the folder belongs ("--help") would otherwise become a folder of that name.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: doorwatch-art-sheet OUTDIR\n");
        // Wrong use exits with 2, and sheets that could not be written with 1, so a script can
        // tell them apart.
        return 2;
    }
    const std::string dir = argv[1];
    // Also makes missing parent folders, and accepts a folder that is already there, where sheets
    // of the same name are replaced.
    std::filesystem::create_directories(dir);
    bool ok = figure_sheets(dir);
    // From here on each call stands left of &&, so the remaining sheets are still drawn after one
    // has failed. Written the other way round, the first failure would skip the rest.
    ok = office_sheets(dir) && ok;
    ok = office_mock(dir, false) && ok;
    ok = office_mock(dir, true) && ok;
    ok = photo_sheet(dir) && ok;
    ok = papers_mock(dir) && ok;
    ok = monster_sheet(dir) && ok;
    ok = monster_part_sheets(dir) && ok;
    ok = monster_closeups(dir) && ok;
    ok = unit_sheets(dir) && ok;
    ok = night_unit_sheets(dir) && ok;
    ok = specials_sheet(dir) && ok;
    // One failed sheet is enough to get here; those that were saved stay in the folder.
    if (!ok) {
        std::fprintf(stderr, "could not write the sheets to %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
