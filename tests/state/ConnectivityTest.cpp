// The no-network warning over a network that never answers (a resolver or server that hangs):
// the frame keeps running, the warning shows within 6 s, and the polls keep coming.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Environment.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/web/ThreadedHttpClient.hpp"
#include "game/state/ConnectionTest.hpp"
#include "game/state/ServiceSettings.hpp"
#include "tests/support/GameFixture.hpp"
#include "tests/support/HangingTransport.hpp"

namespace {

class Connectivity : public testing_support::GameFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        network.release_all();
    }
    // Every request hangs in its name lookup until the test ends.
    testing_support::HangingTransport network{"lookup", /*stop_when_abandoned=*/false};
};

TEST_F(Connectivity, AHangingNetworkShowsTheWarningWithinSixSeconds) {
    // Earlier tests' workers are gone, so all four that may hang at once are this test's.
    for (int i = 0; i < 5000 && engine::live_http_workers() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(engine::live_http_workers(), 0);
    platform.http_factory = [this] {
        return engine::make_threaded_http_client(network.transport(), [this] { return tree->time(); });
    };
    tree->change_scene("Scenes/ConnectionTest");
    frame();
    auto& overlay = static_cast<game::ConnectionTest&>(*tree->current_scene());
    while (!overlay.warning->visible && tree->time() < 10) frame();
    EXPECT_TRUE(overlay.warning->visible);
    EXPECT_LE(tree->time(), 6.0);
    EXPECT_TRUE(logged("RESULT_TIMEOUT"));
    // The hung request does not hold the next polls back: one every 3 s, each timed out on time.
    const double warned_at = tree->time();
    EXPECT_NEAR(warned_at, 5.5, 2 * testing_support::FRAME);
    step(8.0);
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& l) { return l.find("RESULT_TIMEOUT") != std::string::npos; }),
        3);  // the polls of 3, 6 and 9 s; the one of 12 s is still out
    // The workers started for the polls of 3, 6, 9 and 12 s all reached the network.
    EXPECT_TRUE(network.wait_for([](auto& s) { return s.entered == 4; })) << network.state().entered;
}

// `DOORWATCH_POLL_URL=` and friends behave as if they were not there: the defaults, no complaint.
TEST(ServiceSettings, EmptyVariablesCountAsUnset) {
    const char* names[] = {"DOORWATCH_POLL_URL", "DOORWATCH_ADS", "DOORWATCH_REVIEW_SERVICE"};
    std::vector<std::optional<std::string>> kept;
    for (const char* name : names) {
        kept.push_back(engine::environment_setting(name));
        ::setenv(name, "", 1);
    }
    std::vector<std::string> lines;
    const auto old =
        engine::set_log_hook([&](engine::LogStream, const std::string& l) { lines.push_back(l); });
    const game::ServiceSettings s = game::ServiceSettings::from_environment();
    engine::set_log_hook(old);
    for (size_t i = 0; i < std::size(names); ++i) {
        if (kept[i])
            ::setenv(names[i], kept[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
    const game::ServiceSettings defaults;
    EXPECT_EQ(s.poll_url, defaults.poll_url);
    EXPECT_EQ(s.ads_backend, defaults.ads_backend);
    EXPECT_EQ(s.review_service_name, defaults.review_service_name);
    EXPECT_TRUE(lines.empty()) << lines.front();
}

}  // namespace
