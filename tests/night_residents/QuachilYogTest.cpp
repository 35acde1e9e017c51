// The two night residents of F02-04: what each variant shows and books, Quachil floating, looking
// about with all its eyes and speaking with no mouth, Yog talking with its one mouth.
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/content.hpp"
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

using game::NightVisitor;

class F0204Test : public NightFixture {
protected:
    const engine::AnimationPlayer& player(NightVisitor& v, const std::string& name) {
        return v.get<engine::AnimationPlayer>(name);
    }
    // Which of Quachil's three body players is playing, and what.
    std::string body(NightVisitor& v) {
        // Names and animations are joined with no separator, and a stopped player adds nothing. A
        // match with "IDLE:IDLE" therefore also proves that the other two are still: a second one
        // running would give "IDLE:IDLEDOPPEL:WALK", and none at all an empty string.
        std::string out;
        for (const char* name : {"Animation", "IDLE", "DOPPEL"})
            if (player(v, name).is_playing())
                out += std::string(name) + ":" + player(v, name).current_animation();
        return out;
    }
};

// The number is not padded: eye(2) ends in "third_Eye2", eye(11) in "third_Eye11". Eyes 2 to 10
// are the nine genuine ones, 11 to 14 the spares.
std::string eye(int n) { return "Head/Lot_of_Eyes/third_Eye" + std::to_string(n); }

TEST_F(F0204Test, EachOfQuachilsVariantsShowsItsFlawAndBooksItsLabel) {
    // Variant 2's row takes its expected reason from the unit itself, so it checks that the right
    // text reaches the paper, not how it is worded.
    const auto& u = game::Quachil_unit();
    const game::Text3 fake_eye{"Fake eye", "Ojo falso", "假眼"};
    // Each row opens with the variant and the further draws it takes. {4, {1}} draws variant 4 and
    // then its second version: spare 13 appears, eye 2 goes, and the count stays at nine. Variant
    // 3 adds spare 11 to the genuine eyes instead, which makes ten. The false number has thirteen
    // digits where the genuine one has twelve.
    expect_variants(
        u, {
               {0, {0}, "Quahcil", "", "", 0, {"Head/Halo", eye(2), eye(10)}, {eye(11), eye(12)}, "", NAME},
               {0, {3}, "", "Vttaus", "", 0, {}, {}, "", NAME},
               {1, {3}, "", "", "6364636364643", 0, {}, {}, "", NUMBER},
               {2,
                {0},
                "",
                "",
                "",
                0,
                {},
                {},
                "",
                {"Reason for entry", "Motivo de entrada", "入境原因"},
                "",
                u.variant(2)->reasons[0]},
               {3,
                {},
                "",
                "",
                "",
                2,
                {eye(11), eye(2), eye(10)},
                {},
                "",
                {"Number of eyes", "Número de ojos", "眼睛的数量"}},
               {4, {0}, "", "", "", 3, {eye(12)}, {eye(4)}, "", fake_eye},
               {4, {1}, "", "", "", 4, {eye(13)}, {eye(2)}, "", fake_eye},
               {4, {2}, "", "", "", 5, {eye(14)}, {eye(3)}, "", fake_eye},
               {5, {}, "", "", "", 1, {}, {"Head/Halo"}, "", {"Without halo", "Sin halo", "无光环"}},
               // Genuine papers and face: only its feet on the ground give it away (below).
               {6,
                {},
                "",
                "",
                "",
                0,
                {"Head/Halo", eye(2)},
                {eye(11)},
                "",
                {"Doesn't levitate", "No levita", "不悬浮"}},
               {7, {2, 0}, "", "", "", 0, {"Head/Halo"}, {}, "change_ddd_logo(2,0)", LOGO},
           });
}

// The genuine papers as the record has them, in English and in Spanish (the flat's letter changes).
TEST_F(F0204Test, TheGenuinePapersOfBothReadTheirRecords) {
    struct Case {
        const game::NightUnit& unit;
        int language;
        Lines id_card, entry_request;
    };
    // Both lists run in the same order: first name, surname, number or flat, date or reason,
    // photo. The reason is the one at index 0, which is what the plain arrival draws.
    const Case cases[] = {
        {game::Quachil_unit(),
         game::ENGLISH_VALUE,
         {"Quachil", "Uttaus", "636463636463", "08/1982", "Char_Quachil_Small_Photo"},
         {"Quachil", "Uttaus", "F02-04", game::Quachil_unit().reasons[0].en, "Char_Quachil_Long_Photo"}},
        {game::Yog_unit(),
         game::SPANISH_VALUE,
         {"Yog", "Sothoth", "689547464823", "04/1973", "Char_Yog_Small_Photo"},
         {"Yog", "Sothoth", "P02-04", game::Yog_unit().reasons[0].es, "Char_Yog_Long_Photo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.script);
        global().language = c.language;
        auto& v = arrive(c.unit, PLAIN_ARRIVAL);
        EXPECT_EQ(office->id_card, c.id_card);
        EXPECT_EQ(office->entry_request, c.entry_request);
        v.delete_free();
        step(0.1);
    }
}

// The first four draws settle the arrival, the fourth being 0 here to withhold the paper; then 2
// picks the variant and 1 the second of its false reasons.
TEST_F(F0204Test, AWithheldEntryRequestCarriesQuachilsFalseReason) {
    // The entry request withheld, then the second false reason.
    auto& v = arrive(game::Quachil_unit(), {0, 0, 1, 0, 2, 1}, true);
    // Without this check, a paper handed over on arrival would satisfy the comparisons below with
    // no question asked.
    EXPECT_EQ(office->count("set_entry_request"), 0);
    ask(v, {3});
    EXPECT_EQ(office->entry_request[3], game::Quachil_unit().variant(2)->reasons[1].en);
    // The comparison above takes its text from the unit and would pass with any wording; this one
    // pins the telling words.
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
        // spawn() rather than arrive(), so that the first reading falls while the visitor is still
        // on the way in.
        auto& v = spawn(game::Quachil_unit(), draws, !c.doppel.empty());
        frame();
        EXPECT_EQ(body(v), c.walking_in);
        step(NightVisitor::TIME_ON_TWEEN);
        frame();
        // Guards the reading below: for the grounded one, a walk not yet over would show WALK and
        // look like a wrong animation at the window.
        ASSERT_NE(v.stage(), NightVisitor::Stage::WalkingIn);
        EXPECT_EQ(body(v), c.at_window);
        // This starts the departure, and v can still be read until the delay below has run out.
        // After that step it must not be touched.
        v.delete_visitor();
        frame();
        EXPECT_EQ(body(v), c.leaving);
        step(NightVisitor::NEXT_VISITOR_DELAY + 0.1);
        ASSERT_EQ(office->visitor(), nullptr);
    }
}

TEST_F(F0204Test, AllOfQuachilsEyesLookAboutFromTheStartTheSparesToo) {
    auto& v = spawn(game::Quachil_unit(), PLAIN_ARRIVAL);
    // The spares play while hidden, so a variant that shows one finds it already moving: eye 10 is
    // expected visible, eye 11 playing but hidden.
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
    // The ratio stands for how much of a line has been typed: at 0.5 the sound call starts Talk,
    // at 1.0 the same call stops it.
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

TEST_F(F0204Test, EachOfYogsVariantsShowsItsFlawAndBooksItsLabel) {
    const Lines genuine_face = {"Head/Nose", "Head/Eyes", "Head/Eyebrows", "Head/Nose_Ring", "Head/Fangs"};
    const Lines doppel_parts = {"Head/Nose_doppel_01", "Head/Nose_doppel_02",  "Head/Eyes_doppel",
                                "Head/Eyes_doppel_02", "Head/Eyebrows_doppel", "Head/Scar"};
    // Where a part has two false versions, the row hides the genuine one and the other version
    // too, so two noses shown at once would fail. The logo row's two draws come back as the
    // arguments in "change_ddd_logo(1,1)".
    expect_variants(
        game::Yog_unit(),
        {
            {0, {0}, "Yoj", "", "", 0, genuine_face, doppel_parts, "", NAME},
            {0, {3}, "", "Sotthoth", "", 0, {}, {}, "", NAME},
            {1, {1}, "", "", "689544764823", 0, {}, {}, "", NUMBER},
            {2, {0}, "", "", "", 5, {"Head/Nose_doppel_01"}, {"Head/Nose", "Head/Nose_doppel_02"}, "", NOSE},
            {2, {1}, "", "", "", 4, {"Head/Nose_doppel_02"}, {"Head/Nose", "Head/Nose_doppel_01"}, "", NOSE},
            {3, {0}, "", "", "", 2, {"Head/Eyes_doppel"}, {"Head/Eyes", "Head/Eyes_doppel_02"}, "", EYES},
            {3, {1}, "", "", "", 3, {"Head/Eyes_doppel_02"}, {"Head/Eyes", "Head/Eyes_doppel"}, "", EYES},
            {4,
             {},
             "",
             "",
             "",
             1,
             {"Head/Eyebrows_doppel"},
             {"Head/Eyebrows"},
             "",
             {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"}},
            {5, {}, "", "", "", 6, {"Head/Scar"}, {}, "", {"Scar", "Cicatriz", "疤痕"}},
            {6, {1, 1}, "", "", "", 0, genuine_face, doppel_parts, "change_ddd_logo(1,1)", LOGO},
        });
}

}  // namespace
}  // namespace night_residents_test
