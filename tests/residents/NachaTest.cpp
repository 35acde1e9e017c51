// Nacha Mikaelys at the window: her nine disguises, the eye-colour panel the colour-texts option
// opens over her eyes, the sewn face that babbles, and a mother who never unmasks.
#include "engine/core/Control.hpp"
#include "engine/nodes/Label.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/ThreatLines.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

class Nacha : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Nacha_unit(); }

TEST_F(Nacha, EachVariantHasItsFacePhotosPapersAndLabel) {
    // A row opens with the disguise draws: the half, 0 or 1, then the variant's number, so {1, 8}
    // is variant 8 out of the half that holds 3 to 8. The forged papers take two more draws, what
    // is forged and which fake is used: 0, 0 gives the number here, while 1, 1 gives the first
    // name Macha in the last test. Variant 1 has no row, because the sewn face shows no papers and
    // is tested apart.
    const std::vector<VariantRow> rows = {
        {{0, 0}, 0, {"Head/Doppel_Head"}, {"Head/Head"}, "", {"Wrong head", "Cabeza falsa", "假头"}, {}},
        {{0, 2},
         0,
         {"Head/Doppel_Eyes_03"},
         {"Head/Eyes", "Accesibility"},
         "",
         {"holes", "Agujeros", "孔洞"},
         {}},
        {{1, 3, 0, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 2, "132698534462"}},
        {{1, 4}, 2, {"Head/Doppel_nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{1, 5}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
        {{1, 6}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
        {{1, 7}, 1, {}, {"Head/Freckles"}, "", {"No freckles", "Sin pecas", "没有雀斑"}, {}},
        {{1, 8},
         0,
         {"Head/Doppel_Eyes_02", "Accesibility"},
         {"Head/Eyes"},
         "",
         {"Eye color", "Color de ojos", "眼睛颜色"},
         {}},
    };
    check_variants(unit(), "Nacha", "Nacha", rows, true);
}

TEST_F(Nacha, ThePanelNamesHerEyeColoursOnlyWithTheColourTextsOption) {
    struct Case {
        std::vector<int> disguise;
        int language;
        bool option;
        std::string text;  // empty: no panel can open
    };
    // The genuine eyes are green on the left and blue on the right, and variant 8 swaps them, so
    // its panel must follow the disguise and not a fixed text. Variants 1 and 2 open no panel even
    // with the option on.
    const Case cases[] = {
        {{}, 0, false, ""},
        {{}, 0, true, "Left eye: Green\n\nRight eye: Blue"},
        {{}, 2, true, "左眼: 绿色\n右眼: 蓝色"},
        {{1, 8}, 1, true, "Ojo izq.: Azul\n\nOjo der.: Verde"},
        {{0, 1}, 0, true, ""},
        {{0, 2}, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        global().language = c.language;
        global().accessibility_option_2 = c.option;
        // The arrival draws come first and the disguise draws after them. An empty disguise adds
        // nothing, and the last argument of arrive is then false: the genuine Nacha.
        std::vector<int> draws = PLAIN_ARRIVAL;
        draws.insert(draws.end(), c.disguise.begin(), c.disguise.end());
        auto& v = arrive(unit(), draws, !c.disguise.empty());
        auto& zone = v.get<engine::PointerZone>("Accesibility");
        auto& panel = v.get<engine::Node2D>("Panel");
        EXPECT_FALSE(panel.visible);
        // The signal is emitted by hand, so the test itself has to ask whether the zone takes the
        // pointer, as a real mouse would find out by moving over it.
        if (zone.takes_pointer()) zone.mouse_entered.emit();
        EXPECT_EQ(panel.visible, !c.text.empty());
        if (!c.text.empty()) {
            EXPECT_EQ(v.get<engine::Label>("Panel/Label").text, c.text);
        }
        zone.mouse_exited.emit();
        EXPECT_FALSE(panel.visible);
        // The visitor is freed and a frame run before the next case, so v, zone and panel must not
        // be used after this.
        v.delete_free();
        frame();
    }
}

TEST_F(Nacha, WithTheTrypophobiaOptionTheVisibleHalfIsTheHeadOrTheSewnFace) {
    // With the option on, the draw picks between variants 0 and 1 only, and draw 1 gives 1.
    // Variant 2, the one with holes, is out of reach, so its eyes must stay hidden both times.
    for (int draw : {0, 1}) {
        global().tripo = true;
        auto& v = spawn(unit(), {1, 1, 0, 1, 0, draw}, true);
        EXPECT_EQ(v.doppel_number, draw);
        EXPECT_FALSE(v.get<engine::Node2D>("Head/Doppel_Eyes_03").visible);
        v.delete_free();
        frame();
    }
}

TEST_F(Nacha, TheSewnFaceShowsNoPaperAndOnlyBabbles) {
    auto& v = arrive(unit(), {1, 1, 0, 1, 0, 1}, true);
    EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
    EXPECT_EQ(v.get_text(), (Lines{game::BABBLE_SHORT}));
    // The addresses are compared: slot 1 must be the Voice_05 node itself, not merely a player
    // like it.
    EXPECT_EQ(&v.voice_slot(1), &v.get<engine::AudioPlayer>("Voice_05"));
    EXPECT_EQ(ask(v, {1}), (Lines{game::BABBLE_LONG}));
    // Asking for the ID a second time brings the same babble, not a separate answer to a repeated
    // question.
    EXPECT_EQ(ask(v, {1}), (Lines{game::BABBLE_LONG}));
    EXPECT_EQ(office->count("set_id"), 0);
}

TEST_F(Nacha, OffTodaysListHerAnswerReplacesTheSpeechAndSheNeverUnmasks) {
    start_shift({"Mia_Stone"});
    for (int n = 0; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // The counts below are per visitor, so the calls recorded for the one before are dropped
        // first.
        office->calls.clear();
        auto& v = arrive(unit(), {0, 1, 0, 1, n <= 2 ? 0 : 1, n}, true);  // the ID card withheld
        const Lines said = ask(v, {1, 4});
        EXPECT_TRUE(global().is_id_wrong_answer);
        // Asked for the withheld card, variants 3 to 8 hand it over once, while 0 to 2 never do.
        EXPECT_EQ(office->count("set_id"), n >= 3 ? 1 : 0);
        // Two questions are asked, yet only the list's answer is left in the speech; no apology
        // for the card stands before it.
        EXPECT_EQ(said, n == 1   ? Lines{game::BABBLE_LONG}
                        : n <= 2 ? game::list_must_be_wrong().en
                                 : game::work_emergency_excuse().en);
        EXPECT_FALSE(v.doppel_reveal_flag);
        EXPECT_EQ(office->count("_show_unlock_achievement"), 0);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Nacha, SheIsRecordedByHerOwnNames) {
    start_shift({"Nacha_Mikaelys"});
    remove(arrive(unit(), PLAIN_ARRIVAL));
    // A removed resident is logged by full name, a doppelganger let in by short name and variant
    // label. A star opens each entry.
    EXPECT_EQ(global().neighbors_killed_info, "*Nacha Mikaelys");
    arrive(unit(), {1, 1, 0, 1, 1, 3, 1, 1}, true);
    EXPECT_EQ(office->id_card.fields.at(0), "Macha");
    let_in();
    EXPECT_EQ(global().doppels_info, "*Nacha: Fake documents");
}

}  // namespace
}  // namespace residents_test
