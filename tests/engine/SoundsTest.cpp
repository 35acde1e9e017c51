// Sounds: a sound made ahead is made once, on a worker thread, and handed back whole when asked for;
// with making ahead off it is made on first use, as before. A player in the tree claims its sound,
// and a sound no one claims any more is let go when letting go is on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Sound.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "tests/engine/EngineFixture.hpp"

namespace {

struct CountingSource {
    std::atomic<int> made{0};
    std::atomic<std::thread::id> maker{};

    // Until the worker has made `count` sounds (a sound asked for before its turn is made by the
    // asker instead, so the tests that look for the worker wait for it).
    void wait_for(int count) const {
        for (int i = 0; i < 5000 && made.load() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    engine::SoundFactory factory() {
        return [this](const std::string& name) -> std::shared_ptr<const engine::SoundBuffer> {
            if (name != "music/test" && name != "music/other") return nullptr;
            ++made;
            maker = std::this_thread::get_id();
            return std::make_shared<engine::SoundBuffer>(std::vector<float>(engine::SAMPLE_RATE, 0.25f));
        };
    }
};

// A level becomes the nearest 16-bit step, halves away from zero, clipped to full scale; a fault's
// NaN or infinity plays as silence.
TEST(SoundBuffer, LevelsRoundToTheNearestStepAndClip) {
    constexpr float STEP = 1.0f / 32767.0f;
    const std::pair<float, int16_t> cases[] = {
        {0.0f, 0},          {0.5f * STEP, 1},     {-0.5f * STEP, -1},    {0.49f * STEP, 0},
        {-0.49f * STEP, 0}, {1.5f * STEP, 2},     {-2.5f * STEP, -3},    {1.0f, 32767},
        {-1.0f, -32767},    {7.0f, 32767},        {-7.0f, -32767},       {std::nanf(""), 0},
        {INFINITY, 0},      {0.49999997f, 16383}, {-0.49999997f, -16383}};
    for (const auto& [level, sample] : cases) EXPECT_EQ(engine::to_sample(level), sample) << level;
    // A buffer converts eight at a time and the rest one by one: every case in each place of a
    // group, and in the tail.
    std::vector<float> levels;
    std::vector<int16_t> samples;
    for (int round = 0; round < 9; ++round)
        for (const auto& [level, sample] : cases) {
            levels.push_back(level);
            samples.push_back(sample);
        }
    EXPECT_EQ(engine::SoundBuffer(levels).samples, samples);
}

TEST(SoundLibrary, MadeAheadOnAWorkerOnceAndHandedBackWhole) {
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "making ahead" : "making on first use");
        CountingSource source;
        engine::SoundLibrary library;
        library.set_make_ahead(ahead);
        library.add_source(source.factory());
        library.make_ahead("music/test");
        library.make_ahead("music/test");  // already on its way: not made twice
        if (ahead) source.wait_for(1);
        const auto sound = library.get("music/test");
        ASSERT_EQ(sound->samples.size(), static_cast<size_t>(engine::SAMPLE_RATE));
        EXPECT_EQ(sound->samples.back(), engine::to_sample(0.25f));
        EXPECT_EQ(library.get("music/test"), sound);
        EXPECT_EQ(source.made.load(), 1);
        EXPECT_EQ(source.maker.load() != std::this_thread::get_id(), ahead);
        EXPECT_EQ(library.cached_bytes(), engine::SAMPLE_RATE * sizeof(int16_t));
    }
}

TEST(SoundLibrary, AnUnknownNameMadeAheadIsStillASilenceAndAGivenSoundWins) {
    CountingSource source;
    engine::SoundLibrary library;
    library.set_make_ahead(true);
    library.add_source(source.factory());
    library.make_ahead("music/none");
    EXPECT_FALSE(library.has("music/none"));
    library.make_ahead("music/test");
    auto given = std::make_shared<engine::SoundBuffer>();
    given->samples.assign(10, engine::to_sample(0.5f));
    library.put("music/test", given);
    EXPECT_EQ(library.get("music/test"), given);
}

TEST(SoundLibrary, ASoundIsLetGoWhenItsLastClaimEndsAndMadeAgainIfWanted) {
    for (const bool let_go : {true, false}) {
        SCOPED_TRACE(let_go ? "letting go" : "keeping");
        CountingSource source;
        engine::SoundLibrary library;
        library.set_make_ahead(true);
        library.set_let_go_unclaimed(let_go);
        library.add_source(source.factory());
        library.claim("music/test");
        library.claim("music/test");
        source.wait_for(1);
        const auto held = library.get("music/test");
        EXPECT_NE(source.maker.load(), std::this_thread::get_id());  // the claim made it ahead
        library.unclaim("music/test");
        EXPECT_EQ(library.get("music/test"), held);  // one claim is left
        library.unclaim("music/test");
        library.unclaim("music/test");  // one too many is harmless
        EXPECT_EQ(library.cached_bytes(), let_go ? 0u : engine::SAMPLE_RATE * sizeof(int16_t));
        EXPECT_EQ(library.get("music/test")->samples, held->samples);
        EXPECT_EQ(source.made.load(), let_go ? 2 : 1);
    }
}

TEST(SoundLibrary, AGivenSoundStaysAfterItsClaimsEnd) {
    engine::SoundLibrary library;
    library.set_let_go_unclaimed(true);
    auto given = std::make_shared<engine::SoundBuffer>(std::vector<float>(10, 0.5f));
    library.put("given", given);
    library.claim("given");
    library.unclaim("given");
    EXPECT_EQ(library.get("given"), given);
}

TEST(AudioPlayer, ClaimsItsSoundWhileInTheTree) {
    testing_support::BareTree t;
    CountingSource source;
    t.sounds.set_let_go_unclaimed(true);
    t.sounds.add_source(source.factory());
    auto& visitor = t.scene().add_child(std::make_unique<engine::Node>("Visitor"));
    auto& voice = visitor.add<engine::AudioPlayer>("Voice", "music/test");
    voice.play();
    voice.sound = "music/other";  // a player given another sound gives up the first when it plays
    voice.play();
    EXPECT_EQ(t.sounds.cached_bytes(), engine::SAMPLE_RATE * sizeof(int16_t));
    EXPECT_EQ(source.made.load(), 2);
    t.scene().remove_child(visitor);  // the visitor has gone
    EXPECT_EQ(t.sounds.cached_bytes(), 0u);
}

}  // namespace
