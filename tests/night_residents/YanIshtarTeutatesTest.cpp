// Yan of F03-01, Ishtar of F03-02 and Teutates of F03-03: each variant's one flaw where a careful
// player looks, its results label, and the teeth that show only while Yan or Teutates talks.
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

class YanIshtarTeutatesTest : public NightFixture {};

// Shared by Yan's variant 4 and Teutates's variant 5, in the order English, Spanish, Chinese.
const game::Text3 WRONG_TEETH{"Wrong teeth", "Dientes falsos", "错误的牙齿"};

TEST_F(YanIshtarTeutatesTest, EachOfYansVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    // The two lists work as a pair: a row with no flaw in the face names all of these as shown and
    // all of the false parts as hidden.
    const Lines genuine = {"Head/Teeth", "Head/Nose", "Head/Eyebrows", "Head/Mouth"};
    const Lines doppels = {"Head/Teeth_doppel", "Head/Nose_doppel", "Head/Eyebrows_doppel"};
    // The number before the part lists is the photo's, not the variant's: variant 3 goes with 1,
    // variant 5 with 2 and variant 6 with 3, while 0 means the genuine photos. A logo row's pair
    // of draws comes back as the call's arguments, {2, 1} as "change_ddd_logo(2,1)". Variants 2
    // and 7 each appear twice with different pairs, which shows that the arguments follow the
    // draws.
    expect_variants(game::Yan_unit(),
                    {
                        {0, {0}, "Yan Lvo", "", "", 0, genuine, doppels, "", NAME},
                        {0, {3}, "", "Wamg Diyu", "", 0, {}, {}, "", NAME},
                        {1, {2}, "", "", "798652498466", 0, {}, {}, "", NUMBER},
                        // Two values of eight carry the fake logo, both booked under its label.
                        {2, {1, 0}, "", "", "", 0, genuine, doppels, "change_ddd_logo(1,0)", LOGO},
                        {3,
                         {},
                         "",
                         "",
                         "",
                         1,
                         {"Head/Teeth_doppel"},
                         {"Head/Teeth"},
                         "",
                         {"Extra teeth", "Dientes extra", "额外的牙齿"}},
                        // Nothing shows at rest: the genuine face and papers.
                        {4, {}, "", "", "", 0, genuine, doppels, "", WRONG_TEETH},
                        {5, {}, "", "", "", 2, {"Head/Nose_doppel"}, {"Head/Nose"}, "", NOSE},
                        {6,
                         {},
                         "",
                         "",
                         "",
                         3,
                         {"Head/Eyebrows_doppel"},
                         {"Head/Eyebrows"},
                         "",
                         {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"}},
                        {7, {2, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(2,1)", LOGO},
                        {7, {0, 0}, "", "", "", 0, {}, {}, "change_ddd_logo(0,0)", LOGO},
                        {2, {2, 0}, "", "", "", 0, {}, {}, "change_ddd_logo(2,0)", LOGO},
                    });
}

TEST_F(YanIshtarTeutatesTest, EachOfIshtarsVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Nose", "Head/Mouth"};
    // Rows without a flaw in the face hide all of these, so a false part added to Ishtar's scene
    // belongs in this list too, or one left showing would go unnoticed.
    const Lines doppels = {"Head/Nose_doppel_01", "Head/Nose_doppel_02", "Head/Nose_doppel_03",
                           "Head/Mole",           "Head/Mole2",          "Head/Mole3",
                           "Head/Scar",           "Head/Scar2",          "Head/Pimples"};
    const game::Text3 mole{"Mole", "Lunar", "痣"};
    const game::Text3 scar{"Scar", "Cicatriz", "疤痕"};
    // For the second false nose: the genuine one and both other false ones must be hidden.
    const Lines other_noses = {"Head/Nose", "Head/Nose_doppel_01", "Head/Nose_doppel_03"};
    // Draws count from 0 and part names from 1: {2, {1}} draws the second false nose, shows
    // Nose_doppel_02 and goes with photo 2. The moles follow the same rule, though the first
    // carries no number: draw 0 is Mole, draw 2 is Mole3.
    expect_variants(
        game::Ishtar_unit(),
        {
            {0, {1}, "", "Ereskijal", "", 0, genuine, doppels, "", NAME},
            {0, {2}, "Ishtor", "", "", 0, {}, {}, "", NAME},
            {1, {3}, "", "", "945269885896", 0, {}, {}, "", NUMBER},
            {2, {0}, "", "", "", 1, {"Head/Nose_doppel_01"}, {"Head/Nose"}, "", NOSE},
            {2, {1}, "", "", "", 2, {"Head/Nose_doppel_02"}, other_noses, "", NOSE},
            {2, {2}, "", "", "", 3, {"Head/Nose_doppel_03"}, {"Head/Nose"}, "", NOSE},
            // The marks keep the genuine photos: only the face at the window shows them.
            {3, {0}, "", "", "", 0, {"Head/Mole", "Head/Nose"}, {"Head/Mole2", "Head/Mole3"}, "", mole},
            {3, {2}, "", "", "", 0, {"Head/Mole3"}, {"Head/Mole", "Head/Mole2"}, "", mole},
            {4, {0}, "", "", "", 0, {"Head/Scar"}, {"Head/Scar2"}, "", scar},
            {4, {1}, "", "", "", 0, {"Head/Scar2"}, {"Head/Scar"}, "", scar},
            {5, {}, "", "", "", 0, {"Head/Pimples"}, {}, "", {"Pimples", "Granos", "痘痘"}},
            {6, {1, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(1,1)", LOGO},
        });
}

TEST_F(YanIshtarTeutatesTest, EachOfTeutatessVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Tattoo", "Head/Nose", "Head/Eyes", "Head/Mouth"};
    const Lines doppels = {"Head/Tattoo_doppel_01", "Head/Tattoo_doppel_02", "Head/Nose_doppel_01",
                           "Head/Nose_doppel_02", "Head/Eyes_doppel"};
    const game::Text3 tattoo{"Wrong tattoo", "Tatuaje falso", "错误的纹身"};
    // Photo numbers run on across the variants: tattoos 1 and 2, noses 3 and 4, eyes 5. The second
    // false nose, {3, {1}}, therefore needs photo 4 although its part is Nose_doppel_02.
    expect_variants(
        game::Teutates_unit(),
        {
            {0, {0}, "Teutattes", "", "", 0, genuine, doppels, "", NAME},
            {0, {3}, "", "Taramis", "", 0, {}, {}, "", NAME},
            {1, {0}, "", "", "789584613294", 0, {}, {}, "", NUMBER},
            {2,
             {0},
             "",
             "",
             "",
             1,
             {"Head/Tattoo_doppel_01"},
             {"Head/Tattoo", "Head/Tattoo_doppel_02"},
             "",
             tattoo},
            {2,
             {1},
             "",
             "",
             "",
             2,
             {"Head/Tattoo_doppel_02"},
             {"Head/Tattoo", "Head/Tattoo_doppel_01"},
             "",
             tattoo},
            {3, {0}, "", "", "", 3, {"Head/Nose_doppel_01"}, {"Head/Nose", "Head/Nose_doppel_02"}, "", NOSE},
            {3, {1}, "", "", "", 4, {"Head/Nose_doppel_02"}, {"Head/Nose", "Head/Nose_doppel_01"}, "", NOSE},
            {4, {}, "", "", "", 5, {"Head/Eyes_doppel"}, {"Head/Eyes"}, "", EYES},
            // Nothing shows at rest: the genuine face and papers.
            {5, {}, "", "", "", 0, genuine, doppels, "", WRONG_TEETH},
            {6, {0, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(0,1)", LOGO},
        });
}

// Their wrong teeth show only while a line is typed out; the mouth closes as the genuine one does.
TEST_F(YanIshtarTeutatesTest, WrongTeethShowOnlyWhileALineIsTypedOut) {
    struct Case {
        const char* name;
        const game::NightUnit& unit;
        // The first four settle the arrival. A fifth is the variant, and it must be there exactly
        // when doppel is true.
        std::vector<int> draws;
        bool doppel;
        // Only the animation during the line varies from case to case; the closing of the mouth is
        // expected to be the same for both kinds, so it has no field.
        std::string talking;
    };
    // Variant numbers belong to their unit: 4 is wrong teeth for Yan but wrong eyes for Teutates.
    // Yan's extra teeth and Teutates's wrong eyes serve as contrasts: both are doppelgangers with
    // a flaw visible at rest, yet they talk with plain TALK, which ties TALK_DOPPEL to the wrong
    // teeth and not to being a doppelganger.
    const std::vector<Case> cases = {
        {"genuine Yan", game::Yan_unit(), {0, 0, 1, 1}, false, "TALK"},
        {"Yan's wrong teeth", game::Yan_unit(), {0, 0, 1, 1, 4}, true, "TALK_DOPPEL"},
        {"Yan's extra teeth", game::Yan_unit(), {0, 0, 1, 1, 3}, true, "TALK"},
        {"genuine Teutates", game::Teutates_unit(), {0, 0, 1, 1}, false, "TALK"},
        {"Teutates's wrong teeth", game::Teutates_unit(), {0, 0, 1, 1, 5}, true, "TALK_DOPPEL"},
        {"Teutates's wrong eyes", game::Teutates_unit(), {0, 0, 1, 1, 4}, true, "TALK"},
    };
    for (const Case& c : cases) {
        // The cases share the assertions inside one helper, so without this name a failure would
        // not tell which of them broke.
        SCOPED_TRACE(c.name);
        expect_mouth_while_talking(c.unit, c.draws, c.doppel, c.talking);
    }
}

}  // namespace
}  // namespace night_residents_test
