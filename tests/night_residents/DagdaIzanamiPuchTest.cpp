// Dagda and Izanami of F03-04 and Puch of F03-03: each variant's flaw where a careful player looks
// and its results label, the papers' own flaws, how each talks, and the keys and names it books.
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

using game::NightVisitor;

class DagdaIzanamiPuchTest : public NightFixture {
protected:
    bool playing(NightVisitor& v, const std::string& player) {
        return v.get<engine::AnimationPlayer>(player).is_playing();
    }
};

TEST_F(DagdaIzanamiPuchTest, EachOfDagdasVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Mouth", "Head/Eyes", "Head/Seams", "Head/Seams/Seams", "Head/Mask"};
    const Lines doppels = {"Head/Eyes_doppel_01", "Head/Eyes_doppel_02", "Head/Seams/Seams_doppel",
                           "Head/Scar"};
    expect_variants(
        game::Dagda_unit(),
        {
            {0, {0}, "Dajda", "", "", 0, genuine, doppels, "", NAME},
            {0, {3}, "", "Cron Cruach", "", 0, {}, {}, "", NAME},
            {1, {2}, "", "", "965854863219", 0, {}, {}, "", NUMBER},
            {3,
             {},
             "",
             "",
             "",
             3,
             {"Head/Seams", "Head/Seams/Seams_doppel"},
             {"Head/Seams/Seams"},
             "",
             {"Seams", "Costuras", "缝合"}},
            {4, {0}, "", "", "", 1, {"Head/Eyes_doppel_01"}, {"Head/Eyes", "Head/Eyes_doppel_02"}, "", EYES},
            {4, {1}, "", "", "", 2, {"Head/Eyes_doppel_02"}, {"Head/Eyes", "Head/Eyes_doppel_01"}, "", EYES},
            {5, {}, "", "", "", 4, {"Head/Scar", "Head/Seams/Seams"}, {}, "", {"Scar", "Cicatriz", "疤痕"}},
            {6, {2, 0}, "", "", "", 0, genuine, doppels, "change_ddd_logo(2,0)", LOGO},
        });
}

TEST_F(DagdaIzanamiPuchTest, EachOfIzanamisVariantsShowsItsFlawAndIsBookedUnderItsLabel) {
    const Lines genuine = {"Head/Head", "Head/Nose", "Head/Eyes", "Head/Mouth", "Head/Veins"};
    const Lines doppels = {"Head/Horns", "Head/Head_doppel", "Head/Nose_doppel_01", "Head/Nose_doppel_02",
                           "Head/Eyes_doppel"};
    expect_variants(
        game::Izanami_unit(),
        {
            {0, {1}, "", "Yami", "", 0, genuine, doppels, "", NAME},
            {0, {2}, "Izamani", "", "", 0, {}, {}, "", NAME},
            {1, {3}, "", "", "235689985632", 0, {}, {}, "", NUMBER},
            {2, {}, "", "", "", 0, {}, {}, "", EXPIRY, "14/1986"},
            // Horns and eyes at the window only: the genuine photos on both papers.
            {3, {}, "", "", "", 0, {"Head/Horns"}, {}, "", {"Fake horns", "Cuernos falsos", "假角"}},
            {4, {0}, "", "", "", 1, {"Head/Nose_doppel_01"}, {"Head/Nose", "Head/Nose_doppel_02"}, "", NOSE},
            {4, {1}, "", "", "", 2, {"Head/Nose_doppel_02"}, {"Head/Nose", "Head/Nose_doppel_01"}, "", NOSE},
            {5, {}, "", "", "", 0, {"Head/Eyes_doppel"}, {"Head/Eyes"}, "", EYES},
            {6, {}, "", "", "", 3, {"Head/Head_doppel"}, {"Head/Head"}, "", CHIN},
            {7, {1, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(1,1)", LOGO},
        });
}

TEST_F(DagdaIzanamiPuchTest, EachOfPuchsVariantsShowsItsFlawAndIsBookedUnderItsGenuineName) {
    const Lines genuine = {"Head/Head", "Head/Head/Ears", "Head/Eyes", "Head/Mask"};
    const Lines doppels = {"Head/Head_doppel", "Head/Eyes_doppel"};
    const auto& puch = game::Puch_unit();
    expect_variants(
        puch, {
                  // Booked as "*Ah Puch: ", whatever its papers said.
                  {0, {0}, "Ah Pvch", "", "", 0, genuine, doppels, "", NAME},
                  {0, {1}, "", "Xilbalba", "", 0, {}, {}, "", NAME},
                  {0, {3}, "", "Xilbalbó", "", 0, {}, {}, "", NAME},
                  {1, {0}, "", "", "564895231647", 0, {}, {}, "", NUMBER},
                  {2, {}, "", "", "", 0, {}, {}, "", EXPIRY, "14/1982"},
                  // It went out to heal bones, or lives in a thirtieth flat.
                  {3, {0}, "", "", "", 0, genuine, doppels, "", REASON, "", puch.variant(3)->reasons[0]},
                  {3, {1}, "", "", "", 0, {}, {}, "", REASON, "", puch.variant(3)->reasons[1]},
                  {4, {}, "", "", "", 1, {"Head/Head_doppel"}, {"Head/Head"}, "", EARS},
                  {5, {}, "", "", "", 2, {"Head/Eyes_doppel"}, {"Head/Eyes"}, "", EYES},
                  {6, {0, 1}, "", "", "", 0, genuine, doppels, "change_ddd_logo(0,1)", LOGO},
              });
}

// A Puch whose entry request was withheld hands over its false reason when asked, in the language
// it came with.
TEST_F(DagdaIzanamiPuchTest, AWithheldEntryRequestCarriesPuchsFalseReasonInTheLanguageItCameWith) {
    global().language = game::SPANISH_VALUE;
    const auto& puch = game::Puch_unit();
    auto& liar = arrive(puch, {1, 0, 1, 0, 3, 1}, true);
    EXPECT_EQ(office->count("set_entry_request"), 0);
    EXPECT_EQ(office->id_card[3], "12/1982");
    global().language = game::ENGLISH_VALUE;  // changed after it came: its papers keep their language
    ask(liar, {3});
    EXPECT_EQ(office->entry_request[2], "P03-03");
    EXPECT_EQ(office->entry_request[3], puch.variant(3)->reasons[1].es);
    EXPECT_NE(office->entry_request[3].find("30"), std::string::npos) << office->entry_request[3];
    let_in();
    EXPECT_EQ(global().doppels_info, "*Ah Puch: Reason for entry");
}

// Dagda's seams strain with its mouth while it talks, genuine or not; Izanami talks with its one
// mouth, and Puch, behind its mask, only nods.
TEST_F(DagdaIzanamiPuchTest, EachTalksInItsOwnMouthForm) {
    struct Case {
        const game::NightUnit* unit;
        std::vector<int> doppel;  // none: genuine
        std::string talking, shown;
    };
    const Case cases[] = {
        {&game::Dagda_unit(), {}, "Talk Mouth:TALK Seam_animation", "Mouth:CLOSE"},
        {&game::Dagda_unit(), {3}, "Talk Mouth:TALK Seam_animation", "Mouth:CLOSE"},
        {&game::Izanami_unit(), {}, "Talk Mouth:TALK", "Mouth:CLOSE"},
        {&game::Puch_unit(), {}, "Talk", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit->script + (c.doppel.empty() ? " genuine" : " doppelganger"));
        std::vector<int> draws = PLAIN_ARRIVAL;
        draws.insert(draws.end(), c.doppel.begin(), c.doppel.end());
        auto& v = arrive(*c.unit, draws, !c.doppel.empty());
        // What moves: the players playing and the mouth's clip, if it has a mouth.
        auto moving = [&] {
            std::vector<std::string> out;
            if (playing(v, "Talk")) out.push_back("Talk");
            if (auto* mouth = v.find_as<engine::AnimatedSprite>("Head/Mouth"))
                out.push_back("Mouth:" + mouth->animation());
            if (v.find("Seam_animation") && playing(v, "Seam_animation")) out.push_back("Seam_animation");
            std::string joined;
            for (const auto& o : out) joined += (joined.empty() ? "" : " ") + o;
            return joined;
        };
        office->ratio = 0.5;
        script->push_back(2);
        v.play_random_sfx();
        EXPECT_EQ(moving(), c.talking);
        office->ratio = 1.0;
        v.play_random_sfx();
        EXPECT_EQ(moving(), c.shown);
        v.delete_free();
        step(0.1);
    }
}

// What a genuine one books: Izanami goes home under the list's spelling of its key, and Puch is
// mourned under both words of its name.
TEST_F(DagdaIzanamiPuchTest, AGenuineOneGoesHomeUnderItsKeyOrIsMournedUnderItsName) {
    for (const game::NightUnit* unit : {&game::Dagda_unit(), &game::Izanami_unit()}) {
        SCOPED_TRACE(unit->script);
        auto& g = global();
        g.char_out_home_list = game::make_key_list({unit->name_alter});
        game::list_erase(*g.char_at_home_list, unit->name_alter);
        arrive(*unit, PLAIN_ARRIVAL);
        let_in();
        EXPECT_EQ(std::count(g.char_at_home_list->begin(), g.char_at_home_list->end(), unit->name_alter), 1);
        EXPECT_TRUE(g.char_out_home_list->empty());
    }
    EXPECT_EQ(game::Izanami_unit().name_alter, "Rafttelyn_Cappuccin");

    auto& puch = arrive(game::Puch_unit(), PLAIN_ARRIVAL);
    global().is_3312_active = true;
    puch.delete_free();
    frame();
    EXPECT_EQ(global().neighbors_killed_info, "*Ah Puch");
    EXPECT_EQ(office->count("set_entity"), 1);
}

}  // namespace
}  // namespace night_residents_test
