// The draw of a doppelganger's variant and what each kind of variant does to papers, voice and words.
#include "game/residents/ThreatLines.hpp"
#include "game/state/Global.hpp"
#include "tests/residents/VisitorFixture.hpp"

namespace residents_test {
namespace {

using game::DayVisitor;
using Lines = std::vector<std::string>;

// Albertosky's stand-in with two more visible variants: 1 shows worms (left out with the
// trypophobia option, which turns it into 0) and 2 is wordless. The subtle ones become 3 to 5.
const game::ResidentUnit& test_unit() {
    // Built once and kept for the whole run, because callers hold references to the unit and to
    // strings inside it.
    static const game::ResidentUnit unit = [] {
        game::ResidentUnit u = albertosky();
        // This must come before the two new variants are added, or their numbers would be shifted
        // as well. Variant 0 keeps its number, and 1, 2 and 3 become 3, 4 and 5.
        for (auto& v : u.variants)
            if (v.number > 0) v.number += 2;
        game::Variant worms = u.variants[0];
        worms.number = 1;
        worms.trypophobic = true;
        worms.label = {"Worms", "Gusanos", "蠕虫"};
        game::Variant wordless = u.variants[0];
        wordless.number = 2;
        wordless.wordless = true;
        wordless.label = {"No words", "Sin palabras", "没有话语"};
        wordless.face = {game::hide("Head/Mouth")};
        u.variants.push_back(worms);
        u.variants.push_back(wordless);
        u.visible_last = 2;
        u.subtle_first = 3;
        u.subtle_last = 5;
        // These lists name variants by number, so they have to use the shifted ones.
        u.id_handover = u.entry_handover = {3, 4, 5};
        // With the option on, a drawn 1 is replaced by 0; other numbers pass unchanged.
        u.tripo_replace = {{1, 0}};
        return u;
    }();
    return unit;
}

class DayVisitorDisguise : public VisitorFixture {};

TEST_F(DayVisitorDisguise, HalfThenVariantWithTheTrypophobiaRule) {
    static const game::ResidentUnit reduced = [] {
        game::ResidentUnit u = test_unit();
        u.tripo_replace.clear();
        // The second form of the rule: instead of replacing a result, the draw is an index into
        // this list. Index 1 therefore gives variant 2, and the worms cannot come up.
        u.tripo_draw_from = {0, 2};
        return u;
    }();
    struct Case {
        const game::ResidentUnit* unit;
        bool tripo;
        std::vector<int> draws;  // half, variant
        int variant;
    };
    // The same draws 0, 1 give three results: variant 1 with the option off, 0 with it on through
    // the replacement, and 2 with it on through the reduced list.
    const Case cases[] = {
        {&test_unit(), false, {0, 0}, 0}, {&test_unit(), false, {0, 1}, 1}, {&test_unit(), true, {0, 1}, 0},
        {&test_unit(), true, {0, 2}, 2},  {&test_unit(), true, {1, 3}, 3},  {&test_unit(), false, {1, 5}, 5},
        {&reduced, true, {0, 1}, 2},      {&reduced, false, {0, 1}, 1},
    };
    for (const Case& c : cases) {
        global().tripo = c.tripo;
        // The arrival draws are consumed first, so half and variant have to follow them.
        std::vector<int> draws = PLAIN_ARRIVAL;
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        if (c.variant == 3) draws.insert(draws.end(), {0, 0});  // the forged field and its fake
        auto& v = spawn(*c.unit, draws, true);
        EXPECT_TRUE(v.is_doppelganger);
        EXPECT_EQ(v.doppel_number, c.variant);
        v.delete_free();
        frame();
    }
}

TEST_F(DayVisitorDisguise, FakeDocumentsForgeOneFieldOnThePapers) {
    const auto& u = test_unit();
    const auto& f = u.fakes;
    struct Case {
        int field, pick, language;
        int paper;  // 0 the ID card, 1 the entry request
        size_t slot;
        std::string value;
    };
    // Field 1, the first name, is checked on both papers because it is written on both. Field 4
    // follows the language: pick 1 takes apartment_spanish[1] in Spanish, but apartment_english[1]
    // in Chinese. Field 5 takes its text from doppel_reasons.
    const Case cases[] = {
        {0, 1, 0, 0, 2, f.id[1]},
        {1, 0, 0, 0, 0, f.name[0]},
        {1, 0, 0, 1, 0, f.name[0]},
        {2, 2, 1, 1, 1, f.last_name[2]},
        {3, 0, 0, 0, 3, f.date[0]},
        {4, 1, 1, 1, 2, f.apartment_spanish[1]},
        {4, 1, 2, 1, 2, f.apartment_english[1]},
        {5, 2, 2, 1, 3, u.doppel_reasons[2].zh},
        {5, 3, 1, 1, 3, u.doppel_reasons[3].es},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + "/" + std::to_string(c.pick));
        global().language = c.language;
        // In order: both papers shown (1, 1), the reason draws (0, 1), the subtle half (1),
        // variant 3, then the forged field and the chosen fake.
        auto& v = spawn(u, {1, 1, 0, 1, 1, 3, c.field, c.pick}, true);
        walk_to_window(v);
        const auto& paper = c.paper == 0 ? office->id_card : office->entry_request;
        EXPECT_EQ(paper.fields.at(c.slot), c.value);
        // The forgery leaves both photos as they were, whichever field was drawn.
        EXPECT_EQ(office->id_card.fields.at(4), u.photos.id_photo);
        EXPECT_EQ(office->entry_request.fields.at(4), u.photos.entry_photo);
        v.delete_free();
        frame();
    }
}

TEST_F(DayVisitorDisguise, WordlessVariantBabblesInEveryLanguageAndKeepsItsPapers) {
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        global().language = language;
        auto& v = arrive(test_unit(), {1, 1, 0, 1, 0, 2}, true);
        // Both paper draws are 1, yet the greeting is the only call: being wordless overrides the
        // draws.
        EXPECT_EQ(office->calls, (Lines{"text_selection"}));
        EXPECT_EQ(office->shown, Lines{game::BABBLE_SHORT});
        // Slot 2 already leads to Voice_06, so the monster voices are in use from the arrival,
        // without any confession.
        EXPECT_EQ(&v.voice_slot(2), &v.get<engine::AudioPlayer>("Voice_06"));
        EXPECT_FALSE(v.get<engine::Node2D>("Head/Mouth").visible);
        for (int code : {1, 2, 3, 4, 5, -1}) EXPECT_EQ(ask(v, {code}), Lines{game::BABBLE_LONG}) << code;
        // Cleared so that asking for both papers counts as a fresh request, which still must not
        // bring them out.
        clear_question_flags();
        ask(v, {1, 3});
        EXPECT_EQ(office->count("set_id") + office->count("set_entry_request"), 0);
        v.delete_free();
        frame();
        office->calls.clear();
        clear_question_flags();
    }
}

TEST_F(DayVisitorDisguise, PaperMarksHiddenByTheVariantAreShownAgainOnEveryLeave) {
    struct Case {
        std::vector<int> draws;
        bool doppel;
        Lines at_spawn;
    };
    // Variant 4 hides the logo and variant 5 the date. The last case is a genuine resident, who
    // hides neither.
    const Case cases[] = {
        {{1, 1, 0, 1, 1, 4}, true, {"logo_hidden"}},
        {{1, 1, 0, 1, 1, 5}, true, {"date_hidden"}},
        {{1, 1, 0, 1}, false, {}},
    };
    for (const Case& c : cases) {
        auto& v = spawn(test_unit(), c.draws, c.doppel);
        // Read straight after the creation, with no step in between: the marks are hidden before
        // the walk begins.
        EXPECT_EQ(office->calls, c.at_spawn);
        office->calls.clear();
        v.delete_free();
        // Both marks are restored inside delete_free, whichever was hidden and even if none was,
        // so a hidden mark cannot carry over to the next visitor's papers.
        EXPECT_EQ(office->calls, (Lines{"logo_shown", "date_shown"}));
        frame();
        office->calls.clear();
    }
}

// A resident's own departures from the template run where the template leaves room for them:
// an extra draw after the arrival draws, a step before the first words, an answer of its own.
TEST_F(DayVisitorDisguise, ResidentHooksRunAtTheirPlaces) {
    // The hooks capture nothing and live in a static unit, so their log has to be static too. It
    // is emptied below before use, since it outlasts a single run of the test.
    static std::vector<std::string> seen;
    static const game::ResidentUnit unit = [] {
        game::ResidentUnit u = albertosky();
        u.on_start_up = [](game::DayVisitor& v) {
            // Takes the fifth scripted draw, 3, which is why the log reads "start-up 3". Drawing
            // any earlier would shift the template's own four draws.
            seen.push_back("start-up " + std::to_string(v.random().randi_range(0, 4)));
        };
        u.before_first_words = [](game::DayVisitor& v) {
            seen.push_back(v.speak_flag ? "before the first words" : "too late");
        };
        // Returning false leaves the question to the template and true claims it. Asked 1 and 2,
        // the visitor gives the usual ID answer and then its own line.
        u.answer = [](game::DayVisitor& v, int code) {
            if (code != 2) return false;
            v.append({"My own answer."});
            return true;
        };
        return u;
    }();
    seen.clear();
    auto& v = spawn(unit, {1, 1, 0, 1, 3});
    EXPECT_EQ(seen, (Lines{"start-up 3"}));
    EXPECT_EQ(v.entry_request_reason, unit.reason_1.en);  // the template's draws came first
    walk_to_window(v);
    EXPECT_EQ(seen, (Lines{"start-up 3", "before the first words"}));
    EXPECT_EQ(ask(v, {1, 2}), join({unit.answers_english.at("id_ok"), {"My own answer."}}));
}

}  // namespace
}  // namespace residents_test
