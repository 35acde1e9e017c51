// Margarette Bubbles at the window: her ten disguises, the mole that confesses at the appearance
// question, the jelly face that babbles over empty photos, and the not-today answer that replaces
// everything said before it.
#include "game/art/PictureNames.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/ResidentLines.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// Follows Margarette's disguises through scripted arrivals, questions and the papers the office
// receives. Two kinds of answer take over the speech: the mole's confession at question 2 and the
// reply about today's list at question 4. The list reply wins when both are asked, yet the effects
// of the earlier questions, such as a handed-over card or an unmasking, remain. The jelly face,
// variant 3, is absent from the table and is tested separately.
class Margarette : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Margarette_Bubbles_unit(); }

TEST_F(Margarette, EachVariantHasItsFacePhotosPapersAndLabel) {
    // The wrong nose takes a third draw, which picks the reason on its entry request; the 2 used
    // here keeps her own.
    const std::vector<VariantRow> rows = {
        {{0, 0}, 5, {}, {}, "", {"Small mouth", "Boca pequeña", "小嘴"}, {}},
        {{0, 1}, 0, {"Head/Third_Eye"}, {}, "", {"Third eye", "Tercer ojo", "第三只眼睛"}, {}},
        {{0, 2, 2},
         1,
         {"Head/Fake_Nose"},
         {"Head/Nose"},
         "",
         {"Wrong nose", "Nariz falsa", "错误的鼻子"},
         {}},
        {{1, 4}, 3, {"Head/Eyes_Fixed"}, {"Head/Eyes"}, "", {"Straight eye", "Ojo recto", "直眼"}, {}},
        {{1, 5},
         2,
         {"Head/Eyes_Doppel"},
         {"Head/Eyes"},
         "",
         {"Inverted eye", "Ojo invertido", "倒置的眼睛"},
         {}},
        {{1, 6}, 4, {"Head/Mole"}, {}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 7, 3, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 3, "21/1975"}},
        {{1, 8}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
        {{1, 9}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
    };
    check_variants(unit(), "Margarette", "Margarette", rows, true);
}

TEST_F(Margarette, TheWrongNoseRedrawsItsReasonAndKeepsHersOneTimeInThree) {
    // The array index is the value of the extra draw: 0 gives the activities reason, 1 the food
    // reason and 2 her own reason_1.
    const std::string reasons[] = {game::human_activities_reason().en, game::human_food_reason().en,
                                   unit().reason_1.en};
    for (int r = 0; r <= 2; ++r) {
        auto& v = arrive(unit(), {1, 1, 0, 1, 0, 2, r}, true);
        // Slot 3 of the entry request holds the reason. No question is asked in this loop, so
        // there are no question flags to clear.
        EXPECT_EQ(office->entry_request.fields.at(3), reasons[r]);
        v.delete_free();
        frame();
    }
}

TEST_F(Margarette, TheMoleConfessesAtTheAppearanceQuestionAloneButStillHandsTheIdOver) {
    auto& v = arrive(unit(), {0, 1, 0, 1, 1, 6}, true);  // the ID card withheld
    // Both questions are asked at once to show that the confession displaces the words about the
    // ID, but not the handing over itself, which is counted below.
    const Lines said = ask(v, {1, 2});
    EXPECT_EQ(said, v.doppel_appearance_text);
    EXPECT_EQ(said.front(), "My mole?");
    EXPECT_EQ(office->count("set_id"), 1);
    EXPECT_TRUE(v.doppel_reveal_flag);
    EXPECT_TRUE(v.get<engine::Node2D>("Head/Doppel_Eyes").visible);
    EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
    EXPECT_EQ(office->count("_show_unlock_achievement"), 1);
    // The entry request asked with the appearance follows the confession in its ordinary words.
    clear_question_flags();
    // With the flags cleared, question 3 gets the genuine English answer, so the confession does
    // not spread to later questions.
    EXPECT_EQ(ask(v, {3}), unit().answers_english.at("entry_request_ok"));
}

TEST_F(Margarette, OffTodaysListHerAnswerReplacesTheSpeechWithoutUnmasking) {
    start_shift({"Mia_Stone"});
    struct Case {
        int variant;
        Lines said;
    };
    // One disguise of the face stands for the protest, and the forged documents and missing date
    // stand for the work excuse.
    const Case cases[] = {{0, game::list_must_be_wrong().en},
                          {7, game::work_emergency_excuse().en},
                          {9, game::work_emergency_excuse().en}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        office->calls.clear();
        // Her group 0 ends at variant 3, so variants 7 and 9 need a group draw of 1.
        auto& v = arrive(unit(), {1, 1, 0, 1, c.variant <= 3 ? 0 : 1, c.variant}, true);
        // The whole speech is compared, not its tail: nothing said to questions 1 and 2 may be
        // left in front of the list answer.
        EXPECT_EQ(ask(v, {1, 2, 4}), c.said);
        EXPECT_TRUE(global().is_id_wrong_answer);
        EXPECT_FALSE(v.doppel_reveal_flag);
        v.delete_free();
        frame();
        clear_question_flags();
    }
    // The mole unmasks at the appearance, and the list answer still takes the speech.
    auto& mole = arrive(unit(), {1, 1, 0, 1, 1, 6}, true);
    EXPECT_EQ(ask(mole, {2, 4}), game::list_must_be_wrong().en);
    // The flag proves that question 2 was processed even though its words were replaced.
    EXPECT_TRUE(mole.doppel_reveal_flag);
}

TEST_F(Margarette, TheJellyFaceHandsBothPapersOverWithEmptyPhotosAndOnlyBabbles) {
    auto& v = arrive(unit(), {0, 0, 0, 1, 0, 3}, true);  // both withheld by the arrival draws
    // The five slots of an ID card are first name, last name, ID number, date and photo.
    // Everything is genuine here except the photo.
    EXPECT_EQ(office->id_card.fields, (Lines{"Margarette", "Bubbles", "103268014590", "12/1975",
                                             std::string(game::art::pictures::EMPTY_PHOTO)}));
    EXPECT_EQ(office->entry_request.fields.at(4), game::art::pictures::EMPTY_PHOTO);
    EXPECT_EQ(v.get_text(), (Lines{".. . .. ..."}));
    EXPECT_EQ(&v.voice_slot(3), &v.get<engine::AudioPlayer>("Voice_07"));
    EXPECT_FALSE(v.doppel_reveal_flag);
    EXPECT_EQ(ask(v, {2}), (Lines{".. . .. ..."}));
    // Repeating a question brings the same babble again; there is no "already answered" reply as
    // with the skull of Gauss.
    EXPECT_EQ(ask(v, {2}), (Lines{".. . .. ..."}));
    EXPECT_EQ(ask(v, {5}), (Lines{".. . .. ..."}));
}

TEST_F(Margarette, SheIsRecordedByHerOwnNames) {
    start_shift({"Margarette_Bubbles"});
    remove(arrive(unit(), PLAIN_ARRIVAL));
    EXPECT_EQ(global().neighbors_killed_info, "*Margarette Bubbles");
    global().language = game::CHINESE_VALUE;
    // The two draws after variant 7 choose the forgery: field 1 is the first name and 0 is the
    // pick.
    arrive(unit(), {1, 1, 0, 1, 1, 7, 1, 0}, true);
    let_in();
    // The record keeps her real first name, although the forged paper carries another, and takes
    // the label in the current language.
    EXPECT_EQ(global().doppels_info, "*Margarette: 假文件");
}

}  // namespace
}  // namespace residents_test
