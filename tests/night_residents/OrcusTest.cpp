// Orcus, the second night resident of F03-01: what each variant shows and books, in Chinese.
#include "game/content.hpp"
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

// Runs Orcus through its variants with the fixture's expect_variants and then checks the genuine
// papers, which serve as the reference for the misspellings and wrong numbers in the table. Both
// tests use literal values for names, numbers and dates, so a change to the unit or its record has
// to be repeated here.
class OrcusTest : public NightFixture {};

TEST_F(OrcusTest, EachVariantShowsItsFlawAndBooksItsLabel) {
    // Used in the first and last rows, where the flaw lies in a name or the logo and the whole
    // face must stay genuine.
    const Lines genuine_face = {"Head/Head", "Head/Eyes", "Head/Mask", "Head/Mouth"};
    const Lines doppel_parts = {"Head/Head_doppel_01", "Head/Head_doppel_02", "Head/Eyes_doppel_01",
                                "Head/Eyes_doppel_02", "Head/Spikes",         "Head/Scar"};
    // Empty strings stand where the row changes nothing. In the number row 632525984694 differs
    // from the genuine 632525984964 by one swapped pair, 96 to 69. The expiry row alone gives a
    // date, and its month 15 does not exist. The last row's draws 0 and 1 return as the arguments
    // of change_ddd_logo(0,1).
    expect_variants(game::Orcus_unit(),
                    {
                        {0, {2}, "Orcuz", "", "", 0, genuine_face, doppel_parts, "", NAME},
                        {0, {1}, "", "Diz Pater", "", 0, {}, {}, "", NAME},
                        {1, {0}, "", "", "632525984694", 0, {}, {}, "", NUMBER},
                        {2,
                         {},
                         "",
                         "",
                         "",
                         0,
                         {},
                         {},
                         "",
                         {"Expiration date", "Fecha de expiración", "过期日期"},
                         "15/1967"},
                        // Changed eyes at the window, the genuine photos on both papers.
                        {3, {0}, "", "", "", 0, {"Head/Eyes_doppel_01"}, {"Head/Eyes"}, "", EYES},
                        {3, {1}, "", "", "", 0, {"Head/Eyes_doppel_02"}, {"Head/Eyes"}, "", EYES},
                        {4, {0}, "", "", "", 1, {"Head/Head_doppel_01"}, {"Head/Head"}, "", CHIN},
                        {4, {1}, "", "", "", 2, {"Head/Head_doppel_02"}, {"Head/Head"}, "", CHIN},
                        {5, {}, "", "", "", 3, {"Head/Spikes"}, {}, "", {"Spikes", "Picos", "尖刺"}},
                        {6, {}, "", "", "", 4, {"Head/Scar"}, {}, "", {"Scar", "Cicatriz", "疤痕"}},
                        {7, {0, 1}, "", "", "", 0, genuine_face, doppel_parts, "change_ddd_logo(0,1)", LOGO},
                    });
}

// The genuine papers as the record has them, read in Chinese.
TEST_F(OrcusTest, TheGenuinePapersReadTheRecord) {
    const auto& u = game::Orcus_unit();
    // Set before the arrival, because the papers are filled in on the way to the greeting.
    global().language = game::CHINESE_VALUE;
    arrive(u, PLAIN_ARRIVAL);
    EXPECT_EQ(office->id_card,
              (Lines{"Orcus", "Dis Pater", "632525984964", "11/1967", "Char_Orcus_Small_Photo"}));
    // The names and the apartment read the same in Chinese; the reason is the one field expected
    // in translation.
    EXPECT_EQ(office->entry_request,
              (Lines{"Orcus", "Dis Pater", "F03-01", u.reasons[0].zh, "Char_Orcus_Long_Photo"}));
}

}  // namespace
}  // namespace night_residents_test
