// The residents' figures: every feature their folder names is a part of the figure, on the side
// the folder says, and the scene nodes are built from exactly those parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/AnimatedSprite.hpp"
#include "game/art/FigureNodes.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/art/SampleFigures.hpp"
#include "game/content.hpp"
#include "game/residents/DayResidents.hpp"

namespace art = game::art;
using art::FigureDescription;

namespace {

// One row ties a resident to what its figure must show. The key finds the figure, each path in
// parts must be a visible part with a picture, and looks checks the description the parts are
// worked out from.
struct Appearance {
    const char* key;
    std::vector<std::string> parts;                       // the parts the features need
    std::function<bool(const FigureDescription&)> looks;  // the features' kind, size or side
};

// The look an extra part of the figure is drawn from; null when it has no such part.
const FigureDescription* extra_look(const FigureDescription& f, const std::string& node) {
    // An extra with no look of its own is drawn from the figure itself, so the answer is then f.
    // Either way the pointer belongs to f or to one of its extras and is good only while f lives.
    for (const auto& e : f.extras)
        if (e.node == node) return e.look ? e.look.get() : &f;
    return nullptr;
}

// The figure the game draws for a resident: its unit's own.
const FigureDescription* figure_of(const std::string& key) {
    // The key must match letter for letter. The result points at the unit's own figure, not at a
    // copy.
    for (const game::ResidentUnit* u : game::day_resident_units())
        if (u->key == key) return &u->figure;
    return nullptr;
}

// One row per day resident, from the features of the resident's folder.
const std::vector<Appearance>& appearances() {
    using namespace art;
    // Built on the first call and kept, so every caller shares the same rows. The number of rows
    // must equal the number of sample resident keys, so a new resident needs a row here too.
    static const std::vector<Appearance> rows = {
        {"Roman_Dadurudu",
         {"Head/Nose", "Head/Scar", "Head/Eyebrows", "Head/Hat"},
         [](const FigureDescription& f) {
             // The count of scars is tested before scars[0] is read, so a figure without scars
             // fails the row instead of reading past the end.
             return f.nose.shape == NoseShape::Big && f.scars.size() == 1 &&
                    f.scars[0].place == ScarPlace::Chin && f.scars[0].side == Side::Right &&
                    f.head == HeadShape::Long && f.eyebrows.count == 1;
         }},
        {"Voze_Dadurudu",
         {"Head/Mouth", "Head/Mole", "Head/Hair"},
         [](const FigureDescription& f) {
             return f.mouth.lips == LipStyle::Full && f.mole.cheek == Side::Left &&
                    f.head == HeadShape::Round && f.hair == HairStyle::Short;
         }},
        {"Margarette_Bubbles",
         {"Head/Hair", "Head/Eyes", "Head/Nose", "Head/Mouth"},
         [](const FigureDescription& f) {
             // Only the left eye is turned aside: its gaze must pass 0.5 while the right one is
             // exactly zero. Turning both eyes alike would fail.
             return f.hair == HairStyle::Curly && f.eyes.left.gaze.x > 0.5 &&
                    f.eyes.right.gaze == engine::Vec2{} && f.nose.shape == NoseShape::Round &&
                    f.mouth.shape == MouthShape::BigSmile;
         }},
        {"Alf_Cappuccin",
         {"Head/Nose", "Head/Moustache", "Head/Monocle", "Head/Hat"},
         [](const FigureDescription& f) {
             // This moustache is an extra part, so its style is read from the look of that extra
             // and not from f. The pointer is tested before it is followed, so a figure without
             // the part fails the row.
             const FigureDescription* moustache = extra_look(f, "Head/Moustache");
             return f.nose.shape == NoseShape::Big && moustache &&
                    moustache->mustache == MustacheStyle::Large && f.head == HeadShape::Round;
         }},
        {"Elenois_Sverchzt",
         {"Head/Mole", "Head/Nose", "Neck"},
         [](const FigureDescription& f) {
             // This row and the next differ only in the cheek of the mole, so giving either figure
             // to the other resident fails.
             return f.mole.cheek == Side::Left && f.nose.shape == NoseShape::Pointed &&
                    f.build == Build::Slim && f.long_neck;
         }},
        {"Selenne_Sverchzt",
         {"Head/Mole", "Head/Nose", "Neck"},
         [](const FigureDescription& f) {
             return f.mole.cheek == Side::Right && f.nose.shape == NoseShape::Pointed &&
                    f.build == Build::Slim && f.long_neck;
         }},
        {"Izaack_Gauss",
         {"Head/Eyebrows", "Head/Mouth", "Head/Nose"},
         [](const FigureDescription& f) {
             return f.eyebrows.shape == BrowShape::Bushy && f.mouth.shape == MouthShape::BigSmile &&
                    f.chin == ChinShape::Prominent && f.nose.size > 1.0;
         }},
        {"Rafttelyn_Cappuccin",
         {"Head/Nose", "Head/Hair", "Head/Headband"},
         [](const FigureDescription& f) {
             return f.head == HeadShape::Long && f.nose.size > 1.0 && f.hair == HairStyle::Straight;
         }},
        {"Arnold_Schmicht",
         {"Head/Eyebrows", "Head/Mustache", "Head/Hat", "Head/Hair"},
         [](const FigureDescription& f) {
             return f.eyebrows.shape == BrowShape::Bushy && f.mustache == MustacheStyle::Large &&
                    f.head == HeadShape::Round && f.hair == HairStyle::Short;
         }},
        {"Gloria_Schmicht",
         {"Head/Mole", "Head/Hair", "Head/Nose"},
         [](const FigureDescription& f) {
             return f.head == HeadShape::Round && f.mole.cheek == Side::Right && f.hair == HairStyle::Short &&
                    f.nose.shape == NoseShape::Round;
         }},
        {"Robertosky_Peachman",
         {"Neck", "Head/Nose", "Head/Goatee"},
         [](const FigureDescription& f) {
             // With no eyebrows counted, the parts above leave out Head/Eyebrows, since every path
             // listed there must be visible. The test then takes its branch for a figure without
             // brows.
             return f.long_neck && f.eyebrows.count == 0 && f.nose.shape == NoseShape::Big;
         }},
        {"Albertosky_Peachman",
         {"Head/Mustache", "Head/Nose", "Head/Eyebrows"},
         [](const FigureDescription& f) {
             return f.chin == ChinShape::Prominent && f.nose.size > 1.0 &&
                    f.eyebrows.shape == BrowShape::Bushy && f.head == HeadShape::Long;
         }},
        {"Mia_Stone",
         {"Head/Hair", "Head/Nose", "Head/Pecas", "Head/Eyebrows"},
         [](const FigureDescription& f) {
             return f.hair == HairStyle::Long && f.nose.shape == NoseShape::Round && f.nose.size < 1.0 &&
                    f.head == HeadShape::Oval && f.eyebrows.shape == BrowShape::Thin;
         }},
        {"Dr_W_Afton",
         {"Head/Eyebrows", "Head/Glasses", "Head/Hair", "Head/Nose"},
         [](const FigureDescription& f) {
             return f.eyebrows.thickness > 1.5 && f.hair == HairStyle::Short &&
                    f.nose.shape == NoseShape::Round && f.head == HeadShape::Square;
         }},
        {"Angus_Ciprianni",
         {"Neck", "Head/Hat", "Head/Mustache", "Head/Eyes"},
         [](const FigureDescription& f) { return f.long_neck && f.eyes.shape == EyeShape::Small; }},
        {"Francis_Mosses",
         {"Head/Nose", "Head/Eyes", "Head/Hair", "Head/Hat"},
         [](const FigureDescription& f) {
             return f.nose.shape == NoseShape::Long && f.chin == ChinShape::Thin &&
                    f.eyes.shape == EyeShape::Tired && f.hair == HairStyle::Short;
         }},
        {"Anastacha_Mikaelys",
         {"Head/Eyes", "Head/Hair", "Head/Hair_Back", "Head/Nose"},
         [](const FigureDescription& f) {
             return f.eyes.shape == EyeShape::Tired && f.hair == HairStyle::Ponytails &&
                    f.nose.shape == NoseShape::Small && f.head == HeadShape::Round;
         }},
        {"Nacha_Mikaelys",
         {"Head/Eyes", "Head/Hair", "Head/Freckles"},
         [](const FigureDescription& f) {
             // Each iris is judged by which of blue and green is stronger, so its exact shade may
             // change as long as the right eye stays bluer and the left greener.
             return f.eyes.right.iris.b > f.eyes.right.iris.g && f.eyes.left.iris.g > f.eyes.left.iris.b &&
                    f.hair == HairStyle::Curly && f.head == HeadShape::Round;
         }},
        {"Steven_Rudboys",
         {"Head/Nose", "Head/Glasses", "Head/Hair"},
         [](const FigureDescription& f) { return f.nose.shape == NoseShape::Big && f.head_scale < 0.9; }},
        {"Mclooy_Rudboys",
         {"Head/Mustache", "Head/Nose", "Head/Beard", "Head/Cigarette", "Head/Hat"},
         [](const FigureDescription& f) { return f.nose.shape == NoseShape::Big; }},
    };
    return rows;
}

// The result points into the vector passed in, so callers keep that vector in a variable for as
// long as they use the part.
const art::FigurePart* find_part(const std::vector<art::FigurePart>& parts, const std::string& path) {
    for (const auto& p : parts)
        if (p.path == path) return &p;
    return nullptr;
}

}  // namespace

TEST(FigureTest, EveryFeatureOfTheFolderIsAVisiblePartWithAPicture) {
    // Only the counts are compared here. A key that no resident has is caught below, when its
    // figure is not found.
    ASSERT_EQ(appearances().size(), art::sample_resident_keys().size());
    for (const Appearance& row : appearances()) {
        SCOPED_TRACE(row.key);
        const FigureDescription* f = figure_of(row.key);
        // Stops the test here, because the next lines follow the pointer.
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(row.looks(*f));
        const auto parts = art::figure_parts(*f);
        for (const std::string& path : row.parts) {
            // The part alone is not enough: it must also be shown, and the texture it names must
            // give a picture that is not empty.
            const art::FigurePart* p = find_part(parts, path);
            ASSERT_NE(p, nullptr) << path;
            EXPECT_TRUE(p->visible) << path;
            const auto img = game::game_figures().picture(p->texture);
            ASSERT_NE(img, nullptr) << p->texture;
            EXPECT_FALSE(img->empty()) << p->texture;
        }
        // A resident without eyebrows shows none (a doppelganger's may wait hidden).
        if (f->eyebrows.count == 0) {
            const art::FigurePart* brows = find_part(parts, "Head/Eyebrows");
            EXPECT_TRUE(!brows || !brows->visible);
        }
    }
    // The key here has one more l than the one in the table, and the lookup must give null, not
    // the nearest name.
    EXPECT_EQ(art::sample_figure("Rafttellyn_Cappuccin"), nullptr);  // keys are matched as written
}

// Sides are checked twice: moles by the sign of their place, and eyes by their pixels, because
// both eyes lie in a single picture.
TEST(FigureTest, LeftAndRightAreTheResidentsOwn) {
    // A mole on the resident's left cheek sits on the viewer's right of the head's centre.
    for (const auto& [key, on_viewers_right] :
         {std::pair{"Voze_Dadurudu", true}, std::pair{"Elenois_Sverchzt", true},
          std::pair{"Selenne_Sverchzt", false}, std::pair{"Gloria_Schmicht", false}}) {
        const auto parts = art::figure_parts(*art::sample_figure(key));
        const art::FigurePart* mole = find_part(parts, "Head/Mole");
        ASSERT_NE(mole, nullptr) << key;
        // Only the sign of x counts, with zero as the middle of the head. A mole at exactly 0
        // would count as not on the viewer's right.
        EXPECT_EQ(mole->position.x > 0, on_viewers_right) << key;
    }
    // Nacha's right eye is blue: the eye on the viewer's left holds the blue iris.
    const FigureDescription* nacha = art::sample_figure("Nacha_Mikaelys");
    const auto parts = art::figure_parts(*nacha);
    const art::FigurePart* eyes = find_part(parts, "Head/Eyes");
    ASSERT_NE(eyes, nullptr);
    const auto img = game::game_figures().picture(eyes->texture);
    // Counts the strongly blue or strongly green pixels in one half of the picture. The halves
    // meet at width / 2 without overlapping: a width of 101 gives columns 0 to 49 and 50 to 100.
    auto count = [&](bool viewers_left, bool blue) {
        int n = 0;
        for (int y = 0; y < img->height; ++y)
            for (int x = viewers_left ? 0 : img->width / 2; x < (viewers_left ? img->width / 2 : img->width);
                 ++x) {
                const uint8_t* p = img->at(x, y);
                // Faint pixels are left out, so the soft edges of the drawing do not count as
                // iris.
                if (p[3] < 200) continue;
                // The margins keep greys out of both counts. A pixel of red 40, green 90, blue 150
                // is blue, as 150 exceeds both 130 and 100, while an even 120 in all three is
                // neither. The sums are worked out as int, so adding 40 to a high channel does not
                // wrap round.
                if (blue ? (p[2] > p[1] + 40 && p[2] > p[0] + 60) : (p[1] > p[2] + 40 && p[1] > p[0] + 40))
                    ++n;
            }
        return n;
    };
    // More than 20 pixels proves the iris is really drawn on this side, and the zero on the next
    // line proves none of the other eye's colour is. Either check alone would let a picture with
    // both colours, or with none, pass.
    EXPECT_GT(count(true, true), 20);
    EXPECT_EQ(count(true, false), 0);
    EXPECT_GT(count(false, false), 20);
    EXPECT_EQ(count(false, true), 0);
}

// Every part must have a node at the same path and place. The mouth is then checked for its
// animations, and a state is laid on the figure and taken off again.
TEST(FigureTest, NodesAreBuiltFromTheSameParts) {
    const FigureDescription& voze = *art::sample_figure("Voze_Dadurudu");
    engine::Node2D root("Voze");
    art::build_figure(root, voze);
    for (const art::FigurePart& part : art::figure_parts(voze)) {
        auto* node = root.find_as<engine::Node2D>(part.path);
        ASSERT_NE(node, nullptr) << part.path;
        EXPECT_EQ(node->position, part.position) << part.path;
        // Only nodes that are sprites have a texture to compare; for the others, path and place
        // are all that is checked.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            EXPECT_EQ(sprite->texture, part.texture);
        }
    }
    auto& mouth = root.get<engine::AnimatedSprite>("Head/Mouth");
    for (const char* anim : {"Talking", "Close", "Doppel_Talking", "Close_Doppel"}) {
        // Checked before the frames are read, so the loop below never runs on a name the mouth
        // lacks.
        ASSERT_TRUE(mouth.has_animation(anim)) << anim;
        for (const std::string& frame : mouth.animations[anim].frames)
            EXPECT_NE(game::game_figures().picture(frame), nullptr) << frame;
    }
    // The loop above passes for an animation with no frames at all, so this asks for the two that
    // a moving mouth needs.
    EXPECT_GE(mouth.animations["Talking"].frames.size(), 2u);

    // Hiding and moving are chained into one state, and each names its part by the same path the
    // node has.
    art::apply_figure_state(root, voze, art::FigureState{}.hide("Head/Mole").move("Head/Nose", {5, 0}));
    EXPECT_FALSE(root.get("Head/Mole").visible);
    const auto parts = art::figure_parts(voze);
    // The move is added to the nose's own place and does not replace it: a nose at (0, 10) would
    // go to (5, 10).
    EXPECT_EQ(root.get<engine::Node2D>("Head/Nose").position,
              find_part(parts, "Head/Nose")->position + engine::Vec2(5, 0));
    // An empty state brings the mole back though it does not name it, so what an earlier state hid
    // does not linger.
    art::apply_figure_state(root, voze, {});
    EXPECT_TRUE(root.get("Head/Mole").visible);
}

TEST(FigureTest, DoppelgangerPartsAreHiddenNodesOfTheirOwn) {
    // A copy, so the extras pushed below do not reach the shared sample figure.
    FigureDescription f = *art::sample_figure("Angus_Ciprianni");
    art::ExtraPart worms = art::monster("Head/Worms", art::PartKind::Worms);
    // Each name becomes a node under Head/Worms with its own Worm inside. The numbers skip 4 on
    // purpose, so the test can see that names are used as given and no gap is filled.
    worms.names = {"Worm_Hole", "Worm_Hole2", "Worm_Hole3", "Worm_Hole5"};
    f.extras.push_back(worms);
    // The eyes are drawn from another resident's description, while the rest of the figure stays
    // as it was.
    FigureDescription izaack_eyes = *art::sample_figure("Izaack_Gauss");
    f.extras.push_back(art::alternate("Head/Doppel_Eyes", art::PartKind::Eyes, izaack_eyes));
    f.extras.push_back(art::monster("Head/third_Eye", art::PartKind::ExtraEye, {-40, -90}));
    f.extras.push_back(art::monster("Doppel_Neck", art::PartKind::LongNeckHead));
    // This nose copies the figure's own, so f is passed as the look before the new part joins its
    // extras.
    art::ExtraPart second_nose = art::alternate("Head/Nose_Double_02", art::PartKind::Nose, f);
    second_nose.at = {50, -5};
    f.extras.push_back(second_nose);

    engine::Node2D root("Ciprianni");
    art::build_figure(root, f);
    for (const char* hole : {"Worm_Hole", "Worm_Hole2", "Worm_Hole3", "Worm_Hole5"}) {
        // The worm is a child of its hole, so its path has one step more than the name given
        // above.
        auto* worm = root.find_as<engine::AnimatedSprite>(std::string("Head/Worms/") + hole + "/Worm");
        ASSERT_NE(worm, nullptr) << hole;
        EXPECT_TRUE(worm->has_animation("IDLE"));
    }
    EXPECT_EQ(root.find("Head/Worms/Worm_Hole4"), nullptr);
    // Checked on the parent node alone; the holes below it are not asked about.
    EXPECT_FALSE(root.get("Head/Worms").visible);
    EXPECT_FALSE(root.get("Head/Doppel_Eyes").visible);
    EXPECT_TRUE(root.get<engine::AnimatedSprite>("Head/third_Eye").has_animation("Moving"));
    EXPECT_FALSE(root.get("Doppel_Neck").visible);
    // The figure's own eyes must stay shown while the other pair waits hidden, so adding an
    // alternate does not replace the feature it stands in for.
    EXPECT_TRUE(root.get("Head/Eyes").visible);
    // An alternate moved by `at` stands that far from the feature it copies.
    EXPECT_EQ(root.get<engine::Node2D>("Head/Nose_Double_02").position,
              root.get<engine::Node2D>("Head/Nose").position + engine::Vec2(50, -5));
}
