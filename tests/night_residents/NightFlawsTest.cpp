// Each kind of flaw a night doppelganger may carry, and what the papers, the photos and the figure
// at the window then show; the doppelganger's words are the genuine resident's.
#include "game/art/GameArt.hpp"
#include "game/content.hpp"
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

// Replays scripted random draws to make Abducius a doppelganger of a chosen variant, then compares
// the papers the office received with literal expected ones. The draws go in through spawn or
// arrive, the visitor walks to the window, and the office records calls, papers and spoken lines
// for the checks. The table test shares one office between its rows, so it clears the calls and
// removes the visitor each time round.
class NightFlawsTest : public NightFixture {};

// The order is first name, last name, number, expiry, photo. The photo must stay last, since the
// picture check reads it with back().
const Lines GENUINE_ID = {"Abducius", "Morail", "763764748675", "12/1968", "Char_Abducius_Small_Photo"};
// Must stand above GENUINE_ENTRY, which copies it: constants in one source file are initialised
// from top to bottom.
const std::string REASON = game::Abducius_unit().reasons[0].en;
const Lines GENUINE_ENTRY = {"Abducius", "Morail", "F01-03", REASON, "Char_Abducius_Long_Photo"};

TEST_F(NightFlawsTest, EachOfAbduciussVariantsShowsItsOneFlawWhereACarefulPlayerLooks) {
    struct Case {
        const char* name;
        std::vector<int> flaw_draws;  // doppel_number, then the variant's own draws
        Lines id_card, entry_request;
        Lines shown, hidden;  // face parts at the window
        std::string logo;     // the office's fake logo call, if any
    };
    // In the name and number rows the second draw picks one of the wrong values: {0, 0} gives
    // Adbucius, {0, 3} Monail. The wrong ID number swaps two neighbouring digits, 748 to 784.
    // Photo suffixes don't follow the variant numbers: variants 3, 4 and 5 use _01, _03 and _02.
    const Case cases[] = {
        {"misspelt first name",
         {0, 0},
         {"Adbucius", "Morail", "763764748675", "12/1968", "Char_Abducius_Small_Photo"},
         {"Adbucius", "Morail", "F01-03", REASON, "Char_Abducius_Long_Photo"},
         {"Head/Scar", "Head/Mouth", "Head/Eyes"},
         {"Head/Scar2", "Head/Mouth_doppel", "Head/Eyes2"},
         ""},
        {"misspelt last name",
         {0, 3},
         {"Abducius", "Monail", "763764748675", "12/1968", "Char_Abducius_Small_Photo"},
         {"Abducius", "Monail", "F01-03", REASON, "Char_Abducius_Long_Photo"},
         {},
         {},
         ""},
        {"wrong ID number",
         {1, 2},
         {"Abducius", "Morail", "763764784675", "12/1968", "Char_Abducius_Small_Photo"},
         GENUINE_ENTRY,
         {},
         {},
         ""},
        {"impossible expiry month",
         {2},
         {"Abducius", "Morail", "763764748675", "14/1968", "Char_Abducius_Small_Photo"},
         GENUINE_ENTRY,
         {},
         {},
         ""},
        {"scar",
         {3},
         {"Abducius", "Morail", "763764748675", "12/1968", "Char_Abducius_Small_Photo_doppel_01"},
         {"Abducius", "Morail", "F01-03", REASON, "Char_Abducius_Long_Photo_doppel_01"},
         {"Head/Scar2"},
         {"Head/Scar"},
         ""},
        {"mouth",
         {4},
         {"Abducius", "Morail", "763764748675", "12/1968", "Char_Abducius_Small_Photo_doppel_03"},
         {"Abducius", "Morail", "F01-03", REASON, "Char_Abducius_Long_Photo_doppel_03"},
         {"Head/Mouth_doppel"},
         {"Head/Mouth"},
         ""},
        {"eyes",
         {5},
         {"Abducius", "Morail", "763764748675", "12/1968", "Char_Abducius_Small_Photo_doppel_02"},
         {"Abducius", "Morail", "F01-03", REASON, "Char_Abducius_Long_Photo_doppel_02"},
         {"Head/Eyes2"},
         {"Head/Eyes"},
         ""},
        {"fake logo", {6, 2, 1}, GENUINE_ID, GENUINE_ENTRY, {}, {"Head/Scar2"}, "change_ddd_logo(2,1)"},
    };
    engine::TextureLibrary pictures;
    game::art::install_game_art(pictures, game::game_figures());
    const auto& u = game::Abducius_unit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        office->calls.clear();
        std::vector<int> draws = PLAIN_ARRIVAL;
        // The variant's draws go after the arrival's own, because the script is consumed in order.
        draws.insert(draws.end(), c.flaw_draws.begin(), c.flaw_draws.end());
        auto& v = spawn(u, draws, true);
        // A fake logo goes on the paper view as the doppelganger is made, before any paper is out.
        EXPECT_EQ(office->calls, c.logo.empty() ? Lines{} : Lines{c.logo});
        walk_to_window(v);
        step(game::NightVisitor::GREETING_DELAY);
        EXPECT_TRUE(script->empty()) << "a draw was left unmade";
        EXPECT_EQ(office->id_card, c.id_card);
        EXPECT_EQ(office->entry_request, c.entry_request);
        // Matching names would not prove that the photo exists, so it is looked up in the picture
        // library too.
        EXPECT_TRUE(pictures.has(c.id_card.back())) << c.id_card.back();
        EXPECT_TRUE(pictures.has(c.entry_request.back())) << c.entry_request.back();
        for (const auto& part : c.shown) EXPECT_TRUE(shown(v, part)) << part;
        for (const auto& part : c.hidden) EXPECT_FALSE(shown(v, part)) << part;
        // Its words never give it away.
        EXPECT_EQ(office->shown, u.hello.en);
        // Both papers are already handed over, so codes 1 and 3 give the plain answers and not the
        // hand-over lines.
        EXPECT_EQ(ask(v, {1, 2, 3, 4}),
                  (Lines{u.id_text.en[0], u.appearance.en[0], u.entry_text.en[0], u.today_list.en[0]}));
        // Without this the next row's questions would count as asked again and get the repeat
        // line.
        clear_question_flags();
        v.delete_free();
        step(0.1);
    }
}

TEST_F(NightFlawsTest, AWithheldPaperIsHandedOverCarryingTheFlaw) {
    // Both papers withheld, then the misspelt last name.
    auto& v = arrive(game::Abducius_unit(), {0, 0, 0, 0, 0, 1}, true);
    EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
    // Code 3 brings out the entry request and code 1 the ID card; index 1 in both is the last
    // name.
    ask(v, {3, 1});
    EXPECT_EQ(office->id_card[1], "Morait");
    EXPECT_EQ(office->entry_request[1], "Morait");
}

}  // namespace
}  // namespace night_residents_test
