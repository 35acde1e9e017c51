// Selenne Sverchzt at the window: her eight disguises, which play on her twin Elenois.
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

class Selenne : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Selenne_unit(); }

// Her draws have no coin: half 0 leads straight to variants 0 to 2 and half 1 to 3 to 7. Variant 3
// takes two more draws, and 0, 0 puts a false number in field 2 of the ID card.
TEST_F(Selenne, EachVariantHasItsFacePhotosPapersAndLabel) {
    const std::vector<VariantRow> rows = {
        {{0, 0}, 0, {"Head/Doppel_Arms"}, {}, "", {"Extra arms", "Brazos extras", "额外的手臂"}, {}},
        {{0, 1}, 0, {"Head/third_Eye", "Head/fourth_Eye"}, {"Head/Eyes"}, "", {"Eyes", "Ojos", "眼睛"}, {}},
        {{0, 2},
         0,
         {"Head/Doppel_Mouth"},
         {"Head/Eyes", "Head/Nose", "Head/Mouth", "Head/Mole"},
         "",
         {"Mouth", "Boca", "嘴巴"},
         {}},
        {{1, 3, 0, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 2, "845323014956"}},
        {{1, 4}, 1, {"Head/Mole_Doppel"}, {"Head/Mole"}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 5}, 2, {}, {"Head/Mole", "Head/Mole_Doppel"}, "", {"No Mole", "Sin lunar", "没有痣"}, {}},
        {{1, 6}, 3, {"Head/Nose_Doppel"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{1, 7}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
    };
    check_variants(unit(), "Selenne", "Selenne", rows, false);
    // The trypophobia option changes nothing of hers.
    global().tripo = true;
    // All of her visible variants are tried with the option on, and each must still come out as
    // the one drawn.
    for (int n : {0, 1, 2}) {
        auto& v = spawn(unit(), arrival_draws(unit()) + disguise_draws(unit(), n), true);
        EXPECT_EQ(v.doppel_number, n);
        v.delete_free();
        frame();
    }
}

TEST_F(Selenne, HerMouthlessVariantBabblesWithThePapersShownAndNeverHandsOneOver) {
    for (int language : {0, 1, 2}) {
        global().language = language;
        office->calls.clear();
        // Only the entry request is withheld. The ID card is therefore on the desk from the start,
        // with her genuine data and the plain photo name without a _Doppel suffix.
        auto& v = arrive(unit(), arrival_draws(unit(), false, true) + disguise_draws(unit(), 2), true);
        EXPECT_EQ(office->shown, (Lines{"....."}));
        EXPECT_EQ(office->id_card.fields,
                  (Lines{"Selenne", "Sverchzt", "785613269514", "03/1980", "Char_Selenne_Small_Photo"}));
        EXPECT_EQ(ask(v, {2, 3}), (Lines{".....", "....."}));
        EXPECT_EQ(ask(v, {3}), (Lines{"....."}));
        // Checked after question 3 was put twice, the second time with its flag set. Neither
        // attempt brings the paper out.
        EXPECT_EQ(office->count("set_entry_request"), 0);
        EXPECT_EQ(&v.voice_slot(4), &v.get<engine::AudioPlayer>("Voice_08"));
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Selenne, UnmaskedHerEyesTurnAndHerMouthIsSquashed) {
    start_shift({"Mia_Stone"});
    auto& v = arrive(unit(), arrival_draws(unit(), true) + disguise_draws(unit(), 4), true);
    // All three questions are queued, but the speech opens with the confession about the list: the
    // answers to the first two are dropped. The withheld ID is handed over all the same.
    const Lines speech = ask(v, {1, 2, 4});
    EXPECT_EQ(speech.size(), 4u);
    EXPECT_EQ(speech.front(), "Today's list?");
    EXPECT_EQ(office->count("set_id"), 1);  // handed over before the confession
    EXPECT_FALSE(v.get<engine::Node2D>("Head/Eyes").visible);
    EXPECT_TRUE(v.get<engine::Node2D>("Head/Doppel_Eyes").visible);
    EXPECT_TRUE(v.get<engine::Node2D>("Head/Mole_Doppel").visible);  // her sister's mole stays
    EXPECT_EQ(v.get<engine::Node2D>("Head/Mouth").scale, (engine::Vec2{0.65, 0.85}));
    EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
    // The others off the list: the papers-only ones excuse themselves, the rest insist like her.
    for (auto [n, last] :
         {std::pair{3, std::string("I'm not on today's list because I had to leave due to an "
                                   "emergency.")},
          {6, unit().answers_english.at("today_list_ok").back()},
          {0, unit().answers_english.at("today_list_ok").back()}}) {
        // The first pass frees the unmasked Selenne, later passes the visitor of the pass before.
        // After this the reference v must not be used. The shift is not restarted, so everyone
        // here is still off the list.
        office->visitor()->delete_free();
        frame();
        clear_question_flags();
        auto& other = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), n), true);
        EXPECT_EQ(ask(other, {4}).back(), last) << n;
        EXPECT_FALSE(other.doppel_reveal_flag);
    }
}

}  // namespace
}  // namespace residents_test
