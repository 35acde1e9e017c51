// Francis Mosses at the window: nine disguises, a ghost that only moans, the apologies and door
// of his doppelgangers, which are not quite his own, and the two that unmask off today's list.
#include "game/residents/CommonAnswers.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// Arrives Francis with scripted draws and compares his face, papers, speech and results entries
// with tables and with his unit's own texts. Several tests repeat the same visit in all three
// languages, because his doppelgangers match his wording in some and not in others. Variant 3, the
// ghost, breaks the rules the others follow and has its own test. Visitors come one after another
// on the same office, so each loop removes the visitor and clears the question flags before the
// next arrival.
class Francis : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Francis_unit(); }

// One string serves every language, since the ghost's moan is not translated.
const std::string MOAN = "Uuuuuuuhhhh...";

TEST_F(Francis, EachVariantHasItsFacePhotosPapersAndLabel) {
    // The ghost row has pair -1, so its photos are not checked. In the forged row {1, 4, 0, 0},
    // the half and variant are followed by field 0 and pick 0, which put the first fake number in
    // slot 2 of the ID card.
    const std::vector<VariantRow> rows = {
        {{0, 0},
         0,
         {"Head/Hat/Blood", "Head/Head/Blood", "Body/Blood", "Head/Hat"},
         {},
         "",
         {"Blood", "Sangre", "血液"},
         {}},
        {{0, 1},
         0,
         {"Head/Doppel_Arms"},
         {"Head/Ears"},
         "",
         {"Extra arms", "Brazos extras", "额外的手臂"},
         {}},
        {{0, 2}, 0, {"Head/Ears"}, {"Head/Doppel_Arms"}, "", {"Long ears", "Orejas largas", "长耳朵"}, {}},
        {{0, 3},
         -1,
         {"Head/Eyes_Doppel_02", "Head/Mouth_Doppel"},
         {"Head/Eyes", "Head/Eyebrows", "Head/Nose", "Head/Mouth"},
         "",
         {"Ghost face", "Cara fantasma", "鬼脸"},
         {}},
        {{1, 4, 0, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 2, "235569418996"}},
        {{1, 5},
         1,
         {"Head/Eyes_Doppel_01"},
         {"Head/Eyes"},
         "",
         {"Wrong Eyes", "Ojos falsos", "错误的眼睛"},
         {}},
        {{1, 6}, 2, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{1, 7},
         3,
         {"Head/Doppel_Eyebrows"},
         {"Head/Eyebrows"},
         "",
         {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
         {}},
        {{1, 8}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
    };
    // The false says that his leaving does not restore the date mark. No row here hides the date,
    // only the logo.
    check_variants(unit(), "Francis", "Francis", rows, false);
}

TEST_F(Francis, HisFirstFakeNumberIsOneDigitOffHisOwn) {
    const std::string& record = game::Global::day_record("Francis_Mosses")->ID_NUMBER;
    const std::string& fake = unit().fakes.id[0];
    // The loop below uses the fake's positions to index the record, so the lengths must be equal
    // before it runs.
    ASSERT_EQ(fake.size(), record.size());
    int differing = 0;
    // Each comparison adds 0 or 1, so the sum is the number of positions that differ.
    for (size_t i = 0; i < fake.size(); ++i) differing += fake[i] != record[i];
    EXPECT_EQ(differing, 1);

    // A forged first name never reaches the results.
    arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 4) + std::vector<int>{1, 0}, true);
    EXPECT_EQ(office->id_card.fields.at(0), "Froncis");
    // A forged first name goes on both papers, so comparing the two does not give it away. The
    // results entry still says Francis.
    EXPECT_EQ(office->entry_request.fields.at(0), "Froncis");
    let_in();
    EXPECT_EQ(global().doppels_info, "*Francis: Fake documents");
}

TEST_F(Francis, TheGhostOnlyMoansInEveryLanguageAndKeepsItsPapers) {
    start_shift({"Mia_Stone"});  // he is not on today's list
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        global().language = language;
        office->calls.clear();
        auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 3), true);
        // Comparing addresses shows that slot 1 holds that very player node, not merely one like
        // it.
        EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
        EXPECT_EQ(office->shown, Lines{MOAN});
        // Question 2 gets three moans joined into one line, the others one moan each, so four
        // questions make four lines.
        EXPECT_EQ(ask(v, {1, 2, 3, 4}), (Lines{MOAN, MOAN + " " + MOAN + " " + MOAN, MOAN, MOAN}));
        // Asked a second time, question 2 gets two moans instead of three, still as a single line.
        EXPECT_EQ(ask(v, {2}), Lines{MOAN + " " + MOAN});
        EXPECT_EQ(ask(v, {-1}), Lines{MOAN + " " + MOAN});
        EXPECT_EQ(ask(v, {5}), Lines{MOAN});
        // Questions 1 and 3 were both asked by now, yet neither paper may have reached the office.
        EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
        // Off today's list and asked about it, the ghost still must not unmask.
        EXPECT_FALSE(v.doppel_reveal_flag);
        // It talks with the ghost's mouth.
        office->ratio = 0.0;
        v.play_random_sfx();
        EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Mouth_Doppel").animation(), "Talk");
        office->ratio = 1.0;
        v.play_random_sfx();
        EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Mouth_Doppel").animation(), "Close");
        EXPECT_FALSE(v.texts_changed);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Francis, HisDoppelgangersApologiseAndAskForTheDoorNotQuiteInHisWords) {
    struct Case {
        int variant;
        bool hands_over;
    };
    // Variant 3 is left out because the ghost has no apologies. Variants 1 and 2 are the ones that
    // keep both papers.
    const Case cases[] = {{0, true}, {1, false}, {2, false}, {4, true},
                          {5, true}, {6, true},  {7, true},  {8, true}};
    for (int language : {0, 1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(language) + " " + std::to_string(c.variant));
            global().language = language;
            office->calls.clear();
            auto& v =
                arrive(unit(), arrival_draws(unit(), true, true) + disguise_draws(unit(), c.variant), true);
            const Lines said = ask(v, {1, 3});
            EXPECT_EQ(office->count("set_id"), c.hands_over ? 1 : 0);
            EXPECT_EQ(office->count("set_entry_request"), c.hands_over ? 1 : 0);
            // Both of his own apologies are joined in the order of the questions, to match the
            // speech asked for with {1, 3}.
            const Lines own = join({unit().id_apology.in(language), unit().entry_apology.in(language)});
            // Its apologies are his own only in Chinese; the visible ones that keep the papers excuse
            // themselves in every language.
            EXPECT_EQ(said == own, c.hands_over && language == 2);
            // The equality itself is compared with the language, so the test also fails if the
            // English or Spanish lines become the same as his. In Chinese every listed variant
            // uses his words, even the two that keep the papers.
            EXPECT_EQ(ask(v, {5}) == unit().all_in_order.in(language), language == 2);
            v.delete_free();
            frame();
            clear_question_flags();
        }
    }
}

TEST_F(Francis, OffTodaysListTwoUnmaskAndTheArmsAndEarsProtestWhateverTheList) {
    // The protest is the genuine resident's own answer for being on the list.
    const Lines protest = unit().answers_english.at("today_list_ok");
    for (const auto& variant : unit().variants) {
        const int n = variant.number;
        if (n == 3) continue;  // the ghost: its own test
        for (bool on_list : {true, false}) {
            SCOPED_TRACE(std::to_string(n) + (on_list ? " on the list" : " off the list"));
            global().achievements["CATCH_DOPPEL"] = 0;
            office->calls.clear();
            start_shift(on_list ? Lines{"Francis_Mosses"} : Lines{"Mia_Stone"});
            auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), n), true);
            const Lines speech = ask(v, {1, 4});
            // Only variants 5 and 7 confess, and only off the list.
            const bool unmasks = !on_list && (n == 5 || n == 7);
            EXPECT_EQ(v.doppel_reveal_flag, unmasks);
            if (unmasks) {
                EXPECT_EQ(speech, v.doppel_not_today_list_text);
                EXPECT_TRUE(v.get<engine::Node2D>("Head/Doppel_Eyes").visible);
                EXPECT_FALSE(v.get<engine::Node2D>("Head/Eyes").visible);
                // Variant 5 arrives with these eyes showing, so unmasking has to hide them as well
                // as the normal pair, or two sets would be drawn together.
                EXPECT_FALSE(v.get<engine::Node2D>("Head/Eyes_Doppel_01").visible);
                EXPECT_EQ(office->count("_show_unlock_achievement"), 1);
            } else {
                // On the list everyone left protests. Off it, variant 0 for example gives the work
                // excuse, while the arms and the ears, 1 and 2, go on protesting.
                const bool excuse = !on_list && n != 1 && n != 2;
                const Lines expected = excuse ? game::work_emergency_excuse().en : protest;
                // Question 1 was answered first, so only the last lines of the speech, as many as
                // the expected answer has, are compared.
                EXPECT_EQ(Lines(speech.end() - static_cast<long>(expected.size()), speech.end()), expected);
            }
            v.delete_free();
            frame();
            clear_question_flags();
        }
    }
    // In Chinese the eyes' confession opens without the question.
    global().language = 2;
    start_shift({"Mia_Stone"});
    auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 5), true);
    const Lines said = ask(v, {4});
    // The Chinese confession is one line shorter than the English one, because the opening
    // question is dropped. The last line is compared too, so a cut at the end would be noticed.
    EXPECT_EQ(said.size(), game::hungrier_for_you().en.size() - 1);
    EXPECT_EQ(said.back(), game::hungrier_for_you().zh.back());
}

TEST_F(Francis, HeHumsAndInSpanishAnswersForTheEntryRequestInHisOwnWords) {
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        global().language = language;
        auto& v = arrive(unit(), arrival_draws(unit()));
        const Lines greeting = office->shown;
        // The greeting's front line is read below, so an empty greeting must stop the test here.
        ASSERT_EQ(greeting.size(), 1u);
        const Lines entry = ask(v, {3});
        const std::string hum = language == 0 ? "Hmm-hmm" : language == 1 ? "Mmm-mmm" : "嗯嗯嗯";
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means that the line begins with the hum.
        for (const auto& first : {greeting.front(), entry.front(), ask(v, {-1}).front()})
            EXPECT_EQ(first.rfind(hum, 0), 0u) << first;
        // The Spanish run gives this check its weight: what he says there must differ from the
        // line stored under this key.
        EXPECT_EQ(entry == unit().answers_spanish.at("entry_request_ok"), false);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Francis, RemovedHeLeavesHisFullNameAndTheLogoComesBack) {
    auto& genuine = arrive(unit(), arrival_draws(unit()));
    remove(genuine);
    EXPECT_EQ(global().neighbors_killed_info, "*Francis Mosses");
    // The logo is restored even though this genuine visitor never hid it, while the date is left
    // alone, as in the variant check above.
    EXPECT_EQ(office->count("logo_shown"), 1);
    EXPECT_EQ(office->count("date_shown"), 0);
}

}  // namespace
}  // namespace residents_test
