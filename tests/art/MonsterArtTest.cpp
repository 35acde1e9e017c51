// Doppelganger parts belong to the face they grow from: wounds stay inside its outline, the
// cyclops eye sits where both eyes were, the long neck reaches down behind the clothes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/art/FigureRegistry.hpp"
#include "game/art/SampleFigures.hpp"

namespace art = game::art;
using art::PartKind;
using engine::Vec2;

namespace {

// One part's picture with where its top-left pixel lies in its parent's space.
struct Placed {
    std::shared_ptr<const engine::Image> image;
    Vec2 origin;
    double alpha(Vec2 p) const {
        const int x = static_cast<int>(p.x - origin.x), y = static_cast<int>(p.y - origin.y);
        if (x < 0 || y < 0 || x >= image->width || y >= image->height) return 0;
        return image->at(x, y)[3] / 255.0;
    }
};

Placed placed(art::FigureRegistry& registry, const art::FigureDescription& f, const std::string& path) {
    for (const art::FigurePart& p : art::figure_parts(f))
        if (p.path == path) return {registry.picture(p.texture), p.position + p.offset - p.size * 0.5};
    ADD_FAILURE() << "no part " << path;
    return {};
}

// The head-space points where a picture is solid.
std::vector<Vec2> solid_points(const Placed& part, double threshold = 0.5) {
    std::vector<Vec2> out;
    for (int y = 0; y < part.image->height; ++y)
        for (int x = 0; x < part.image->width; ++x)
            if (part.image->at(x, y)[3] / 255.0 > threshold)
                out.push_back(part.origin + Vec2{x + 0.5, y + 0.5});
    return out;
}

art::FigureDescription with_parts(const char* key, std::vector<art::ExtraPart> extras) {
    art::FigureDescription f = *art::sample_figure(key);
    f.extras = std::move(extras);
    return f;
}

const char* const RESIDENTS[] = {"Albertosky_Peachman", "Voze_Dadurudu", "Margarette_Bubbles",
                                 "Izaack_Gauss"};

}  // namespace

TEST(MonsterArtTest, WoundsAreCutIntoTheFaceNotLaidOverIt) {
    struct Case {
        const char* node;
        PartKind kind;
        Vec2 at;
    };
    const Case cases[] = {
        {"Head/Tripo", PartKind::Holes, {55, 70}},
        {"Head/Worms", PartKind::Worms, {0, 0}},
        {"Head/Doppel_Blood", PartKind::Blood, {0, -40}},
        {"Head/Doppel_Stitches", PartKind::Stitches, {0, 0}},
        {"Head/Veins", PartKind::Veins, {0, 0}},
        {"Head/Lot_of_Eyes", PartKind::ManyEyes, {0, 0}},
        {"Head/Holes_Edge", PartKind::Holes, {-100, 20}},
    };
    for (const char* key : RESIDENTS)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key) + " " + c.node);
            art::FigureDescription f = with_parts(key, {art::monster(c.node, c.kind, c.at)});
            art::FigureRegistry registry;
            registry.add(f);
            const Placed face = placed(registry, f, "Head/Head");
            // A worm may rise out of its hole past the face; its hole may not.
            const std::string path = c.kind == PartKind::Worms ? std::string(c.node) + "/Worm_Hole" : c.node;
            const std::vector<Vec2> points = solid_points(placed(registry, f, path));
            ASSERT_GT(points.size(), 40u);
            const auto outside =
                std::count_if(points.begin(), points.end(), [&](Vec2 p) { return face.alpha(p) < 0.5; });
            // The face's own outline is a few pixels wide; a wound may touch it, never leave it.
            EXPECT_LE(outside, static_cast<long>(points.size() / 50));
        }
}

TEST(MonsterArtTest, TheCyclopsEyeSitsWhereBothEyesWereAboveTheNose) {
    for (const char* key : RESIDENTS) {
        SCOPED_TRACE(key);
        art::FigureDescription f = with_parts(key, {art::monster("Head/One_Eye", PartKind::CyclopsEye)});
        art::FigureRegistry registry;
        registry.add(f);
        const std::vector<Vec2> eyes = solid_points(placed(registry, f, "Head/Eyes"));
        const std::vector<Vec2> cyclops = solid_points(placed(registry, f, "Head/One_Eye"), 0.9);
        ASSERT_FALSE(eyes.empty());
        ASSERT_FALSE(cyclops.empty());
        auto mean_y = [](const std::vector<Vec2>& v) {
            double sum = 0;
            for (Vec2 p : v) sum += p.y;
            return sum / static_cast<double>(v.size());
        };
        EXPECT_NEAR(mean_y(cyclops), mean_y(eyes), 12.0);
        // As wide as the two eyes together.
        auto span = [](const std::vector<Vec2>& v) {
            const auto [lo, hi] =
                std::minmax_element(v.begin(), v.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
            return hi->x - lo->x;
        };
        EXPECT_GE(span(cyclops), 0.8 * span(eyes));
        // Drawn after the nose, so the nose cannot lie across it.
        int nose_z = -1, eye_z = -1;
        for (const art::FigurePart& p : art::figure_parts(f)) {
            if (p.path == "Head/Nose") nose_z = p.z;
            if (p.path == "Head/One_Eye") eye_z = p.z;
        }
        EXPECT_GT(eye_z, nose_z);
    }
}

TEST(MonsterArtTest, TheLongNeckRunsUnbrokenFromItsHeadDownBehindTheClothes) {
    for (const char* key : RESIDENTS) {
        SCOPED_TRACE(key);
        art::FigureDescription f = with_parts(key, {art::monster("Doppel_Neck", PartKind::LongNeckHead)});
        art::FigureRegistry registry;
        registry.add(f);
        const Placed neck = placed(registry, f, "Doppel_Neck");
        const Placed body = placed(registry, f, "Body");
        // The sleeves are children of the body: their place is relative to it.
        Placed arms = placed(registry, f, "Body/Arms");
        for (const art::FigurePart& p : art::figure_parts(f))
            if (p.path == "Body") arms.origin += p.position;
        // Every row from the head it carries down to its lowest point has some of it.
        std::vector<int> rows(static_cast<size_t>(neck.image->height), 0);
        for (const Vec2 p : solid_points(neck)) rows[static_cast<size_t>(p.y - neck.origin.y)]++;
        const auto first = std::find_if(rows.begin(), rows.end(), [](int n) { return n > 0; });
        const auto last = std::find_if(rows.rbegin(), rows.rend(), [](int n) { return n > 0; });
        ASSERT_NE(first, rows.end());
        EXPECT_TRUE(std::all_of(first, last.base(), [](int n) { return n > 0; }));
        // Its lowest part lies under the collar line, hidden by the clothes of the shoulder.
        const double lowest = neck.origin.y + static_cast<double>(last.base() - rows.begin());
        EXPECT_GT(lowest, 200.0);
        int hidden = 0, low = 0;
        for (const Vec2 p : solid_points(neck)) {
            if (p.y < lowest - 12) continue;
            ++low;
            if (body.alpha(p) > 0.5 || arms.alpha(p) > 0.5) ++hidden;
        }
        ASSERT_GT(low, 0);
        EXPECT_EQ(hidden, low);
    }
}
