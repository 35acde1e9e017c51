// Every picture name the scenes use resolves to a real picture through the game's texture source.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/Language.hpp"
#include "game/art/CardPictureNames.hpp"
#include "game/art/FigureNodes.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/art/GameArt.hpp"
#include "game/art/NightPictureNames.hpp"
#include "game/art/PictureNames.hpp"
#include "game/art/SampleFigures.hpp"
#include "game/content.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/state/loading_screen.hpp"

namespace art = game::art;
namespace P = game::art::pictures;

namespace {

// Gathers the names by the looks and frames each picture has. A new picture must be added here as
// well as to the office table, because the test below compares the two counts.
std::vector<std::string> named_pictures() {
    std::vector<std::string> out;
    for (std::string_view n : {P::OFFICE_BACK,
                               P::OFFICE_WALL,
                               P::OFFICE_GLASS,
                               P::OFFICE_DESK,
                               P::WINDOW_SHUTTER,
                               P::ROOM_LIGHT,
                               P::BADGE_WALL,
                               P::DOOR_DISABLED,
                               P::DOOR_DISABLED2,
                               P::CASE_OPEN,
                               P::PHONE,
                               P::PHONE_TOP,
                               P::ROULETTE,
                               P::ROULETTE_PLATE,
                               P::ROULETTE_CURSOR,
                               P::PHONE_NUMBERS,
                               P::PHONE_NUMBERS_SPANISH,
                               P::GLOVES,
                               P::ID_CARD,
                               P::ENTRY_REQUEST,
                               P::DDD_LOGO,
                               P::TODAY_LIST,
                               P::TODAY_LIST_SLOT,
                               P::CHECKLIST,
                               P::CHECK_MARK,
                               P::CROSS_MARK,
                               P::PEN_MARK,
                               P::FOLDER_PAGE_A,
                               P::FOLDER_PAGE_B,
                               P::FOLDER_PAGE_C,
                               P::FOLDER_DIVIDER,
                               P::EMPTY_PHOTO,
                               P::MORVASCO,
                               P::ANSWER_BOX,
                               P::BADGE,
                               P::GOLD_PARTICLE,
                               P::TROPHIE,
                               P::LEFT_HAND,
                               P::RIGHT_HAND,
                               P::BLACK,
                               P::CAPTION_PANEL,
                               P::DIALOGUE_BOX})
        out.emplace_back(n);
    // Buttons have four looks each, so these 15 names give 60 pictures.
    for (std::string_view n :
         {P::LOCK, P::UNLOCK, P::CASE_CLOSE, P::BUTTON_DANGER, P::CALL_BUTTON, P::GO_BACK_BUTTON,
          P::CHECK_BOX, P::COMPLETE_BUTTON, P::FOLDER_TAB, P::EXIT_BUTTON, P::MORVASCO_LINK, P::SUBMIT_BUTTON,
          P::GOLD_BUTTON, P::SKIP_BUTTON, P::PAUSE_BUTTON})
        for (std::string_view look : {std::string_view(""), P::HOVER, P::PRESSED, P::DISABLED})
            out.push_back(P::look(n, look));
    // Things that can only be pointed at have two looks, plain and hover, so these 13 names give
    // 26 pictures.
    for (std::string_view n :
         {P::FOLDER_1, P::FOLDER_2, P::FOLDER_3, P::FOLDER_1_SPANISH, P::FOLDER_2_SPANISH,
          P::FOLDER_3_SPANISH, P::ID_DESK, P::ENTRY_REQUEST_DESK, P::TODAY_LIST_DESK, P::CHECKLIST_DESK,
          P::MORVASCO_DESK, P::FOLDER_BUTTON_MINIMIZE, P::FOLDER_BUTTON_OPEN}) {
        out.emplace_back(n);
        out.push_back(P::look(n, P::HOVER));
    }
    // Frames are numbered from 1 and the last number is included, here and in the loops below. The
    // lamp and its light have the same number of frames.
    for (int i = 1; i <= P::ALARM_FRAMES; ++i) {
        out.push_back(P::frame(P::ALARM_LIGHT, i));
        out.push_back(P::frame(P::ALARM_EMITTING_LIGHT, i));
    }
    for (int i = 1; i <= P::BADGE_SHINE_FRAMES; ++i) out.push_back(P::frame(P::BADGE_SHINE, i));
    for (int i = 1; i <= P::NIGHT_EYE_FRAMES; ++i) out.push_back(P::frame(P::NIGHT_EYE, i));
    for (int i = 1; i <= 4; ++i) out.push_back(P::frame(P::NIGHT_BLOOD, i));
    out.emplace_back(P::NIGHT_TRIPO_COVER);
    for (std::string_view n : {P::NIGHT_BADGE_WALL, P::NIGHT_BADGE, P::NIGHT_SECRETS, P::NIGHT_SECRETS_DESK})
        out.emplace_back(n);
    // Only the desk version has a hover look; the opened one is in the list above with its plain
    // picture alone.
    out.push_back(P::look(P::NIGHT_SECRETS_DESK, P::HOVER));
    // The two sets of frames share one name and one run of numbers, so the end of the loop is
    // their sum.
    for (int i = 1; i <= P::NIGHT_ENTITY_EVOLUTION_FRAMES + P::NIGHT_ENTITY_MAX_FRAMES; ++i)
        out.push_back(P::frame(P::NIGHT_ENTITY, i));
    out.emplace_back(P::NIGHT_ENTITY_FACE);
    for (int i = 1; i <= 3; ++i) out.push_back(P::frame(P::DDD_LOGO_FAKE, i));
    for (int i = 1; i <= P::NIGHT_FILM_FACE_FRAMES; ++i) {
        out.push_back(P::frame(P::NIGHT_FILM_FACE_HAPPY, i));
        out.push_back(P::frame(P::NIGHT_FILM_FACE_SAD, i));
    }
    for (int i = 1; i <= P::NIGHT_FILM_Z_FRAMES; ++i) out.push_back(P::frame(P::NIGHT_FILM_Z, i));
    for (std::string_view n : {P::NIGHT_FILM_HUMAN, P::NIGHT_FILM_DOCTOR, P::NIGHT_FILM_CONTACT})
        out.emplace_back(n);
    // The card game: every face once (the clown card has one for all suits), and its table.
    for (int value = 2; value <= 15; ++value)
        for (int suit = 0; suit < (value == 15 ? 1 : 4); ++suit) out.push_back(P::card_face(value, suit));
    // The deck is pressed like a button and so has the same four looks.
    for (std::string_view look : {std::string_view(""), P::HOVER, P::PRESSED, P::DISABLED})
        out.push_back(P::look(P::CARD_DECK, look));
    for (std::string_view n :
         {P::CARD_BACK_SMALL, P::CARD_POOL, P::CARD_RULES_BOARD, P::CARD_YES_NO_PANEL, P::CARD_IMPALED})
        out.emplace_back(n);
    for (int i = 1; i <= 3; ++i) out.push_back(P::frame(P::CARD_IMPALED_MOUTH, i));
    // These photos come from the figure registry and not from the office table, which is why the
    // count below adds three for each sample figure.
    for (std::string_view figure : P::RESIDENT_FIGURES) {
        out.push_back(P::small_photo(figure));
        out.push_back(P::long_photo(figure));
        out.push_back(P::smallest_photo(figure));
    }
    // No name may appear twice, since only the length is compared with the table: a duplicate
    // could hide a missing name. The card faces, for instance, add 13 values of 4 suits and one
    // clown, 53 names.
    return out;
}

}  // namespace

TEST(PictureNamesTest, EveryNamedPictureIsDrawn) {
    engine::TextureLibrary library;
    // Both sources of pictures, the office table and the game's figures, are reached through this
    // one library, as the names in the list come from both.
    art::install_game_art(library, game::game_figures());
    for (const std::string& name : named_pictures()) {
        // An assertion and not an expectation, because the next line follows the pointer the
        // library returns.
        ASSERT_TRUE(library.has(name)) << name;
        EXPECT_FALSE(library.get(name)->empty()) << name;
    }
    // The office table holds nothing the names above leave out.
    EXPECT_EQ(art::office_picture_names().size() + 3 * art::sample_figures().size(), named_pictures().size());
    // An unknown name must be refused, or the check on each name above would prove nothing.
    EXPECT_FALSE(library.has("No_Such_Picture"));
    // The offices find a resident's photo by the resident's slot in the list.
    ASSERT_EQ(std::size(P::RESIDENT_FIGURES), art::sample_figures().size());
    // The order must match and not only the set of names, since both lists are read with the same
    // index. The sizes are asserted equal first, so the index stays within both.
    for (size_t i = 0; i < art::sample_figures().size(); ++i)
        EXPECT_EQ(P::RESIDENT_FIGURES[i], art::sample_figures()[i].name);
    // The office table must not answer for a resident's photo; that name belongs to the figures.
    EXPECT_EQ(art::office_picture("Char_Roman_Small_Photo"), nullptr);
}

// Every figure picture is drawn, at the size known before it is drawn (a sprite shown while its
// picture is being made lays itself out with that size, and does not wait for the picture).
TEST(PictureNamesTest, EveryFigurePictureIsDrawnAtTheSizeKnownBeforehand) {
    // The names are asked of the registry itself, so a new figure or part is covered here without
    // being listed.
    const art::FigureRegistry& figures = game::game_figures();
    for (const std::string& name : figures.picture_names()) {
        const auto img = game::game_figures().picture(name);
        // Stops at the first missing picture, as the lines below follow the pointer.
        ASSERT_NE(img, nullptr) << name;
        EXPECT_FALSE(img->empty()) << name;
        // The size is optional, and an empty one never equals a real size, so a picture whose size
        // is not known beforehand fails here too.
        EXPECT_EQ(figures.picture_size(name),
                  (engine::Vec2{static_cast<double>(img->width), static_cast<double>(img->height)}))
            << name;
    }
    // An unknown name must give no size, so a caller can tell it from a picture that has one.
    EXPECT_EQ(figures.picture_size("Figure/Nobody/Head"), std::nullopt);
    EXPECT_EQ(figures.picture_size("Char_Nobody_Long_Photo"), std::nullopt);
}

TEST(PictureNamesTest, TranslucentPicturesKeepTheirColour) {
    // The window pane is a faint cold tint in its middle: its colour must survive the change
    // from cairo's premultiplied pixels, not come out darkened by its own transparency.
    const auto glass = art::office_picture(std::string(P::OFFICE_GLASS));
    // The checks below hold for the tint at this one point of the pane, so moving the pane or
    // drawing something over this point would break them.
    const uint8_t* p = glass->at(480, 300);
    // The alpha must be low but not zero, since a fully transparent pixel has no colour left to
    // recover.
    EXPECT_GT(p[3], 10);
    EXPECT_LT(p[3], 60);
    // Allows 106 to 122. If the premultiplied value were left as it is, a red of 114 at an alpha
    // of 40 would come out as 114 * 40 / 255, about 18, far outside this range.
    EXPECT_NEAR(p[0], 114, 8);
    EXPECT_NEAR(p[1], 149, 8);
    EXPECT_NEAR(p[2], 144, 8);
}

// What a visitor is made ahead with before it comes: what its figure shows as built, with the
// frames its shown parts play, but not its doppelganger's mouth (unless it has but the one).
TEST(PictureNamesTest, AFiguresFirstPicturesAreThoseItsBuiltFigureShows) {
    // For each unit, the names asked for by a figure really built must lie within the registry's
    // list of first pictures, and that list within the names of all its parts.
    for (const game::ResidentUnit* unit : game::day_resident_units()) {
        const art::FigureDescription& figure = unit->figure;
        SCOPED_TRACE(figure.name);
        art::FigureRegistry registry;
        registry.add(figure);
        engine::TextureLibrary library;
        std::set<std::string> shown;
        std::mutex shown_mutex;
        // The source draws nothing: it notes each name it is asked for and answers with a
        // one-pixel picture. The lock is needed because pictures made ahead can be asked for on
        // other threads.
        library.add_source([&](const std::string& name) {
            const std::lock_guard lock(shown_mutex);
            shown.insert(name);
            return std::make_shared<engine::Image>(1, 1);
        });
        // Turned on before the pictures are asked for, so that the requests go through the making
        // ahead that the test waits on.
        library.set_make_ahead(true);
        engine::Node2D root("Figure");
        art::build_figure(root, figure);
        // The wait that follows must end before the set is read below: those reads take no lock,
        // and the source may still be adding names until nothing is being made.
        game::make_shown_pictures_ahead(library, root);
        while (library.making_ahead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::vector<std::string> list = registry.first_picture_names_of(figure.name),
                                       parts = registry.part_picture_names_of(figure.name);
        // Kept as a set for quick lookup and so that a name listed twice counts once in the
        // comparison of sizes below.
        const std::set<std::string> first(list.begin(), list.end());
        // Every name the built figure asked for must be in the list, or that picture would not be
        // ready when the visitor is first shown. The list may hold more than was asked for.
        for (const std::string& name : shown) EXPECT_TRUE(first.count(name)) << name;
        for (const std::string& name : first) EXPECT_NE(std::ranges::find(parts, name), parts.end()) << name;
        // Strictly fewer: if the two were equal, the hidden disguises would be made ahead as well.
        EXPECT_LT(first.size(), parts.size()) << "its disguises hidden";
        const art::MouthAnimationNames& n = figure.mouth_animations;
        // With the same animation name for both, the figure has a single set of talking frames,
        // and it is the doppelganger's.
        const bool one_mouth = n.talk == n.doppel_talk;
        const std::string mouth = "Figure/" + figure.name + "/Head/Mouth";
        if (!first.count(mouth)) continue;  // a mouth hidden under a moustache
        // With two mouths only the genuine Talk1 is expected, and with one mouth only
        // Doppel_Talk1, so exactly one of these two names is in the list. The counts are unsigned
        // to match what the set returns.
        EXPECT_EQ(first.count(mouth + "@Talk1"), one_mouth ? 0u : 1u);
        EXPECT_EQ(first.count(mouth + "@Doppel_Talk1"), one_mouth ? 1u : 0u);
    }
}

// The office is made ahead with its desk's folders in the player's language alone.
TEST(PictureNamesTest, TheOfficeOpensWithItsFoldersInThePlayersLanguage) {
    // Three languages but two sets of folders: Spanish has its own captions, and the other two
    // languages both open with the plain ones.
    for (const int language : {game::ENGLISH_VALUE, game::SPANISH_VALUE, game::CHINESE_VALUE}) {
        SCOPED_TRACE(language);
        const std::vector<std::string> opening = game::opening_pictures(game::scene_number::OFFICE, language);
        const bool spanish = language == game::SPANISH_VALUE;
        for (const auto& [plain, spanish_captions] : {std::pair{P::FOLDER_1, P::FOLDER_1_SPANISH},
                                                      {P::FOLDER_2, P::FOLDER_2_SPANISH},
                                                      {P::FOLDER_3, P::FOLDER_3_SPANISH}}) {
            // Compares whole names, so a folder's plain name is not found through its hover look.
            const auto holds = [&](std::string_view name) {
                return std::ranges::find(opening, std::string(name)) != opening.end();
            };
            // Checked in both directions: the folders of the player's language must be there, and
            // those of the other set must not, or time would go into pictures that are not shown.
            EXPECT_EQ(holds(plain), !spanish) << plain;
            EXPECT_EQ(holds(P::look(plain, P::HOVER)), !spanish) << plain;
            EXPECT_EQ(holds(spanish_captions), spanish) << spanish_captions;
        }
    }
}
