// The no-network warning over a network that never answers (a resolver or server that hangs):
// the frame keeps running, the warning shows within 6 s, and the polls keep coming.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/web/ThreadedHttpClient.hpp"
#include "game/state/ConnectionTest.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

// Every request hangs until the test ends.
struct DeadNetwork {
    std::mutex mutex;
    std::condition_variable released_signal;
    bool released = false;
    int requests = 0;
    int inside = 0;
};

class Connectivity : public testing_support::GameFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        std::unique_lock lock(network->mutex);
        network->released = true;
        network->released_signal.notify_all();
        network->released_signal.wait(lock, [&] { return network->inside == 0; });
    }
    std::shared_ptr<DeadNetwork> network = std::make_shared<DeadNetwork>();
};

TEST_F(Connectivity, AHangingNetworkShowsTheWarningWithinSixSeconds) {
    // Earlier tests' workers are gone, so all four that may hang at once are this test's.
    for (int i = 0; i < 5000 && engine::live_http_workers() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(engine::live_http_workers(), 0);
    platform.http_factory = [this] {
        return engine::make_threaded_http_client(
            [net = network](const std::string&, const engine::HttpOptions&, const std::atomic<bool>&) {
                std::unique_lock lock(net->mutex);
                ++net->requests;
                net->released_signal.notify_all();
                ++net->inside;
                net->released_signal.wait(lock, [&] { return net->released; });
                --net->inside;
                net->released_signal.notify_all();
                return engine::HttpResponse{engine::HttpResult::Success, 200, {}};
            },
            [this] { return tree->time(); });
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
    std::unique_lock lock(network->mutex);
    EXPECT_TRUE(network->released_signal.wait_for(lock, std::chrono::seconds(10), [&] {
        return network->requests == 4;
    })) << network->requests;
}

}  // namespace
