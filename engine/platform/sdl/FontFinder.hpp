// Finds the game's fonts among the installed ones by family name, through fontconfig.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct FontFile {
    std::string path;
    int index = 0;  // face within a collection file (.ttc)
};

// The upright regular face of an installed family, or nothing when it is not installed.
std::optional<FontFile> find_font_family(const std::string& family);

struct GameFonts {
    FontFile ui;     // menus and dialogue
    FontFile paper;  // typewritten papers
    FontFile hand;   // handwriting
    FontFile cjk;    // any text with Chinese characters
};

// Throws with the Debian packages to install when a family is missing.
GameFonts find_game_fonts();

}  // namespace engine
