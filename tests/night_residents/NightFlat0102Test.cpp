// The two night tenants of flat F01-02: each variant's one flaw where a careful player looks, and
// its results label.
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

// Checks Barbatos and Exael in two ways: their flaws at rest, through tables given to
// expect_variants, and Exael's mouth in motion, through expect_mouth_while_talking. The second way
// is needed because a flaw in the teeth leaves the resting face and the photos genuine, so the
// table can tell that variant only by its label. Neither tenant has an earrings draw, so the
// scripts here start directly with the ordinary arrival draws.
class NightFlat0102Test : public NightFixture {};

TEST_F(NightFlat0102Test, EachOfBarbatossVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Spikes", "Head/Tatoo", "Head/Tatoo_Cheek", "Head/Nose", "Head/Mouth"};
    const Lines doppels = {"Head/Spikes2", "Head/Spikes3", "Head/Tatoo2", "Head/Tatoo3",
                           "Head/Tatoo4",  "Head/Tatoo5",  "Head/Nose2"};
    const game::Text3 thorns{"Number of thorns", "Número de picos", "山峰数量"};
    const game::Text3 tattoo{"Wrong tattoo", "Tatuaje falso", "错误的纹身"};
    // Photo pairs run backwards here: the thorn rows expect 7 and 6, the tattoo rows 5 down to 2,
    // and the nose 1. Tattoo draw 0 thus means Head/Tatoo2 with pair 5, and draw 3 means
    // Head/Tatoo5 with pair 2. The false number has the usual twelve digits, so its length does
    // not betray it.
    expect_variants(
        game::Barbatos_unit(),
        {
            {0, {2}, "Barbartos", "", "", 0, genuine, doppels, "", NAME},
            {0, {3}, "", "Bamabam", "", 0, {}, {}, "", NAME},
            {1, {1}, "", "", "896689868989", 0, {}, {}, "", NUMBER},
            {2, {0}, "", "", "", 7, {"Head/Spikes2"}, {"Head/Spikes", "Head/Spikes3"}, "", thorns},
            {2, {1}, "", "", "", 6, {"Head/Spikes3"}, {"Head/Spikes", "Head/Spikes2"}, "", thorns},
            {3, {0}, "", "", "", 5, {"Head/Tatoo2", "Head/Tatoo_Cheek"}, {"Head/Tatoo"}, "", tattoo},
            {3, {1}, "", "", "", 4, {"Head/Tatoo3"}, {"Head/Tatoo", "Head/Tatoo2"}, "", tattoo},
            {3, {2}, "", "", "", 3, {"Head/Tatoo4"}, {"Head/Tatoo"}, "", tattoo},
            {3, {3}, "", "", "", 2, {"Head/Tatoo5"}, {"Head/Tatoo"}, "", tattoo},
            {4, {}, "", "", "", 1, {"Head/Nose2"}, {"Head/Nose"}, "", NOSE},
            {5, {1, 0}, "", "", "", 0, genuine, doppels, "change_ddd_logo(1,0)", LOGO},
        });
}

TEST_F(NightFlat0102Test, EachOfExaelsVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Needles", "Head/Eyebrows", "Head/Nose", "Head/Mouth"};
    const Lines doppels = {"Head/Needles2", "Head/Needles3", "Head/Eyebrows2", "Head/Nose2"};
    const game::Text3 needles{"Number of needles", "Número de agujas", "针的数量"};
    // Photo pairs do not follow the variant order: the eyebrows, variant 3, expect pair 4, and the
    // nose, variant 4, expects pair 3. Renumbering one side alone would put the wrong photo on the
    // papers.
    expect_variants(
        game::Exael_unit(),
        {
            {0, {0}, "Exeal", "", "", 0, genuine, doppels, "", NAME},
            {0, {3}, "", "Lahitnro", "", 0, {}, {}, "", NAME},
            {1, {3}, "", "", "235235968986", 0, {}, {}, "", NUMBER},
            {2, {0}, "", "", "", 1, {"Head/Needles2"}, {"Head/Needles", "Head/Needles3"}, "", needles},
            {2, {1}, "", "", "", 2, {"Head/Needles3"}, {"Head/Needles", "Head/Needles2"}, "", needles},
            {3,
             {},
             "",
             "",
             "",
             4,
             {"Head/Eyebrows2"},
             {"Head/Eyebrows"},
             "",
             {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"}},
            {4, {}, "", "", "", 3, {"Head/Nose2"}, {"Head/Nose"}, "", NOSE},
            // Nothing shows at rest: the genuine face and papers.
            {5, {}, "", "", "", 0, genuine, doppels, "", {"Wrong teeth", "Dientes falsos", "错误的牙齿"}},
            {6, {2, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(2,1)", LOGO},
        });
}

// The teeth flaw shows only while a line is typed out; the mouth closes as the genuine one does.
TEST_F(NightFlat0102Test, WrongTeethShowOnlyWhileALineIsTypedOut) {
    struct Case {
        const char* name;
        // Four draws make a plain arrival and a fifth picks the variant: 5 is the wrong teeth, 4
        // the nose. The nose case shows that being a doppelganger is not enough to change the
        // talking clip.
        std::vector<int> draws;
        bool doppel;
        std::string talking;
    };
    for (const Case& c : {Case{"genuine", {0, 0, 1, 1}, false, "TALK"},
                          Case{"wrong teeth", {0, 0, 1, 1, 5}, true, "TALK_DOPPEL"},
                          Case{"another variant", {0, 0, 1, 1, 4}, true, "TALK"}}) {
        SCOPED_TRACE(c.name);
        expect_mouth_while_talking(game::Exael_unit(), c.draws, c.doppel, c.talking);
    }
}

}  // namespace
}  // namespace night_residents_test
