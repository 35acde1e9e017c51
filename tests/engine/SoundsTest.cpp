// Sounds: a sound made ahead is made once, on a worker thread, and handed back whole when asked for;
// with making ahead off it is made on first use, as before.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/core/Sound.hpp"

namespace {

struct CountingSource {
    std::atomic<int> made{0};
    std::atomic<std::thread::id> maker{};

    engine::SoundFactory factory() {
        return [this](const std::string& name) -> std::shared_ptr<const engine::SoundBuffer> {
            if (name != "music/test") return nullptr;
            ++made;
            maker = std::this_thread::get_id();
            auto s = std::make_shared<engine::SoundBuffer>();
            s->samples.assign(engine::SAMPLE_RATE, 0.25f);
            return s;
        };
    }
};

TEST(SoundLibrary, MadeAheadOnAWorkerOnceAndHandedBackWhole) {
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "making ahead" : "making on first use");
        CountingSource source;
        engine::SoundLibrary library;
        library.set_make_ahead(ahead);
        library.add_source(source.factory());
        library.make_ahead("music/test");
        library.make_ahead("music/test");  // already on its way: not made twice
        const auto sound = library.get("music/test");
        ASSERT_EQ(sound->samples.size(), static_cast<size_t>(engine::SAMPLE_RATE));
        EXPECT_EQ(sound->samples.back(), 0.25f);
        EXPECT_EQ(library.get("music/test"), sound);
        EXPECT_EQ(source.made.load(), 1);
        EXPECT_EQ(source.maker.load() != std::this_thread::get_id(), ahead);
        EXPECT_EQ(library.cached_bytes(), engine::SAMPLE_RATE * sizeof(float));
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
    given->samples.assign(10, 0.5f);
    library.put("music/test", given);
    EXPECT_EQ(library.get("music/test"), given);
}

}  // namespace
