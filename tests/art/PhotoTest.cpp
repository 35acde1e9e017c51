// Photos are made from the figure's own parts in a given state, so a photo cannot disagree with
// the face by accident.
#include <gtest/gtest.h>

#include "game/art/FigureRegistry.hpp"
#include "game/art/SampleFigures.hpp"

namespace art = game::art;
using art::FigureState;
using art::PhotoKind;

namespace {

constexpr PhotoKind KINDS[] = {PhotoKind::Small, PhotoKind::Long, PhotoKind::Smallest};

bool same_pixels(const engine::Image& a, const engine::Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

class PhotoTest : public ::testing::Test {
protected:
    void SetUp() override {
        art::FigureDescription elenois = *art::sample_figure("Elenois_Sverchzt");
        art::FigureDescription twin = elenois;
        twin.mole.cheek = art::Side::Right;
        art::FigureDescription other_nose = elenois;
        other_nose.nose = {art::NoseShape::Hooked, 1.3};
        elenois.extras.push_back(art::alternate("Head/Mole_Doppel", art::PartKind::Mole, twin));
        elenois.extras.push_back(art::alternate("Head/Nose_Doppel", art::PartKind::Nose, other_nose));
        registry.add(elenois);
    }
    art::FigureRegistry registry;
};

}  // namespace

TEST_F(PhotoTest, HidingAPartChangesAllThreePhotosAndTheDefaultStateNone) {
    for (PhotoKind kind : KINDS) {
        const auto genuine = registry.picture(art::photo_name("Elenois", kind));
        ASSERT_NE(genuine, nullptr);
        EXPECT_TRUE(same_pixels(*genuine, *registry.photo("Elenois", FigureState{}, kind)));
        const auto no_mole = registry.photo("Elenois", FigureState{}.hide("Head/Mole"), kind);
        EXPECT_EQ(no_mole->width, genuine->width);
        EXPECT_FALSE(same_pixels(*genuine, *no_mole));
        // Hiding the group hides everything under it.
        const auto no_head = registry.photo("Elenois", FigureState{}.hide("Head"), kind);
        const auto no_head_nor_mole =
            registry.photo("Elenois", FigureState{}.hide("Head").hide("Head/Mole"), kind);
        EXPECT_TRUE(same_pixels(*no_head, *no_head_nor_mole));
    }
}

TEST_F(PhotoTest, DoppelgangerPairsShowTheirState) {
    const FigureState wrong_cheek = FigureState{}.hide("Head/Mole").show("Head/Mole_Doppel");
    registry.add_photo_pair("Elenois", wrong_cheek, "Char_Elenois_Small_Photo_Doppel_01",
                            "Char_Elenois_Long_Photo_Doppel_01");
    const auto small = registry.picture("Char_Elenois_Small_Photo_Doppel_01");
    const auto long_photo = registry.picture("Char_Elenois_Long_Photo_Doppel_01");
    ASSERT_NE(small, nullptr);
    ASSERT_NE(long_photo, nullptr);
    EXPECT_TRUE(same_pixels(*small, *registry.photo("Elenois", wrong_cheek, PhotoKind::Small)));
    EXPECT_TRUE(same_pixels(*long_photo, *registry.photo("Elenois", wrong_cheek, PhotoKind::Long)));
    EXPECT_FALSE(same_pixels(*small, *registry.picture("Char_Elenois_Small_Photo")));
    // The mole moved to the other cheek is not the same photo as no mole at all.
    EXPECT_FALSE(
        same_pixels(*small, *registry.photo("Elenois", FigureState{}.hide("Head/Mole"), PhotoKind::Small)));
}

TEST_F(PhotoTest, AReplacedPictureIsDrawnWhereThePartIs) {
    const auto replaced = registry.photo(
        "Elenois", FigureState{}.replace("Head/Nose", art::figure_texture("Elenois", "Head/Nose_Doppel")),
        PhotoKind::Small);
    const auto swapped =
        registry.photo("Elenois", FigureState{}.hide("Head/Nose").show("Head/Nose_Doppel"), PhotoKind::Small);
    EXPECT_TRUE(same_pixels(*replaced, *swapped));
    EXPECT_FALSE(same_pixels(*replaced, *registry.picture("Char_Elenois_Small_Photo")));
}

TEST_F(PhotoTest, ReplacingAFigureForgetsItsOldPictures) {
    const auto before = registry.picture("Char_Elenois_Smallest_Photo");
    const auto nose_before = registry.picture(art::figure_texture("Elenois", "Head/Nose"));
    art::FigureDescription changed = *registry.find("Elenois");
    changed.nose.shape = art::NoseShape::Big;
    registry.add(changed);
    EXPECT_FALSE(same_pixels(*before, *registry.picture("Char_Elenois_Smallest_Photo")));
    EXPECT_FALSE(same_pixels(*nose_before, *registry.picture(art::figure_texture("Elenois", "Head/Nose"))));
}

TEST_F(PhotoTest, UnknownNamesGiveNothing) {
    EXPECT_EQ(registry.picture("Char_Nobody_Small_Photo"), nullptr);
    EXPECT_EQ(registry.picture("Figure/Nobody/Head/Nose"), nullptr);
    EXPECT_EQ(registry.picture("Figure/Elenois/Head/Nope"), nullptr);
    EXPECT_EQ(registry.picture("Figure/Elenois/Head/Mouth@Nope"), nullptr);
    EXPECT_EQ(registry.picture("Figure/Elenois"), nullptr);
    EXPECT_EQ(registry.picture("Figure/Elenois/Head"), nullptr);  // a group has no picture
    registry.add_photo("Nobody", PhotoKind::Small, {}, "Char_Nobody_Small_Photo_Doppel_01");
    EXPECT_EQ(registry.picture("Char_Nobody_Small_Photo_Doppel_01"), nullptr);
    EXPECT_NE(registry.picture(art::figure_texture("Elenois", "Head/Mouth", "Talk2")), nullptr);
}
