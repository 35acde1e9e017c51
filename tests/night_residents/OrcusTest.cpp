// Orcus, the second night resident of F03-01: what each variant shows and books, in Chinese.
#include "game/art/GameArt.hpp"
#include "game/content.hpp"
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

class OrcusTest : public NightFixture {};

TEST_F(OrcusTest, EachVariantShowsItsFlawAndBooksItsLabel) {
    struct Case {
        const char* name;
        std::vector<int> flaw_draws;
        Lines id_card;
        std::string entry_name;
        std::string photo_pair;  // "" for the genuine photos
        Lines shown, hidden;
        std::string logo, booked;
    };
    const auto& u = game::Orcus_unit();
    const Lines genuine_id = {"Orcus", "Dis Pater", "632525984964", "11/1967", "Char_Orcus_Small_Photo"};
    auto id = [&](int field, std::string value) {
        Lines l = genuine_id;
        l[static_cast<size_t>(field)] = std::move(value);
        return l;
    };
    const Lines genuine_face = {"Head/Head", "Head/Eyes", "Head/Mask", "Head/Mouth"};
    const Lines doppel_parts = {"Head/Head_doppel_01", "Head/Head_doppel_02", "Head/Eyes_doppel_01",
                                "Head/Eyes_doppel_02", "Head/Spikes",         "Head/Scar"};
    const Case cases[] = {
        {"misspelt name",
         {0, 2},
         id(0, "Orcuz"),
         "Orcuz",
         "",
         genuine_face,
         doppel_parts,
         "",
         "*Orcus: 错误的名字"},
        {"misspelt last name", {0, 1}, id(1, "Diz Pater"), "Orcus", "", {}, {}, "", "*Orcus: 错误的名字"},
        {"wrong ID number",
         {1, 0},
         id(2, "632525984694"),
         "Orcus",
         "",
         {},
         {},
         "",
         "*Orcus: 错误的身份证号码"},
        {"impossible expiry", {2}, id(3, "15/1967"), "Orcus", "", {}, {}, "", "*Orcus: 过期日期"},
        // Changed eyes at the window, the genuine photos on both papers.
        {"dull eyes",
         {3, 0},
         genuine_id,
         "Orcus",
         "",
         {"Head/Eyes_doppel_01"},
         {"Head/Eyes"},
         "",
         "*Orcus: 错误的眼睛"},
        {"slit eyes",
         {3, 1},
         genuine_id,
         "Orcus",
         "",
         {"Head/Eyes_doppel_02"},
         {"Head/Eyes"},
         "",
         "*Orcus: 错误的眼睛"},
        {"jutting chin",
         {4, 0},
         genuine_id,
         "Orcus",
         "01",
         {"Head/Head_doppel_01"},
         {"Head/Head"},
         "",
         "*Orcus: 假下巴"},
        {"pointed chin",
         {4, 1},
         genuine_id,
         "Orcus",
         "02",
         {"Head/Head_doppel_02"},
         {"Head/Head"},
         "",
         "*Orcus: 假下巴"},
        {"spikes", {5}, genuine_id, "Orcus", "03", {"Head/Spikes"}, {}, "", "*Orcus: 尖刺"},
        {"scar", {6}, genuine_id, "Orcus", "04", {"Head/Scar"}, {}, "", "*Orcus: 疤痕"},
        {"fake logo",
         {7, 0, 1},
         genuine_id,
         "Orcus",
         "",
         genuine_face,
         doppel_parts,
         "change_ddd_logo(0,1)",
         "*Orcus: 伪造的DDD标志"},
    };
    engine::TextureLibrary pictures;
    game::art::install_game_art(pictures, game::game_figures());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global().reset_values();
        global().language = 2;
        office->calls.clear();
        std::vector<int> draws = PLAIN_ARRIVAL;
        draws.insert(draws.end(), c.flaw_draws.begin(), c.flaw_draws.end());
        auto& v = arrive(u, draws, true);
        EXPECT_TRUE(script->empty()) << "a draw was left unmade";
        EXPECT_EQ(office->calls.front(), c.logo.empty() ? "set_id" : c.logo);
        Lines card = c.id_card;
        std::string long_photo = "Char_Orcus_Long_Photo";
        if (!c.photo_pair.empty()) {
            card.back() += "_doppel_" + c.photo_pair;
            long_photo += "_doppel_" + c.photo_pair;
        }
        EXPECT_EQ(office->id_card, card);
        EXPECT_EQ(office->entry_request,
                  (Lines{c.entry_name, card[1], "F03-01", u.reasons[0].zh, long_photo}));
        EXPECT_TRUE(pictures.has(card.back()) && pictures.has(long_photo)) << long_photo;
        for (const auto& part : c.shown) EXPECT_TRUE(shown(v, part)) << part;
        for (const auto& part : c.hidden) EXPECT_FALSE(shown(v, part)) << part;
        EXPECT_EQ(office->shown, u.hello.zh);
        global().is_door_locked = false;
        step(game::NightVisitor::NEXT_VISITOR_DELAY + 0.1);
        global().is_door_locked = true;
        EXPECT_EQ(global().doppels_info, c.booked);
    }
}

}  // namespace
}  // namespace night_residents_test
