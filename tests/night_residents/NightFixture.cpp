/*
 * Holds the two longer checks shared by the tests of the night residents. Both script the random
 * draws, bring a visitor to the window through arrive(), and compare what the recording office and
 * the visitor's nodes then show. The scripted draws are used up in order, so they must match the
 * order in which the visitor asks for them.
 */
#include "tests/night_residents/NightFixture.hpp"

#include "engine/nodes/AnimatedSprite.hpp"
#include "game/art/GameArt.hpp"
#include "game/content.hpp"
#include "game/night_residents/NightUnitKit.hpp"
#include "game/state/Global.hpp"

namespace night_residents_test {

// Each row is a full visit from a fresh game state. The draws are queued as the member's own, the
// four of PLAIN_ARRIVAL, the variant number, then the row's: with no `first`, variant 4 with {1}
// gives 0, 0, 1, 1, 4, 1.
void NightFixture::expect_variants(const game::NightUnit& u, const std::vector<VariantCase>& cases,
                                   const std::vector<int>& first) {
    const game::ResidentRecord& r = game::Global::night_record_at(game::Global::char_slot(u.name_alter));
    engine::TextureLibrary pictures;
    game::art::install_game_art(pictures, game::game_figures());
    int turn = 0;
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(u.script + " variant " + std::to_string(c.variant) + ", row " + std::to_string(turn));
        global().reset_values();
        // Set after reset_values() so that the reset cannot undo it. Rows 0, 1 and 2 get languages
        // 0, 1 and 2, and row 3 starts again at 0; adding a row in the middle therefore shifts the
        // language of those after it.
        global().language = turn++ % 3;
        office->calls.clear();
        std::vector<int> draws = first;
        draws.insert(draws.end(), PLAIN_ARRIVAL.begin(), PLAIN_ARRIVAL.end());
        draws.push_back(c.variant);
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        auto& v = arrive(u, draws, true);
        // A leftover draw means the row lists a choice the variant never makes, and it would
        // otherwise be taken by the next visit.
        EXPECT_TRUE(script->empty()) << "a draw was left unmade";

        const int lang = global().language;
        const std::string name = c.name.empty() ? r.NAME : c.name;
        const std::string last = c.last_name.empty() ? r.LAST_NAME : c.last_name;
        const game::PhotoPair genuine{"Char_" + u.script + "_Small_Photo",
                                      "Char_" + u.script + "_Long_Photo"};
        const game::PhotoPair photos = c.photos ? game::night_photos(u.script, c.photos) : genuine;
        // front() on an empty vector is undefined, so this one is fatal and ends the whole table.
        ASSERT_FALSE(office->calls.empty());
        // A fake logo has to be the very first call; without one, the ID card is.
        EXPECT_EQ(office->calls.front(), c.logo.empty() ? "set_id" : c.logo);
        EXPECT_EQ(office->id_card, (Lines{name, last, c.number.empty() ? r.ID_NUMBER : c.number,
                                          c.expiry.empty() ? r.ID_EXPIRATION : c.expiry, photos.id_photo}));
        // Only Spanish has its own flat text here; the other two languages share the English one.
        const std::string& flat =
            lang == game::SPANISH_VALUE ? r.APARTMENT_NUMBER_SPANISH : r.APARTMENT_NUMBER_ENGLISH;
        // The first reason is the default because PLAIN_ARRIVAL begins with draw 0; the excuse
        // below follows from its second 0 in the same way.
        EXPECT_EQ(office->entry_request,
                  (Lines{name, last, flat, c.reason.value_or(u.reasons[0]).in(lang), photos.entry_photo}));
        EXPECT_TRUE(pictures.has(photos.id_photo)) << photos.id_photo;
        EXPECT_TRUE(pictures.has(photos.entry_photo)) << photos.entry_photo;
        EXPECT_EQ(v.not_today_list_text, c.excuse.value_or(u.excuses[0]).in(lang));
        for (const auto& part : c.shown) EXPECT_TRUE(shown(v, part)) << part;
        for (const auto& part : c.hidden) EXPECT_FALSE(shown(v, part)) << part;

        // Its words never give it away.
        EXPECT_EQ(office->shown, u.hello.in(lang));
        EXPECT_EQ(ask(v, {1, 3, 4}), (Lines{v.id_text[0], v.entry_text[0], v.today_list_text[0]}));
        clear_question_flags();

        let_in();
        // The whole string is compared, so it must hold this booking alone, which relies on the
        // reset at the top of the loop.
        EXPECT_EQ(global().doppels_info, "*" + u.results_name + ": " + c.label.in(lang));
        EXPECT_EQ(office->visitor(), nullptr);
    }
}

// The ratio stands for how much of the line is typed out: at 0.3 the mouth must play `talking`, at
// 1.0 it must close. One draw is queued for the first call and none for the second. The visitor is
// removed at the end, so the check can be repeated within one test.
void NightFixture::expect_mouth_while_talking(const game::NightUnit& u, const std::vector<int>& draws,
                                              bool doppel, const std::string& talking) {
    auto& v = arrive(u, draws, doppel);
    auto& mouth = v.get<engine::AnimatedSprite>("Head/Mouth");
    office->ratio = 0.3;
    script->push_back(0);
    v.play_random_sfx();
    EXPECT_EQ(mouth.animation(), talking);
    office->ratio = 1.0;
    v.play_random_sfx();
    EXPECT_EQ(mouth.animation(), "CLOSE");
    v.delete_free();
    step(0.1);
}

}  // namespace night_residents_test
