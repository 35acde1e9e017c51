// The game's web client: libcurl on the threaded client's workers, so the frame never blocks on
// the network, not even on a name lookup that never answers.
#pragma once

#include <memory>

#include "engine/platform/Platform.hpp"

namespace engine {

std::unique_ptr<HttpClient> make_curl_http_client();

}  // namespace engine
