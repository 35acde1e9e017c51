// Every day resident's unit, checked as data: it names only variants it has, its fakes are
// forgeries, it speaks three languages, and every face part and photo it names exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Image.hpp"
#include "engine/core/SceneRegistry.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/GameArt.hpp"
#include "game/content.hpp"
#include "game/register_scenes.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/DayVisitor.hpp"
#include "game/sound/VoiceCast.hpp"
#include "game/state/Global.hpp"

namespace residents_test {
namespace {

using game::ResidentUnit;

// Each language must have at least one line and no blank one. The checks do not stop at the first
// failure, so one run reports every gap.
void expect_three(const game::Lines3& l, const std::string& what) {
    EXPECT_FALSE(l.en.empty()) << what << " (English)";
    EXPECT_FALSE(l.es.empty()) << what << " (Spanish)";
    EXPECT_FALSE(l.zh.empty()) << what << " (Chinese)";
    for (const auto* lang : {&l.en, &l.es, &l.zh})
        for (const auto& line : *lang) EXPECT_FALSE(line.empty()) << what;
}

// A single check covers the three languages, so a failure names the text but not the language that
// is missing.
void expect_three(const game::Text3& t, const std::string& what) {
    EXPECT_FALSE(t.en.empty() || t.es.empty() || t.zh.empty()) << what;
}

// These four keys are required; a table may hold more. A missing key ends this helper at once,
// since the iterator cannot be read at end(), but the calling test goes on with its other checks.
void expect_answers(const game::AnswerTable& table, const std::string& what) {
    for (const char* key : {"id_ok", "appearance_ok", "entry_request_ok", "today_list_ok"}) {
        auto it = table.find(key);
        ASSERT_NE(it, table.end()) << what << " " << key;
        EXPECT_FALSE(it->second.empty()) << what << " " << key;
    }
}

// Lines are required only where own is None. With any other value the entry passes without them.
void expect_says(const game::Say& s, const std::string& what) {
    if (s.own == game::Own::None) expect_three(s.lines, what);
}

class ResidentUnits : public ::testing::TestWithParam<const ResidentUnit*> {};

TEST_P(ResidentUnits, NamesOnlyItsOwnVariantsInItsSetsAndRanges) {
    const ResidentUnit& u = *GetParam();
    // The two halves, in either order, number the variants from 0 without a gap.
    ASSERT_LE(u.visible_first, u.visible_last);
    ASSERT_LE(u.subtle_first, u.subtle_last);
    const bool visible_first = u.visible_first == 0;
    ASSERT_EQ(visible_first ? u.subtle_first : u.visible_first,
              (visible_first ? u.visible_last : u.subtle_last) + 1);
    const int last = std::max(u.visible_last, u.subtle_last);
    auto visible = [&](int n) { return n >= u.visible_first && n <= u.visible_last; };
    std::set<int> numbers;
    // insert reports false for a number already in the set, which catches a variant listed twice.
    // The loop after it finds gaps, and the size check finds numbers beyond the last: with 8 as
    // the last there must be exactly nine.
    for (const auto& v : u.variants)
        EXPECT_TRUE(numbers.insert(v.number).second) << "variant " << v.number << " twice";
    for (int n = 0; n <= last; ++n) EXPECT_TRUE(numbers.count(n)) << "no variant " << n;
    EXPECT_EQ(numbers.size(), static_cast<size_t>(last + 1));

    auto known = [&](int n) { return numbers.count(n) != 0; };
    for (int n : u.id_handover) EXPECT_TRUE(known(n)) << "ID hand-over names " << n;
    for (int n : u.entry_handover) EXPECT_TRUE(known(n)) << "entry hand-over names " << n;
    for (int n : u.unmasking) EXPECT_TRUE(known(n)) << "unmasking names " << n;
    EXPECT_TRUE(u.unmasking_code == 4 || u.unmasking_code == 2);
    // A replacement has to come from the visible half too, and must not be trypophobic itself, or
    // the option would swap one such face for another.
    for (const auto& [from, to] : u.tripo_replace) {
        EXPECT_TRUE(visible(from) && visible(to)) << from << " -> " << to;
        EXPECT_FALSE(u.variant(to)->trypophobic) << "replaced by another trypophobic variant";
    }
    // The range is tested first, so the variant is looked up only when its number lies in the
    // visible half. Every number here must be visible and free of holes, like the 0 and 1 left to
    // Nacha.
    for (int n : u.tripo_draw_from) EXPECT_FALSE(!visible(n) || u.variant(n)->trypophobic) << n;
    // The coin variant is optional, and its value may be read only when there is one.
    if (u.visible_coin_variant) {
        EXPECT_TRUE(visible(*u.visible_coin_variant));
    }
    for (int n : u.appearance_unmasking) EXPECT_TRUE(known(n)) << "appearance unmasking names " << n;
    for (const auto& v : u.variants) {
        // Each trypophobic variant needs a way out when the option is on: either a replacement of
        // its own or a list of others to draw from.
        if (v.trypophobic) {
            EXPECT_TRUE(visible(v.number)) << "a subtle variant cannot be left out";
            EXPECT_TRUE(u.tripo_replace.count(v.number) || !u.tripo_draw_from.empty())
                << "no trypophobia rule";
        }
        if (v.wordless || v.monster_voice) {
            // Without words it hands nothing over; a shown paper needs none.
            EXPECT_FALSE(u.id_handover.count(v.number) || u.entry_handover.count(v.number));
        }
        // An empty name means no achievement. Any other must match a key in the global list letter
        // for letter.
        if (!v.achievement.empty()) {
            const auto& keys = game::Global::ACHIEVEMENT_KEYS;
            EXPECT_NE(std::find(keys.begin(), keys.end(), v.achievement), keys.end()) << v.achievement;
        }
    }
}

TEST_P(ResidentUnits, BelongsToItsRecordAndEveryFakeIsAForgery) {
    const ResidentUnit& u = *GetParam();
    // The index is checked before it is used on the list of residents, and both bounds stop the
    // test rather than read outside it.
    ASSERT_GE(u.list_index, 0);
    ASSERT_LT(u.list_index, 20);
    EXPECT_EQ(game::Global::CHAR_LIST[static_cast<size_t>(u.list_index)], u.key);
    const game::ResidentRecord* r = game::Global::day_record(u.key);
    // Everything below reads the record, so a key without one ends the test here.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(u.killed_entry, r->NAME + " " + r->LAST_NAME);
    // Each of the three fakes must differ from the true value of its own field, or a paper drawn
    // as forged would be correct and the player could not tell.
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NE(u.fakes.name[k], r->NAME);
        EXPECT_NE(u.fakes.last_name[k], r->LAST_NAME);
        EXPECT_NE(u.fakes.id[k], r->ID_NUMBER);
        EXPECT_NE(u.fakes.date[k], r->ID_EXPIRATION);
        EXPECT_NE(u.fakes.apartment_english[k], r->APARTMENT_NUMBER_ENGLISH);
        EXPECT_NE(u.fakes.apartment_spanish[k], r->APARTMENT_NUMBER_SPANISH);
        // Both languages must name the same flat and differ only in the first letter: P03-01 in
        // Spanish goes with F03-01 in English. An empty fake makes substr throw, which also fails
        // the test.
        EXPECT_EQ(u.fakes.apartment_english[k].substr(1), u.fakes.apartment_spanish[k].substr(1));
        EXPECT_EQ(u.fakes.apartment_english[k][0], 'F');
        EXPECT_EQ(u.fakes.apartment_spanish[k][0], 'P');
    }
    EXPECT_TRUE(u.doppel_reasons.size() == 3 || u.doppel_reasons.size() == 4);
    // The bounds are inclusive and keep every resident near the same place in the window.
    const double x = u.window_spot.x, y = u.window_spot.y;
    EXPECT_TRUE(x >= 950 && x <= 1005 && y >= 240 && y <= 300) << x << "," << y;
}

TEST_P(ResidentUnits, SpeaksThreeLanguages) {
    const ResidentUnit& u = *GetParam();
    expect_three(u.hello, "greeting");
    expect_three(u.repeat_answer, "repeat answer");
    expect_three(u.all_in_order, "all in order");
    expect_three(u.id_apology, "ID apology");
    expect_three(u.entry_apology, "entry apology");
    expect_answers(u.answers_english, "English");
    expect_answers(u.answers_spanish, "Spanish");
    expect_answers(u.answers_chinese, "Chinese");
    expect_three(u.reason_1, "reason 1");
    expect_three(u.reason_2, "reason 2");
    for (const auto& r : u.doppel_reasons) expect_three(r, "doppelganger reason");
    for (const auto& v : u.variants) {
        const std::string what = "variant " + std::to_string(v.number);
        expect_three(v.label, what + " label");
        // The star opens each entry in the log of doppelgangers, as in "*Nacha: Fake documents",
        // so a label holding one would blur where an entry begins. The same rule is applied to the
        // entry's name at the end of this test.
        for (const auto* label : {&v.label.en, &v.label.es, &v.label.zh})
            EXPECT_EQ(label->find('*'), std::string::npos) << what;
        // All eight places where a variant can speak for itself go through the same check, by
        // pointer so that nothing is copied.
        for (const auto* s :
             {&v.texts.dont_show_id, &v.texts.id, &v.texts.appearance, &v.texts.dont_show_entry,
              &v.texts.entry, &v.texts.not_today_list, &v.texts.today_list, &v.texts.its_all_ok})
            expect_says(*s, what);
    }
    EXPECT_EQ(u.entered_head.find('*'), std::string::npos);
}

// A genuine line has as many lines in every language; only some doppelganger lines are shorter
// in Chinese.
TEST_P(ResidentUnits, SaysItsGenuineLinesWithTheSameLineCountInEveryLanguage) {
    const ResidentUnit& u = *GetParam();
    // The pairs hold pointers, so the lines are not copied. Only the first entry spells out
    // std::pair; the others take their type from it.
    for (const auto& [what, l] : {std::pair{"greeting", &u.hello},
                                  {"repeat answer", &u.repeat_answer},
                                  {"all in order", &u.all_in_order},
                                  {"ID apology", &u.id_apology},
                                  {"entry apology", &u.entry_apology}}) {
        EXPECT_EQ(l->es.size(), l->en.size()) << what;
        EXPECT_EQ(l->zh.size(), l->en.size()) << what;
    }
    // Every English key is looked up, not just the four required ones. A key missing from another
    // language makes at() throw and fails the test.
    for (const auto& [key, en] : u.answers_english) {
        EXPECT_EQ(u.answers_spanish.at(key).size(), en.size()) << key;
        EXPECT_EQ(u.answers_chinese.at(key).size(), en.size()) << key;
    }
}

TEST_P(ResidentUnits, EveryFacePartAndPhotoItNamesExists) {
    const ResidentUnit& u = *GetParam();
    // The visitor is built from the unit alone, without an office or an arrival; its nodes are
    // already there to be found.
    game::DayVisitor visitor(u);
    auto expect_node = [&](const std::string& path, const std::string& what) {
        EXPECT_NE(visitor.find(path), nullptr) << what << ": " << path;
    };
    // The mouth must be an AnimatedSprite that has both animations. If it is missing, only this
    // lambda returns, and the remaining parts are still checked.
    auto expect_mouth = [&](const std::string& path, const std::string& talk, const std::string& close) {
        auto* mouth = visitor.find_as<engine::AnimatedSprite>(path);
        ASSERT_NE(mouth, nullptr) << path;
        EXPECT_TRUE(mouth->has_animation(talk)) << path << " " << talk;
        EXPECT_TRUE(mouth->has_animation(close)) << path << " " << close;
    };
    // Every operation needs its node, but only Play also needs an animation. The node may be a
    // sprite or an animation player, so both casts are tried; a node that was not found is null,
    // gives two null casts and fails without being read.
    auto expect_op = [&](const game::FaceOp& op, const std::string& what) {
        expect_node(op.node, what);
        if (op.kind != game::FaceOp::Kind::Play) return;
        auto* node = visitor.find(op.node);
        auto* sprite = dynamic_cast<engine::AnimatedSprite*>(node);
        auto* player = dynamic_cast<engine::AnimationPlayer*>(node);
        EXPECT_TRUE((sprite && sprite->has_animation(op.animation)) ||
                    (player && player->animations.count(op.animation)))
            << what << ": " << op.node << " " << op.animation;
    };
    expect_mouth(u.mouth.node, u.mouth.talk, u.mouth.close);
    // The unmasked mouth is looked for at Head/Mouth, even when the resident otherwise speaks
    // through another node.
    expect_mouth("Head/Mouth", u.unmasked_talk, u.unmasked_close);
    for (const auto& op : u.unmask_face) expect_op(op, "unmasking");
    for (const char* node : {"Animation", "Talk", "Footsteps", "Voice_01", "Voice_08"})
        expect_node(node, "scene");

    // The game's art is installed into a library of the test's own, so a photo counts as existing
    // only if that installation provides it under exactly this name.
    engine::TextureLibrary textures;
    game::art::install_game_art(textures, game::game_figures());
    EXPECT_TRUE(textures.has(u.photos.id_photo)) << u.photos.id_photo;
    EXPECT_TRUE(textures.has(u.photos.entry_photo)) << u.photos.entry_photo;
    for (const auto& v : u.variants) {
        const std::string what = "variant " + std::to_string(v.number);
        for (const auto& op : v.face) expect_op(op, what);
        // A mouth and a pair of photos are optional for a variant. Where one is absent there is
        // nothing more to look up, as the resident's own were checked above.
        if (v.mouth) expect_mouth(v.mouth->node, v.mouth->talk, v.mouth->close);
        if (v.photos) {
            EXPECT_TRUE(textures.has(v.photos->id_photo)) << what << ": " << v.photos->id_photo;
            EXPECT_TRUE(textures.has(v.photos->entry_photo)) << what << ": " << v.photos->entry_photo;
        }
    }
}

// Each resident runs as a separate test named after its script, so scripts must be unique and made
// of letters, digits and underscores, as GoogleTest demands of test names.
INSTANTIATE_TEST_SUITE_P(DayResidents, ResidentUnits, ::testing::ValuesIn(game::day_resident_units()),
                         [](const auto& info) { return info.param->script; });

TEST(ResidentScenes, EveryVisitorCodeLeadsToItsResidentsScene) {
    // The paths are written out because they cannot be derived from the keys: Dr_W_Afton leads to
    // Afton, and Roman_Dadurudu to Roman_Stinlsky.
    const std::map<std::string, std::string> scene_of = {
        {"Roman_Dadurudu", "Scenes/Roman_Stinlsky"},
        {"Voze_Dadurudu", "Scenes/Voze_Dadurudu"},
        {"Margarette_Bubbles", "Scenes/Margarette_Bubbles"},
        {"Alf_Cappuccin", "Scenes/Alf"},
        {"Elenois_Sverchzt", "Scenes/Elenois"},
        {"Selenne_Sverchzt", "Scenes/Selenne"},
        {"Izaack_Gauss", "Scenes/Gauss"},
        {"Rafttelyn_Cappuccin", "Scenes/Rafttellyn"},
        {"Arnold_Schmicht", "Scenes/Arnold"},
        {"Gloria_Schmicht", "Scenes/Gloria"},
        {"Robertosky_Peachman", "Scenes/Robertosky"},
        {"Albertosky_Peachman", "Scenes/Albertosky"},
        {"Mia_Stone", "Scenes/Mia"},
        {"Dr_W_Afton", "Scenes/Afton"},
        {"Angus_Ciprianni", "Scenes/Ciprianni"},
        {"Francis_Mosses", "Scenes/Francis"},
        {"Anastacha_Mikaelys", "Scenes/Anastacha"},
        {"Nacha_Mikaelys", "Scenes/Nacha"},
        {"Steven_Rudboys", "Scenes/Steven"},
        {"Mclooy_Rudboys", "Scenes/Mclooy"},
    };
    engine::SceneRegistry registry;
    game::register_residents_scenes(registry);
    // Equal counts, together with the lookup by key below, keep a resident from being added to the
    // list of codes without a unit.
    ASSERT_EQ(game::day_resident_units().size(), game::Global::CHAR_LIST.size());
    for (const ResidentUnit* u : game::day_resident_units()) {
        EXPECT_EQ("Scenes/" + u->script, scene_of.at(u->key));
        // The scene belongs to this round of the loop, so the visitor pointer taken from it is
        // good only until the round ends.
        auto scene = registry.create(scene_of.at(u->key));
        auto* visitor = dynamic_cast<game::DayVisitor*>(scene.get());
        ASSERT_NE(visitor, nullptr) << u->key;
        // The addresses must match: the scene has to refer to the registered unit itself, not to a
        // copy with the same contents.
        EXPECT_EQ(&visitor->unit(), u);
    }
    // Roman's hat is read by the office's phone answers.
    auto roman = registry.create("Scenes/Roman_Stinlsky");
    // A cast to a reference throws when the type is wrong, so a scene that is no Visitor fails the
    // test here instead of giving a null pointer.
    EXPECT_TRUE(dynamic_cast<game::Visitor&>(*roman).has_hat());
}

}  // namespace
}  // namespace residents_test
