// Zoth of flat F02-02 and Shub of flat F02-03: each variant's one flaw where a careful player looks
// and its results label, the flaws seen only at the window (smaller hands, a snake fewer), their
// Chinese reasons, and Shub's snakes that sway from the moment she comes in.
#include <cmath>

#include "engine/nodes/AnimationPlayer.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

class ZothShubTest : public NightFixture {};

TEST_F(ZothShubTest, EachOfZothsVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Head", "Head/Arms", "Head/Nose", "Head/Eyes", "Head/Eyebrows", "Head/Mouth"};
    const Lines doppels = {"Head/Head_doppel", "Head/Arms_doppel", "Head/Nose_doppel", "Head/Eyes_doppel",
                           "Head/Eyebrows_doppel"};
    const game::Text3 brows{"Wrong eyebrows", "Cejas falsas", "错误的眉毛"};
    const game::Text3 groove{"Nasal groove", "Surco nasal", "鼻沟"};
    const game::Text3 hands{"Small hands", "Manos pequeñas", "小手"};
    expect_variants(game::Zoth_unit(),
                    {
                        {0, {0}, "Zoht", "", "", 0, genuine, doppels, "", NAME},
                        {0, {1}, "", "Omnog", "", 0, {}, {}, "", NAME},
                        {0, {3}, "", "Ommoj", "", 0, {}, {}, "", NAME},
                        {1, {2}, "", "", "456352638947", 0, {}, {}, "", NUMBER},
                        {2, {}, "", "", "", 4, {"Head/Eyebrows_doppel"}, {"Head/Eyebrows"}, "", brows},
                        {3, {}, "", "", "", 2, {"Head/Nose_doppel"}, {"Head/Nose"}, "", groove},
                        {4, {}, "", "", "", 1, {"Head/Head_doppel", "Head/Eyes"}, {"Head/Head"}, "", EARS},
                        // Genuine papers and photos: only the hands at the window differ.
                        {5, {}, "", "", "", 0, {"Head/Arms_doppel"}, {"Head/Arms"}, "", hands},
                        {6, {}, "", "", "", 3, {"Head/Eyes_doppel"}, {"Head/Eyes"}, "", EYES},
                        {7, {2, 0}, "", "", "", 0, genuine, doppels, "change_ddd_logo(2,0)", LOGO},
                    });
}

TEST_F(ZothShubTest, EachOfShubsVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Snakes/01", "Head/Snakes/07", "Head/Nose", "Head/Tattoo", "Head/Mouth"};
    const Lines doppels = {"Head/Nose_doppel", "Head/Tattoo_doppel"};
    const game::Text3 tattoo{"Wrong tatoo", "Tatuaje falso", "错误的纹身"};
    const game::Text3 snakes{"Number of snakes", "Número de serpientes", "蛇的数量"};
    expect_variants(
        game::Shub_unit(),
        {
            {0, {0}, "Shvb", "", "", 0, genuine, doppels, "", NAME},
            {0, {2}, "", "Nijgurath", "", 0, {}, {}, "", NAME},
            {1, {3}, "", "", "156897755236", 0, {}, {}, "", NUMBER},
            // The month that does not exist; name, number and photos genuine.
            {2, {}, "", "", "", 0, genuine, doppels, "", EXPIRY, "14/1981"},
            {3, {}, "", "", "", 1, {"Head/Nose_doppel"}, {"Head/Nose"}, "", NOSE},
            {4, {}, "", "", "", 2, {"Head/Tattoo_doppel"}, {"Head/Tattoo"}, "", tattoo},
            // Genuine papers and photos: six snakes at the window where the record has seven.
            {5, {}, "", "", "", 0, {"Head/Snakes", "Head/Snakes/02"}, {"Head/Snakes/01"}, "", snakes},
            {6, {0, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(0,1)", LOGO},
        });
}

// In Chinese both open their reasons as residents of this planet and this constellation.
TEST_F(ZothShubTest, InChineseTheirReasonsPlaceThemOnThisPlanetAndInThisConstellation) {
    global().language = game::CHINESE_VALUE;
    const std::string opening = "我是这个星球、这个星座的住户。\n";
    struct Case {
        const game::NightUnit& unit;
        int reason;
        std::string rest;
    };
    for (const Case& c : {Case{game::Zoth_unit(), 0, "我出去举行仪式了。"},
                          Case{game::Zoth_unit(), 1, "我的公寓是二楼的\n02号。"},
                          Case{game::Shub_unit(), 0, "我出去制造饥荒了。"},
                          Case{game::Shub_unit(), 1, "我的公寓是二楼的\n03号。"}}) {
        SCOPED_TRACE(c.unit.script + " reason " + std::to_string(c.reason));
        auto& v = arrive(c.unit, {c.reason, 0, 1, 1});
        ASSERT_EQ(office->entry_request.size(), 5u);
        EXPECT_EQ(office->entry_request[3], opening + c.rest);
        v.delete_free();
        step(0.1);
    }
}

TEST_F(ZothShubTest, ShubsSnakesSwayFromTheMomentSheComesInGenuineOrNot) {
    for (const bool doppel : {false, true}) {
        SCOPED_TRACE(doppel ? "doppelganger" : "genuine");
        std::vector<int> draws = PLAIN_ARRIVAL;
        if (doppel) draws.push_back(3);
        auto& v = spawn(game::Shub_unit(), draws, doppel);
        auto& snakes = v.get<engine::AnimationPlayer>("Snakes");
        EXPECT_TRUE(snakes.is_playing());
        EXPECT_EQ(snakes.current_animation(), "IDLE");
        auto& first = v.get<engine::Node2D>("Head/Snakes/01");
        auto& second = v.get<engine::Node2D>("Head/Snakes/02");
        step(0.6);
        EXPECT_GT(std::abs(first.rotation_degrees), 3.0);
        EXPECT_LT(first.rotation_degrees * second.rotation_degrees, 0.0) << "out of step with each other";
        step(game::NightVisitor::TIME_ON_TWEEN + game::NightVisitor::GREETING_DELAY);
        EXPECT_EQ(office->shown, v.hello_text);
        EXPECT_TRUE(snakes.is_playing()) << "still swaying at the window";
        v.delete_free();
        step(0.1);
    }
}

}  // namespace
}  // namespace night_residents_test
