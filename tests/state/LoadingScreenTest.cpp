// The loading screen: the first pass of a run with saved settings goes to the warning, later
// passes to the scene in Global.scene; a number outside the table, or a scene not built, opens
// nothing and leaves the player on the loading screen. With pictures made ahead, the office's are
// made while it shows, and its visitors' while they are on their way, so no frame makes any.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/Label.hpp"
#include "game/content.hpp"
#include "game/office/VisitorOps.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/state/loading_screen.hpp"
#include "tests/support/GameFixture.hpp"

using game::LoadingScreen;
using testing_support::FRAME;

class LoadingScreenTest : public testing_support::GameFixture {
protected:
    std::string open_through_loading(int scene) {
        global().scene = scene;
        tree->change_scene("Scenes/Loading_screen");
        frame();
        step(LoadingScreen::SAFETY_TIME - 2 * FRAME);
        EXPECT_EQ(current(), "Loading_screen") << "waits out its safety time";
        step(3 * FRAME);
        return current();
    }
    std::string current() const { return tree->current_scene() ? tree->current_scene()->name() : ""; }
};

TEST_F(LoadingScreenTest, TheFirstPassWithSavedSettingsGoesToTheWarningAndLaterOnesWhereAsked) {
    struct Case {
        bool saved;
        bool first;
        int scene;
        const char* opens;
    };
    const Case cases[] = {
        {true, true, 2, "Warning"},    // a returning player sees the warning first
        {true, false, 2, "Menu"},      // and the asked scene after it
        {false, true, 0, "Language"},  // a fresh install chooses its language
        {false, true, 6, "Record"},    // with nothing saved the first pass opens what is asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        std::filesystem::remove_all(data_dir);
        std::filesystem::create_directories(data_dir);
        if (c.saved) global().save_settings();
        global().save_file_exist = false;
        global().is_first_load = c.first;
        EXPECT_EQ(open_through_loading(c.scene), c.opens);
        if (c.saved && c.first) {
            EXPECT_EQ(global().scene, 1);
            EXPECT_FALSE(global().is_first_load) << "only the first pass";
        }
    }
}

TEST_F(LoadingScreenTest, ANumberOutsideTheTableOrASceneNotBuiltStaysOnTheLoadingScreen) {
    global().is_first_load = false;
    for (int scene : {-1, 10, 99, 7, 8, 9}) {
        SCOPED_TRACE(scene);
        const bool in_table = scene >= 0 && scene < static_cast<int>(LoadingScreen::SCENES.size());
        if (in_table && registry.has(LoadingScreen::SCENES[static_cast<size_t>(scene)]))
            continue;  // built since
        log.clear();
        EXPECT_EQ(open_through_loading(scene), "Loading_screen");
        step(2.0);
        EXPECT_EQ(current(), "Loading_screen") << "and stays there, without a crash";
        EXPECT_EQ(logged("is not in the game yet"), in_table) << "a scene not built says so in one line";
    }
}

TEST_F(LoadingScreenTest, TheOfficesPicturesAndItsFirstVisitorsAreMadeAheadNotOnAFrame) {
    textures.set_make_ahead(true);
    global().is_first_load = false;
    for (const int scene : {game::scene_number::OFFICE, game::scene_number::NIGHT_OFFICE}) {
        SCOPED_TRACE(scene);
        global().scene = scene;
        tree->change_scene("Scenes/Loading_screen");
        const size_t before = textures.made_when_asked().size();
        // Drawn every frame, as on a screen, until the second visitor has come and gone.
        const std::string office = LoadingScreen::SCENES[static_cast<size_t>(scene)];
        for (int i = 0; i < 90 * 60 && (current() != office.substr(7) || !global().neighbor_in); ++i) {
            // The workers take real time, which these frames stepped at full speed would not give
            // them (the loading screen waits for them; a visitor waits two seconds to come).
            while (textures.making_ahead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
            tree->draw();
        }
        ASSERT_EQ(current(), office.substr(7));
        for (int i = 0; i < 5 * 60; ++i) {
            while (textures.making_ahead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
            tree->draw();
        }
        const std::vector<std::string> made(textures.made_when_asked().begin() + static_cast<long>(before),
                                            textures.made_when_asked().end());
        std::string names;
        for (const std::string& name : made) names += " " + name;
        EXPECT_TRUE(made.empty()) << "made on a frame:" << names;
    }
}

TEST_F(LoadingScreenTest, EveryDayResidentsPicturesAreMadeAheadByItsScene) {
    // A resident's scene is named by the full name and its figure by the first name alone. Every
    // visit comes as the figure is built: a doppelganger's disguise is drawn as it comes.
    textures.set_make_ahead(true);
    for (const game::ResidentUnit* unit : game::day_resident_units()) {
        SCOPED_TRACE(unit->script);
        const size_t before = textures.made_when_asked().size();
        game::make_visitor_pictures_ahead(textures, "Scenes/" + unit->script);
        while (textures.making_ahead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::vector<std::string> names = game::game_figures().first_picture_names_of(unit->figure.name);
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) textures.get(name);
        EXPECT_EQ(textures.made_when_asked().size(), before) << "made when asked, not ahead";
        textures.clear_cache();
    }
}

TEST_F(LoadingScreenTest, AVisitorWhoHasGoneLetsGoOfThePicturesItNeverShowedButKeepsItsPhotos) {
    textures.set_make_ahead(true);
    const auto& units = game::day_resident_units();
    ASSERT_GE(units.size(), 2u);
    const std::string gone = "Scenes/" + units[0]->script, next = "Scenes/" + units[1]->script;
    const game::art::FigureRegistry& figures = game::game_figures();
    const std::vector<std::string> names = figures.part_picture_names_of(units[0]->figure.name),
                                   shared = figures.first_picture_names_of(units[1]->figure.name);
    const std::string photo = game::art::photo_name(units[0]->figure.name, game::art::PhotoKind::Small);
    ASSERT_FALSE(names.empty());
    game::make_visitor_pictures_ahead(textures, gone);
    textures.make_ahead(photo);
    while (textures.making_ahead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    textures.get(names.front());
    game::make_visitor_pictures_ahead(textures, next, gone);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(textures.holds(name),
                  name == names.front() || std::ranges::find(shared, name) != shared.end());
    }
    EXPECT_TRUE(textures.holds(photo)) << "today's list and the folders may show it";
}

namespace {
// A visitor whose disguise changes as it stands there: its mask's eyes show later, its mouth shouts.
class ChangingVisitor final : public game::Visitor {
public:
    ChangingVisitor() : Visitor("Visitor") {}
    void change_current_text(int) override {}
    std::vector<LaterPart> parts_shown_later() const override { return later; }
    std::vector<LaterPart> later;
};
}  // namespace

TEST_F(LoadingScreenTest, AVisitorMakesAheadWhatItShowsAndWillShowButNotWhatItHides) {
    for (const bool changes : {false, true}) {
        SCOPED_TRACE(changes ? "changes" : "stays as it came");
        engine::TextureLibrary library;
        library.add_source([](const std::string&) { return std::make_shared<engine::Image>(1, 1); });
        library.set_make_ahead(true);
        ChangingVisitor visitor;
        auto& head = visitor.add<engine::Sprite>("Head");
        head.texture = "head";
        auto& mouth = head.add<engine::AnimatedSprite>("Mouth");
        mouth.texture = "mouth";
        mouth.add_animation("Talk", {{"talk_1", "talk_2"}});
        mouth.add_animation("Shout", {{"shout"}});
        mouth.set_animation("Talk");
        auto& mask = visitor.add<engine::Node2D>("Mask");
        mask.visible = false;
        mask.add<engine::Sprite>("Eyes").texture = "eyes";
        auto& tear = head.add<engine::Sprite>("Tear");
        tear.texture = "tear";
        tear.visible = false;
        if (changes) visitor.later = {{"Mask", ""}, {"Head/Mouth", "Shout"}, {"Nowhere", ""}};
        game::make_shown_pictures_ahead(library, visitor);
        while (library.making_ahead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (const char* shown : {"head", "mouth", "talk_1", "talk_2"})
            EXPECT_TRUE(library.holds(shown)) << shown;
        for (const char* later : {"shout", "eyes"}) EXPECT_EQ(library.holds(later), changes) << later;
        EXPECT_FALSE(library.holds("tear")) << "hidden, and not said to show";
    }
}

TEST_F(LoadingScreenTest, APhotoPutOnAPaperIsNotDrawnToLearnItsSize) {
    textures.set_make_ahead(true);
    const std::string photo =
        game::art::photo_name(game::day_resident_units()[0]->figure.name, game::art::PhotoKind::Long);
    EXPECT_TRUE(textures.has(photo));
    EXPECT_EQ(textures.size_of(photo), (engine::Vec2{game::art::LONG_PHOTO_W, game::art::LONG_PHOTO_H}));
    EXPECT_FALSE(textures.holds(photo)) << "neither made nor being made";
    EXPECT_FALSE(textures.has("Char_Nobody_Long_Photo"));
}

TEST_F(LoadingScreenTest, TheLoadingTextIsInThePlayersLanguage) {
    global().is_first_load = false;
    for (int lang : {0, 1, 2}) {
        global().language = lang;
        global().save_settings();  // the screen reloads the settings when it opens
        global().scene = 99;
        tree->change_scene("Scenes/Loading_screen");
        frame();
        EXPECT_EQ(tree->current_scene()->get<engine::Label>("Text").text,
                  LoadingScreen::LOADING_TEXT[static_cast<size_t>(lang)]);
    }
}
