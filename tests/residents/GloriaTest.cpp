// Gloria Schmicht at the window: her nine disguises, her own trypophobia draw, the many eyes that
// open one by one over empty photo slots, and the doppelgangers that never unmask.
#include "game/art/PictureNames.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/ResidentLines.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// Checks Gloria's disguises by feeding scripted draws to a visitor and reading back its nodes, its
// speech and the calls the office recorded. Most tests bring her straight to the window, while the
// face tests only spawn her, because the disguise is already visible before she walks. The many
// eyes, variant 2, are missing from the table and have a test of their own. Her disguises fall
// into group 0 for variants 0 to 3 and group 1 for 4 to 8.
class Gloria : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Gloria_unit(); }

TEST_F(Gloria, EachVariantHasItsFacePhotosPapersAndLabel) {
    const std::vector<VariantRow> rows = {
        {{0, 0}, 3, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{0, 1}, 0, {"Head/Worms", "Head/Worms/Worm_Hole/Worm"}, {}, "", {"Worm", "Gusano", "蠕虫"}, {}},
        {{0, 3}, 0, {"Head/Tripo"}, {}, "", {"Holes", "Agujeros", "孔洞"}, {}},
        {{1, 4, 2, 1},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 1, "Dadurudu"}},
        {{1, 5}, 2, {"Head/Doppel_Mole"}, {"Head/Mole"}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 6}, 1, {}, {"Head/Mole"}, "", {"No Mole", "Sin lunar", "没有痣"}, {}},
        {{1, 7}, 0, {"Head/Mole", "Head/Doppel_Mole"}, {}, "", {"Two Moles", "Dos lunares", "两个痣"}, {}},
        {{1, 8}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
    };
    // The closing false goes with a table that has no date_hidden row; the residents with such a
    // row pass true.
    check_variants(unit(), "Gloria", "Gloria", rows, false);
}

TEST_F(Gloria, WithTheTrypophobiaOptionACoinGivesTheWrongNoseOrTheManyEyes) {
    struct Case {
        bool tripo;
        int draw, variant;
    };
    // With the option on, the last draw is a coin: 0 gives variant 0 and 1 gives variant 2, so
    // neither worms nor holes can show. With it off, the draw is the variant number itself, as in
    // 3 giving 3.
    for (const Case& c : {Case{true, 0, 0}, Case{true, 1, 2}, Case{false, 1, 1}, Case{false, 3, 3}}) {
        SCOPED_TRACE(c.draw);
        global().tripo = c.tripo;
        auto& v = spawn(unit(), {1, 1, 0, 1, 0, c.draw}, true);
        EXPECT_EQ(v.doppel_number, c.variant);
        EXPECT_EQ(v.get<engine::Node2D>("Head/Worms").visible, c.variant == 1);
        EXPECT_EQ(v.get<engine::Node2D>("Head/Tripo").visible, c.variant == 3);
        v.delete_free();
        frame();
    }
}

TEST_F(Gloria, ManyEyesOpenOneByOneOverEmptyPhotosAndKeepAWithheldId) {
    auto& v = spawn(unit(), {0, 1, 0, 1, 0, 2}, true);  // the ID card withheld
    EXPECT_TRUE(v.get<engine::Node2D>("Head/Lot_of_Eyes").visible);
    auto playing = [&](int eye) {
        return v
            .get<engine::AnimationPlayer>("Head/Lot_of_Eyes/third_Eye" + std::to_string(eye) + "/Animation")
            .is_playing();
    };
    EXPECT_FALSE(playing(2));
    // The extra frame carries the clock past the 0.1 second mark, where the first eye starts but
    // the next has not.
    step(0.1 + testing_support::FRAME);
    EXPECT_TRUE(playing(2));
    EXPECT_FALSE(playing(3));
    // About 0.5 seconds have now passed since she spawned, enough for all five animations,
    // numbered 2 to 6, to be running.
    step(0.4);
    for (int eye = 2; eye <= 6; ++eye) EXPECT_TRUE(playing(eye)) << eye;
    // Time has already been stepped, so she is put back at the start before the walk. The 0.5
    // seconds and one frame handed to the walk equal the 0.1, the frame and the 0.4 stepped above.
    v.position = START_POINT;
    walk_to_window(v, 0.5 + testing_support::FRAME);
    step(game::DayVisitor::GREETING_DELAY);
    EXPECT_EQ(office->entry_request.fields.at(4), game::art::pictures::EMPTY_PHOTO);
    // She answers but gives nothing, so the withheld card stays withheld.
    EXPECT_EQ(ask(v, {1}), (Lines{"My ID?", "What is that?"}));
    EXPECT_EQ(office->count("set_id"), 0);
}

TEST_F(Gloria, OffTodaysListOnlyThePapersDisguisesExcuseThemselvesAndNoneUnmasks) {
    // One shift serves all nine passes because no visitor is let in, which leaves today's list as
    // it is.
    start_shift({"Mia_Stone"});
    for (int n = 0; n <= 8; ++n) {
        SCOPED_TRACE(n);
        office->calls.clear();
        auto& v = arrive(unit(), {0, 0, 0, 1, n <= 3 ? 0 : 1, n}, true);  // both papers withheld
        const Lines said = ask(v, {1, 4});
        // The expectation is read from the unit's own table, so this checks that the office call
        // and the apology follow id_handover, not which variants belong in it.
        const bool hands_over = unit().id_handover.count(n) > 0;
        EXPECT_EQ(office->count("set_id"), hands_over ? 1 : 0);
        if (hands_over) {
            EXPECT_EQ(said.front(), game::forgot_id().en.front());
        }
        // Only the forged documents and the missing logo give the one-line excuse; the other
        // disguises close with the three-line protest. Just the tail is compared because the
        // answer about the ID comes first.
        const bool excuse = n == 4 || n == 8;
        const Lines tail(said.end() - (excuse ? 1 : 3), said.end());
        EXPECT_EQ(tail, excuse ? game::work_emergency_excuse().en : game::list_must_be_wrong().en);
        EXPECT_FALSE(v.doppel_reveal_flag);
        EXPECT_EQ(office->count("_show_unlock_achievement"), 0);
        v.delete_free();
        frame();
        clear_question_flags();
    }
}

TEST_F(Gloria, SheIsRecordedByHerOwnNamesAndNeverTouchesTheIdDate) {
    start_shift({"Gloria_Schmicht"});
    auto& genuine = arrive(unit(), PLAIN_ARRIVAL);
    EXPECT_EQ(ask(genuine, {5}), (Lines{"So, is everything in order?", "Can you open the door for me?"}));
    remove(genuine);
    EXPECT_EQ(global().neighbors_killed_info, "*Gloria Schmicht");
    EXPECT_EQ(office->count("date_shown"), 0);
    global().language = game::SPANISH_VALUE;
    arrive(unit(), {1, 1, 0, 1, 1, 7}, true);
    let_in();
    EXPECT_EQ(global().doppels_info, "*Gloria: Dos lunares");
    // The call log is not cleared in this test, so the sum covers the genuine visit and the
    // disguised one.
    EXPECT_EQ(office->count("date_shown") + office->count("date_hidden"), 0);
}

}  // namespace
}  // namespace residents_test
