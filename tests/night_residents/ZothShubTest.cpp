// Zoth of flat F02-02: each variant's one flaw where a careful player looks and its results label,
// the smaller hands seen only at the window included.
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

class ZothShubTest : public NightFixture {};

const game::Text3 NAME{"Wrong name", "Nombre falso", "错误的名字"};
const game::Text3 NUMBER{"Wrong ID number", "Número de id falso", "错误的身份证号码"};
const game::Text3 LOGO{"Fake DDD logo", "Logo DDD falso", "伪造的DDD标志"};

TEST_F(ZothShubTest, EachOfZothsVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Head", "Head/Arms", "Head/Nose", "Head/Eyes", "Head/Eyebrows", "Head/Mouth"};
    const Lines doppels = {"Head/Head_doppel", "Head/Arms_doppel", "Head/Nose_doppel", "Head/Eyes_doppel",
                           "Head/Eyebrows_doppel"};
    const game::Text3 brows{"Wrong eyebrows", "Cejas falsas", "错误的眉毛"};
    const game::Text3 groove{"Nasal groove", "Surco nasal", "鼻沟"};
    const game::Text3 ears{"Wrong ears", "Orejas falsas", "假耳朵"};
    const game::Text3 hands{"Small hands", "Manos pequeñas", "小手"};
    const game::Text3 eyes{"Wrong eyes", "Ojos falsos", "错误的眼睛"};
    expect_variants(game::Zoth_unit(),
                    {
                        {0, {0}, "Zoht", "", "", 0, genuine, doppels, "", NAME},
                        {0, {1}, "", "Omnog", "", 0, {}, {}, "", NAME},
                        {0, {3}, "", "Ommoj", "", 0, {}, {}, "", NAME},
                        {1, {2}, "", "", "456352638947", 0, {}, {}, "", NUMBER},
                        {2, {}, "", "", "", 4, {"Head/Eyebrows_doppel"}, {"Head/Eyebrows"}, "", brows},
                        {3, {}, "", "", "", 2, {"Head/Nose_doppel"}, {"Head/Nose"}, "", groove},
                        {4, {}, "", "", "", 1, {"Head/Head_doppel", "Head/Eyes"}, {"Head/Head"}, "", ears},
                        // Genuine papers and photos: only the hands at the window differ.
                        {5, {}, "", "", "", 0, {"Head/Arms_doppel"}, {"Head/Arms"}, "", hands},
                        {6, {}, "", "", "", 3, {"Head/Eyes_doppel"}, {"Head/Eyes"}, "", eyes},
                        {7, {2, 0}, "", "", "", 0, genuine, doppels, "change_ddd_logo(2,0)", LOGO},
                    });
}

}  // namespace
}  // namespace night_residents_test
