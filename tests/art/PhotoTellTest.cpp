// The smallest photo is where a careful player catches a doppelganger: every subtle tell must
// change it plainly, and where the tell lies. Photos are laid into slots of their own size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/art/FigureRegistry.hpp"
#include "game/art/GameArt.hpp"
#include "game/art/OfficeLayout.hpp"
#include "game/art/Palette.hpp"
#include "game/art/PictureNames.hpp"
#include "game/art/SampleFigures.hpp"
#include "game/content.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/UnitFigure.hpp"

namespace art = game::art;
using art::FigureState;
using art::PartKind;

namespace {

// A part of the photo, in fractions of its width and height.
struct Box {
    // Half-open on both axes, so boxes that share an edge never both claim a pixel: x = 0.5 lies
    // in a box that starts at 0.5 and not in one that ends there.
    double x0, y0, x1, y1;
    bool holds(double x, double y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// One disguise to check. The extras are put into a copy of the figure before it is registered, and
// the state then hides or shows parts by node path, so a node shown in the state must have been
// added by the extras.
struct Tell {
    const char* key;
    const char* what;
    std::function<void(art::FigureDescription&)> extras;  // doppelganger parts the tell needs
    FigureState state;
    std::vector<Box> where;  // the tell must show in each of these
};

// Adds a second version of one part under its own node path. The change is made to a copy, so the
// figure's own part stays as it was and the state decides which of the two is seen.
void with_alternate(art::FigureDescription& f, const char* node, PartKind kind,
                    const std::function<void(art::FigureDescription&)>& change) {
    art::FigureDescription other = f;
    change(other);
    f.extras.push_back(art::alternate(node, kind, other));
}

// The figure faces the viewer, so its left cheek lies in the right half of the picture. The two
// boxes meet at 0.5 without overlapping.
const Box LEFT_CHEEK{0.5, 0.35, 1.0, 0.9}, RIGHT_CHEEK{0.0, 0.35, 0.5, 0.9};  // the resident's own sides

// Each key must name a sample figure. Where a tell lists several boxes, it has to show in every
// one of them and not just in one.
std::vector<Tell> tells() {
    auto none = [](art::FigureDescription&) {};
    return {
        {"Voze_Dadurudu", "no mole", none, FigureState{}.hide("Head/Mole"), {LEFT_CHEEK}},
        {"Elenois_Sverchzt",
         "mole on the other cheek",
         [](art::FigureDescription& f) {
             // The mole leaves one cheek and appears on the other, so both cheek boxes must
             // change. A disguise that only lost the mole would fail in the second box.
             with_alternate(f, "Head/Mole_Doppel", PartKind::Mole,
                            [](art::FigureDescription& o) { o.mole.cheek = art::Side::Right; });
         },
         FigureState{}.hide("Head/Mole").show("Head/Mole_Doppel"),
         {LEFT_CHEEK, RIGHT_CHEEK}},
        {"Albertosky_Peachman",
         "no mustache",
         none,
         FigureState{}.hide("Head/Mustache"),
         {{0.2, 0.5, 0.8, 0.9}}},
        {"Albertosky_Peachman",
         "thinner eyebrows",
         [](art::FigureDescription& f) {
             // Both brows are replaced together, and each has its own box, so a change to one brow
             // alone is not enough.
             with_alternate(f, "Head/Doppel_Eyebrows", PartKind::Eyebrows, [](art::FigureDescription& o) {
                 o.eyebrows = {art::BrowShape::Thin, 0.8, 2, std::nullopt};
             });
         },
         FigureState{}.hide("Head/Eyebrows").show("Head/Doppel_Eyebrows"),
         {{0.05, 0.1, 0.5, 0.5}, {0.5, 0.1, 0.95, 0.5}}},
        {"Albertosky_Peachman",
         "another nose",
         [](art::FigureDescription& f) {
             // Only the nose of the copy matters here: the alternate is made for that one kind of
             // part.
             with_alternate(f, "Head/Doppel_Nose", PartKind::Nose, [](art::FigureDescription& o) {
                 o.nose = {art::NoseShape::Small, 0.8};
             });
         },
         FigureState{}.hide("Head/Nose").show("Head/Doppel_Nose"),
         {{0.3, 0.3, 0.7, 0.8}}},
        {"Robertosky_Peachman", "no goatee", none, FigureState{}.hide("Head/Goatee"), {{0.3, 0.6, 0.7, 1.0}}},
        {"Roman_Dadurudu", "no hat", none, FigureState{}.hide("Head/Hat"), {{0.0, 0.0, 1.0, 0.4}}},
        {"Roman_Dadurudu", "no scar", none, FigureState{}.hide("Head/Scar"), {{0.1, 0.55, 0.6, 1.0}}},
        {"Alf_Cappuccin", "no monocle", none, FigureState{}.hide("Head/Monocle"), {{0.0, 0.15, 0.55, 1.0}}},
        {"Gloria_Schmicht",
         "no earrings",
         none,
         FigureState{}.hide("Head/Earrings"),
         {{0.0, 0.3, 0.25, 0.95}, {0.75, 0.3, 1.0, 0.95}}},
        {"Mia_Stone", "no freckles", none, FigureState{}.hide("Head/Freckles"), {RIGHT_CHEEK, LEFT_CHEEK}},
        {"Dr_W_Afton", "no glasses", none, FigureState{}.hide("Head/Glasses"), {{0.0, 0.15, 1.0, 0.65}}},
        {"Elenois_Sverchzt",
         "other eye colours",
         [](art::FigureDescription& f) {
             // Both irises get the same colour, and each eye is then checked in its own box.
             with_alternate(f, "Head/Doppel_Eyes", PartKind::Eyes, [](art::FigureDescription& o) {
                 o.eyes.right.iris = o.eyes.left.iris = art::palette::IRIS_GREEN;
             });
         },
         FigureState{}.hide("Head/Eyes").show("Head/Doppel_Eyes"),
         {{0.1, 0.15, 0.5, 0.6}, {0.5, 0.15, 0.9, 0.6}}},
    };
}

// A pixel of two photos of one size differs plainly.
bool plainly_changed(const engine::Image& a, const engine::Image& b, int x, int y) {
    // Only the three colour channels are compared; alpha is left out. The bytes are widened to int
    // before the subtraction, so a darker pixel gives a negative difference and does not wrap
    // round.
    const uint8_t* p = a.at(x, y);
    const uint8_t* q = b.at(x, y);
    int diff = 0;
    for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(p[c] - q[c]));
    // The largest single channel decides, not the sum. Colours 200,150,100 and 180,100,100 differ
    // by 20, 50 and 0, so 50 counts as plain; a shift of 40 in all three channels does not.
    return diff >= 48;
}

}  // namespace

TEST(PhotoTellTest, EverySubtleTellChangesTheSmallestPhotoWhereItLies) {
    constexpr int MIN_PIXELS = 20;  // a few dozen pixels of a 116x140 photo: plain to a careful eye
    for (const Tell& t : tells()) {
        SCOPED_TRACE(std::string(t.key) + ": " + t.what);
        // A copy, so that the extras of one tell do not reach the shared sample or the next tell
        // of the same figure.
        art::FigureDescription f = *art::sample_figure(t.key);
        t.extras(f);
        art::FigureRegistry registry;
        registry.add(f);
        // Both photos come from the same registered figure, extras included, so whatever differs
        // between them comes from the state alone.
        const auto genuine = registry.photo(f.name, {}, art::PhotoKind::Smallest);
        const auto tell = registry.photo(f.name, t.state, art::PhotoKind::Smallest);
        // Pixels are compared at equal coordinates, so a photo of another width ends the test
        // here.
        ASSERT_EQ(genuine->width, tell->width);
        int changed = 0, inside = 0;
        // One counter for each box, in the order of the tell's list; the index is what a failure
        // prints as the region.
        std::vector<int> per_box(t.where.size(), 0);
        for (int y = 0; y < genuine->height; ++y)
            for (int x = 0; x < genuine->width; ++x) {
                if (!plainly_changed(*genuine, *tell, x, y)) continue;
                ++changed;
                // The pixel's centre is used. At a width of 116, x = 57 gives 57.5 / 116 = 0.496
                // and falls in the left half, while x = 58 gives 0.504 and falls in the right.
                const double fx = (x + 0.5) / genuine->width, fy = (y + 0.5) / genuine->height;
                bool in_any = false;
                for (size_t i = 0; i < t.where.size(); ++i)
                    if (t.where[i].holds(fx, fy)) {
                        ++per_box[i];
                        in_any = true;
                    }
                // A pixel adds at most one here even when overlapping boxes both hold it, so this
                // count cannot exceed the number of changed pixels.
                inside += in_any;
            }
        // Every box needs its own minimum, so a strong change in one place cannot make up for a
        // missing one elsewhere.
        for (size_t i = 0; i < t.where.size(); ++i) EXPECT_GE(per_box[i], MIN_PIXELS) << "region " << i;
        // At least seven tenths of the change must lie in the boxes, rounded down: with 45 changed
        // pixels, 315 / 10 asks for 31. With no change at all this holds trivially, and the check
        // above is the one that fails.
        EXPECT_GE(inside, changed * 7 / 10) << changed << " pixels changed";
    }
}

// A subtle doppelganger whose photos follow its changed face shows that change at the folder's
// smallest photo size too, where the player compares it with the folder.
TEST(PhotoTellTest, EveryUnitsDoppelgangerPhotosShowItsTellAtTheSmallestSize) {
    constexpr int MIN_PIXELS = 20;
    // This is the game's own shared registry, so the doppelganger parts are those the units really
    // carry and none are added here.
    art::FigureRegistry& registry = game::game_figures();
    for (const game::ResidentUnit* unit : game::day_resident_units()) {
        const std::string& name = unit->figure.name;
        // The genuine photo depends on the figure alone, so it is made once and compared with each
        // variant of the unit.
        const auto genuine = registry.photo(name, {}, art::PhotoKind::Smallest);
        for (const game::Variant& v : unit->variants) {
            // The subtle variants are a run of numbers with both ends included.
            const bool subtle = v.number >= unit->subtle_first && v.number <= unit->subtle_last;
            // The photo below is drawn from the variant's face, so variants without photos, or
            // with a separate photo face, are passed over along with those outside the subtle run.
            if (!subtle || !v.photos || v.photo_face) continue;
            SCOPED_TRACE(unit->key + " variant " + std::to_string(v.number));
            const auto tell = registry.photo(name, game::face_state(v.face), art::PhotoKind::Smallest);
            int changed = 0;
            for (int y = 0; y < genuine->height; ++y)
                for (int x = 0; x < genuine->width; ++x) changed += plainly_changed(*genuine, *tell, x, y);
            // Only the amount of change is checked, since the variants do not say where their
            // tells lie.
            EXPECT_GE(changed, MIN_PIXELS);
        }
    }
}

// Sizes are compared exactly, as doubles made from whole pixel counts, so a slot with a fractional
// width or height could not match. A change to a photo's size or to its slot has to be made on
// both sides.
TEST(PhotoTellTest, PhotosAreMadeAtTheSizeOfTheSlotsTheyAreLaidIn) {
    namespace L = art::layout;
    // One figure stands for the rest here: the size is looked up by photo kind, and the first
    // sample is enough to make one of each.
    const auto& f = art::sample_figures().front();
    art::FigureRegistry registry;
    registry.add(f);
    auto size_of = [&](art::PhotoKind kind) {
        const auto img = registry.picture(art::photo_name(f.name, kind));
        return engine::Vec2{static_cast<double>(img->width), static_cast<double>(img->height)};
    };
    const engine::Vec2 smallest = size_of(art::PhotoKind::Smallest);
    EXPECT_EQ(smallest, L::SMALLEST_PHOTO_SLOT);
    for (const engine::Rect& slot : {L::FOLDER_PHOTO_1, L::FOLDER_PHOTO_2})
        EXPECT_EQ((engine::Vec2{slot.w, slot.h}), smallest);
    EXPECT_EQ(size_of(art::PhotoKind::Small), (engine::Vec2{L::ID_PHOTO.w, L::ID_PHOTO.h}));
    EXPECT_EQ(size_of(art::PhotoKind::Long), (engine::Vec2{L::ENTRY_PHOTO.w, L::ENTRY_PHOTO.h}));
    // The empty slot shown before a photo is set is the photo's size too.
    const auto empty = art::office_picture(std::string(art::pictures::EMPTY_PHOTO));
    EXPECT_EQ((engine::Vec2{static_cast<double>(empty->width), static_cast<double>(empty->height)}),
              smallest);
}
