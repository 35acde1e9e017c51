// Anastacha Mikaelys at the window: her nine disguises, the holes that give way to the many eyes
// with the trypophobia option, the wordless many eyes, and a daughter who never unmasks.
#include "game/residents/ResidentLines.hpp"
#include "game/residents/ThreatLines.hpp"
#include "game/state/ResidentRoster.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

class Anastacha : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Anastacha_unit(); }

TEST_F(Anastacha, EachVariantHasItsFacePhotosPapersAndLabel) {
    // Variant 4 has no row, so the numbers jump from 3 to 5. It is the many eyes, which show no
    // paper and are covered by their own test.
    const std::vector<VariantRow> rows = {
        {{0, 0}, 0, {"Head/Frog_Eyes"}, {"Head/Eyes"}, "", {"Frog eyes", "Ojos de sapo", "青蛙的眼睛"}, {}},
        {{0, 1}, 0, {"Head/Zipper"}, {"Head/Nose"}, "", {"Zipper", "Cremallera", "拉链"}, {}},
        {{0, 2}, 0, {"Head/Doppel_Head"}, {"Head/Head"}, "", {"No skin", "Sin piel", "没有皮肤"}, {}},
        {{0, 3}, 0, {"Head/Tripo"}, {"Head/Eyes"}, "", {"holes", "Agujeros", "孔洞"}, {}},
        {{1, 5, 0, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 2, "13269853462"}},
        {{1, 6}, 1, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{1, 7}, 0, {}, {}, "date_hidden", {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, {}},
        {{1, 8}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
    };
    check_variants(unit(), "Anastacha", "Anastacha", rows, true);
}

// The option does not shorten the draw here. Numbers 0 to 4 stay drawable and a 3 is turned into a
// 4 afterwards, so with the option on both 3 and 4 end as the many eyes. A 2 is untouched, and
// with the option off 3 stays 3.
TEST_F(Anastacha, WithTheTrypophobiaOptionTheHolesBecomeTheManyEyes) {
    struct Case {
        bool tripo;
        int draw, variant;
    };
    for (const Case& c : {Case{true, 3, 4}, Case{true, 2, 2}, Case{true, 4, 4}, Case{false, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.draw) + (c.tripo ? " tripo" : ""));
        global().tripo = c.tripo;
        auto& v = spawn(unit(), {1, 1, 0, 1, 0, c.draw}, true);
        EXPECT_EQ(v.doppel_number, c.variant);
        // The holes node must be hidden for the replaced draw as well, so it is checked against
        // the final variant and not against the number drawn.
        EXPECT_EQ(v.get<engine::Node2D>("Head/Tripo").visible, c.variant == 3);
        v.delete_free();
        frame();
    }
}

TEST_F(Anastacha, TheManyEyesShowNoPaperAndOnlyBabble) {
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        global().language = language;
        office->calls.clear();
        // The first two draws say that both papers are shown, so it is the variant that keeps them
        // back and not forgetfulness.
        auto& v = arrive(unit(), {1, 1, 0, 1, 0, 4}, true);
        EXPECT_EQ(v.get_text(), (Lines{game::BABBLE_SHORT}));
        // One of the many eyes stands in for the rest: its animation has to be running by the time
        // she has arrived.
        EXPECT_TRUE(v.get<engine::AnimationPlayer>("Head/Lot_of_Eyes/third_Eye10/Animation").is_playing());
        EXPECT_FALSE(v.get<engine::Node2D>("Head/Mouth").visible);
        EXPECT_EQ(&v.voice_slot(2), &v.get<engine::AudioPlayer>("Voice_06"));
        // The arrival gives the short babble and a question the long one. Two questions give two
        // lines, and the repeat below gets the long babble again instead of a repeat answer.
        EXPECT_EQ(ask(v, {1, 3}), (Lines{game::BABBLE_LONG, game::BABBLE_LONG}));
        EXPECT_EQ(ask(v, {1}), (Lines{game::BABBLE_LONG}));
        EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Anastacha, SheShrugsOffTodaysListNeverUnmasksAndNeverComesAsNotToday) {
    for (bool on_list : {false, true}) {
        for (int n : {0, 3, 5, 6}) {
            SCOPED_TRACE(std::to_string(n) + (on_list ? " on" : " off"));
            office->calls.clear();
            start_shift(on_list ? Lines{"Anastacha_Mikaelys"} : Lines{"Mia_Stone"});
            // Variants up to 4 belong to the visible half, so 3 gives {0, 1, 0, 1, 0, 3} and 5
            // gives {0, 1, 0, 1, 1, 5}.
            auto& v = arrive(unit(), {0, 1, 0, 1, n <= 4 ? 0 : 1, n}, true);  // the ID withheld
            const Lines speech = ask(v, {1, 4});
            // From variant 5 on she apologises and hands the card over; the visible disguises only
            // mumble and keep it. The first line of the speech has to agree with this count.
            EXPECT_EQ(office->count("set_id"), n >= 5 ? 1 : 0);
            EXPECT_EQ(speech.front(), n >= 5 ? "Mmmm I forgot to show you my ID." : "Mmmm");
            // The list question is asked last, so its answer is the last line. It depends on the
            // list but not on the disguise.
            EXPECT_EQ(speech.back(),
                      on_list
                          ? "Whatever."
                          : "I'm not on today's list because I had to leave for an emergency, or whatever.");
            EXPECT_FALSE(v.doppel_reveal_flag);
            EXPECT_EQ(office->count("_show_unlock_achievement"), 0);
            v.delete_free();
            frame();
            clear_question_flags();
        }
    }
    // Looks her up by position, so reordering the roster would make this check a different
    // resident. A row of -1 means she has no entry among the not-today visits.
    EXPECT_EQ(game::DAY_ROSTER.at(16).not_today_row, -1);
}

TEST_F(Anastacha, SheIsRecordedByHerOwnNames) {
    start_shift({"Anastacha_Mikaelys"});
    // The genuine visitor goes straight into the removal, so no reference to her is kept
    // afterwards.
    remove(arrive(unit(), PLAIN_ARRIVAL));
    EXPECT_EQ(global().neighbors_killed_info, "*Anastacha Mikaelys");
    global().language = game::SPANISH_VALUE;
    arrive(unit(), {1, 1, 0, 1, 1, 6}, true);
    let_in();
    // The label is recorded in the language in force, here Spanish. The removal above was written
    // to a separate record, so no reset is needed in between.
    EXPECT_EQ(global().doppels_info, "*Anastacha: Nariz falsa");
}

}  // namespace
}  // namespace residents_test
