// Steven Rudboys at the window: his nine disguises, the ten-eyed head without a word and the
// puffing mouth, the mole caught off today's list, and his own Spanish for the entry request.
#include "engine/nodes/AnimatedSprite.hpp"
#include "game/residents/ResidentLines.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// The class adds nothing to the fixture; TEST_F takes the suite name from it, and GoogleTest
// builds a new object for each test, so the office's call list starts empty.
class Steven : public FirstFloorFixture {};

// The unnamed namespace keeps this function local to the file, so another resident's test can
// define its own unit() in residents_test without a clash at link time.
const game::ResidentUnit& unit() { return game::Steven_unit(); }

TEST_F(Steven, EachVariantHasItsFacePhotosPapersAndLabel) {
    // A row opens with the scripted draws: the half, then the variant number. Variants 0 to 4 sit
    // in half 0 and 5 to 8 in half 1. Variant 5 consumes two further draws for its forged paper,
    // so {1, 5, 1, 1} must stay four long.
    const std::vector<VariantRow> rows = {
        {{0, 0}, 1, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{0, 1}, 0, {"Head/third_Eye"}, {}, "", {"Third eye", "Tercer ojo", "第三只眼睛"}, {}},
        {{0, 2},
         -1,
         {"Head/Doppel_Head", "Head/Doppel_Head/Lot_of_Eyes/third_Eye11"},
         {"Head/Head", "Head/Eyebrows", "Head/Nose", "Head/Glasses", "Head/Mouth"},
         "",
         {"Wrong head", "Cabeza falsa", "假头"},
         {}},
        {{0, 3}, 0, {"Head/Doppel_Mouth"}, {"Head/Mouth"}, "", {"Mouth", "Boca", "嘴巴"}, {}},
        {{0, 4},
         0,
         {"Head/Paper"},
         {"Head/Eyebrows", "Head/Nose", "Head/Glasses", "Head/Mouth"},
         "",
         {"Paper sheet", "Hoja de papel", "纸张"},
         {}},
        {{1, 5, 1, 1},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{1, 0, "Stieven"}},
        {{1, 6}, 2, {"Head/Mole"}, {}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 7}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
        {{1, 8}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
    };
    check_variants(unit(), "Steven", "Steven", rows, true);
}

TEST_F(Steven, TheTenEyedHeadAndThePuffingMouthSayOneLineInEveryLanguage) {
    struct Case {
        int variant;
        std::string line;
        bool monster, papers;
        std::string mouth;  // the mouth that moves while it speaks
    };
    const Case cases[] = {
        {2, "... .... .... .... ....", true, false, "Head/Mouth"},
        {3, "Pffffff pffff pffff", false, true, "Head/Doppel_Mouth"},
    };
    // Starting from an unearned achievement gives the zero count of unlock calls below its
    // meaning: it cannot be zero merely because the achievement was held already.
    global().achievements["CATCH_DOPPEL"] = 0;
    for (const Case& c : cases) {
        for (int language : {game::ENGLISH_VALUE, game::CHINESE_VALUE}) {
            SCOPED_TRACE(std::to_string(c.variant) + " in " + std::to_string(language));
            // The previous pass leaves shift state behind, so the reset comes before the language
            // and today's list are written for this one.
            global().reset_values();
            global().language = language;
            start_shift({"Mia_Stone"});  // he is off the list: neither unmasks there
            // One office serves all passes and its call list only grows, so it is emptied before
            // the arrival to make the counts below belong to this visitor alone.
            office->calls.clear();
            // Scripted draws are used up in order: arrival first, then disguise. arrive returns
            // after the greeting delay, so office->shown already holds the greeting on the next
            // line.
            auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), c.variant), true);
            EXPECT_EQ(office->shown, (Lines{c.line}));
            // The sum covers both papers. Variant 3 hands over the ID card and the entry request,
            // giving 2; variant 2 hands over neither, giving 0.
            EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), c.papers ? 2 : 0);
            if (c.papers) {
                EXPECT_EQ(office->id_card.fields,
                          (Lines{"Steven", "Rudboys", "565845455965", "02/1966", "Char_Steven_Small_Photo"}));
            }
            // ask returns the answers joined in question order, so four questions give the line
            // four times. Asking question 1 again, or question 5, still gives it once.
            EXPECT_EQ(ask(v, {1, 2, 3, 4}), (Lines{c.line, c.line, c.line, c.line}));
            EXPECT_EQ(ask(v, {1}), (Lines{c.line}));
            EXPECT_EQ(ask(v, {5}), (Lines{c.line}));
            EXPECT_FALSE(v.doppel_reveal_flag);
            EXPECT_EQ(office->count("_show_unlock_achievement"), 0);
            // Addresses are compared, so this checks which player node the slot leads to. spawn
            // puts in both the ordinary and the monster voices, and the variant decides between
            // them.
            EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>(c.monster ? "Voice_05" : "Voice_01"));
            // The ordinary mouth is hidden in both cases, yet for variant 2 it is still the sprite
            // whose animation changes during speech; variant 3 moves its own Doppel_Mouth instead.
            EXPECT_FALSE(v.get<engine::Node2D>("Head/Mouth").visible);
            EXPECT_EQ(mouth_while_speaking(v, c.mouth),
                      (std::pair<std::string, std::string>{"Talking", "Close"}));
            // RecordingOffice::visitor takes the first child of Characters. The old visitor must
            // be gone before the next arrives, or the office would read the text of the wrong one.
            v.delete_free();
            frame();
            clear_question_flags();
        }
    }
}

TEST_F(Steven, TheMoleProtestsOnTheListAndConfessesOffIt) {
    global().achievements["CATCH_DOPPEL"] = 0;
    for (bool on_list : {true, false}) {
        SCOPED_TRACE(on_list ? "on the list" : "off the list");
        global().reset_values();
        start_shift(on_list ? Lines{unit().key} : Lines{"Mia_Stone"});
        office->calls.clear();
        // The second argument of arrival_draws withholds the ID card, so the set_id call counted
        // below comes from question 1 and not from the arrival.
        auto& v = arrive(unit(), arrival_draws(unit(), true) + disguise_draws(unit(), 6), true);
        const Lines speech = ask(v, {1, 4});
        EXPECT_EQ(office->count("set_id"), 1);  // the mole hands a withheld card over
        // Being on today's list is the one thing that differs between the passes: the same mole
        // and the same questions unmask him only when his key is missing from it.
        EXPECT_EQ(v.doppel_reveal_flag, !on_list);
        if (on_list) {
            EXPECT_EQ(speech, join({unit().id_apology.en, unit().answers_english.at("today_list_ok")}));
            v.delete_free();
            frame();
            clear_question_flags();
            continue;
        }
        // The confession replaces the whole speech. The ID apology is absent from it although the
        // card was handed over, whereas on the list the apology and the list answer are joined.
        EXPECT_EQ(speech, game::caught_call_the_ddd().en);
        EXPECT_EQ(office->count("_show_unlock_achievement"), 1);
        // Once he is unmasked, the voice slot and the mouth's animations are the doppelganger's
        // own, on the same Head/Mouth node.
        EXPECT_EQ(&v.voice_slot(4), &v.get<engine::AudioPlayer>("Voice_08"));
        EXPECT_EQ(mouth_while_speaking(v, "Head/Mouth"),
                  (std::pair<std::string, std::string>{"Doppel_Talking", "Close_Doppel"}));
        EXPECT_TRUE(v.texts_changed);
    }
}

TEST_F(Steven, OnlyTheHandOverVariantsGiveAWithheldPaper) {
    struct Case {
        int variant;
        bool id;  // the ID card withheld, else the entry request
        Lines said;
        bool handed;
    };
    // Variant 1 appears twice because it refuses either paper. For {5, false} the entry request is
    // withheld, question 3 is asked, the apology is expected and set_entry_request must be
    // recorded once.
    const Case cases[] = {
        {0, true, unit().id_apology.en, true},
        {1, true, {"My ID?", "I don't have one."}, false},
        {1, false, {"My entry request?", "What is an entry request?"}, false},
        {4, true, {"My ID?", "I don't have one."}, false},
        {5, false, unit().entry_apology.en, true},
        {8, true, unit().id_apology.en, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + (c.id ? " ID" : " entry"));
        office->calls.clear();
        auto& v =
            arrive(unit(), arrival_draws(unit(), c.id, !c.id) + disguise_draws(unit(), c.variant), true);
        EXPECT_EQ(ask(v, {c.id ? 1 : 3}), c.said);
        // The calls were cleared before an arrival that withholds this paper, so a count of 1 can
        // only be the handover after the question, and a refusal leaves 0.
        EXPECT_EQ(office->count(c.id ? "set_id" : "set_entry_request"), c.handed ? 1 : 0);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Steven, InSpanishHeCallsTheEntryRequestHisOwnWay) {
    global().language = game::SPANISH_VALUE;
    auto& genuine = arrive(unit(), arrival_draws(unit()));
    EXPECT_EQ(ask(genuine, {3}), (Lines{"¿Mi solicitud de entrada?", "Creo que todo está bien con ella."}));
    genuine.delete_free();
    frame();
    clear_question_flags();
    // Variant 7 lacks the date on its ID, so its entry request draws the same reassuring second
    // line as the genuine one. Only the word for the request, "ingreso" against "entrada", tells
    // them apart.
    auto& doppel = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), 7), true);
    EXPECT_EQ(ask(doppel, {3}), (Lines{"¿Mi solicitud de ingreso?", "Creo que todo está bien con ella."}));
}

TEST_F(Steven, HisEntriesCarryHisRecordsNames) {
    auto& genuine = arrive(unit(), arrival_draws(unit()));
    remove(genuine);
    // The star opens an entry, which lets one string carry several; the results screen splits it
    // there into paragraphs.
    EXPECT_EQ(global().neighbors_killed_info, "*Steven Rudboys");
    EXPECT_EQ(global().chars_killed_level, 1);
    // His first fake number is his father's own, the one on their shared folder page.
    EXPECT_EQ(unit().fakes.id[0], game::Global::day_record("Mclooy_Rudboys")->ID_NUMBER);
    // The number on his card in the puffing-mouth test has 12 digits, so these two fakes are one
    // character short and one too long.
    EXPECT_EQ(unit().fakes.id[1].size(), 11u);
    EXPECT_EQ(unit().fakes.id[2].size(), 13u);
}

}  // namespace
}  // namespace residents_test
