// Mia Stone at the window: her nine disguises, the papers they keep or give, her one unmasking,
// and her not-today visits, which need her fiancé at home.
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/office/ShiftPlan.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// Covers Mia from her disguises at the window to the planning of a shift in which she may come
// uninvited. The window tests script her draws, ask numbered questions and read the results from
// her nodes, the office log and the global records. Whether she is on today's list steers much of
// this, since the wrong eyebrows unmask only when she is off it. The last test needs no window and
// runs the shift planner directly on a scripted random source.
class Mia : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Mia_unit(); }

TEST_F(Mia, EachVariantHasItsFacePhotosPapersAndLabel) {
    // The rotating head and the big eyes show the same nodes, Head/Eyes without the snail. What
    // sets them apart is movement and scale, which the next test checks.
    const std::vector<VariantRow> rows = {
        {{0, 0},
         3,
         {"Head/Doppel_Eyes_01"},
         {"Head/Eyes"},
         "",
         {"Wrong Eyes", "Ojos falsos", "错误的眼睛"},
         {}},
        {{0, 1}, 0, {"Head/Eyes"}, {"Head/Snail"}, "", {"Rotating head", "Cabeza giratoria", "旋转头"}, {}},
        {{0, 2},
         0,
         {"Head/Snail", "Head/Snail/third_Eye"},
         {"Head/Eyes"},
         "",
         {"Snail", "Caracol", "蜗牛"},
         {}},
        {{0, 3}, 0, {"Head/Eyes"}, {"Head/Snail"}, "", {"Big eyes", "Ojos grandes", "大眼睛"}, {}},
        {{1, 4, 1, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 0, "Mila"}},
        {{1, 5}, 1, {"Head/Eyes"}, {"Head/Pecas"}, "", {"No freckles", "Sin pecas", "没有雀斑"}, {}},
        {{1, 6}, 2, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{1, 7},
         4,
         {"Head/Doppel_Eyebrows"},
         {"Head/Eyebrows"},
         "",
         {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
         {}},
        {{1, 8}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
    };
    // False, as for Gloria, because no row here hides the date.
    check_variants(unit(), "Mia", "Mia", rows, false);
}

TEST_F(Mia, HerVisibleDisguisesMoveAtTheWindow) {
    auto& rotating = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 1), true);
    EXPECT_TRUE(rotating.get<engine::AnimationPlayer>("Rotate").is_playing());
    // The angle is sampled before time passes, so the comparison shows real turning and not just a
    // player that reports itself as running.
    const double before = rotating.get<engine::Node2D>("Head").rotation_degrees;
    step(0.5);
    EXPECT_NE(rotating.get<engine::Node2D>("Head").rotation_degrees, before);
    // Talking does not set her head upright: the turn goes on under the nod.
    office->ratio = 0.0;
    rotating.play_random_sfx();
    step(0.25);
    // A head set upright by the nod would be near 0 degrees; more than 10 either way means that
    // the turn was kept.
    EXPECT_GT(std::abs(rotating.get<engine::Node2D>("Head").rotation_degrees), 10.0);
    office->ratio = 1.0;
    rotating.delete_free();
    frame();

    auto& snail = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 2), true);
    for (const char* eye : {"Head/Snail/third_Eye/Animation", "Head/Snail/fourth_Eye/Animation"})
        EXPECT_TRUE(snail.get<engine::AnimationPlayer>(eye).is_playing()) << eye;
    snail.delete_free();
    frame();

    auto& big = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 3), true);
    // A second visitor built from the same unit, with no arrival or disguise, supplies the
    // ordinary eye position as the reference.
    game::DayVisitor plain(unit());
    const auto& eyes = big.get<engine::Node2D>("Head/Eyes");
    EXPECT_EQ(eyes.scale, (engine::Vec2{1.2, 1.2}));
    EXPECT_EQ(eyes.position.x,
              plain.get<engine::Node2D>("Head/Eyes").position.x + 5);  // to the viewer's right
}

TEST_F(Mia, HerForgeriesEachDifferFromHerRecord) {
    struct Case {
        std::vector<int> forgery;  // field, pick
        int language;
        int paper;  // 0 the ID card, 1 the entry request
        size_t slot;
        std::string value;
    };
    // The first number of a forgery chooses the field: 0 the ID number, 1 the first name, 2 the
    // last name, 3 the date and 4 the apartment. The slot differs from the field, as {0, 1} forges
    // the number and lands in slot 2 of the ID card.
    const Case cases[] = {
        {{1, 0}, 0, 1, 0, "Mila"},    // her own first name would be no forgery: one letter more
        {{2, 1}, 0, 0, 1, "Afton"},   // her fiancé's last name
        {{4, 1}, 1, 1, 2, "P04-01"},  // the Spanish form in a Spanish game
        {{4, 1}, 2, 1, 2, "F04-01"}, {{0, 1}, 0, 0, 2, "789560525115"}, {{3, 0}, 0, 0, 3, "18/1978"},
    };
    const game::ResidentRecord& record = *game::Global::day_record("Mia_Stone");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        global().language = c.language;
        // The forgery draws must come last, because the arrival is drawn first, then group and
        // variant, and only then field and pick.
        auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 4) + c.forgery, true);
        const auto& paper = c.paper == 0 ? office->id_card : office->entry_request;
        EXPECT_EQ(paper.fields.at(c.slot), c.value);
        v.delete_free();
        frame();
    }
    EXPECT_NE(unit().fakes.name[0], record.NAME);
    // Dropping the third letter restores her name: from "Mila", substr(0, 2) gives "Mi" and
    // substr(3) gives "a", together "Mia". This fails if the forged name differs by anything but
    // that one inserted letter.
    EXPECT_EQ(unit().fakes.name[0].substr(0, 2) + unit().fakes.name[0].substr(3), record.NAME);

    // A forged reason takes the place of the genuine one drawn on arrival.
    for (int r = 0; r < 4; ++r) {
        auto& v =
            arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 4) + std::vector<int>{5, r}, true);
        // Field 5 is the reason, and r indexes doppel_reasons directly. The English texts fit
        // because the last case above left the language at 0.
        EXPECT_EQ(office->entry_request.fields.at(3), unit().doppel_reasons.at(static_cast<size_t>(r)).en);
        EXPECT_NE(office->entry_request.fields.at(3), unit().reason_1.en);
        v.delete_free();
        frame();
    }
}

TEST_F(Mia, OnlyHerHandOverVariantsGiveAWithheldPaper) {
    const Lines entry_lost = {"My entry request?", "I lost it."};
    struct Case {
        int variant;
        Lines said;
        bool hands_over;
    };
    // The ID apology comes before the entry request apology, in the order in which questions 1 and
    // 3 are asked.
    const Lines apologies = join({unit().id_apology.en, unit().entry_apology.en});
    // The three disguises that keep their papers each have their own pair of answers, so they are
    // spelled out one by one; the rest share the apologies.
    const Case cases[] = {
        {0, apologies, true},
        {1, join({game::id_lost().en, game::neighbours_need_no_request().en}), false},
        {2, join({game::what_is_an_id().en, {"My entry request?", "I don't have one."}}), false},
        {3, join({game::id_lost().en, entry_lost}), false},
        {4, apologies, true},
        {5, apologies, true},
        {6, apologies, true},
        {7, apologies, true},
        {8, apologies, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        office->calls.clear();
        // The two true arguments withhold the ID card and the entry request.
        auto& v = arrive(unit(), arrival_draws(unit(), true, true) + disguise_draws(unit(), c.variant), true);
        // An assertion that ends the test: had a paper already been shown on arrival, the counts
        // after the questions would not prove a hand-over.
        ASSERT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
        EXPECT_EQ(ask(v, {1, 3}), c.said);
        EXPECT_EQ(office->count("set_id"), c.hands_over ? 1 : 0);
        EXPECT_EQ(office->count("set_entry_request"), c.hands_over ? 1 : 0);
        // Asking for the ID again gives the repeat answer, whether or not the card was handed
        // over.
        EXPECT_EQ(ask(v, {1}), unit().repeat_answer.en);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Mia, OffTodaysListOnlyTheWrongEyebrowsUnmaskAndThePapersOnlyOnesExcuseThemselves) {
    const Lines genuine = unit().answers_english.at("today_list_ok");
    global().achievements["CATCH_DOPPEL"] = 0;
    // The loop walks the unit's own variants, so one added there is tested here without further
    // change.
    for (const auto& variant : unit().variants) {
        const int n = variant.number;
        SCOPED_TRACE(n);
        for (bool on_list : {true, false}) {
            office->calls.clear();
            // Her fiancé takes her place on the list in the second pass, so the shift still has a
            // resident but she counts as absent.
            start_shift(on_list ? Lines{"Mia_Stone"} : Lines{"Dr_W_Afton"});
            auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), n), true);
            const Lines speech = ask(v, {1, 2, 4});
            const bool unmasks = n == 7 && !on_list;
            EXPECT_EQ(v.doppel_reveal_flag, unmasks);
            if (unmasks) {
                EXPECT_EQ(speech, game::hungrier_for_you().en);  // the confession alone
            } else {
                // On the list each disguise ends with her genuine answer. Off it, only 4, the
                // forged documents, and 8, the missing logo, change to the work excuse; variant 5,
                // for example, keeps the genuine answer in both passes.
                const Lines expected =
                    on_list || (n != 4 && n != 8) ? genuine : game::work_emergency_excuse().en;
                // Compared from the end because the replies to questions 1 and 2 stand in front;
                // the length comes from the expected text.
                EXPECT_EQ(Lines(speech.end() - static_cast<long>(expected.size()), speech.end()), expected);
            }
            v.delete_free();
            frame();
            clear_question_flags();
        }
    }
    // Variant 7 off the list is the one pass that may unlock it, so the value goes from 0 to 1.
    EXPECT_EQ(global().achievements["CATCH_DOPPEL"], 1);
}

TEST_F(Mia, UnmaskedSheStaresWithMonsterEyesAndASmallerMouth) {
    start_shift({"Dr_W_Afton"});
    auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 7), true);
    // The list question alone is enough to unmask her; the checks below all depend on it.
    ask(v, {4});
    EXPECT_TRUE(v.get<engine::Node2D>("Head/Doppel_Eyes").visible);
    EXPECT_FALSE(v.get<engine::Node2D>("Head/Eyes").visible);
    EXPECT_TRUE(v.get<engine::Node2D>("Head/Doppel_Eyebrows").visible);  // the disguise stays
    EXPECT_EQ(v.get<engine::Node2D>("Head/Mouth").scale, (engine::Vec2{0.65, 0.85}));
    EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
    // At ratio 0.0 the mouth talks and at 1.0 it closes, in both cases with the monster frames.
    office->ratio = 0.0;
    v.play_random_sfx();
    EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Mouth").animation(), "DOPPEL_TALK");
    office->ratio = 1.0;
    v.play_random_sfx();
    EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Mouth").animation(), "DOPPEL_CLOSE");
    EXPECT_TRUE(v.texts_changed);
}

// Today's list and the residents out are one list: once a Mia is let in she is off it, and a
// doppelganger who comes later counts as absent; after one was removed she still counts as on it.
TEST_F(Mia, ADoppelgangerAfterHerVisitReadsTheListAsItStands) {
    for (bool first_let_in : {true, false}) {
        SCOPED_TRACE(first_let_in);
        // Without the reset, the list and records left by the first pass would decide the second.
        global().reset_values();
        start_shift({"Mia_Stone"});
        auto& genuine = arrive(unit(), arrival_draws(unit()));
        if (first_let_in) {
            let_in();
        } else {
            remove(genuine);
        }
        auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 7), true);
        ask(v, {4});
        // Letting her in clears her key from the list, so the second visitor is absent and
        // unmasks. After a removal the key stays, and the same disguise and question leave the
        // flag false.
        EXPECT_EQ(v.doppel_reveal_flag, first_let_in);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Mia, RemovedOrLetInSheLeavesHerFixedNamesAndTheLogoComesBackFirst) {
    auto& genuine = arrive(unit(), arrival_draws(unit()));
    // Cleared after the arrival, so the first entry in the log belongs to the removal.
    office->calls.clear();
    remove(genuine);
    EXPECT_EQ(global().neighbors_killed_info, "*Mia Stone");
    EXPECT_EQ(office->calls.front(), "logo_shown");
    EXPECT_EQ(office->count("date_shown"), 0);

    global().reset_values();
    start_shift({"Mia_Stone"});
    arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 4) + std::vector<int>{1, 0}, true);
    EXPECT_EQ(office->id_card.fields.at(0), "Mila");
    let_in();
    // The card says "Mila", yet the record names her Mia: it uses the fixed name and not the one
    // on the forged paper.
    EXPECT_EQ(global().doppels_info, "*Mia: Fake documents");
    // The disguise got in, but her own place is unchanged: still at home and not among those out.
    EXPECT_TRUE(game::list_has(*global().char_at_home_list, "Mia_Stone"));
    EXPECT_FALSE(game::list_has(*global().char_out_home_list, "Mia_Stone"));
}

// She comes as a not-today resident only while Dr. W. Afton is at home too.
TEST(MiaNotToday, HerVisitNeedsHerFianceAtHome) {
    // A copy of the day rules, narrowed so that minimum and maximum agree: one resident, no
    // specials, no doppelgangers and one not-today attempt. Only the identity of that resident is
    // then left to vary.
    game::OfficeConfig rules = game::DAY_OFFICE;
    rules.residents = {1, 1};
    rules.specials = {0, 0};
    rules.doppelgangers = {0, 0};
    rules.not_today_attempts = {1, 1};
    const game::ShiftRoster roster = game::day_shift_roster();
    // Entry 12 of the day roster is hers; reordering the roster would point this at another
    // resident.
    const int mia_row = game::DAY_ROSTER[12].not_today_row;
    for (const auto& [today, comes] : {std::pair{13, false}, std::pair{0, true}}) {
        // Entry 13 of the list brings a neighbour whose presence does not let her come, while
        // entry 0 does.
        SCOPED_TRACE(game::Global::CHAR_LIST[static_cast<size_t>(today)]);
        // counts 1, 0, 0; today's list; one attempt, on her row
        engine::ScriptedRandom draws({1, 0, 0, today, 1, mia_row});
        const game::ShiftPlan plan = game::plan_shift(draws, rules, roster, game::Global::CHAR_LIST,
                                                      game::Global::CHAR_NOT_TODAY_DEFAULT);
        // The expected key is "Mia_Stone_Today", distinct from the "Mia_Stone" used on today's
        // list. A refused attempt leaves the result empty and does not pick someone else.
        EXPECT_EQ(plan.not_today, comes ? game::KeyList{"Mia_Stone_Today"} : game::KeyList{});
    }
}

}  // namespace
}  // namespace residents_test
