// Every night unit's data, member by member: it stands in its day counterpart's slot, its variants
// are all there and each flaw really differs from its record, it speaks three languages, and every
// face part and photo it names exists.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/core/SceneRegistry.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "game/art/GameArt.hpp"
#include "game/content.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"
#include "game/night_residents/NightVisitor.hpp"
#include "game/nightmare/NightRoster.hpp"
#include "game/register_scenes.hpp"
#include "game/residents/UnitFigure.hpp"
#include "game/state/Global.hpp"
#include "gtest/gtest.h"

namespace {

using game::Flaw;
using game::NightUnit;

// Checks the data of the night units against the day slots, the roster and the night records, and
// then against the scene and pictures built from it. The parameterised tests receive a pointer to
// one unit and run once for each that night_resident_units returns, through the instantiation near
// the end. They look up a unit's record by its day key, so the slot is the link between the
// tables. Two plain tests after them cover the order of the whole cast and the fixed rows of three
// units.
class NightUnits : public ::testing::TestWithParam<const NightUnit*> {};

// The size is asserted first because front() on an empty list is undefined. A failed assertion
// leaves this helper alone, and the calling test goes on with its next check.
void expect_three(const game::Lines3& l, const std::string& what) {
    for (const auto* lines : {&l.en, &l.es, &l.zh}) {
        ASSERT_EQ(lines->size(), 1u) << what << ": one line each";
        EXPECT_FALSE(lines->front().empty()) << what;
    }
}
// Also catches a text left untranslated, by comparing the English with each of the other two.
// Spanish and Chinese are not compared with each other.
void expect_three(const game::Text3& t, const std::string& what) {
    for (const auto* text : {&t.en, &t.es, &t.zh}) EXPECT_FALSE(text->empty()) << what;
    EXPECT_NE(t.en, t.es) << what;
    EXPECT_NE(t.en, t.zh) << what;
}

TEST_P(NightUnits, StandsInItsDayCounterpartsSlot) {
    const NightUnit& u = *GetParam();
    const int slot = game::Global::char_slot(u.name_alter);
    // Has to stop the test here: a negative slot cast to size_t would index far outside the
    // roster.
    ASSERT_GE(slot, 0) << u.name_alter;
    EXPECT_EQ(game::NIGHT_ROSTER[static_cast<size_t>(slot)].scene, u.script);
    EXPECT_EQ(u.results_name, game::Global::night_record_at(slot).NAME);
    EXPECT_EQ(u.figure.name, u.script);
}

TEST_P(NightUnits, HasEveryVariantOnceAndEachFlawDiffersFromItsRecord) {
    const NightUnit& u = *GetParam();
    const game::ResidentRecord& r = game::Global::night_record_at(game::Global::char_slot(u.name_alter));
    std::set<int> numbers;
    // insert reports false in second when the number is already in the set, which exposes a
    // duplicate.
    for (const auto& v : u.variants) EXPECT_TRUE(numbers.insert(v.number).second) << "variant " << v.number;
    for (int n = 0; n <= u.last_variant; ++n) EXPECT_TRUE(numbers.count(n)) << "no variant " << n;
    // Together with the loop above this leaves no room for stray numbers: with last_variant 6 the
    // set must be exactly 0 to 6, seven entries.
    EXPECT_EQ(numbers.size(), static_cast<size_t>(u.last_variant + 1));
    // The lookup is tested before it is dereferenced, so a missing last variant fails the check
    // and does not crash the run. The fake logo must hold the highest number.
    EXPECT_TRUE(u.variant(u.last_variant) && u.variant(u.last_variant)->flaw == Flaw::FakeLogo);

    for (const auto& v : u.variants) {
        const std::string what = "variant " + std::to_string(v.number);
        switch (v.flaw) {
            case Flaw::Name:
                // Four forms, matching draws 0 to 3 for the variant's second draw.
                EXPECT_EQ(v.names.size(), 4u) << what;
                for (const auto& f : v.names) {
                    // Passes when exactly one of the two is empty. A first name with an empty last
                    // name gives false against true and passes; two filled or two empty names
                    // fail.
                    EXPECT_NE(f.name.empty(), f.last_name.empty()) << what << ": one of the two names";
                    // The half left empty passes this pair of checks simply by differing from the
                    // record's name.
                    EXPECT_NE(f.name, r.NAME) << what;
                    EXPECT_NE(f.last_name, r.LAST_NAME) << what;
                }
                break;
            case Flaw::IdNumber:
                EXPECT_EQ(v.numbers.size(), 4u) << what;
                for (const auto& n : v.numbers) {
                    EXPECT_NE(n, r.ID_NUMBER) << what;
                    EXPECT_TRUE(n.size() >= 10 && n.size() <= 13) << what << ": " << n;
                    // npos means that no character outside the digits was found. Abducius's
                    // 763764784675 passes with its 12 digits.
                    EXPECT_EQ(n.find_first_not_of("0123456789"), std::string::npos) << what << ": " << n;
                }
                break;
            case Flaw::Expiry: {
                // Guards the fixed positions used below: two digits of month, then a slash and
                // four digits of year.
                ASSERT_EQ(v.expiry.size(), 7u) << what;
                const int month = std::stoi(v.expiry.substr(0, 2));
                // No such month exists, which is the whole flaw. For 14/1968 the month reads as
                // 14, and the remaining /1968 must equal the record's.
                EXPECT_TRUE(month >= 13 && month <= 17) << what << ": " << v.expiry;
                EXPECT_EQ(v.expiry.substr(2), r.ID_EXPIRATION.substr(2)) << what << ": the year unchanged";
                break;
            }
            case Flaw::Reason:
                for (const auto& reason : v.reasons) {
                    expect_three(reason, what);
                    // A wrong reason that matched a genuine one would give the player nothing to
                    // find, so it is compared with all of the unit's own.
                    for (const auto& genuine : u.reasons) EXPECT_NE(reason.en, genuine.en) << what;
                }
                break;
            case Flaw::Face:
                // The change may sit in the part shared by all forms, in the drawn forms, or in
                // both; it fails when both are empty.
                EXPECT_FALSE(v.face.empty() && v.choices.empty()) << what << ": nothing changes";
                break;
            case Flaw::Motion:
                EXPECT_FALSE(v.talk_clip.empty() && v.body_player.empty()) << what << ": nothing moves";
                break;
            case Flaw::FakeLogo:
                break;
        }
        expect_three(v.label, what + " label");
        // A star opens an entry in the results text, as in *Abducius: Wrong mouth, so a star
        // inside a label would look like the start of another entry.
        for (const auto* label : {&v.label.en, &v.label.es, &v.label.zh})
            EXPECT_EQ(label->find('*'), std::string::npos) << what;
    }
}

TEST_P(NightUnits, SpeaksOneLineAtATimeInThreeLanguages) {
    const NightUnit& u = *GetParam();
    for (const auto& [what, l] : {std::pair{"greeting", &u.hello},
                                  {"ID answer", &u.id_text},
                                  {"ID hand-over", &u.id_not_show},
                                  {"entry-request answer", &u.entry_text},
                                  {"entry-request hand-over", &u.entry_not_show},
                                  {"appearance answer", &u.appearance},
                                  {"today's-list answer", &u.today_list},
                                  {"exit line", &u.exit},
                                  {"repeat line", &u.repeat},
                                  {"excuse 1", &u.excuses[0]},
                                  {"excuse 2", &u.excuses[1]}})
        expect_three(*l, what);
    for (const auto& reason : u.reasons) expect_three(reason, "entry reason");
    EXPECT_NE(u.reasons[0].en, u.reasons[1].en);
}

TEST_P(NightUnits, EveryFacePartMouthAndPhotoItNamesExists) {
    const NightUnit& u = *GetParam();
    // A real visitor is built, so the paths are searched in its actual node tree and not compared
    // with a list of names.
    game::NightVisitor visitor(u);
    auto expect_node = [&](const std::string& path, const std::string& what) {
        EXPECT_NE(visitor.find(path), nullptr) << what << ": " << path;
    };
    for (const char* node :
         {"Animation", "Talk", "Footsteps", "Voice_05", "Voice_06", "Voice_07", "Voice_08"})
        expect_node(node, "scene");
    // A mouth needs the talking clip and the closing one, since speech switches between them.
    auto expect_mouth = [&](const std::string& path, const std::string& clip) {
        auto* mouth = visitor.find_as<engine::AnimatedSprite>(path);
        ASSERT_NE(mouth, nullptr) << path;
        EXPECT_TRUE(mouth->has_animation(clip)) << path << " " << clip;
        EXPECT_TRUE(mouth->has_animation(u.mouth.close)) << path << " " << u.mouth.close;
    };
    // An empty node means a unit without a mouth, such as Puch; the players are checked either
    // way.
    if (!u.mouth.node.empty()) expect_mouth(u.mouth.node, u.mouth.talk);
    for (const auto& p : u.mouth.players) expect_node(p, "mouth player");

    engine::TextureLibrary pictures;
    game::art::install_game_art(pictures, game::game_figures());
    for (const auto kind :
         {game::art::PhotoKind::Small, game::art::PhotoKind::Long, game::art::PhotoKind::Smallest})
        EXPECT_TRUE(pictures.has(game::art::photo_name(u.script, kind)));
    for (const auto& v : u.variants) {
        const std::string what = "variant " + std::to_string(v.number);
        for (const auto& op : v.face) expect_node(op.node, what);
        for (const auto& choice : v.choices) {
            for (const auto& op : choice.face) expect_node(op.node, what);
            // A form without photos of its own keeps the genuine ones on both papers, so there is
            // nothing further to look up.
            if (!choice.photos) continue;
            EXPECT_TRUE(pictures.has(choice.photos->id_photo)) << what << ": " << choice.photos->id_photo;
            EXPECT_TRUE(pictures.has(choice.photos->entry_photo))
                << what << ": " << choice.photos->entry_photo;
        }
        // A variant may bring a second mouth, which plays the unit's usual clip, or a clip of its
        // own for the usual mouth. Abducius's Head/Mouth_doppel with TALK is the first kind,
        // Exael's Head/Mouth with TALK_DOPPEL the second.
        if (!v.mouth_node.empty()) expect_mouth(v.mouth_node, u.mouth.talk);
        if (!v.talk_clip.empty() && !u.mouth.node.empty()) expect_mouth(u.mouth.node, v.talk_clip);
    }
}

// Pixels of two pictures of one size that differ plainly.
int plainly_changed(const engine::Image& a, const engine::Image& b) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int diff = 0;
            // Takes the largest gap among the first three channels. A pixel that differs by 10, 50
            // and 0 gives 50 and counts; one that differs by 40 in all three gives 40 and does
            // not.
            for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(a.at(x, y)[c] - b.at(x, y)[c]));
            changed += diff >= 48;
        }
    return changed;
}

// A careful player finds a face flaw at the window, and where it has photos of its own, on the
// smallest photo too (a few dozen pixels of a 116x140 photo).
TEST_P(NightUnits, EveryFaceFlawShowsAtTheWindowAndOnItsSmallestPhoto) {
    const NightUnit& u = *GetParam();
    game::art::FigureRegistry& reg = game::game_figures();
    // An empty state draws the genuine face, the baseline for the comparisons below.
    const auto window = reg.portrait(u.figure.name, {}, 0.3);
    const auto photo = reg.photo(u.figure.name, {}, game::art::PhotoKind::Smallest);
    for (const auto& v : u.variants) {
        if (v.flaw != Flaw::Face) continue;
        for (size_t i = 0; i < v.choices.size(); ++i) {
            SCOPED_TRACE("variant " + std::to_string(v.number) + " form " + std::to_string(i));
            std::vector<game::FaceOp> ops = v.face;
            // The shared changes go first and the form's own after them, so the rendered face
            // carries both.
            ops.insert(ops.end(), v.choices[i].face.begin(), v.choices[i].face.end());
            const game::art::FigureState state = game::night_face_state(u.figure, ops);
            EXPECT_GE(plainly_changed(*window, *reg.portrait(u.figure.name, state, 0.3)), 40);
            // Forms that keep the genuine photos are judged at the window alone, as their photo
            // would show no difference.
            if (v.choices[i].photos) {
                EXPECT_GE(
                    plainly_changed(*photo, *reg.photo(u.figure.name, state, game::art::PhotoKind::Smallest)),
                    20);
            }
        }
    }
}

// The script name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(NightResidents, NightUnits, ::testing::ValuesIn(game::night_resident_units()),
                         [](const auto& info) { return info.param->script; });

TEST(NightResidentScenes, EveryMemberHasItsSceneInItsDayCounterpartsOrder) {
    const auto units = game::night_resident_units();
    // Equal sizes are asserted first because the loop uses one index for both lists.
    ASSERT_EQ(units.size(), game::Global::CHAR_LIST.size());
    engine::SceneRegistry registry;
    game::register_night_residents_scenes(registry);
    for (size_t i = 0; i < units.size(); ++i) {
        // The position itself must match, not merely the presence of the key.
        EXPECT_EQ(units[i]->name_alter, game::Global::CHAR_LIST[i]);
        EXPECT_TRUE(registry.has("Scenes/" + units[i]->script)) << units[i]->script;
    }
}

// The members' own rows of the night's cast: their day counterpart, the last variant and how their
// mouth talks (its node, none for no mouth, and the players that talk with it).
TEST(NightMembers, EachHasItsCounterpartVariantsAndMouthForm) {
    struct Row {
        const NightUnit* unit;
        const char* name_alter;
        int last_variant;
        const char* mouth;
        std::vector<std::string> players;
    };
    const Row rows[] = {
        {&game::Dagda_unit(), "Alf_Cappuccin", 6, "Head/Mouth", {"Seam_animation"}},
        {&game::Izanami_unit(), "Rafttelyn_Cappuccin", 7, "Head/Mouth", {}},
        {&game::Puch_unit(), "Mclooy_Rudboys", 6, "", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.unit->script);
        EXPECT_EQ(r.unit->name_alter, r.name_alter);
        EXPECT_EQ(r.unit->last_variant, r.last_variant);
        EXPECT_EQ(r.unit->mouth.node, r.mouth);
        EXPECT_EQ(r.unit->mouth.players, r.players);
    }
}

}  // namespace
