#include <gtest/gtest.h>

#include "game/art/FigureRegistry.hpp"
#include "game/art/SampleFigures.hpp"

namespace art = game::art;

TEST(FigureTest, EverySampleHasPhotos) {
    for (const auto& f : art::sample_figures())
        EXPECT_FALSE(art::figure_registry().picture(art::photo_name(f.name, art::PhotoKind::Smallest))->empty());
}
