// The two night residents of F02-04: what each variant shows and books, Quachil floating, looking
// about with all its eyes and speaking with no mouth, Yog talking with its one mouth.
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/GameArt.hpp"
#include "game/content.hpp"
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

using game::NightVisitor;

struct FlawCase {
    const char* name;
    std::vector<int> flaw_draws;  // doppel_number, then the variant's own draws
    Lines id_card, entry_request;
    Lines shown, hidden;  // face parts at the window
    std::string logo;     // the office's fake logo call, if any
    std::string booked;   // doppels_info once it is let in
};

class F0204Test : public NightFixture {
protected:
    // Each case comes as a doppelganger, shows its flaw at the window, is let in and books its label.
    void play_variants(const game::NightUnit& u, int language, const std::vector<FlawCase>& cases) {
        engine::TextureLibrary pictures;
        game::art::install_game_art(pictures, game::game_figures());
        for (const FlawCase& c : cases) {
            SCOPED_TRACE(c.name);
            global().reset_values();
            global().language = language;
            office->calls.clear();
            std::vector<int> draws = PLAIN_ARRIVAL;
            draws.insert(draws.end(), c.flaw_draws.begin(), c.flaw_draws.end());
            auto& v = arrive(u, draws, true);
            EXPECT_TRUE(script->empty()) << "a draw was left unmade";
            EXPECT_EQ(office->calls.front(), c.logo.empty() ? "set_id" : c.logo);
            EXPECT_EQ(office->id_card, c.id_card);
            EXPECT_EQ(office->entry_request, c.entry_request);
            EXPECT_TRUE(pictures.has(c.id_card.back())) << c.id_card.back();
            EXPECT_TRUE(pictures.has(c.entry_request.back())) << c.entry_request.back();
            for (const auto& part : c.shown) EXPECT_TRUE(shown(v, part)) << part;
            for (const auto& part : c.hidden) EXPECT_FALSE(shown(v, part)) << part;
            global().is_door_locked = false;
            step(NightVisitor::NEXT_VISITOR_DELAY + 0.1);
            global().is_door_locked = true;
            EXPECT_EQ(global().doppels_info, c.booked);
            EXPECT_EQ(office->visitor(), nullptr);
        }
    }
    const engine::AnimationPlayer& player(NightVisitor& v, const std::string& name) {
        return v.get<engine::AnimationPlayer>(name);
    }
    // Which of Quachil's three body players is playing, and what.
    std::string body(NightVisitor& v) {
        std::string out;
        for (const char* name : {"Animation", "IDLE", "DOPPEL"})
            if (player(v, name).is_playing())
                out += std::string(name) + ":" + player(v, name).current_animation();
        return out;
    }
};

std::string eye(int n) { return "Head/Lot_of_Eyes/third_Eye" + std::to_string(n); }

TEST_F(F0204Test, EachOfQuachilsVariantsShowsItsFlawAndBooksItsLabel) {
    const auto& u = game::Quachil_unit();
    const std::string small = "Char_Quachil_Small_Photo", long_photo = "Char_Quachil_Long_Photo";
    const std::string reason = u.reasons[0].en;
    auto id = [&](std::string name, std::string last, std::string number, std::string photo) {
        return Lines{name, last, number, "08/1982", photo};
    };
    auto entry = [&](std::string name, std::string last, std::string why, std::string photo) {
        return Lines{name, last, "F02-04", why, photo};
    };
    const Lines genuine_id = id("Quachil", "Uttaus", "636463636463", small);
    const Lines genuine_entry = entry("Quachil", "Uttaus", reason, long_photo);
    auto pair = [&](const Lines& card, int n, const std::string& base) {
        Lines l = card;
        l.back() = base + "_doppel_0" + std::to_string(n);
        return l;
    };
    play_variants(u, 0,
                  {
                      {"misspelt first name",
                       {0, 0},
                       id("Quahcil", "Uttaus", "636463636463", small),
                       entry("Quahcil", "Uttaus", reason, long_photo),
                       {"Head/Halo", eye(2), eye(10)},
                       {eye(11), eye(12)},
                       "",
                       "*Quachil: Wrong name"},
                      {"misspelt last name",
                       {0, 3},
                       id("Quachil", "Vttaus", "636463636463", small),
                       entry("Quachil", "Vttaus", reason, long_photo),
                       {},
                       {},
                       "",
                       "*Quachil: Wrong name"},
                      {"thirteen-digit ID number",
                       {1, 3},
                       id("Quachil", "Uttaus", "6364636364643", small),
                       genuine_entry,
                       {},
                       {},
                       "",
                       "*Quachil: Wrong ID number"},
                      {"false reason",
                       {2, 0},
                       genuine_id,
                       entry("Quachil", "Uttaus", u.variant(2)->reasons[0].en, long_photo),
                       {},
                       {},
                       "",
                       "*Quachil: Reason for entry"},
                      {"tenth eye",
                       {3},
                       pair(genuine_id, 2, small),
                       pair(genuine_entry, 2, long_photo),
                       {eye(11), eye(2), eye(10)},
                       {},
                       "",
                       "*Quachil: Number of eyes"},
                      {"fake eye for the fourth",
                       {4, 0},
                       pair(genuine_id, 3, small),
                       pair(genuine_entry, 3, long_photo),
                       {eye(12)},
                       {eye(4)},
                       "",
                       "*Quachil: Fake eye"},
                      {"fake eye for the second",
                       {4, 1},
                       pair(genuine_id, 4, small),
                       pair(genuine_entry, 4, long_photo),
                       {eye(13)},
                       {eye(2)},
                       "",
                       "*Quachil: Fake eye"},
                      {"fake eye for the third",
                       {4, 2},
                       pair(genuine_id, 5, small),
                       pair(genuine_entry, 5, long_photo),
                       {eye(14)},
                       {eye(3)},
                       "",
                       "*Quachil: Fake eye"},
                      {"no halo",
                       {5},
                       pair(genuine_id, 1, small),
                       pair(genuine_entry, 1, long_photo),
                       {},
                       {"Head/Halo"},
                       "",
                       "*Quachil: Without halo"},
                      // Genuine papers and face: only its feet on the ground give it away (below).
                      {"does not levitate",
                       {6},
                       genuine_id,
                       genuine_entry,
                       {"Head/Halo", eye(2)},
                       {eye(11)},
                       "",
                       "*Quachil: Doesn't levitate"},
                      {"fake logo",
                       {7, 2, 0},
                       genuine_id,
                       genuine_entry,
                       {"Head/Halo"},
                       {},
                       "change_ddd_logo(2,0)",
                       "*Quachil: Fake DDD logo"},
                  });
}

TEST_F(F0204Test, AWithheldEntryRequestCarriesQuachilsFalseReason) {
    // The entry request withheld, then the second false reason.
    auto& v = arrive(game::Quachil_unit(), {0, 0, 1, 0, 2, 1}, true);
    EXPECT_EQ(office->count("set_entry_request"), 0);
    ask(v, {3});
    EXPECT_EQ(office->entry_request[3], game::Quachil_unit().variant(2)->reasons[1].en);
    EXPECT_NE(office->entry_request[3].find("first floor"), std::string::npos);
}

TEST_F(F0204Test, QuachilFloatsInStandsAndLeavesWhileTheGroundedOneWalks) {
    struct Case {
        const char* name;
        std::vector<int> doppel;  // none: genuine
        std::string walking_in, at_window, leaving;
    };
    const Case cases[] = {
        {"genuine", {}, "IDLE:IDLE", "IDLE:IDLE", "IDLE:IDLE"},
        {"a doppelganger that floats", {5}, "IDLE:IDLE", "IDLE:IDLE", "IDLE:IDLE"},
        {"the one that does not levitate", {6}, "DOPPEL:WALK", "DOPPEL:IDLE", "DOPPEL:WALK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> draws = PLAIN_ARRIVAL;
        draws.insert(draws.end(), c.doppel.begin(), c.doppel.end());
        auto& v = spawn(game::Quachil_unit(), draws, !c.doppel.empty());
        frame();
        EXPECT_EQ(body(v), c.walking_in);
        step(NightVisitor::TIME_ON_TWEEN);
        frame();
        ASSERT_NE(v.stage(), NightVisitor::Stage::WalkingIn);
        EXPECT_EQ(body(v), c.at_window);
        v.delete_visitor();
        frame();
        EXPECT_EQ(body(v), c.leaving);
        step(NightVisitor::NEXT_VISITOR_DELAY + 0.1);
        ASSERT_EQ(office->visitor(), nullptr);
    }
}

TEST_F(F0204Test, AllOfQuachilsEyesLookAboutFromTheStartTheSparesToo) {
    auto& v = spawn(game::Quachil_unit(), PLAIN_ARRIVAL);
    for (int n = 2; n <= 14; ++n) {
        SCOPED_TRACE(n);
        const auto* e = v.find_as<engine::AnimatedSprite>(eye(n));
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->is_playing());
        EXPECT_EQ(e->animation(), "Moving");
        EXPECT_EQ(shown(v, eye(n)), n <= 10);
    }
}

TEST_F(F0204Test, QuachilSpeaksWithNoMouthAndYogWithItsOne) {
    auto& q = arrive(game::Quachil_unit(), PLAIN_ARRIVAL);
    EXPECT_EQ(q.find_as<engine::AnimatedSprite>("Head/Mouth"), nullptr) << "it has no mouth";
    office->ratio = 0.5;
    q.play_random_sfx();
    EXPECT_TRUE(player(q, "Talk").is_playing());
    office->ratio = 1.0;
    q.play_random_sfx();
    EXPECT_FALSE(player(q, "Talk").is_playing());
    q.delete_free();
    step(0.1);

    auto& y = arrive(game::Yog_unit(), PLAIN_ARRIVAL);
    const auto& mouth = y.get<engine::AnimatedSprite>("Head/Mouth");
    office->ratio = 0.5;
    y.play_random_sfx();
    EXPECT_TRUE(player(y, "Talk").is_playing());
    EXPECT_EQ(mouth.animation(), "TALK");
    office->ratio = 1.0;
    y.play_random_sfx();
    EXPECT_FALSE(player(y, "Talk").is_playing());
    EXPECT_EQ(mouth.animation(), "CLOSE");
}

// Yog in Spanish: the papers read P02-04 and the labels are booked in the game's language.
TEST_F(F0204Test, EachOfYogsVariantsShowsItsFlawAndBooksItsLabel) {
    const auto& u = game::Yog_unit();
    const std::string small = "Char_Yog_Small_Photo", long_photo = "Char_Yog_Long_Photo";
    const std::string reason = u.reasons[0].es;
    auto id = [&](std::string name, std::string last, std::string number, std::string photo) {
        return Lines{name, last, number, "04/1973", photo};
    };
    auto entry = [&](std::string name, std::string last, std::string photo) {
        return Lines{name, last, "P02-04", reason, photo};
    };
    const Lines genuine_id = id("Yog", "Sothoth", "689547464823", small);
    const Lines genuine_entry = entry("Yog", "Sothoth", long_photo);
    auto pair = [&](int n) {
        Lines a = genuine_id, b = genuine_entry;
        a.back() = small + "_doppel_0" + std::to_string(n);
        b.back() = long_photo + "_doppel_0" + std::to_string(n);
        return std::pair{a, b};
    };
    const Lines genuine_face = {"Head/Nose", "Head/Eyes", "Head/Eyebrows", "Head/Nose_Ring", "Head/Fangs"};
    const Lines doppel_parts = {"Head/Nose_doppel_01", "Head/Nose_doppel_02",  "Head/Eyes_doppel",
                                "Head/Eyes_doppel_02", "Head/Eyebrows_doppel", "Head/Scar"};
    const auto [id5, entry5] = pair(5);
    const auto [id4, entry4] = pair(4);
    const auto [id2, entry2] = pair(2);
    const auto [id3, entry3] = pair(3);
    const auto [id1, entry1] = pair(1);
    const auto [id6, entry6] = pair(6);
    play_variants(u, 1,
                  {
                      {"misspelt first name",
                       {0, 0},
                       id("Yoj", "Sothoth", "689547464823", small),
                       entry("Yoj", "Sothoth", long_photo),
                       genuine_face,
                       doppel_parts,
                       "",
                       "*Yog: Nombre falso"},
                      {"misspelt last name",
                       {0, 3},
                       id("Yog", "Sotthoth", "689547464823", small),
                       entry("Yog", "Sotthoth", long_photo),
                       {},
                       {},
                       "",
                       "*Yog: Nombre falso"},
                      {"wrong ID number",
                       {1, 1},
                       id("Yog", "Sothoth", "689544764823", small),
                       genuine_entry,
                       {},
                       {},
                       "",
                       "*Yog: Número de id falso"},
                      {"hooked nose",
                       {2, 0},
                       id5,
                       entry5,
                       {"Head/Nose_doppel_01"},
                       {"Head/Nose", "Head/Nose_doppel_02"},
                       "",
                       "*Yog: Nariz falsa"},
                      {"round nose",
                       {2, 1},
                       id4,
                       entry4,
                       {"Head/Nose_doppel_02"},
                       {"Head/Nose", "Head/Nose_doppel_01"},
                       "",
                       "*Yog: Nariz falsa"},
                      {"round eyes",
                       {3, 0},
                       id2,
                       entry2,
                       {"Head/Eyes_doppel"},
                       {"Head/Eyes", "Head/Eyes_doppel_02"},
                       "",
                       "*Yog: Ojos falsos"},
                      {"small eyes",
                       {3, 1},
                       id3,
                       entry3,
                       {"Head/Eyes_doppel_02"},
                       {"Head/Eyes", "Head/Eyes_doppel"},
                       "",
                       "*Yog: Ojos falsos"},
                      {"eyebrows",
                       {4},
                       id1,
                       entry1,
                       {"Head/Eyebrows_doppel"},
                       {"Head/Eyebrows"},
                       "",
                       "*Yog: Cejas falsas"},
                      {"scar", {5}, id6, entry6, {"Head/Scar"}, {}, "", "*Yog: Cicatriz"},
                      {"fake logo",
                       {6, 1, 1},
                       genuine_id,
                       genuine_entry,
                       genuine_face,
                       doppel_parts,
                       "change_ddd_logo(1,1)",
                       "*Yog: Logo DDD falso"},
                  });
}

}  // namespace
}  // namespace night_residents_test
