// Izaack Gauss at the window: his ten disguises, the wordless skull that still shows its papers,
// the two that unmask off today's list with monster eyes, and the small face's mouth.
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/ResidentLines.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// Scripts the random draws behind each visit, brings the visitor to the window and compares the
// visitor's nodes and the recording office with fixed expectations. The draw lists written out
// here begin with four arrival draws, where a leading 0 withholds the ID card; for a disguise the
// group and the variant number follow. Question flags, achievements and the resident lists outlast
// a visitor, so a loop has to clear what its next pass depends on.
class Gauss : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Gauss_unit(); }

TEST_F(Gauss, EachVariantHasItsFacePhotosPapersAndLabel) {
    // After the draws and a number, a row lists the nodes that must show, the nodes that must be
    // hidden, the paper signal, the label in three languages and the forged field. In {1, 5, 3, 1}
    // the draws are group 1, variant 5, forgery field 3 and pick 1; Forged{0, 3, "19/1965"}
    // expects the result on paper 0, the ID card, in slot 3.
    const std::vector<VariantRow> rows = {
        {{0, 0}, 0, {"Head/Doppel_Head"}, {"Head/Head"}, "", {"Wrong head", "Cabeza falsa", "假头"}, {}},
        {{0, 1}, 3, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{0, 2},
         4,
         {"Head/Eyes_Mini", "Head/Eyebrows_Mini", "Head/Nose_Mini", "Head/Mouth_Mini"},
         {"Head/Eyes", "Head/Eyebrows", "Head/Nose", "Head/Mouth"},
         "",
         {"Small face", "Cara pequeña", "小脸"},
         {}},
        {{0, 3},
         0,
         {"Head/Nose_Double_01", "Head/Nose_Double_02"},
         {"Head/Eyes", "Head/Nose"},
         "",
         {"Two noses", "Dos narices", "两个鼻子"},
         {}},
        {{0, 4},
         0,
         {"Head/Doppel_Skull"},
         {"Head/Head", "Head/Eyes", "Head/Eyebrows", "Head/Nose", "Head/Mouth"},
         "",
         {"Skull", "Calabera", "头骨"},
         {}},
        {{1, 5, 3, 1},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 3, "19/1965"}},
        {{1, 6}, 1, {"Head/Doppel_Mole"}, {}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 7},
         2,
         {"Head/Doppel_Eyebrows"},
         {"Head/Eyebrows"},
         "",
         {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
         {}},
        {{1, 8}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
        {{1, 9}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
    };
    check_variants(unit(), "Gauss", "Izaack", rows, true);
}

TEST_F(Gauss, TheSkullBabblesWithMonsterVoicesYetShowsItsPapersAndRepeatsInWords) {
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        global().language = language;
        // The set_id counts below read this log, so calls from the previous language must not
        // remain in it.
        office->calls.clear();
        auto& v = arrive(unit(), {0, 1, 0, 1, 0, 4}, true);  // the ID card withheld
        EXPECT_EQ(v.get_text(), (Lines{"....."}));
        // Comparing addresses proves that the slot holds that very player node, not one with equal
        // contents.
        EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
        EXPECT_EQ(office->count("set_id"), 0);
        EXPECT_EQ(office->entry_request.fields.at(0), "Izaack");
        EXPECT_EQ(office->entry_request.fields.at(4), "Char_Gauss_Long_Photo");
        // Three questions yield one line of dots between them, and the ID question hands nothing
        // over.
        EXPECT_EQ(ask(v, {1, 2, 5}), (Lines{"....."}));
        EXPECT_EQ(office->count("set_id"), 0);
        // A repeated question is answered in real words, in the language of the pass.
        EXPECT_EQ(ask(v, {1}), game::already_answered().in(language));
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Gauss, TheWrongNoseAndEyebrowsConfessOffTodaysListWithMonsterEyes) {
    for (int n = 0; n <= 9; ++n) {
        for (bool on_list : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (on_list ? " on the list" : " off the list"));
            // Set back to 0 so that an unlock from an earlier pass cannot influence this pass's
            // count.
            global().achievements["CATCH_DOPPEL"] = 0;
            office->calls.clear();
            start_shift(on_list ? Lines{"Izaack_Gauss"} : Lines{"Mia_Stone"});
            // Group 0 holds variants 0 to 4 and group 1 holds 5 to 9, so the group draw follows
            // from n.
            auto& v = arrive(unit(), {1, 1, 0, 1, n <= 4 ? 0 : 1, n}, true);
            const Lines speech = ask(v, {1, 4});
            const bool unmasked = (n == 1 || n == 7) && !on_list;
            EXPECT_EQ(v.doppel_reveal_flag, unmasked);
            EXPECT_EQ(office->count("_show_unlock_achievement"), unmasked ? 1 : 0);
            EXPECT_EQ(v.get<engine::Node2D>("Head/Doppel_Eyes").visible, unmasked);
            if (unmasked) {
                // The ID question was asked too, but the confession is the whole speech.
                EXPECT_EQ(speech, v.doppel_not_today_list_text);
                EXPECT_EQ(&v.voice_slot(4), &v.get<engine::AudioPlayer>("Voice_08"));
            } else if (n != 4) {
                // The excuse is one line and the protest three, hence the two tail lengths.
                // Variant 5 off the list must end with the excuse; on the list it ends with the
                // protest. The skull, variant 4, is left out because its single line of dots is
                // too short for a three-line tail.
                const bool excuse = !on_list && (n == 5 || n >= 8);
                const Lines tail(speech.end() - (excuse ? 1 : 3), speech.end());
                EXPECT_EQ(tail, excuse ? game::work_emergency_excuse().en : game::list_must_be_wrong().en);
            }
            v.delete_free();
            frame();
            clear_question_flags();
            global().reset_values();
        }
    }
}

TEST_F(Gauss, BothMouthsTalkAndCloseTogetherAndUnmaskedWithTheMonsterFrames) {
    start_shift({"Mia_Stone"});
    // Variant 7 is one of the two that unmask, and with Mia alone on the list question 4 will
    // trigger it. Both mouth nodes are driven together even though this disguise is not the small
    // face.
    auto& v = arrive(unit(), {1, 1, 0, 1, 1, 7}, true);
    auto& mouth = v.get<engine::AnimatedSprite>("Head/Mouth");
    auto& mini = v.get<engine::AnimatedSprite>("Head/Mouth_Mini");
    office->ratio = 0.5;
    v.play_random_sfx();
    EXPECT_EQ(mouth.animation(), "TALK");
    EXPECT_EQ(mini.animation(), "TALK");
    ask(v, {4});
    v.play_random_sfx();
    EXPECT_EQ(mini.animation(), "DOPPEL_TALK");
    // A ratio of 1.0 selects the closed frames, 0.5 the talking ones. His unmasked closed
    // animation is CLOSE_DOPPEL, whereas Mia's is DOPPEL_CLOSE, so the names cannot be shared
    // between residents.
    office->ratio = 1.0;
    v.play_random_sfx();
    EXPECT_EQ(mouth.animation(), "CLOSE_DOPPEL");
    EXPECT_EQ(mini.animation(), "CLOSE_DOPPEL");
}

TEST_F(Gauss, HeIsRecordedByHisOwnNames) {
    start_shift({"Izaack_Gauss"});
    remove(arrive(unit(), PLAIN_ARRIVAL));
    EXPECT_EQ(global().neighbors_killed_info, "*Izaack Gauss");
    // Switched after the removal, so only the disguise label is expected in Spanish; it must match
    // the skull's row in the variant table.
    global().language = game::SPANISH_VALUE;
    arrive(unit(), {1, 1, 0, 1, 0, 4}, true);
    let_in();
    EXPECT_EQ(global().doppels_info, "*Izaack: Calabera");
    EXPECT_TRUE(game::list_has(*global().char_at_home_list, "Izaack_Gauss"));
}

}  // namespace
}  // namespace residents_test
