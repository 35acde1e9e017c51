// The web clients never make the frame wait: the threaded client over transports that hang, the
// real libcurl client against servers on this machine, and the connectivity warning end to end.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/curl/CurlHttpClient.hpp"
#include "engine/platform/web/ThreadedHttpClient.hpp"
#include "tests/support/HangingTransport.hpp"
#include "tests/support/LoopbackServer.hpp"

using namespace engine;
using testing_support::HangingTransport;
using testing_support::LoopbackServer;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Polls on the real clock until the client answers (or 20 s pass).
std::optional<HttpResponse> wait_for_answer(HttpClient& client) {
    const auto started = std::chrono::steady_clock::now();
    std::optional<HttpResponse> answer;
    while (!answer && std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
        answer = client.poll();
        if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return answer;
}

// The workers of earlier tests finish a moment after their transports return.
bool no_worker_left() {
    for (int i = 0; i < 5000 && live_http_workers() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return live_http_workers() == 0;
}

// Polls once a frame on a made-up clock until an answer comes; returns it and the frame it came in.
std::pair<std::optional<HttpResponse>, int> poll_frames(HttpClient& client, double& now, int max_frames) {
    for (int frame = 1; frame <= max_frames; ++frame) {
        now = frame * FRAME;
        if (auto r = client.poll()) return {r, frame};
    }
    return {std::nullopt, max_frames};
}

}  // namespace

// Hung in the lookup, the connection or the body, a request costs the frame nothing: every poll
// returns at once (a waiting poll would hang this test), the time-out comes on the frame the
// limit passes, the stuck worker is told to stop, and dropping the client does not wait for it.
TEST(ThreadedHttpClient, AHungRequestTimesOutOnTimeWithoutHoldingAFrame) {
    for (const char* phase : {"lookup", "connect", "body"}) {
        HangingTransport hang(phase, /*stop_when_abandoned=*/true);
        double now = 0;
        auto client = make_threaded_http_client(hang.transport(), [&] { return now; });
        HttpOptions options;
        options.timeout_seconds = 2.5;
        ASSERT_TRUE(client->start("http://127.0.0.1:9/", options)) << phase;
        EXPECT_TRUE(client->busy());
        EXPECT_FALSE(client->start("http://127.0.0.1:9/", options)) << "one request at a time";
        ASSERT_TRUE(hang.wait_for([&](auto& s) { return s.last_phase == phase; })) << phase;

        const auto [answer, frame] = poll_frames(*client, now, 600);
        ASSERT_TRUE(answer) << phase;
        EXPECT_EQ(answer->result, HttpResult::Timeout) << phase;
        EXPECT_EQ(frame, 150) << phase << ": 2.5 s of 1/60 s frames";
        EXPECT_FALSE(client->busy());
        EXPECT_TRUE(hang.wait_for([](auto& s) { return s.saw_abandoned == 1; })) << phase;

        // A new request that hangs, then the game ends: the client goes at once.
        ASSERT_TRUE(client->start("http://127.0.0.1:9/", options));
        client.reset();
        hang.release_all();
    }
    EXPECT_TRUE(no_worker_left());
}

TEST(ThreadedHttpClient, AnAnswerIsHandedBackToTheFrame) {
    auto client =
        make_threaded_http_client([](const std::string& url, const HttpOptions&, const std::atomic<bool>&) {
            return HttpResponse{HttpResult::Success, 200, "page of " + url};
        });
    EXPECT_FALSE(client->start("file:///etc/passwd", {})) << "only web addresses";
    ASSERT_TRUE(client->start("https://example.invalid/", {}));
    const auto answer = wait_for_answer(*client);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, HttpResult::Success);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "page of https://example.invalid/");
    EXPECT_FALSE(client->busy());
}

// A network where every request hangs for good: polls keep timing out on time, and no more than a
// few workers are ever stuck at once.
TEST(ThreadedHttpClient, StuckWorkersNeverPileUp) {
    ASSERT_TRUE(no_worker_left());
    HangingTransport hang("lookup", /*stop_when_abandoned=*/false);
    double now = 0;
    auto client = make_threaded_http_client(hang.transport(), [&] { return now; });
    HttpOptions options;
    options.timeout_seconds = 0.5;
    for (int poll = 0; poll < 3 * MAX_LIVE_WORKERS; ++poll) {
        const double started = now;
        ASSERT_TRUE(client->start("http://127.0.0.1:9/", options));
        std::optional<HttpResponse> answer;
        while (!answer) {
            now += FRAME;
            answer = client->poll();
        }
        EXPECT_EQ(answer->result, HttpResult::Timeout);
        EXPECT_NEAR(now - started, 0.5, FRAME + 1e-9);
    }
    EXPECT_TRUE(hang.wait_for([](auto& s) { return s.entered == MAX_LIVE_WORKERS; }));
    EXPECT_EQ(hang.state().most_inside, MAX_LIVE_WORKERS);
    hang.release_all();
}

// The real client, against servers on this machine only.
TEST(CurlHttpClient, AnswersRefusalsAndSilenceFromLoopbackServers) {
    const auto run = [](const std::string& url, double limit, size_t body_limit = 64 * 1024) {
        auto client = make_curl_http_client();
        HttpOptions options;
        options.timeout_seconds = limit;
        options.body_limit = body_limit;
        EXPECT_TRUE(client->start(url, options));
        return wait_for_answer(*client);
    };
    {
        LoopbackServer server(LoopbackServer::Mode::Answer);
        const auto answer = run(server.url(), 2.5);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result, HttpResult::Success);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, "ok");
    }
    {
        // Accepts and never answers: the frame's clock gives up at the limit.
        LoopbackServer server(LoopbackServer::Mode::Silent);
        const auto answer = run(server.url(), 0.5);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result, HttpResult::Timeout);
        EXPECT_EQ(server.accepted(), 1);
    }
    std::string closed_url;
    {
        LoopbackServer gone(LoopbackServer::Mode::Answer);
        closed_url = gone.url();
    }
    const auto refused = run(closed_url, 2.5);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, HttpResult::CantConnect);
    {
        LoopbackServer server(LoopbackServer::Mode::Answer,
                              "HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, 'x'));
        const auto answer = run(server.url(), 2.5, 1000);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result, HttpResult::BodySizeLimitExceeded);
    }
}
