// The two night tenants of flat F02-01: each variant's one flaw where a careful player looks and
// its results label, Chaugnar's trunk that talks in place of a mouth, and the flat-mates each
// booking only their own day counterpart.
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/content.hpp"
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

class NightFlat0201Test : public NightFixture {};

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

TEST_F(NightFlat0201Test, EachOfNyogthasVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Ears", "Head/Nose", "Head/Eyes", "Head/Scars", "Head/Mouth"};
    const Lines doppels = {"Head/Nose_doppel", "Head/Eyes_doppel", "Head/Scars_doppel_01",
                           "Head/Scars_doppel_02", "Head/Scars_doppel_03"};
    const game::Text3 scar{"Scar", "Cicatriz", "疤痕"};
    expect_variants(game::Nyogtha_unit(),
                    {
                        {0, {2}, "Nyojtha", "", "", 0, genuine, doppels, "", NAME},
                        {0, {1}, "", "Z'nog", "", 0, {}, {}, "", NAME},
                        // One digit short of the folder's twelve.
                        {1, {2}, "", "", "98643213811", 0, {}, {}, "", NUMBER},
                        {2, {}, "", "", "", 3, {}, {"Head/Ears"}, "", {"Earless", "Sin orejas", "无耳"}},
                        {3, {0}, "", "", "", 4, {"Head/Scars_doppel_01"}, {"Head/Scars"}, "", scar},
                        {3,
                         {1},
                         "",
                         "",
                         "",
                         5,
                         {"Head/Scars_doppel_02"},
                         {"Head/Scars", "Head/Scars_doppel_01"},
                         "",
                         scar},
                        {3,
                         {2},
                         "",
                         "",
                         "",
                         6,
                         {"Head/Scars_doppel_03"},
                         {"Head/Scars", "Head/Scars_doppel_02"},
                         "",
                         scar},
                        {4, {}, "", "", "", 2, {"Head/Eyes_doppel"}, {"Head/Eyes"}, "", EYES},
                        {5, {}, "", "", "", 1, {"Head/Nose_doppel"}, {"Head/Nose"}, "", NOSE},
                        {6, {0, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(0,1)", LOGO},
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
        auto& trunk = v.get<engine::AnimationPlayer>("Head/Trunk/Trunk");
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

// Flat-mates: each genuine member let in returns only its own day counterpart, once; removed, it
// is killed under its own results name and wakes the entity.
TEST_F(NightFlat0201Test, EachFlatMateBooksOnlyItsOwnDayCounterpart) {
    struct Case {
        const game::NightUnit* unit;
        std::string key, other, killed;
    };
    for (const Case& c : {Case{&game::Chaugnar_unit(), "Arnold_Schmicht", "Gloria_Schmicht", "*Chaugnar"},
                          Case{&game::Nyogtha_unit(), "Gloria_Schmicht", "Arnold_Schmicht", "*Nyogtha"}}) {
        SCOPED_TRACE(c.key);
        auto& g = global();
        g.reset_values();
        g.language = game::SPANISH_VALUE;
        *g.char_at_home_list = {};
        *g.char_out_home_list = {c.key, c.other};
        arrive(*c.unit, PLAIN_ARRIVAL);
        EXPECT_EQ(office->entry_request[2], "P02-01");
        let_in();
        EXPECT_EQ(*g.char_at_home_list, (Lines{c.key}));
        EXPECT_EQ(*g.char_out_home_list, (Lines{c.other}));
        arrive(*c.unit, PLAIN_ARRIVAL);
        let_in();
        EXPECT_EQ(*g.char_at_home_list, (Lines{c.key}));

        office->calls.clear();
        arrive(*c.unit, PLAIN_ARRIVAL).delete_free();
        step(0.1);
        EXPECT_EQ(g.neighbors_killed_info, c.killed);
        EXPECT_EQ(office->count("set_entity"), 1);
    }
}

}  // namespace
}  // namespace night_residents_test
