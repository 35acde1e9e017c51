// A web client over libcurl's multi interface: start() returns at once and poll() does a slice of
// work without waiting, so the frame never blocks on the network.
#pragma once

#include <memory>

#include "engine/platform/Platform.hpp"

namespace engine {

std::unique_ptr<HttpClient> make_curl_http_client();

}  // namespace engine
