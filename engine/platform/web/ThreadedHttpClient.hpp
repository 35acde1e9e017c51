// A web client whose requests run on worker threads, so nothing the frame calls can wait on a name
// lookup, a connection or a transfer. The worker does the blocking work through a transport; the
// frame's poll() only looks at what the worker handed back, and gives up on its own clock when the
// time limit passes, whatever the worker is stuck in. A request given up on (time-out, cancel, the
// client destroyed) is left to finish on its own: nobody waits for it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Platform.hpp"

namespace engine {

// Does one request from start to end, blocking. `abandoned` turns true when nobody wants the
// answer any more; a transport should stop as soon as it can then.
using HttpTransport = std::function<HttpResponse(const std::string& url, const HttpOptions& options,
                                                 const std::atomic<bool>& abandoned)>;

// Seconds on a steady clock.
using SteadyClock = std::function<double()>;
double steady_seconds();

// At most this many abandoned requests may still be stuck at once; past it a request is not
// started and simply times out, so a dead network never piles up threads.
inline constexpr int MAX_LIVE_WORKERS = 4;

// Workers of every threaded client that have not returned yet.
int live_http_workers();

std::unique_ptr<HttpClient> make_threaded_http_client(HttpTransport transport,
                                                      SteadyClock clock = steady_seconds);

}  // namespace engine
