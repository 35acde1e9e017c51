// The screens' pictures: every name a screen uses is drawn, at the size the screen places it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/art/GameArt.hpp"
#include "game/art/ScreenArt.hpp"
#include "game/art/ScreenPictures.hpp"
#include "game/content.hpp"

namespace art = game::art;
namespace SP = game::art::screen_pictures;

TEST(ScreenArtTest, EveryScreenPictureIsDrawnThroughTheGamesSource) {
    engine::TextureLibrary library;
    art::install_game_art(library, game::game_figures());
    for (const std::string& name : SP::all_names()) {
        ASSERT_TRUE(library.has(name)) << name;
        const auto img = library.get(name);
        EXPECT_FALSE(img->empty()) << name;
        // Not a blank canvas: something is drawn on it.
        bool drawn = false;
        for (size_t i = 3; i < img->pixels.size() && !drawn; i += 4) drawn = img->pixels[i] > 0;
        EXPECT_TRUE(drawn) << name;
    }
    // The table answers exactly the names the header lists, so no screen picture goes unnamed.
    auto listed = SP::all_names();
    auto drawn = art::screen_picture_names();
    std::sort(listed.begin(), listed.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(listed, drawn);
    EXPECT_EQ(art::screen_picture("No_Such_Picture"), nullptr);
}

TEST(ScreenArtTest, PicturesAreDrawnAtTheSizeTheirNamesGive) {
    struct Case {
        SP::Picture picture;
        std::string name;
    };
    const Case cases[] = {
        {SP::MENU_BACK, std::string(SP::MENU_BACK.name)},
        {SP::MENU_FOLDER, std::string(SP::MENU_FOLDER.name)},
        {SP::INK_BUTTON, game::art::pictures::look(SP::INK_BUTTON.name, game::art::pictures::HOVER)},
        {SP::FILM_EYE, game::art::pictures::frame(SP::FILM_EYE.name, SP::FILM_EYE_KINDS)},
        {SP::FILM_HIGHLIGHTS[1], std::string(SP::FILM_HIGHLIGHTS[1].name)}};
    for (const Case& c : cases) {
        const auto img = art::screen_picture(c.name);
        ASSERT_NE(img, nullptr) << c.name;
        EXPECT_EQ(img->width, c.picture.w) << c.name;
        EXPECT_EQ(img->height, c.picture.h) << c.name;
    }
}
