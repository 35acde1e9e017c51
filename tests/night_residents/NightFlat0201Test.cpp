// The night tenants of flat F02-01: each variant's one flaw where a careful player looks and its
// results label, and Chaugnar's trunk that talks in place of a mouth.
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/content.hpp"
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

class NightFlat0201Test : public NightFixture {};

const game::Text3 NAME{"Wrong name", "Nombre falso", "错误的名字"};
const game::Text3 NUMBER{"Wrong ID number", "Número de id falso", "错误的身份证号码"};
const game::Text3 EYES{"Wrong eyes", "Ojos falsos", "错误的眼睛"};
const game::Text3 LOGO{"Fake DDD logo", "Logo DDD falso", "伪造的DDD标志"};

TEST_F(NightFlat0201Test, EachOfChaugnarsVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Eyes", "Head/Trunk", "Head/Tattoo"};
    const Lines doppels = {"Head/Eyes_doppel",     "Head/Eyes_doppel2",    "Head/Horns",
                           "Head/Tattoo_doppel01", "Head/Tattoo_doppel02", "Head/Mole"};
    const game::Text3 tattoo{"Wrong tattoo", "Tatuaje falso", "错误的纹身"};
    const game::Text3 trunk{"Fake trunk", "Trompa falsa", "假象鼻"};
    expect_variants(
        game::Chaugnar_unit(),
        {
            {0, {0}, "Chagunar", "", "", 0, genuine, doppels, "", NAME},
            {0, {3}, "", "Favgn", "", 0, {}, {}, "", NAME},
            {1, {2}, "", "", "459689632368", 0, {}, {}, "", NUMBER},
            // Pair 03 whichever doppel eyes the face shows.
            {2, {0}, "", "", "", 3, {"Head/Eyes_doppel"}, {"Head/Eyes", "Head/Eyes_doppel2"}, "", EYES},
            {2, {1}, "", "", "", 3, {"Head/Eyes_doppel2"}, {"Head/Eyes", "Head/Eyes_doppel"}, "", EYES},
            {3, {}, "", "", "", 1, {"Head/Horns"}, {}, "", {"Fake horns", "Cuernos falsos", "假角"}},
            {4, {0}, "", "", "", 2, {"Head/Trunk"}, {}, "", trunk},
            {4, {1}, "", "", "", 0, {"Head/Trunk"}, {}, "", trunk},
            {5,
             {0},
             "",
             "",
             "",
             5,
             {"Head/Tattoo_doppel01"},
             {"Head/Tattoo", "Head/Tattoo_doppel02"},
             "",
             tattoo},
            {5,
             {1},
             "",
             "",
             "",
             6,
             {"Head/Tattoo_doppel02"},
             {"Head/Tattoo", "Head/Tattoo_doppel01"},
             "",
             tattoo},
            {6, {}, "", "", "", 7, {"Head/Mole"}, {}, "", {"Mole", "Lunar", "痣"}},
            {7, {2, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(2,1)", LOGO},
        });
}

// The fake trunk is the trunk playing another clip: at the window the stub or the wrong curl; on
// the papers the stub's own photos, the genuine ones with the wrong curl.
TEST_F(NightFlat0201Test, AFakeTrunkIsTheTrunkPlayingAnotherClip) {
    struct Case {
        const char* name;
        std::vector<int> draws;
        bool doppel;
        std::string clip, id_photo;
    };
    for (const Case& c :
         {Case{"genuine", {0, 0, 1, 1}, false, "", "Char_Chaugnar_Small_Photo"},
          Case{"stub", {0, 0, 1, 1, 4, 0}, true, "DOPPEL_01", "Char_Chaugnar_Small_Photo_doppel_02"},
          Case{"wrong curl", {0, 0, 1, 1, 4, 1}, true, "DOPPEL_02", "Char_Chaugnar_Small_Photo"}}) {
        SCOPED_TRACE(c.name);
        auto& v = arrive(game::Chaugnar_unit(), c.draws, c.doppel);
        EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Trunk").animation(), c.clip);
        EXPECT_EQ(office->id_card[4], c.id_photo);
        v.delete_free();
        step(0.1);
    }

    // The stub's photos show it: they differ from the genuine photos where the trunk hangs.
    game::art::FigureRegistry& reg = game::game_figures();
    const auto genuine = reg.picture("Char_Chaugnar_Small_Photo");
    const auto stub = reg.picture("Char_Chaugnar_Small_Photo_doppel_02");
    ASSERT_TRUE(genuine && stub);
    ASSERT_EQ(genuine->width, stub->width);
    int changed = 0;
    for (int y = 0; y < genuine->height; ++y)
        for (int x = 0; x < genuine->width; ++x)
            changed += genuine->at(x, y)[0] != stub->at(x, y)[0] || genuine->at(x, y)[2] != stub->at(x, y)[2];
    EXPECT_GT(changed, 200);
}

// It talks with its trunk, in every variant: the trunk swings while a line is typed out, then the
// trunk and the head simply stop, with no closing clip and the trunk back at rest.
TEST_F(NightFlat0201Test, ChaugnarTalksWithItsTrunkAndOnlyStops) {
    for (const auto& draws : {std::vector<int>{0, 0, 1, 1}, std::vector<int>{0, 0, 1, 1, 4, 0}}) {
        SCOPED_TRACE(draws.size());
        auto& v = arrive(game::Chaugnar_unit(), draws, draws.size() > 4);
        auto& trunk = v.get<engine::AnimationPlayer>("Trunk");
        auto& fake = v.get<engine::AnimatedSprite>("Head/Trunk");
        const std::string clip = fake.animation();
        office->ratio = 0.3;
        script->push_back(1);
        v.play_random_sfx();
        EXPECT_TRUE(trunk.is_playing());
        EXPECT_EQ(trunk.current_animation(), "TALK");
        EXPECT_TRUE(v.get<engine::AnimationPlayer>("Talk").is_playing());
        step(0.2);
        EXPECT_NE(fake.rotation_degrees, 0.0) << "the trunk swings";
        office->ratio = 1.0;
        v.play_random_sfx();
        EXPECT_FALSE(trunk.is_playing());
        EXPECT_FALSE(v.get<engine::AnimationPlayer>("Talk").is_playing());
        EXPECT_DOUBLE_EQ(fake.rotation_degrees, 0.0);
        EXPECT_EQ(fake.animation(), clip) << "the trunk it shows stays";
        v.delete_free();
        step(0.1);
    }
}

}  // namespace
}  // namespace night_residents_test
