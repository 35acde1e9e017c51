// Settings of the game's outside services: the connectivity poll address, the advertisement unit
// ids and the review service's registered name. They come from the environment at start-up, so no
// id or key is built into the program.
#pragma once

#include <string>

namespace game {

struct ServiceSettings {
    // A large public web site that is expected to answer at all times.
    static constexpr const char* DEFAULT_POLL_URL = "https://www.wikipedia.org/";
    static constexpr const char* DEFAULT_REVIEW_SERVICE = "DoorwatchReview";

    std::string poll_url = DEFAULT_POLL_URL;                   // DOORWATCH_POLL_URL (http or https only)
    std::string ads_backend = "local";                         // DOORWATCH_ADS: "local" or "none"
    std::string interstitial_unit;                             // DOORWATCH_AD_UNIT_INTERSTITIAL
    std::string rewarded_unit;                                 // DOORWATCH_AD_UNIT_REWARDED
    std::string review_service_name = DEFAULT_REVIEW_SERVICE;  // DOORWATCH_REVIEW_SERVICE

    // Reads the variables above; an unsafe poll address is refused (one log line) for the default.
    static ServiceSettings from_environment();
};

}  // namespace game
