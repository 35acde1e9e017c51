/*
 * Starts from the struct's defaults and lets each environment variable that is set replace its
 * field; the poll address must also pass the web-address check before it is taken.
 */
#include "game/state/ServiceSettings.hpp"

#include "engine/core/Environment.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"

namespace game {
namespace {

std::string env_or(const char* name, const std::string& fallback) {
    return engine::environment_setting(name).value_or(fallback);
}

}  // namespace

ServiceSettings ServiceSettings::from_environment() {
    ServiceSettings s;
    // When the variable is unset this is the default address, which goes through the same check
    // and is assigned back unchanged.
    const std::string poll = env_or("DOORWATCH_POLL_URL", s.poll_url);
    if (engine::is_safe_web_url(poll))
        s.poll_url = poll;
    else
        engine::log_error("DOORWATCH_POLL_URL is not an http(s) address; polling " + s.poll_url);
    s.ads_backend = env_or("DOORWATCH_ADS", s.ads_backend);
    s.interstitial_unit = env_or("DOORWATCH_AD_UNIT_INTERSTITIAL", s.interstitial_unit);
    s.rewarded_unit = env_or("DOORWATCH_AD_UNIT_REWARDED", s.rewarded_unit);
    s.review_service_name = env_or("DOORWATCH_REVIEW_SERVICE", s.review_service_name);
    return s;
}

}  // namespace game
