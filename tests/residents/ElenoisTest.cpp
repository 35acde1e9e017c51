// Elenois Sverchzt at the window: her nine disguises, most leaning on her twin Selenne.
#include "engine/nodes/AnimationPlayer.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// Arrives Elenois with scripted draws and checks her face nodes, the papers the office received,
// her answers and her mouth animations. The draws run in a fixed order: two for withholding
// papers, two for the reason, then the half, the variant and any forgery. The first test hands its
// rows to the shared variant check, and the others arrive her directly and ask numbered questions.
class Elenois : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Elenois_unit(); }

TEST_F(Elenois, EachVariantHasItsFacePhotosPapersAndLabel) {
    const std::vector<VariantRow> rows = {
        {{0, 0},
         0,
         {"Body/Arms_Doppel"},
         {"Body/Arms"},
         "",
         {"Weird arms", "Brazos raros", "奇怪的手臂"},
         {}},
        {{0, 1},
         0,
         {"Head/Doppel_Mouth", "Head/Mouth"},
         {},
         "",
         {"Extra mouth", "Boca extra", "额外的嘴巴"},
         {}},
        {{0, 2}, 0, {"Head/Doppel_Head"}, {"Head/Head"}, "", {"Wrong head", "Cabeza falsa", "假头"}, {}},
        {{1, 3, 1, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 0, "Selenne"}},
        {{1, 4}, 1, {"Head/Mole_Doppel"}, {"Head/Mole"}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 5}, 2, {}, {"Head/Mole", "Head/Mole_Doppel"}, "", {"No Mole", "Sin lunar", "没有痣"}, {}},
        {{1, 6}, 3, {"Head/Nose_Doppel"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{1, 7}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
        {{1, 8}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
    };
    // The last argument expects her leaving to restore the date mark, and the logo is expected by
    // default, whichever variant was drawn.
    check_variants(unit(), "Elenois", "Elenois", rows, true);
}

TEST_F(Elenois, TheTwinsLikenessOnForgedPapers) {
    struct Case {
        std::vector<int> forgery;  // field, pick
        int language;
        int paper;
        size_t slot;
        std::string value;
    };
    const Case cases[] = {
        {{0, 0}, 0, 0, 2, "785613269514"},  // Selenne's number under Elenois's name
        {{0, 1}, 0, 0, 2, "84532314956"},  {{3, 1}, 0, 0, 3, "13/1980"}, {{4, 0}, 1, 1, 2, "P10-40"},
        {{4, 1}, 0, 1, 2, "F02-04"},       {{4, 2}, 2, 1, 2, "F01-03"},
    };
    // The drawn field is not the slot on the paper: field 0 fills slot 2 of the ID card and field
    // 4 fills slot 2 of the entry request. With {4, 1} the draws become 1, 1, 0, 1, 1, 3, 4, 1 and
    // the request reads F02-04.
    for (const Case& c : cases) {
        global().language = c.language;
        std::vector<int> draws = {1, 1, 0, 1, 1, 3};
        draws.insert(draws.end(), c.forgery.begin(), c.forgery.end());
        auto& v = arrive(unit(), draws, true);
        const auto& paper = c.paper == 0 ? office->id_card : office->entry_request;
        EXPECT_EQ(paper.fields.at(c.slot), c.value);
        // These forgeries leave the first name alone, so even the card with Selenne's number still
        // says Elenois.
        EXPECT_EQ(office->id_card.fields.at(0), "Elenois");
        v.delete_free();
        frame();
    }
    // The first fake name and number must equal the twin's day record, so changing that record
    // means changing the fakes as well.
    EXPECT_EQ(unit().fakes.name[0], game::Global::day_record("Selenne_Sverchzt")->NAME);
    EXPECT_EQ(unit().fakes.id[0], game::Global::day_record("Selenne_Sverchzt")->ID_NUMBER);
}

TEST_F(Elenois, UnmaskedSheHasMonsterEyesAndASmallerMouth) {
    // She is left off today's list, since question 4 draws the confession only then.
    start_shift({"Mia_Stone"});
    auto& v = arrive(unit(), {1, 1, 0, 1, 1, 4}, true);
    EXPECT_EQ(ask(v, {1, 4}),
              (Lines{"Today's list?", "I knew I should have looked into that... you caught me."}));
    EXPECT_TRUE(v.get<engine::Node2D>("Head/Doppel_Eyes").visible);
    EXPECT_FALSE(v.get<engine::Node2D>("Head/Eyes").visible);
    EXPECT_EQ(v.get<engine::Node2D>("Head/Mouth").scale, (engine::Vec2{0.65, 0.85}));
    // The mouth follows how much of the line is revealed: at 0.0 it talks, at 1.0 it closes. Once
    // unmasked she must use the doppelganger animations for both.
    office->ratio = 0.0;
    v.play_random_sfx();
    EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Mouth").animation(), "DOPPEL_TALK");
    office->ratio = 1.0;
    v.play_random_sfx();
    EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Mouth").animation(), "CLOSE_DOPPEL");
}

TEST_F(Elenois, TheExtraMouthMovesOnItsOwnAndEatsHerPapers) {
    auto& v = arrive(unit(), {0, 0, 0, 1, 0, 1}, true);  // both papers withheld
    EXPECT_TRUE(v.get<engine::AnimationPlayer>("Doppel_Mouth").is_playing());
    EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Doppel_Mouth").animation(), "MOVE");
    EXPECT_EQ(ask(v, {1, 3}),
              (Lines{"My ID?", "I ate it.", "My entry request?", "What is an entry request?"}));
    EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
    // A refusal still counts as an answer, so asking for the ID again gets the repeat line.
    EXPECT_EQ(ask(v, {1}), unit().repeat_answer.en);
}

TEST_F(Elenois, WeirdArmsStammerAndStillHandOverAWithheldId) {
    auto& v = arrive(unit(), {0, 1, 0, 1, 0, 0}, true);
    // Nothing may be handed over before the question, or the count of 1 below would not show that
    // asking brought the card out.
    EXPECT_EQ(office->count("set_id"), 0);
    EXPECT_EQ(ask(v, {1}), (Lines{"Here is my ID."}));
    EXPECT_EQ(office->count("set_id"), 1);
    EXPECT_EQ(ask(v, {2}).size(), 4u);
}

}  // namespace
}  // namespace residents_test
