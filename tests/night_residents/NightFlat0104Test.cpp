// The two night tenants of flat F01-04: each variant's one flaw where a careful player looks and
// its results label, Lilith's forgotten earrings, and Anazareth's teeth that show only in motion.
#include "engine/nodes/AnimatedSprite.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

// Covers Lilith and Anazareth, mostly through rows given to expect_variants. Lilith's variants 2
// and 3, the expiry date and the reason for entry, have a test of their own, since there the entry
// request is held back until the player asks for it. Her scripts begin with the earrings draw,
// followed by the arrival draws, the variant and, where the variant has several forms, the form.
// Flags and results text live in global() and outlast a visitor, so they are cleared between
// arrivals within a test.
class NightFlat0104Test : public NightFixture {};

TEST_F(NightFlat0104Test, EachOfLilithsVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Head", "Head/Tatoo", "Head/Nose", "Head/Mouth", "Head/Earrings"};
    const Lines doppels = {"Head/Head_doppel", "Head/Tatoo_doppel_01", "Head/Tatoo_doppel_02",
                           "Head/Tatoo_doppel_03", "Head/Nose_doppel"};
    const game::Text3 tattoo{"Wrong tatoo", "Tatuaje falso", "错误的纹身"};
    // The single draw of variant 0 picks from one pool of misspellings: 1 alters the surname and 3
    // the first name. For the tattoos the photo pair falls as the draw rises, from pair 4 at draw
    // 0 to pair 2 at draw 2. The closing {2} keeps the earrings on, as genuine requires.
    expect_variants(game::Lilith_unit(),
                    {
                        {0, {1}, "", "Lilitv Lilit", "", 0, genuine, doppels, "", NAME},
                        {0, {3}, "Liljth", "", "", 0, {}, {}, "", NAME},
                        // Thirteen, eleven and ten digits.
                        {1, {1}, "", "", "1725352271725", 0, {}, {}, "", NUMBER},
                        {1, {2}, "", "", "17253271725", 0, {}, {}, "", NUMBER},
                        {1, {3}, "", "", "1725271725", 0, {}, {}, "", NUMBER},
                        {4, {}, "", "", "", 1, {"Head/Nose_doppel"}, {"Head/Nose"}, "", NOSE},
                        {5, {0}, "", "", "", 4, {"Head/Tatoo_doppel_01"}, {"Head/Tatoo"}, "", tattoo},
                        {5, {1}, "", "", "", 3, {"Head/Tatoo_doppel_02"}, {"Head/Tatoo"}, "", tattoo},
                        {5, {2}, "", "", "", 2, {"Head/Tatoo_doppel_03"}, {"Head/Tatoo"}, "", tattoo},
                        {6, {}, "", "", "", 5, {"Head/Head_doppel"}, {"Head/Head"}, "", CHIN},
                        {7, {0, 0}, "", "", "", 0, genuine, doppels, "change_ddd_logo(0,0)", LOGO},
                    },
                    {2});
}

TEST_F(NightFlat0104Test, LilithsExpiryAndReasonFlawsShowOnlyOnTheirPaper) {
    const auto& u = game::Lilith_unit();
    // Withheld entry request, impossible month.
    auto& expired = arrive(u, {2, 0, 0, 1, 0, 2}, true);
    // Index 3 of the card is the expiry date; month 17 cannot exist, while her genuine card reads
    // 10/1967.
    EXPECT_EQ(office->id_card[3], "17/1967");
    // The fifth draw, 0, withholds the request, so nothing may be handed over before question 3
    // asks for it.
    EXPECT_EQ(office->count("set_entry_request"), 0);
    ask(expired, {3});
    EXPECT_EQ(office->entry_request[2], "F01-04");
    EXPECT_EQ(office->entry_request[3], u.reasons[0].en);
    let_in();
    EXPECT_EQ(global().doppels_info, "*Lilith: Expiration date");
    clear_question_flags();
    // The next check compares the whole text, so the first visitor's entry must not remain in it.
    global().doppels_info.clear();

    // Withheld entry request, the flat that does not exist: handed over, it carries the false reason.
    auto& liar = arrive(u, {2, 0, 0, 1, 0, 3, 1}, true);
    // With variant 3 the whole card is genuine, down to the photo, so the flaw can be found only
    // by asking for the request.
    EXPECT_EQ(office->id_card,
              (Lines{"Lilith", "Lilitu Lilit", "172535271725", "10/1967", "Char_Lilith_Small_Photo"}));
    ask(liar, {3});
    // Looking for "40" pins the wording itself; the comparison below would accept whatever text
    // the content holds. The final draw, 1, is what selects reasons[1].
    EXPECT_NE(office->entry_request[3].find("40"), std::string::npos) << office->entry_request[3];
    EXPECT_EQ(office->entry_request[3], u.variant(3)->reasons[1].en);
    let_in();
    EXPECT_EQ(global().doppels_info, "*Lilith: Reason for entry");
}

TEST_F(NightFlat0104Test, LilithSometimesForgetsHerEarringsAndSaysSo) {
    const auto& u = game::Lilith_unit();
    // Of these four values only 0 leaves the earrings at home, and the other three must all keep
    // them on.
    for (const int draw : {0, 1, 2, 3}) {
        SCOPED_TRACE(draw);
        std::vector<int> draws = {draw};
        draws.insert(draws.end(), PLAIN_ARRIVAL.begin(), PLAIN_ARRIVAL.end());
        draws.push_back(2);  // a doppelganger of the expiry month forgets them as often
        auto& v = arrive(u, draws, true);
        EXPECT_EQ(v.earrings_hidden(), draw == 0);
        const Lines answer = ask(v, {2});
        // Stops the test here if the answer is empty, since answer[0] is read next.
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(answer[0].find("earrings") != std::string::npos, draw == 0) << answer[0];
        EXPECT_EQ(ask(v, {2}), u.repeat.en);
        clear_question_flags();
        v.delete_free();
        step(0.1);
    }
}

TEST_F(NightFlat0104Test, EachOfAnazarethsVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Horns", "Head/Tatoo",    "Head/Tatoo_Claws", "Head/Tatoo_Cross",
                           "Head/Nose",  "Head/Eyebrows", "Head/Mouth"};
    const Lines doppels = {"Head/Horns_doppel",    "Head/Tatoo_doppel_01", "Head/Tatoo_doppel_02",
                           "Head/Tatoo_doppel_03", "Head/Tatoo_doppel_04", "Head/Nose_doppel",
                           "Head/Eyebrows_doppel"};
    const game::Text3 tattoo{"Wrong tattoo", "Tatuaje falso", "错误的纹身"};
    // The four tattoo forms take photo pairs 2 to 5 in the order of their draw, so draw 3 means
    // Head/Tatoo_doppel_04 with pair 5. The teeth, variant 6, expect the genuine face and pair 0,
    // leaving only the label to tell them apart at rest.
    expect_variants(
        game::Anazareth_unit(),
        {
            {0, {0}, "Anazaneth", "", "", 0, genuine, doppels, "", NAME},
            {0, {3}, "", "Anasarel", "", 0, {}, {}, "", NAME},
            {1, {2}, "", "", "4356123498876", 0, {}, {}, "", NUMBER},
            {2,
             {},
             "",
             "",
             "",
             1,
             {"Head/Horns_doppel"},
             {"Head/Horns"},
             "",
             {"Fake horns", "Cuernos falsos", "假角"}},
            {3, {0}, "", "", "", 2, {"Head/Tatoo_doppel_01", "Head/Tatoo_Claws"}, {"Head/Tatoo"}, "", tattoo},
            {3, {1}, "", "", "", 3, {"Head/Tatoo_doppel_02"}, {"Head/Tatoo"}, "", tattoo},
            {3, {2}, "", "", "", 4, {"Head/Tatoo_doppel_03"}, {"Head/Tatoo"}, "", tattoo},
            {3, {3}, "", "", "", 5, {"Head/Tatoo_doppel_04"}, {"Head/Tatoo"}, "", tattoo},
            {4, {}, "", "", "", 6, {"Head/Nose_doppel"}, {"Head/Nose"}, "", NOSE},
            {5,
             {},
             "",
             "",
             "",
             7,
             {"Head/Eyebrows_doppel"},
             {"Head/Eyebrows"},
             "",
             {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"}},
            {6, {}, "", "", "", 0, genuine, doppels, "", {"Wrong teeth", "Dientes falsos", "错误的牙齿"}},
            {7, {1, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(1,1)", LOGO},
        });
}

}  // namespace
}  // namespace night_residents_test
