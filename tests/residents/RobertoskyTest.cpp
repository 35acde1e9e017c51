// Robertsky Peachman at the window: his ten disguises, the peach that three in ten of them are,
// and the goatee that gives itself away.
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

class Robertosky : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Robertosky_unit(); }

// The draws of a row run half, coin, variant. Half 0 is the visible one: coin 0 gives the peach
// outright, coin 1 leaves it to the variant draw. Half 1 has no coin and draws its variant at
// once. With even odds and visible variants 0 to 4, the peach takes 1/2 * (1/2 + 1/2 * 1/5) =
// 3/10. The holes, variant 2, have no row here; the next test covers them.
TEST_F(Robertosky, EachVariantHasItsFacePhotosPapersAndLabel) {
    // With the achievement already held, the two peach rows cannot set off the unlock call.
    global().achievements["PEACH"] = 1;
    // Forged gives a paper, a field on it and the text expected there. Paper 0 is the ID card and
    // 1 the entry request, so Forged{0, 3, ...} is the expiry date on the ID. The fake documents
    // row needs two draws after its variant, which settle the forged field and the fake put in it.
    const std::vector<VariantRow> rows = {
        {{0, 1, 0}, 0, {}, {"Head/Nose"}, "", {"Without nose", "Sin nariz", "没有鼻子"}, {}},
        {{0, 1, 1}, 0, {"Head/Doppel_Head"}, {"Head/Head"}, "", {"Wrong head", "Cabeza falsa", "假头"}, {}},
        // The peach from the coin and from the uniform draw alike.
        {{0, 0},
         5,
         {"Head/Peach", "Head/Peach/Mouth"},
         {"Head/Mouth", "Head/Eyes", "Head/Goatee"},
         "",
         {"Peach", "Peach", "Peach"},
         Forged{1, 2, "Peach"}},
        {{0, 1, 3}, 5, {"Head/Peach"}, {}, "", {"Peach", "Peach", "Peach"}, Forged{0, 2, "Peeeeaaach"}},
        {{0, 1, 4},
         4,
         {"Head/Doppel_Nose"},
         {"Head/Nose"},
         "",
         {"Wrong nose", "Nariz falsa", "错误的鼻子"},
         {}},
        {{1, 5, 3, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 3, "22/1973"}},
        {{1, 6}, 1, {"Head/Eyebrows"}, {}, "", {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"}, {}},
        {{1, 7}, 2, {}, {"Head/Goatee"}, "", {"No goatee", "Sin chivo", "没有山羊胡子"}, {}},
        {{1, 8}, 3, {"Head/Mole"}, {}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 9}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
    };
    // The two spellings must stay apart: picture names use Robertosky, while the results entry and
    // his first name use Robertsky.
    check_variants(unit(), "Robertosky", "Robertsky", rows, false);
}

TEST_F(Robertosky, TheHolesNeverComeWithTheTrypophobiaOptionButThePeachAlways) {
    struct Case {
        bool tripo;
        std::vector<int> draws;  // half, coin, variant
        int variant;
    };
    // The first two cases feed the same draws, 0, 1, 2: they give variant 2 with the option off
    // and variant 4 with it on. The other three cases keep the variant they drew although the
    // option is on.
    for (const Case& c : {Case{false, {0, 1, 2}, 2}, Case{true, {0, 1, 2}, 4}, Case{true, {0, 0}, 3},
                          Case{true, {0, 1, 3}, 3}, Case{true, {1, 9}, 9}}) {
        // The option has to be set before the spawn, because the variant is already settled when
        // spawn() returns.
        global().tripo = c.tripo;
        auto& v = spawn(unit(), arrival_draws(unit()) + c.draws, true);
        EXPECT_EQ(v.doppel_number, c.variant);
        EXPECT_EQ(v.get<engine::Node2D>("Head/Tripo").visible, c.variant == 2);
        v.delete_free();
        frame();
    }
    // The holes hand over nothing and babble in every language.
    global().tripo = false;
    global().language = game::SPANISH_VALUE;
    auto& v = arrive(unit(), arrival_draws(unit()) + std::vector<int>{0, 1, 2}, true);
    EXPECT_EQ(office->shown, (Lines{"..... ..."}));
    EXPECT_EQ(ask(v, {1, 3}), (Lines{"..... ... ..... ...", "..... ... ..... ..."}));
    // Counts cannot be negative, so a sum of zero proves that neither paper was handed over, even
    // after question 3 about the entry request.
    EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
}

TEST_F(Robertosky, ThePeachUnlocksItsAchievementOnceEverBeforeItsPapersAppear) {
    global().achievements["PEACH"] = 0;
    // Both papers withheld on arrival, yet both come with its first words.
    auto& v = arrive(unit(), arrival_draws(unit(), true, true) + std::vector<int>{0, 0}, true);
    // An assertion that stops the test, since the next three lines index the calls and would read
    // past the end of a shorter list.
    ASSERT_GE(office->calls.size(), 3u);
    EXPECT_EQ(office->calls[0], "_show_unlock_achievement");
    EXPECT_EQ(office->calls[1], "set_id");
    EXPECT_EQ(office->calls[2], "set_entry_request");
    EXPECT_EQ(global().achievements["PEACH"], 1);
    EXPECT_EQ(office->id_card.fields,
              (Lines{"Peach", "Peach", "Peeeeaaach", "Peach", "Char_Robertosky_Small_Photo_Doppel_05"}));
    // Field 3 of the entry request is the reason for entry. Its first line is also what the peach
    // answers to questions further down.
    EXPECT_EQ(office->entry_request.fields.at(3),
              "Peach pe pe peach peach pe peach.\nPe pe pe peach peach peach peach.\nPeach pe pe peach peach "
              "peach pe peach.");
    EXPECT_EQ(office->shown, (Lines{"Peach peach."}));
    EXPECT_EQ(ask(v, {2}), (Lines{"Peach pe pe peach peach pe peach."}));
    EXPECT_EQ(ask(v, {-1}), (Lines{"Peach pe pe peach peach pe peach."}));
    // Comparing addresses shows that the slot holds that very player node and not another with the
    // same sound.
    EXPECT_EQ(&v.voice_slot(2), &v.get<engine::AudioPlayer>("Voice_06"));
    v.delete_free();
    frame();
    // A later peach shows no toast.
    office->calls.clear();
    // The achievement is still 1 from the first peach. The calls were cleared after that visitor
    // was freed, so the count below belongs to the second one alone.
    arrive(unit(), arrival_draws(unit()) + std::vector<int>{0, 0}, true);
    EXPECT_EQ(office->count("_show_unlock_achievement"), 0);
}

TEST_F(Robertosky, APeachThatFindsTheDoorOpenWalksThroughAndUnlocksNothing) {
    global().achievements["PEACH"] = 0;
    start_shift({unit().key});
    // An unlocked door sends the visitor from the window straight to Leaving. The steps tied to
    // his first words, the toast and the papers, must then not happen.
    global().is_door_locked = false;
    auto& v = spawn(unit(), arrival_draws(unit()) + std::vector<int>{0, 0}, true);
    walk_to_window(v);
    EXPECT_EQ(v.stage(), game::DayVisitor::Stage::Leaving);
    // The extra 0.1 carries the clock past the delay, so the checks below also cover whatever
    // happens once the visit is over.
    step(game::DayVisitor::NEXT_VISITOR_DELAY + 0.1);
    EXPECT_EQ(global().achievements["PEACH"], 0);
    EXPECT_EQ(office->count("_show_unlock_achievement") + office->count("set_id"), 0);
    EXPECT_EQ(global().doppels_info, "*Robertsky: Peach");
}

TEST_F(Robertosky, HisGoateeGivesItselfAwayWhenAskedAboutHisAppearance) {
    struct Case {
        int variant;
        bool on_list;
        std::initializer_list<int> codes;
        bool unmasks;
        Lines said;  // the whole speech
    };
    const Lines goatee = {"I forgot the goatee.", "I knew I was forgetting something.", "You caught me."};
    const Lines caught = {"Today's list?", "I knew I had to check that... you caught me."};
    // Codes 1 to 5 ask about the ID, the appearance, the entry request, today's list and whether
    // all is in order. Variant 7 confesses on code 2 even when he is on the list. Off the list,
    // codes 2 and 4 together leave only the list confession: the goatee lines are gone from the
    // speech.
    const Case cases[] = {
        {7, true, {2}, true, goatee},
        {7, true, {4}, false, unit().answers_english.at("today_list_ok")},
        {7, false, {2, 4}, true, caught},
        {4, false, {2, 4}, true, caught},
        {6,
         true,
         {2},
         false,
         {"What's wrong with my appearance?",
          "Look carefully at the photos on my papers and compare them well with me."}},
        {5,
         false,
         {4},
         false,
         {"I'm not on today's list because I had to leave due to an emergency at work."}},
        {0, false, {4}, false, unit().answers_english.at("today_list_ok")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + (c.on_list ? " on the list" : " off the list"));
        // Locked again for each case, so that every confession has a toast to show and the count
        // below can be exactly 1.
        global().achievements["CATCH_DOPPEL"] = 0;
        office->calls.clear();
        // Off the list means a list with somebody else on it, not an empty one.
        start_shift(c.on_list ? Lines{unit().key} : Lines{"Mia_Stone"});
        auto& v = arrive(unit(), arrival_draws(unit()) + disguise_draws(unit(), c.variant), true);
        v.change_current_text(-2);
        for (int code : c.codes) v.change_current_text(code);
        EXPECT_EQ(v.get_text(), c.said);
        EXPECT_EQ(v.doppel_reveal_flag, c.unmasks);
        EXPECT_EQ(office->count("_show_unlock_achievement"), c.unmasks ? 1 : 0);
        if (c.unmasks) {
            EXPECT_TRUE(v.get<engine::Node2D>("Head/Doppel_Eyes").visible);
        }
        v.delete_free();
        frame();
        // Without clearing the flags, a question asked in one case would count as already answered
        // in the next.
        clear_question_flags();
        global().reset_values();
    }
}

TEST_F(Robertosky, HisDoppelgangersNeverCloseWithHisWords) {
    struct Case {
        int language;
        bool doppel;
        Lines said;
    };
    const Case cases[] = {
        {0, false, {"Perfect.", "The door."}},
        {0, true, {"Is everything in order?", "The door."}},
        {1, true, {"¿Está todo en orden?", "La puerta."}},
        {2, true, unit().all_in_order.zh},
    };
    for (const Case& c : cases) {
        global().language = c.language;
        // The draws and the last argument must agree: a genuine visitor gets no disguise draws, a
        // doppelganger gets half 1 and variant 8, the mole.
        auto& v =
            arrive(unit(), c.doppel ? arrival_draws(unit()) + std::vector<int>{1, 8} : arrival_draws(unit()),
                   c.doppel);
        EXPECT_EQ(ask(v, {5}), c.said);
        v.delete_free();
        frame();
    }
    // In Spanish he names the entry request on the desk his own way; a doppelganger the table's.
    global().language = game::SPANISH_VALUE;
    auto& genuine = arrive(unit(), arrival_draws(unit()));
    EXPECT_EQ(ask(genuine, {3}).front(), "¿Mi solicitud de entrada?");
    genuine.delete_free();
    frame();
    clear_question_flags();
    auto& doppel = arrive(unit(), arrival_draws(unit(), false, true) + std::vector<int>{1, 8}, true);
    EXPECT_EQ(ask(doppel, {3}), (Lines{"Olvidé mostrarle mi solicitud de entrada."}));
    // The two apologies differ in one word, entrada against ingreso. Both are pinned, so making
    // the wording uniform in either place fails here.
    EXPECT_EQ(unit().entry_apology.es, (Lines{"Olvidé mostrarle mi solicitud de ingreso."}));
}

}  // namespace
}  // namespace residents_test
