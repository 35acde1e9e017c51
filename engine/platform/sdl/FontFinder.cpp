/*
 * Picks one font file per family from what fontconfig lists, then fills the game's font set from
 * those picks. Every face of a family is scored by how many unwanted style words it carries, and
 * the lowest score wins. A family with no usable face gives an empty result, which
 * find_game_fonts() gathers into a single exception.
 */
#include "engine/platform/sdl/FontFinder.hpp"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

bool contains_word(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// How far a face is from the upright regular one. Some packaged families label every file
// "Regular" (bold and italic too), so the file name counts as well as the style.
int distance_from_regular(const std::string& style, const std::string& file_stem) {
    static const char* const off[] = {"Bold",  "Italic", "Oblique", "Condensed",
                                      "Light", "Thin",   "Mono",    "Black"};
    int d = 0;
    for (const char* w : off) {
        // The file name weighs double because the style label may be wrong: a file stem ending in
        // "-Bold" labelled "Regular" scores 2, one also labelled "Bold" scores 3, and a plain
        // regular face scores 0. Matching is case-sensitive.
        if (contains_word(style, w)) d += 1;
        if (contains_word(file_stem, w)) d += 2;
    }
    return d;
}

}  // namespace

std::optional<FontFile> find_font_family(const std::string& family) {
    if (!FcInit()) return std::nullopt;  // loads the configuration once per process
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_STYLE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    std::optional<FontFile> best;
    int best_distance = 0;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        FcChar8* style = nullptr;
        int index = 0;
        // A face without a file is useless and skipped; a missing style or index just keeps the
        // defaults set above.
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetString(set->fonts[i], FC_STYLE, 0, &style);
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        // The strings fontconfig returns belong to the pattern, so the path is copied before the
        // set is destroyed.
        const std::string path = reinterpret_cast<const char*>(file);
        const std::string stem = std::filesystem::path(path).stem().string();
        const int d = distance_from_regular(style ? reinterpret_cast<const char*>(style) : "", stem);
        // Ties go to the shorter, then the alphabetically first name, so the choice is stable.
        if (!best || d < best_distance ||
            (d == best_distance &&
             (path.size() < best->path.size() || (path.size() == best->path.size() && path < best->path)))) {
            best = FontFile{path, index};
            best_distance = d;
        }
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return best;
}

GameFonts find_game_fonts() {
    struct Need {
        const char* family;
        const char* package;
        // A pointer to member, so one loop can fill different fields of GameFonts.
        FontFile GameFonts::*slot;
    };
    static const Need needs[] = {
        {"DejaVu Sans", "fonts-dejavu-core", &GameFonts::ui},
        {"Courier Prime", "fonts-courier-prime", &GameFonts::paper},
        {"WenQuanYi Micro Hei", "fonts-wqy-microhei", &GameFonts::cjk},
    };
    GameFonts fonts;
    std::string missing;
    // The loop carries on past a missing family, so the exception names all of them and their
    // packages at once.
    for (const Need& n : needs) {
        if (auto f = find_font_family(n.family))
            fonts.*n.slot = *f;
        else
            missing += std::string(missing.empty() ? "" : "; ") + "font '" + n.family +
                       "' (install the Debian package " + n.package + ")";
    }
    if (!missing.empty()) throw std::runtime_error("missing " + missing);
    // Handwriting has no family of its own in the table and shares the ui face, copied only once
    // that is known to be found.
    fonts.hand = fonts.ui;
    return fonts;
}

}  // namespace engine
