// What the first floor's residents share and where they differ: the trypophobia rule, which
// variants hand a withheld paper over, which unmask, and the entries they leave in the results.
#include <array>
#include <set>

#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// Puts seven residents through the same tables to pin the rules they share and the variants where
// they differ. A case becomes a list of draws, the draws make a visitor, the visitor is questioned
// or sent off, and the office's call log and the global state are compared with the row. Both
// outlive the visitor, so the loops clear the calls, question flags or shift values that their
// next case depends on. Draws must be in the order the visitor takes them, which is why most tests
// build them with the fixture's helpers.
class FirstFloorResidents : public FirstFloorFixture {};

// The tables store pointers to these units and one test compares them by address, so each accessor
// must return the same object on every call.
const game::ResidentUnit& albertosky_unit() { return game::Albertosky_unit(); }
const game::ResidentUnit& ciprianni_unit() { return game::Ciprianni_unit(); }
const game::ResidentUnit& elenois_unit() { return game::Elenois_unit(); }
const game::ResidentUnit& voze_unit() { return game::Voze_Dadurudu_unit(); }
const game::ResidentUnit& robertosky_unit() { return game::Robertosky_unit(); }
const game::ResidentUnit& roman_unit() { return game::Roman_Stinlsky_unit(); }
const game::ResidentUnit& selenne_unit() { return game::Selenne_unit(); }

TEST_F(FirstFloorResidents, WormsNeverComeWithTheTrypophobiaOptionAndElenoisIgnoresIt) {
    struct Case {
        const game::ResidentUnit* unit;
        bool tripo;
        std::vector<int> draws;  // half, variant
        int variant;
    };
    // With the option on, a drawn 1 becomes 2 for Albertosky and Ciprianni, while 0 and 3 stay as
    // drawn: the worms are replaced and the other numbers do not shift. Elenois has an extra mouth
    // as variant 1, so she keeps it.
    const Case cases[] = {
        {&albertosky_unit(), false, {0, 1}, 1}, {&albertosky_unit(), true, {0, 1}, 2},
        {&albertosky_unit(), true, {0, 0}, 0},  {&albertosky_unit(), true, {0, 3}, 3},
        {&ciprianni_unit(), false, {0, 1}, 1},  {&ciprianni_unit(), true, {0, 1}, 2},
        {&ciprianni_unit(), true, {0, 3}, 3},   {&elenois_unit(), true, {0, 1}, 1},
        {&elenois_unit(), true, {1, 8}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit->script + " " + std::to_string(c.draws[1]) + (c.tripo ? " tripo" : ""));
        // The variant is settled as the visitor is spawned, so the option has to be set first.
        global().tripo = c.tripo;
        std::vector<int> draws = PLAIN_ARRIVAL;
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        auto& v = spawn(*c.unit, draws, true);
        EXPECT_EQ(v.doppel_number, c.variant);
        // The number alone is not enough: the worms, or the extra mouth for Elenois, must be
        // visible exactly when the variant is 1.
        EXPECT_EQ(
            v.get<engine::Node2D>(c.unit == &elenois_unit() ? "Head/Doppel_Mouth" : "Head/Worms").visible,
            c.variant == 1);
        v.delete_free();
        frame();
    }
}

TEST_F(FirstFloorResidents, OnlyTheHandOverVariantsGiveAWithheldIdCard) {
    struct Case {
        const game::ResidentUnit* unit;
        int variant;
        bool hands_over;
    };
    const Case cases[] = {
        {&albertosky_unit(), 0, false}, {&albertosky_unit(), 2, false}, {&albertosky_unit(), 3, true},
        {&albertosky_unit(), 10, true}, {&ciprianni_unit(), 3, false},  {&ciprianni_unit(), 4, true},
        {&ciprianni_unit(), 9, true},   {&elenois_unit(), 0, true},     {&elenois_unit(), 1, false},
        {&elenois_unit(), 2, true},     {&voze_unit(), 0, false},       {&voze_unit(), 1, true},
        {&voze_unit(), 5, false},       {&voze_unit(), 6, true},        {&voze_unit(), 8, false},
        {&voze_unit(), 9, false},       {&robertosky_unit(), 0, false}, {&robertosky_unit(), 1, false},
        {&robertosky_unit(), 2, false}, {&robertosky_unit(), 4, true},  {&robertosky_unit(), 9, true},
        {&roman_unit(), 0, false},      {&roman_unit(), 1, true},       {&roman_unit(), 6, false},
        {&roman_unit(), 8, true},       {&roman_unit(), 10, false},     {&selenne_unit(), 0, false},
        {&selenne_unit(), 2, false},    {&selenne_unit(), 3, true},     {&selenne_unit(), 7, true},
    };
    // For Elenois's variant 2 the helpers give {0, 1, 0, 1} and {0, 2}: ID withheld, entry request
    // shown, the two reason draws, then the visible half and the variant. A resident with a hat or
    // a coin toss gets an extra draw, so the lists differ in length.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit->script + " " + std::to_string(c.variant));
        office->calls.clear();
        // The ID card withheld.
        auto& v = arrive(*c.unit, arrival_draws(*c.unit, true) + disguise_draws(*c.unit, c.variant), true);
        // If the card were already out on arrival, the count after the question would prove
        // nothing, so the case stops here.
        ASSERT_EQ(office->count("set_id"), 0);
        const Lines said = ask(v, {1});
        EXPECT_EQ(office->count("set_id"), c.hands_over ? 1 : 0);
        // Variants that hand the card over use the resident's own apology. Refusals have their own
        // wording, which is not compared here.
        if (c.hands_over) {
            EXPECT_EQ(said, c.unit->id_apology.en);
        }
        EXPECT_EQ(v.dont_show_id, !c.hands_over);
        v.delete_free();
        frame();
        // Asked questions are remembered outside the visitor, and a repeated one gets a different
        // answer, so the flags are cleared before the next arrival.
        clear_question_flags();
    }
}

TEST_F(FirstFloorResidents, OnlyTheUnmaskingSetConfessesOffTodaysListAndCiprianniNever) {
    struct Case {
        const game::ResidentUnit* unit;
        int variant;
        bool unmasks;
    };
    // Each set lists the variants that confess on question 4. An empty set, as for Ciprianni,
    // means that none may.
    const std::pair<const game::ResidentUnit*, std::set<int>> confessing[] = {
        {&albertosky_unit(), {3, 6}}, {&ciprianni_unit(), {}},    {&elenois_unit(), {4, 6}},
        {&voze_unit(), {0}},          {&roman_unit(), {1, 4, 8}}, {&robertosky_unit(), {4, 6, 7, 8}},
        {&selenne_unit(), {4}}};
    std::vector<Case> cases;
    // The cases come from the unit's own variant list, not from the sets. A variant added to a
    // resident is therefore tested at once, and is expected to keep its mask until its number is
    // put in the set.
    for (const auto& [u, set] : confessing)
        for (const auto& variant : u->variants)
            // Robertsky's goatee also unmasks on the appearance question: his own test.
            if (!u->appearance_unmasking.count(variant.number))
                cases.push_back({u, variant.number, set.count(variant.number) > 0});
    // The achievement variants' own toasts are not counted here.
    global().achievements["PEACH"] = global().achievements["42"] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit->script + " " + std::to_string(c.variant));
        for (bool on_list : {false, true}) {
            // A toast is expected for each unmasking, so the achievement is put back to unearned
            // before every run, along with the call log.
            global().achievements["CATCH_DOPPEL"] = 0;
            office->calls.clear();
            start_shift(on_list ? Lines{c.unit->key} : Lines{"Mia_Stone"});
            auto& v = arrive(*c.unit, arrival_draws(*c.unit) + disguise_draws(*c.unit, c.variant), true);
            const Lines speech = ask(v, {1, 2, 4});
            // Both conditions are needed: the same variant, asked the same questions, keeps its
            // mask when the resident is on today's list.
            const bool unmasked = c.unmasks && !on_list;
            EXPECT_EQ(v.doppel_reveal_flag, unmasked);
            EXPECT_EQ(office->count("_show_unlock_achievement"), unmasked ? 1 : 0);
            if (unmasked) {
                // The confession takes over the whole speech, so nothing of the answers to
                // questions 1 and 2 remains in it.
                EXPECT_EQ(speech, v.doppel_not_today_list_text);
            } else {
                // Without an unmasking the three answers stand one after another, so the speech
                // must be longer than the confession alone would be.
                EXPECT_GT(speech.size(), v.doppel_not_today_list_text.size());
            }
            v.delete_free();
            frame();
            clear_question_flags();
            // The shift values are reset only after the visitor is gone, so that the next
            // start_shift begins from a clean state.
            global().reset_values();
        }
    }
}

TEST_F(FirstFloorResidents, RemovedOrLetInTheyLeaveTheirFixedNames) {
    struct Case {
        const game::ResidentUnit* unit;
        std::vector<int> disguise;  // none: the resident himself
        bool removed;
        std::string killed, entered;
    };
    // The strings are compared whole, leading asterisk included. A killed resident is entered by
    // full name, a doppelganger let in by one short name and its label. Elenois's {1, 5} is
    // caught, so both strings stay empty and only the capture count rises to 1.
    const Case cases[] = {
        {&albertosky_unit(), {}, true, "*Albertsky Peachman", ""},
        {&ciprianni_unit(), {}, true, "*Angus Ciprianni", ""},
        {&elenois_unit(), {}, true, "*Elenois Sverchzt", ""},
        // A forged first name never reaches the results.
        {&albertosky_unit(), {1, 4, 1, 0}, false, "", "*Albertsky: Fake documents"},
        {&ciprianni_unit(), {1, 4, 1, 0}, false, "", "*Ciprianni: Fake documents"},
        {&elenois_unit(), {1, 3, 1, 0}, false, "", "*Elenois: Fake documents"},
        {&elenois_unit(), {1, 5}, true, "", ""},
        // Her record's name, not the one the phone's old lines gave her.
        {&voze_unit(), {}, true, "*Voze Dadurudu", ""},
        {&robertosky_unit(), {}, true, "*Robertsky Peachman", ""},
        {&roman_unit(), {}, true, "*Roman Dadurudu", ""},
        {&selenne_unit(), {}, true, "*Selenne Sverchzt", ""},
        {&voze_unit(), {1, 1, 1, 0}, false, "", "*Voze: Fake documents"},
        {&robertosky_unit(), {1, 5, 1, 0}, false, "", "*Robertsky: Fake documents"},
        {&roman_unit(), {1, 3, 1, 0}, false, "", "*Roman: Fake documents"},
        {&selenne_unit(), {1, 3, 1, 0}, false, "", "*Selenne: Fake documents"},
        {&robertosky_unit(), {0, 0}, false, "", "*Robertsky: Peach"},
        {&roman_unit(), {0, 0}, false, "", "*Roman: 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit->script + (c.removed ? " removed" : " let in"));
        global().reset_values();
        start_shift({c.unit->key});
        // An empty disguise does two jobs: it adds no draws, and it makes the visitor genuine.
        auto& v = arrive(*c.unit, arrival_draws(*c.unit) + c.disguise, !c.disguise.empty());
        if (c.removed) {
            remove(v);
        } else {
            let_in();
        }
        const auto& g = global();
        EXPECT_EQ(g.neighbors_killed_info, c.killed);
        EXPECT_EQ(g.doppels_info, c.entered);
        // The kill count is derived from the expected name: a row with a name expects 1, a row
        // without one expects 0.
        EXPECT_EQ(g.chars_killed_level, c.killed.empty() ? 0 : 1);
        EXPECT_EQ(g.doppel_captured_level, c.removed && !c.disguise.empty() ? 1 : 0);
        // Let in, even a doppelganger brings the resident home; a removal leaves the lists alone.
        EXPECT_EQ(game::list_has(*g.char_at_home_list, c.unit->key), !c.removed);
        // The out-home list mirrors the at-home list, so a resident must never be found on both or
        // on neither after leaving.
        EXPECT_EQ(game::list_has(*g.char_out_home_list, c.unit->key), c.removed);
    }
}

TEST_F(FirstFloorResidents, GenuineResidentsHandOverWithheldPapersWithTheirOwnValues) {
    struct Case {
        const game::ResidentUnit* unit;
        Lines id_line, entry_line;
        Lines id_card;
    };
    // Card values stand in slot order: first name, surname, number, date, photo. Where a row takes
    // its lines from the unit itself, it proves which line is spoken but not its wording. The rows
    // with literal text pin the wording too.
    const Case cases[] = {
        {&albertosky_unit(),
         albertosky_unit().id_apology.en,
         albertosky_unit().entry_apology.en,
         {"Albertsky", "Peachman", "146512986354", "10/1974", "Char_Albertosky_Small_Photo"}},
        {&ciprianni_unit(),
         {"I'm sorry, I forgot to show you my ID."},
         {"I forgot to show you my entry request, here it is."},
         {"Angus", "Ciprianni", "565003698845", "05/1968", "Char_Ciprianni_Small_Photo"}},
        {&elenois_unit(),
         {"Here is my ID."},
         {"Here is my entry request."},
         {"Elenois", "Sverchzt", "845323014956", "03/1980", "Char_Elenois_Small_Photo"}},
        {&voze_unit(),
         {"I'm sorry, yes, I forgot to show you my ID."},
         {"I'm sorry, yes, I forgot to show you my entry request."},
         {"Voze", "Dadurudu", "894569723651", "10/1969", "Char_Voze_Small_Photo"}},
        {&robertosky_unit(),
         {"I forgot to show you my ID."},
         {"I forgot to show you my entry request."},
         {"Robertsky", "Peachman", "114652289730", "12/1973", "Char_Robertosky_Small_Photo"}},
        {&roman_unit(),
         roman_unit().id_apology.en,
         roman_unit().entry_apology.en,
         {"Roman", "Dadurudu", "483924059684", "05/1968", "Char_Roman_Small_Photo"}},
        {&selenne_unit(),
         {"Here is my ID."},
         {"Here is my entry request."},
         {"Selenne", "Sverchzt", "785613269514", "03/1980", "Char_Selenne_Small_Photo"}},
    };
    // The arrival_draws helper fixes its third draw at 0, so the lists are written out here with a
    // 1 in that place. A resident with a hat draw takes it fourth, which makes five draws instead
    // of four.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit->script);
        // Both withheld, reason 2 (and the hat kept).
        auto& v = arrive(*c.unit,
                         c.unit->hat_draw ? std::vector<int>{0, 0, 1, 1, 1} : std::vector<int>{0, 0, 1, 1});
        EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
        // The answers must come in the order of the questions, ID first, with nothing between
        // them.
        Lines both = c.id_line;
        both.insert(both.end(), c.entry_line.begin(), c.entry_line.end());
        EXPECT_EQ(ask(v, {1, 3}), both);
        // Whole field lists are compared, so a missing, extra or swapped field fails as well as a
        // wrong value.
        EXPECT_EQ(office->id_card.fields, c.id_card);
        EXPECT_EQ(office->entry_request.fields.at(3), c.unit->reason_2.en);
        // The first question already brought the card out, so the second gets the repeat answer
        // instead of another apology.
        EXPECT_EQ(ask(v, {1}), c.unit->repeat_answer.en);
        v.delete_free();
        frame();
        clear_question_flags();
        office->calls.clear();
    }
}

TEST_F(FirstFloorResidents, LinesGivenByTheirGistHaveTheirLineCountsInEveryLanguage) {
    struct Case {
        const game::ResidentUnit* unit;
        int variant;  // -1: the resident's own lines
        const char* which;
        std::array<size_t, 3> lines;  // English, Spanish, Chinese
    };
    // Fetches the lines a row names. A negative variant reads the resident's own texts, any other
    // number reads that variant's texts.
    auto own_or_variant = [](const Case& c) -> game::Lines3 {
        const std::string which = c.which;
        if (c.variant < 0) {
            // The today's-list answer is kept in one map per language, so the three are gathered
            // here into the same shape as the other texts.
            if (which == "today") {
                return {c.unit->answers_english.at("today_list_ok"),
                        c.unit->answers_spanish.at("today_list_ok"),
                        c.unit->answers_chinese.at("today_list_ok")};
            }
            // Whatever is not "all in order" falls through to the ID apology, so a new kind of own
            // line needs a branch of its own.
            return which == "all in order" ? c.unit->all_in_order : c.unit->id_apology;
        }
        // The lookup result is dereferenced directly, so a row may only name a variant number that
        // the unit has.
        const game::DoppelTexts& t = c.unit->variant(c.variant)->texts;
        return which == "appearance"    ? t.appearance.lines
               : which == "withheld id" ? t.dont_show_id.lines
                                        : t.not_today_list.lines;
    };
    // Counts are kept per language because a translation may merge lines: Voze's variant 0 refuses
    // her ID in two lines in English and Spanish but in one in Chinese.
    const Case cases[] = {
        {&voze_unit(), -1, "today", {3, 3, 3}},
        {&voze_unit(), -1, "all in order", {2, 2, 2}},
        {&voze_unit(), -1, "apology", {1, 1, 1}},
        {&voze_unit(), 0, "not today", {4, 4, 4}},  // in Chinese an oath in place of the question
        {&voze_unit(), 0, "withheld id", {2, 2, 1}},
        {&voze_unit(), 1, "not today", {1, 1, 1}},
        {&robertosky_unit(), -1, "today", {3, 3, 3}},
        {&robertosky_unit(), -1, "all in order", {2, 2, 2}},
        {&robertosky_unit(), 4, "not today", {2, 2, 1}},
        {&robertosky_unit(), 7, "appearance", {3, 3, 3}},
        {&robertosky_unit(), 0, "appearance", {3, 3, 3}},
        {&roman_unit(), 1, "not today", {5, 5, 5}},
        {&roman_unit(), 4, "not today", {4, 4, 4}},
        {&roman_unit(), 3, "not today", {1, 1, 1}},
        {&selenne_unit(), -1, "all in order", {2, 2, 2}},
        {&selenne_unit(), 4, "not today", {4, 4, 4}},
        {&selenne_unit(), 3, "not today", {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit->script + " " + std::to_string(c.variant) + " " + c.which);
        const game::Lines3 l = own_or_variant(c);
        EXPECT_EQ(l.en.size(), c.lines[0]);
        EXPECT_EQ(l.es.size(), c.lines[1]);
        EXPECT_EQ(l.zh.size(), c.lines[2]);
    }
}

}  // namespace
}  // namespace residents_test
