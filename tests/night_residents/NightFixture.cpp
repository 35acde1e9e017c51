#include "tests/night_residents/NightFixture.hpp"

#include "game/night_residents/NightUnitKit.hpp"
#include "game/state/Global.hpp"

namespace night_residents_test {

void NightFixture::expect_variants(const game::NightUnit& u, const std::vector<VariantCase>& cases,
                                   const std::vector<int>& first) {
    const game::ResidentRecord& r = game::Global::night_record_at(game::Global::char_slot(u.name_alter));
    int turn = 0;
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(u.script + " variant " + std::to_string(c.variant));
        global().reset_values();
        global().language = turn++ % 3;
        office->calls.clear();
        std::vector<int> draws = first;
        draws.insert(draws.end(), PLAIN_ARRIVAL.begin(), PLAIN_ARRIVAL.end());
        draws.push_back(c.variant);
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        auto& v = arrive(u, draws, true);
        EXPECT_TRUE(script->empty()) << "a draw was left unmade";

        const std::string name = c.name.empty() ? r.NAME : c.name;
        const std::string last = c.last_name.empty() ? r.LAST_NAME : c.last_name;
        const game::PhotoPair genuine{"Char_" + u.script + "_Small_Photo",
                                      "Char_" + u.script + "_Long_Photo"};
        const game::PhotoPair photos = c.photos ? game::night_photos(u.script, c.photos) : genuine;
        EXPECT_EQ(office->id_card, (Lines{name, last, c.number.empty() ? r.ID_NUMBER : c.number,
                                          r.ID_EXPIRATION, photos.id_photo}));
        ASSERT_EQ(office->entry_request.size(), 5u);
        EXPECT_EQ(office->entry_request[0], name);
        EXPECT_EQ(office->entry_request[1], last);
        EXPECT_EQ(office->entry_request[4], photos.entry_photo);
        for (const auto& part : c.shown) EXPECT_TRUE(shown(v, part)) << part;
        for (const auto& part : c.hidden) EXPECT_FALSE(shown(v, part)) << part;
        const bool logo =
            std::find(office->calls.begin(), office->calls.end(), c.logo) != office->calls.end();
        EXPECT_TRUE(c.logo.empty() || logo) << c.logo;

        // Its words never give it away.
        EXPECT_EQ(office->shown, v.hello_text);
        EXPECT_EQ(ask(v, {1, 3, 4}), (Lines{v.id_text[0], v.entry_text[0], v.today_list_text[0]}));
        clear_question_flags();

        let_in();
        const std::string* label[] = {&c.label.en, &c.label.es, &c.label.zh};
        EXPECT_EQ(global().doppels_info, "*" + u.results_name + ": " + *label[global().language]);
        EXPECT_EQ(office->visitor(), nullptr);
    }
}

}  // namespace night_residents_test
