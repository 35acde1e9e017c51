// Photos are made from the figure's own parts in a given state, so a photo cannot disagree with
// the face by accident.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/art/FigureRegistry.hpp"
#include "game/art/SampleFigures.hpp"

namespace art = game::art;
using art::FigureState;
using art::PhotoKind;

namespace {

// The kinds a test loops over when a rule must hold at each photo size.
constexpr PhotoKind KINDS[] = {PhotoKind::Small, PhotoKind::Long, PhotoKind::Smallest};

// Exact equality with no tolerance: one byte of difference in any channel, alpha included, makes
// two pictures differ. The sizes are compared too, since equal bytes could still be laid out in
// rows of another length.
bool same_pixels(const engine::Image& a, const engine::Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// The test framework builds a new fixture for each test, so pictures and pairs registered in one
// test are not there in the next.
class PhotoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sample is looked up by its full key, but the registry and its picture names know the
        // figure as Elenois.
        art::FigureDescription elenois = *art::sample_figure("Elenois_Sverchzt");
        // Both copies are taken before any extra is added, and each changes one part only, so an
        // alternate differs from the genuine figure in nothing but that part.
        art::FigureDescription twin = elenois;
        twin.mole.cheek = art::Side::Right;
        art::FigureDescription other_nose = elenois;
        other_nose.nose = {art::NoseShape::Hooked, 1.3};
        elenois.extras.push_back(art::alternate("Head/Mole_Doppel", art::PartKind::Mole, twin));
        elenois.extras.push_back(art::alternate("Head/Nose_Doppel", art::PartKind::Nose, other_nose));
        // The figure is registered only after both alternates are in it; the tests below reach
        // them by their node paths.
        registry.add(elenois);
    }
    art::FigureRegistry registry;
};

}  // namespace

TEST_F(PhotoTest, HidingAPartChangesAllThreePhotosAndTheDefaultStateNone) {
    for (PhotoKind kind : KINDS) {
        // The named photo and one asked for with an empty state must be the same picture, though
        // they are reached by different calls.
        const auto genuine = registry.picture(art::photo_name("Elenois", kind));
        ASSERT_NE(genuine, nullptr);
        EXPECT_TRUE(same_pixels(*genuine, *registry.photo("Elenois", FigureState{}, kind)));
        const auto no_mole = registry.photo("Elenois", FigureState{}.hide("Head/Mole"), kind);
        // A hidden part must not shrink or crop the photo, or it would no longer fit the place of
        // the genuine one.
        EXPECT_EQ(no_mole->width, genuine->width);
        EXPECT_FALSE(same_pixels(*genuine, *no_mole));
        // Hiding the group hides everything under it.
        const auto no_head = registry.photo("Elenois", FigureState{}.hide("Head"), kind);
        // With the head hidden, hiding the mole as well can change nothing. If a group's state did
        // not reach its children, the mole would still be drawn in the first of the two photos.
        const auto no_head_nor_mole =
            registry.photo("Elenois", FigureState{}.hide("Head").hide("Head/Mole"), kind);
        EXPECT_TRUE(same_pixels(*no_head, *no_head_nor_mole));
    }
}

TEST_F(PhotoTest, DoppelgangerPairsShowTheirState) {
    const FigureState wrong_cheek = FigureState{}.hide("Head/Mole").show("Head/Mole_Doppel");
    // One state is registered under two names, the small photo's first and the long photo's
    // second. Each must then match a photo drawn directly from that state at its own size.
    registry.add_photo_pair("Elenois", wrong_cheek, "Char_Elenois_Small_Photo_Doppel_01",
                            "Char_Elenois_Long_Photo_Doppel_01");
    const auto small = registry.picture("Char_Elenois_Small_Photo_Doppel_01");
    const auto long_photo = registry.picture("Char_Elenois_Long_Photo_Doppel_01");
    ASSERT_NE(small, nullptr);
    ASSERT_NE(long_photo, nullptr);
    EXPECT_TRUE(same_pixels(*small, *registry.photo("Elenois", wrong_cheek, PhotoKind::Small)));
    EXPECT_TRUE(same_pixels(*long_photo, *registry.photo("Elenois", wrong_cheek, PhotoKind::Long)));
    // Without this, a state that was ignored would go unnoticed, because both sides of the
    // comparisons above would show the genuine face.
    EXPECT_FALSE(same_pixels(*small, *registry.picture("Char_Elenois_Small_Photo")));
    // The mole moved to the other cheek is not the same photo as no mole at all.
    EXPECT_FALSE(
        same_pixels(*small, *registry.photo("Elenois", FigureState{}.hide("Head/Mole"), PhotoKind::Small)));
}

TEST_F(PhotoTest, AReplacedPictureIsDrawnWhereThePartIs) {
    // The genuine nose's node stays shown but takes the alternate's picture. The result must match
    // hiding that node and showing the alternate's, so the two ways of changing a part agree to
    // the pixel.
    const auto replaced = registry.photo(
        "Elenois", FigureState{}.replace("Head/Nose", art::figure_texture("Elenois", "Head/Nose_Doppel")),
        PhotoKind::Small);
    const auto swapped =
        registry.photo("Elenois", FigureState{}.hide("Head/Nose").show("Head/Nose_Doppel"), PhotoKind::Small);
    EXPECT_TRUE(same_pixels(*replaced, *swapped));
    // Guards against both ways doing nothing, which would also make the two photos equal.
    EXPECT_FALSE(same_pixels(*replaced, *registry.picture("Char_Elenois_Small_Photo")));
}

TEST_F(PhotoTest, ReplacingAFigureForgetsItsOldPictures) {
    // The old pictures are held here by shared pointers, so they can still be compared after the
    // registry has dropped them.
    const auto before = registry.picture("Char_Elenois_Smallest_Photo");
    const auto nose_before = registry.picture(art::figure_texture("Elenois", "Head/Nose"));
    // A copy is changed, so the registered figure keeps its old nose until it is added again under
    // the same name.
    art::FigureDescription changed = *registry.find("Elenois");
    changed.nose.shape = art::NoseShape::Big;
    registry.add(changed);
    EXPECT_FALSE(same_pixels(*before, *registry.picture("Char_Elenois_Smallest_Photo")));
    // Part pictures must be forgotten as well as photos. A kept nose picture would show the old
    // nose on a figure whose photo has the new one.
    EXPECT_FALSE(same_pixels(*nose_before, *registry.picture(art::figure_texture("Elenois", "Head/Nose"))));
}

// A figure's photos of a kind go on from the parts they share, kept from the one made before: each
// comes out as it does drawn whole (a registry that holds one photo of the kind keeps nothing), on
// any thread, after the thread has let go of what it kept, and a figure replaced under its name is
// drawn anew.
TEST_F(PhotoTest, APhotoIsTheSameWhicheverPhotoOfItsFigureCameBefore) {
    // The first state is the genuine one; the others swap a head part, hide one body part or hide
    // the whole body, so successive photos differ in different parts of the figure.
    const FigureState states[] = {FigureState{}, FigureState{}.hide("Head/Mole").show("Head/Mole_Doppel"),
                                  FigureState{}.hide("Head/Nose").show("Head/Nose_Doppel"),
                                  FigureState{}.hide("Body/Arms"), FigureState{}.hide("Body")};
    auto with_pairs = [&states](art::FigureRegistry& r, const art::FigureDescription& figure) {
        r.add(figure);
        // Starts at 1 because adding the figure already gives the genuine photos. The names run
        // from Small_1 and Long_1 to Small_4 and Long_4, and a second call registers the same
        // names again.
        for (std::size_t i = 1; i < std::size(states); ++i)
            r.add_photo_pair("Elenois", states[i], "Small_" + std::to_string(i), "Long_" + std::to_string(i));
    };
    // Copied out of the registry because the next line adds a figure under the same name, which
    // replaces the registered one.
    const art::FigureDescription figure = *registry.find("Elenois");
    with_pairs(registry, figure);
    for (PhotoKind kind : {PhotoKind::Small, PhotoKind::Long}) {
        std::vector<std::shared_ptr<const engine::Image>> in_order;
        // All the photos of a kind are made in a row before any is checked, so that each can build
        // on what the one before it left.
        for (const FigureState& s : states) in_order.push_back(registry.photo("Elenois", s, kind));
        for (std::size_t i = 0; i < std::size(states); ++i) {
            // A new registry for each state, without the extra pairs, gives the photo drawn whole
            // as the reference.
            art::FigureRegistry whole;
            whole.add(figure);
            EXPECT_TRUE(same_pixels(*in_order[i], *whole.photo("Elenois", states[i], kind))) << i;
        }
        std::shared_ptr<const engine::Image> on_worker;
        // The join comes before the result is read, so the pointer written by the worker is
        // complete.
        std::thread([&] { on_worker = registry.photo("Elenois", states[1], kind); }).join();
        EXPECT_TRUE(same_pixels(*in_order[1], *on_worker));
        // A thread that let go of its kept pixels between two batches draws them again the same.
        art::let_go_of_photo_scratch();
        EXPECT_TRUE(same_pixels(*in_order[2], *registry.photo("Elenois", states[2], kind)));
    }
    // Taken while the old figure is still registered, so the change of skin below has something to
    // differ from.
    const auto before_change = registry.photo("Elenois", states[2], PhotoKind::Small);
    art::FigureDescription changed = figure;
    changed.skin = {0.9, 0.5, 0.5, 1};
    // The pairs are registered again too, so the new figure is drawn under the same conditions of
    // sharing as the old one.
    with_pairs(registry, changed);
    art::FigureRegistry whole;
    whole.add(changed);
    const auto again = registry.photo("Elenois", states[2], PhotoKind::Small);
    EXPECT_FALSE(same_pixels(*again, *before_change));
    // Differing from the old photo is not enough: a photo with new skin on some parts and old
    // pixels on others would pass that check, but it cannot match one drawn from a new registry.
    EXPECT_TRUE(same_pixels(*again, *whole.photo("Elenois", states[2], PhotoKind::Small)));
}

TEST_F(PhotoTest, UnknownNamesGiveNothing) {
    EXPECT_EQ(registry.picture("Char_Nobody_Small_Photo"), nullptr);
    EXPECT_EQ(registry.picture("Figure/Nobody/Head/Nose"), nullptr);
    EXPECT_EQ(registry.picture("Figure/Elenois/Head/Nope"), nullptr);
    // The part before the @ is a real node here, so it is the unknown frame after it that must be
    // refused.
    EXPECT_EQ(registry.picture("Figure/Elenois/Head/Mouth@Nope"), nullptr);
    EXPECT_EQ(registry.picture("Figure/Elenois"), nullptr);
    EXPECT_EQ(registry.picture("Figure/Elenois/Head"), nullptr);  // a group has no picture
    // Adding a photo for an unknown figure must not fail, and the name it was given must still
    // lead to no picture.
    registry.add_photo("Nobody", PhotoKind::Small, {}, "Char_Nobody_Small_Photo_Doppel_01");
    EXPECT_EQ(registry.picture("Char_Nobody_Small_Photo_Doppel_01"), nullptr);
    // A real frame of the mouth does resolve, so the nulls above are not just a registry that
    // refuses every name.
    EXPECT_NE(registry.picture(art::figure_texture("Elenois", "Head/Mouth", "Talk2")), nullptr);
}
