// Chester's quiz: how answers are compared, the course of a quiz, and the evil set at night.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/visitors/Chester.hpp"
#include "game/visitors/Chester_quiz.hpp"
#include "tests/support/GameFixture.hpp"
#include "tests/visitors/StandInOffice.hpp"

namespace {

using game::chester::_convert_string;

// The last rows show what must survive the conversion: hyphens, tabs, full stops, accents (é
// becomes É) and Chinese characters, which have no upper case.
TEST(ChesterQuiz, AnswersAreUpperCasedInEveryScriptWithSpacesAndLineBreaksTakenOut) {
    struct Case {
        const char* typed;
        const char* converted;
    };
    const Case cases[] = {
        {"homo sapiens", "HOMOSAPIENS"},
        {"  Tennis\n", "TENNIS"},
        {"ten-nis", "TEN-NIS"},
        {"ten\tnis", "TEN\tNIS"},
        {"tenis de campo", "TENISDECAMPO"},
        {"café", "CAFÉ"},
        {"智人", "智人"},
        {"d.d.d.", "D.D.D."},
    };
    for (const Case& c : cases) EXPECT_EQ(_convert_string(c.typed), c.converted) << c.typed;
}

TEST(ChesterQuiz, AcceptedListsHaveTheirSizesAndChineseAcceptsTheEnglishAnswers) {
    // One row a question, with the number of accepted answers in English, Spanish and Chinese;
    // evil below holds the single count of the night questions.
    const int sizes[6][3] = {{3, 2, 4}, {1, 1, 6}, {1, 5, 2}, {3, 2, 4}, {2, 2, 3}, {1, 1, 2}};
    const int evil[6] = {1, 1, 1, 1, 2, 1};
    for (size_t i = 0; i < 6; ++i) {
        const auto& q = game::chester::questions()[i];
        EXPECT_EQ(q.english.size(), static_cast<size_t>(sizes[i][0])) << i;
        EXPECT_EQ(q.spanish.size(), static_cast<size_t>(sizes[i][1])) << i;
        EXPECT_EQ(q.chinese.size(), static_cast<size_t>(sizes[i][2])) << i;
        for (const auto& a : q.english)
            EXPECT_NE(std::find(q.chinese.begin(), q.chinese.end(), a), q.chinese.end()) << a;
        // A stored answer must come out of the conversion unchanged. One kept with a space or a
        // small letter could never equal a converted typed answer.
        for (const auto* list : {&q.english, &q.spanish, &q.chinese})
            for (const auto& a : *list) EXPECT_EQ(_convert_string(a), a) << "stored as typed answers compare";
        EXPECT_EQ(game::chester::evil_questions()[i].accepted.size(), static_cast<size_t>(evil[i])) << i;
    }
}

class ChesterTest : public testing_support::SpecialVisitorTest<game::Chester> {
protected:
    void SetUp() override {
        SpecialVisitorTest::SetUp();
        place("Scenes/Chester", {100, 280});
        chester = visitor;
    }
    // The office's side of a spoken line: typed out, then the voice chain finds it complete.
    void speak() {
        // The order matters: the line is fetched, then marked as fully typed, and only then does
        // the voice call find it finished and let the visitor go on.
        chester->get_text();
        office->ratio = 1.0;
        chester->play_random_sfx();
    }
    game::Chester* chester = nullptr;
};

TEST_F(ChesterTest, HeSaysHelloHalfASecondAfterArrivingThenAsksTheFirstQuestionThreeSecondsLater) {
    // The two steps bracket the greeting: 0.45 s after the walk nothing is said yet, and at 0.55 s
    // the line has been selected.
    step(game::Chester::TIME_ON_TWEEN + 0.45);
    EXPECT_EQ(office->text_selections, 0);
    step(0.1);
    EXPECT_EQ(chester->position, game::Chester::CHAR_AT_CENTER_WINDOW_POS);
    EXPECT_EQ(chester->get_text(), std::vector<std::string>{"Hello."});
    EXPECT_EQ(office->text_selections, 1);
    speak();
    step(3.05);
    EXPECT_EQ(chester->get_current_text_number(), 1);
    EXPECT_TRUE(chester->is_question);
    chester->get_text();
    EXPECT_TRUE(office->chester_question);
}

TEST_F(ChesterTest, AWrongFirstAnswerEndsTheQuizWithTheGoodbyeAndHeLeaves) {
    // Long enough for the walk and the half second before the greeting; speak() and 3.05 s more
    // then bring the first question.
    step(2.1);
    speak();
    step(3.05);
    chester->test_answer("thirteen", 1);
    EXPECT_EQ(chester->get_text(), std::vector<std::string>{"That's incorrect."});
    EXPECT_TRUE(office->answer_shown);
    chester->next_question();
    EXPECT_EQ(chester->get_current_text_number(), game::Chester::LAST_TEXT);
    EXPECT_TRUE(chester->get_if_is_last_text());
    EXPECT_EQ(chester->get_text(), std::vector<std::string>{"Good bye."});
    // Finishing the last text is what makes him leave: the office is told once, and the wait for
    // the next visitor has begun 3.1 s later.
    speak();
    EXPECT_EQ(office->gone_calls, 1);
    step(3.1);
    EXPECT_EQ(office->waits_started.size(), 1u);
}

TEST_F(ChesterTest, SixRightAnswersAnnounceTheBadgeInChinese) {
    global().language = 2;
    step(2.1);
    speak();
    step(3.05);
    // English and Chinese answers are mixed on purpose, as the Chinese lists also hold the English
    // ones. Question q takes answers[q - 1].
    const char* answers[6] = {"twelve", "智人", "网球", "6", "the door", "猫"};
    for (int q = 1; q <= 6; ++q) {
        ASSERT_EQ(chester->get_current_text_number(), q);
        chester->test_answer(answers[q - 1], q);
        EXPECT_EQ(chester->get_text(), std::vector<std::string>{"正确。"}) << q;
        chester->next_question();
    }
    EXPECT_EQ(chester->get_current_text_number(), 7);
    EXPECT_TRUE(office->all_ok);
    EXPECT_FALSE(chester->flag_wrong_answer);
}

TEST_F(ChesterTest, AtNightOnlyTheEvilAnswersCount) {
    chester->nightmare_mode();
    // Set directly to reach the first question without the walk and the greeting.
    chester->current_text_number = 1;
    chester->change_current_text(1);
    chester->test_answer("12", 1);
    EXPECT_TRUE(chester->flag_wrong_answer);
    // Cleared by hand, so that the next check shows only what the second answer does.
    chester->flag_wrong_answer = false;
    chester->test_answer("peach man", 1);
    EXPECT_FALSE(chester->flag_wrong_answer);
}

}  // namespace
