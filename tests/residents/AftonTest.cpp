// Dr. W. Afton at the window: ten disguises, the face of holes that never shows with the
// trypophobia option and never says a word, his plain hand-over lines, and his one unmasking.
#include "game/residents/CommonAnswers.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// Empty on purpose: GoogleTest takes the suite name from the class, so deriving it gives these
// tests their own name. A fresh fixture is built for each test, so office and global state set in
// one test is not handed to the next through the fixture object.
class Afton : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Afton_unit(); }

TEST_F(Afton, EachVariantHasItsFacePhotosPapersAndLabel) {
    // Each row opens with the scripted draws: the half (0 visible, 1 the other), the variant
    // number, then further picks where the disguise needs them. Row {1, 5, 0, 0} is variant 5 with
    // field 0 and pick 0, which puts the forged number in slot 2 of the ID card. Variant 4 has -1
    // where the others have 0 or more, in keeping with a face that shows no paper.
    const std::vector<VariantRow> rows = {
        {{0, 0},
         0,
         {"Head/third_Eye", "Head/fourth_Eye", "Head/Eyes"},
         {"Head/Glasses", "Head/Nose", "Head/Eyebrows"},
         "",
         {"Wrong Eyes", "Ojos falsos", "错误的眼睛"},
         {}},
        {{0, 1}, 1, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{0, 2, 1}, 0, {"Head/Doppel_Scar"}, {}, "", {"Scar", "Cicatriz", "疤痕"}, Forged{1, 0, "Z3X9"}},
        {{0, 3}, 0, {"Head/Glasses"}, {"Head/Nose"}, "", {"Without nose", "Sin nariz", "没有鼻子"}, {}},
        {{0, 4},
         -1,
         {"Head/Tripo"},
         {"Head/Eyebrows", "Head/Glasses", "Head/Nose", "Head/Mouth"},
         "",
         {"holes", "Agujeros", "孔洞"},
         {}},
        {{1, 5, 0, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 2, "789564525115"}},  // Mia Stone's number
        {{1, 6},
         2,
         {"Head/Doppel_Eyebrows"},
         {"Head/Eyebrows"},
         "",
         {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
         {}},
        {{1, 7}, 3, {"Head/Doppel_Head"}, {"Head/Head"}, "", {"Wrong head", "Cabeza falsa", "假头"}, {}},
        {{1, 8}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
        {{1, 9}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
    };
    check_variants(unit(), "Afton", "Afton", rows, true);
}

TEST_F(Afton, TheFaceOfHolesDropsOutOfTheVisibleDrawWithTheTrypophobiaOption) {
    struct Case {
        bool tripo;
        std::vector<int> draws;
        int variant;
    };
    // With the option off, 4 can be drawn and gives the face of holes. With it on, the visible
    // draws 0 and 3 still map to themselves, and {1, 9} still gives 9, so the other half keeps its
    // numbering.
    const Case cases[] = {{false, {0, 4}, 4}, {true, {0, 3}, 3}, {true, {0, 0}, 0}, {true, {1, 9}, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + (c.tripo ? " tripo" : ""));
        // The option has to be set before the spawn, because the variant is already settled when
        // spawn returns and is checked straight away.
        global().tripo = c.tripo;
        auto& v = spawn(unit(), arrival_draws(unit()) + c.draws, true);
        EXPECT_EQ(v.doppel_number, c.variant);
        EXPECT_EQ(v.get<engine::Node2D>("Head/Tripo").visible, c.variant == 4);
        v.delete_free();
        frame();
    }
    // The visible half is drawn from 0 to 3 alone: a scripted 4 is out of its range.
    global().tripo = true;
    EXPECT_THROW(spawn(unit(), arrival_draws(unit()) + std::vector<int>{0, 4}, true), std::out_of_range);
}

TEST_F(Afton, TheFaceOfHolesNeverShowsAPaperNorSaysAWord) {
    start_shift({"Mia_Stone"});  // he is not on today's list
    // The language values are 0 for English, 1 for Spanish and 2 for Chinese. The dots must be the
    // same in all three.
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        global().language = language;
        office->calls.clear();
        // No paper is withheld by the arrival draws here, so the zero paper counts below come from
        // variant 4 itself and not from a forgotten ID or entry request.
        auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 4), true);
        // Compares addresses, so slot 1 has to be the very node Voice_05 and not merely an equal
        // player.
        EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
        EXPECT_EQ(office->shown, Lines{"....."});
        // Question codes: 1 asks for the ID, 2 about the appearance, 3 for the entry request, 4
        // about today's list. The answers come back joined in the order asked, so four questions
        // give four lines of dots.
        EXPECT_EQ(ask(v, {1, 2, 3, 4}), (Lines{".....", ".....", ".....", "....."}));
        // The question flags have not been cleared, so this is a repeated question. Other
        // disguises would give the unit's repeat answer here; this one keeps to the dots.
        EXPECT_EQ(ask(v, {1}), Lines{"....."});
        EXPECT_EQ(ask(v, {-1}), Lines{"....."});
        EXPECT_EQ(ask(v, {5}), Lines{"....."});
        // Counts cannot be negative, so a sum of zero proves that neither paper was shown.
        EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
        EXPECT_FALSE(v.doppel_reveal_flag);
        EXPECT_EQ(office->count("_show_unlock_achievement"), 0);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Afton, HeHandsAForgottenPaperOverWithAPlainLine) {
    // The second argument of arrival_draws withholds the ID and the third the entry request; both
    // are off when left out.
    auto& v = arrive(unit(), arrival_draws(unit(), true));
    EXPECT_EQ(office->count("set_id"), 0);
    EXPECT_EQ(ask(v, {1}), Lines{"Here is my ID card."});
    // The count goes from 0 before the question to 1 after it, so it is the question that brings
    // the card out and not the arrival.
    EXPECT_EQ(office->count("set_id"), 1);
    EXPECT_EQ(ask(v, {1}), unit().repeat_answer.en);
    v.delete_free();
    frame();
    clear_question_flags();

    // The withheld papers of the visible disguises stay withheld; the scar's keep its machine name.
    struct Case {
        int variant;
        Lines said;
    };
    // The expected lines are the ID answer followed by the entry request answer, because both
    // questions are put in one call. For variant 3 that makes three lines about the ID and then
    // two about the entry request.
    const Case cases[] = {
        {0, join({{"My ID?", "I ate it."}, game::what_is_an_entry_request().en})},
        {2, join({game::what_is_an_id().en, game::what_is_an_entry_request().en})},
        {3, {"My ID?", "What is that?", "I didn't study that.", "My entry request?", "I lost it."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        office->calls.clear();
        std::vector<int> draws = arrival_draws(unit(), true, true) + disguise_draws(unit(), c.variant);
        // Variant 2 uses one draw more than disguise_draws supplies, the pick of its forged name.
        // Pick 0 gives K7R4 below, while pick 1 gave Z3X9 in the variant table.
        if (c.variant == 2) draws.push_back(0);
        auto& d = arrive(unit(), draws, true);
        EXPECT_EQ(ask(d, {1, 3}), c.said);
        EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
        if (c.variant == 2) {
            EXPECT_EQ(d.name_char, "K7R4");
        }
        d.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Afton, InSpanishOnlyHeAnswersForTheEntryRequestInHisOwnWords) {
    global().language = 1;
    auto& genuine = arrive(unit(), arrival_draws(unit()));
    const Lines own = ask(genuine, {3});
    EXPECT_EQ(own, (Lines{"¿Mi solicitud de entrada?", "Todo parece perfecto con ella."}));
    genuine.delete_free();
    frame();
    clear_question_flags();
    auto& doppel = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 1), true);
    EXPECT_EQ(ask(doppel, {3}), unit().answers_spanish.at("entry_request_ok"));
    // Keeps the two checks above meaningful: if the dictionary pair ever became the same as his
    // own words, both would still pass without showing a difference between him and his double.
    EXPECT_NE(unit().answers_spanish.at("entry_request_ok"), own);
}

TEST_F(Afton, OffTodaysListTheWrongEyebrowsConfessAndThePapersOnlyOnesExcuseThemselves) {
    const Lines genuine = unit().answers_english.at("today_list_ok");
    // Walks the unit's own table, so a variant added there is tested here too and falls under the
    // genuine answer unless it is given a case below.
    for (const auto& variant : unit().variants) {
        const int n = variant.number;
        if (n == 4) continue;  // wordless: its own test
        SCOPED_TRACE(n);
        // The popup is expected once for variant 6, so the achievement has to be unearned and the
        // call log empty before the visitor arrives.
        global().achievements["CATCH_DOPPEL"] = 0;
        office->calls.clear();
        start_shift({"Mia_Stone"});
        std::vector<int> draws = arrival_draws(unit()) + disguise_draws(unit(), n);
        if (n == 2) draws.push_back(0);
        auto& v = arrive(unit(), draws, true);
        const Lines speech = ask(v, {2, 4});
        EXPECT_EQ(v.doppel_reveal_flag, n == 6);
        if (n == 6) {
            // The whole speech is compared, not just its end: the confession to question 4
            // replaces the answer already given to question 2.
            EXPECT_EQ(speech, game::caught_call_the_ddd().en);
            EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
            EXPECT_EQ(office->count("_show_unlock_achievement"), 1);
        } else {
            const Lines expected = n == 5 || n == 8 || n == 9 ? game::work_emergency_excuse().en : genuine;
            // Only the tail is compared, since the appearance answer in front of it differs
            // between disguises. The speech must be at least as long as the expected lines, or the
            // iterator would start before its beginning. The cast makes the unsigned size signed
            // before it is subtracted.
            EXPECT_EQ(Lines(speech.end() - static_cast<long>(expected.size()), speech.end()), expected);
        }
        v.delete_free();
        frame();
        clear_question_flags();
    }
    // On the list the confessing one answers like him and stays masked.
    start_shift({"Dr_W_Afton"});
    auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 6), true);
    EXPECT_EQ(ask(v, {4}), genuine);
    EXPECT_FALSE(v.doppel_reveal_flag);
}

TEST_F(Afton, RemovedOrLetInHeLeavesHisFixedNames) {
    auto& genuine = arrive(unit(), arrival_draws(unit()));
    remove(genuine);
    EXPECT_EQ(global().neighbors_killed_info, "*Dr. W. Afton");
    EXPECT_EQ(office->count("logo_shown"), 1);
    EXPECT_EQ(office->count("date_shown"), 1);

    // Clears what the removal recorded, so the second half of the test starts from fresh global
    // values.
    global().reset_values();
    arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 1), true);
    let_in();
    // A removed resident is recorded under the full name, a double let in under the short name
    // followed by the disguise's label.
    EXPECT_EQ(global().doppels_info, "*Afton: Wrong nose");
    // The home list holds the real resident's key although it was his double who went through the
    // door.
    EXPECT_TRUE(game::list_has(*global().char_at_home_list, "Dr_W_Afton"));
}

}  // namespace
}  // namespace residents_test
