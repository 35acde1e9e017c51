// The two night tenants of flat F01-01, Xezbet and Drugia: each variant's one flaw where a careful
// player looks and its results label, Drugia's forgotten earrings and her answer about them.
#include "game/art/GameArt.hpp"
#include "game/content.hpp"
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

// Plays scripted arrivals of Xezbet and Drugia, where a list of integers fixes the draws and so
// decides which flaw appears. The two table tests give their rows to expect_variants, each row
// pairing draws with the papers, photos, face parts and label they must produce. The earrings test
// builds its draws by hand and calls arrive and ask itself, because the earrings take a draw of
// their own ahead of the ordinary ones. The order of the numbers therefore matters: a draw added
// or moved during arrival shifts the meaning of those after it.
class NightFlat0101Test : public NightFixture {};

// A row holds the variant index, further draws, altered first name, surname and number, photo
// pair, parts shown, parts hidden, logo call and label. The row starting with 4 thus picks variant
// 4 and expects photo pair 3, Head/Nosedoppel_01 in place of Head/Nose, and the label "Nasal
// groove".
TEST_F(NightFlat0101Test, EachOfXezbetsVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const game::Text3 tattoo{"Wrong tattoo", "Tatuaje falso", "错误的纹身"};
    const Lines genuine = {"Head/Scar_Forehead", "Head/Scar", "Head/Nose", "Head/Tatoo", "Head/Tatoo2"};
    // The first name row and the logo row pass genuine as shown and doppels as hidden, so a paper
    // flaw that also disturbed the face would fail. A doppel part left out of this list would go
    // unnoticed there.
    const Lines doppels = {"Head/Scar_Forehead_doppel", "Head/Scar_doppel",     "Head/Nosedoppel_01",
                           "Head/Nosedoppel_02",        "Head/Tatoo_doppel_01", "Head/Tatoo_doppel_02",
                           "Head/Tatoo2_doppel_01",     "Head/Tatoo2_doppel_02"};
    // For variants 2 to 9 the photo pair is the index minus one, so variant 9 expects pair 8; pair
    // 0 means the genuine photos. The draws {2, 0} of the last row must come back as the arguments
    // of change_ddd_logo(2,0).
    expect_variants(
        game::Xezbet_unit(),
        {
            {0, {0}, "Xezbeth", "", "", 0, genuine, doppels, "", NAME},
            {0, {3}, "", "Xerbetth", "", 0, {}, {}, "", NAME},
            // Thirteen digits: one too many for an ID card.
            {1, {0}, "", "", "3325669945968", 0, {}, {}, "", NUMBER},
            {2,
             {},
             "",
             "",
             "",
             1,
             {"Head/Scar_Forehead_doppel", "Head/Scar"},
             {"Head/Scar_Forehead"},
             "",
             {"Scar on head", "Cicatriz cabeza", "头上的疤痕"}},
            {3,
             {},
             "",
             "",
             "",
             2,
             {"Head/Scar_doppel", "Head/Scar_Forehead"},
             {"Head/Scar"},
             "",
             {"Wrong scar", "Cicatriz falsa", "错误的疤痕"}},
            {4,
             {},
             "",
             "",
             "",
             3,
             {"Head/Nosedoppel_01"},
             {"Head/Nose"},
             "",
             {"Nasal groove", "Surco nasal", "鼻沟"}},
            {5, {}, "", "", "", 4, {"Head/Nosedoppel_02"}, {"Head/Nose"}, "", NOSE},
            // The four tattoo variants share one label.
            {6, {}, "", "", "", 5, {"Head/Tatoo2_doppel_01", "Head/Tatoo"}, {"Head/Tatoo2"}, "", tattoo},
            {7, {}, "", "", "", 6, {"Head/Tatoo2_doppel_02"}, {"Head/Tatoo2"}, "", tattoo},
            {8, {}, "", "", "", 7, {"Head/Tatoo_doppel_01", "Head/Tatoo2"}, {"Head/Tatoo"}, "", tattoo},
            {9, {}, "", "", "", 8, {"Head/Tatoo_doppel_02"}, {"Head/Tatoo"}, "", tattoo},
            {10, {2, 0}, "", "", "", 0, genuine, doppels, "change_ddd_logo(2,0)", LOGO},
        });
}

TEST_F(NightFlat0101Test, EachOfDrugiasVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    // Head/Extra_eye and Head/Extra_fingers are added to the genuine face instead of replacing a
    // part, which is why the eye row lists nothing as hidden and the last finger row still expects
    // Head/Hands.
    const Lines doppels = {"Head/Hands_Doppel_01", "Head/Hands_Doppel_02", "Head/Hands_Doppel_03",
                           "Head/Hands_Doppel_04", "Head/Extra_fingers",   "Head/Nose_Doppel",
                           "Head/Extra_eye"};
    // Even a genuine Drugia can lack Head/Earrings, so the table may expect them only because its
    // closing argument {1} fixes the earrings draw to a value that keeps them on.
    const Lines genuine = {"Head/Hands", "Head/Nose", "Head/Mouth", "Head/Earrings"};
    const game::Text3 fingers{"Number of fingers", "Número de dedos", "手指的数量"};
    const game::Text3 spiral{"Spiral of the hands", "Espiral de las manos", "手的螺旋"};
    // Variant 4 takes a further draw: 0 gives Head/Hands_Doppel_01 with photo pair 3, and 1 gives
    // Head/Hands_Doppel_02 with pair 4. Variant 5 expects pair 0 for all its draws, so its photos
    // stay genuine and only the hands on the figure differ.
    expect_variants(game::Drugia_unit(),
                    {
                        {0, {0}, "Durgia", "", "", 0, genuine, doppels, "", NAME},
                        {0, {2}, "", "Flueretty", "", 0, {}, {}, "", NAME},
                        // Eleven and thirteen digits.
                        {1, {0}, "", "", "11168211989", 0, {}, {}, "", NUMBER},
                        {1, {1}, "", "", "1166822111989", 0, {}, {}, "", NUMBER},
                        {2,
                         {},
                         "",
                         "",
                         "",
                         1,
                         {"Head/Extra_eye", "Head/Hands"},
                         {},
                         "",
                         {"Number of eyes", "Número de ojos", "眼睛的数量"}},
                        {3,
                         {},
                         "",
                         "",
                         "",
                         2,
                         {"Head/Nose_Doppel"},
                         {"Head/Nose"},
                         "",
                         {"Wrong nose", "Nariz falsa", "假鼻子"}},
                        {4,
                         {0},
                         "",
                         "",
                         "",
                         3,
                         {"Head/Hands_Doppel_01"},
                         {"Head/Hands", "Head/Hands_Doppel_02"},
                         "",
                         spiral},
                        {4,
                         {1},
                         "",
                         "",
                         "",
                         4,
                         {"Head/Hands_Doppel_02"},
                         {"Head/Hands", "Head/Hands_Doppel_01"},
                         "",
                         spiral},
                        {5,
                         {0},
                         "",
                         "",
                         "",
                         0,
                         {"Head/Hands_Doppel_03"},
                         {"Head/Hands", "Head/Extra_fingers"},
                         "",
                         fingers},
                        {5, {1}, "", "", "", 0, {"Head/Hands_Doppel_04"}, {"Head/Hands"}, "", fingers},
                        // Her own hands again, with fingers more.
                        {5,
                         {2},
                         "",
                         "",
                         "",
                         0,
                         {"Head/Hands", "Head/Extra_fingers"},
                         {"Head/Hands_Doppel_03"},
                         "",
                         fingers},
                        {6, {0, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(0,1)", LOGO},
                    },
                    {1});
}

TEST_F(NightFlat0101Test, DrugiaSometimesForgetsHerEarringsAndSaysSoWhenHerLooksAreQuestioned) {
    const auto& u = game::Drugia_unit();
    const std::string earrings = "About my appearance, I hope you mean my earrings; I forgot them at home.";
    struct Case {
        const char* name;
        int earrings_draw;
        bool doppel;
        bool forgotten;
    };
    for (const Case& c : {Case{"genuine, forgotten", 0, false, true}, Case{"genuine, worn", 3, false, false},
                          Case{"doppelganger of the nose, forgotten", 0, true, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<int> draws = {c.earrings_draw};
        draws.insert(draws.end(), PLAIN_ARRIVAL.begin(), PLAIN_ARRIVAL.end());
        // A doppelganger needs one more draw, the variant, and index 3 is the wrong nose. The
        // third case therefore plays 0 for the earrings, then PLAIN_ARRIVAL, then 3.
        if (c.doppel) draws.push_back(3);
        auto& v = arrive(u, draws, c.doppel);
        EXPECT_EQ(v.earrings_hidden(), c.forgotten);
        // The nose doppelganger must give the earrings answer too: the reply follows the missing
        // earrings, not the flaw.
        EXPECT_EQ(ask(v, {2}), (Lines{c.forgotten ? earrings : u.appearance.en[0]}));
        EXPECT_TRUE(global().is_appearance_wrong_answer);
        EXPECT_EQ(ask(v, {2}), u.repeat.en);  // asked again: the repeat line
        clear_question_flags();
        v.delete_free();
        step(0.1);
    }
}

}  // namespace
}  // namespace night_residents_test
