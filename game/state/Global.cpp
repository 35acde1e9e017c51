/*
 * Sets up the state of a shift, puts it back to its start values, and keeps the ad and review
 * services that other code reaches through this node. The constructor and reset_values both give
 * the five resident lists new objects, so the pointers are set before update_char_at_home_list
 * dereferences them. The service settings are read first because the ad back end is chosen from
 * them.
 */
#include "game/state/Global.hpp"

#include "engine/platform/Platform.hpp"
#include "game/state/AdService.hpp"
#include "game/state/ReviewService.hpp"

namespace game {

Global::Global() : engine::Node("Global"), service_settings(ServiceSettings::from_environment()) {
    // The shift's lists start as after a reset (the at-home and not-today lists are not empty).
    today_list = make_key_list();
    char_ddd_list = make_key_list();
    char_at_home_list = make_key_list(CHAR_LIST);
    char_out_home_list = make_key_list();
    char_not_today_list = make_key_list(CHAR_NOT_TODAY_DEFAULT);
    ad_service_ = make_ad_service(service_settings.ads_backend);
}

Global::~Global() = default;

// A list refilled here is also filled in the constructor, so a new default belongs in both places.
void Global::reset_values() {
    is_door_locked = true;
    checklist_complete = false;
    neighbor_gone = false;
    neighbor_in = false;
    start_tutorial = true;
    today_list = make_key_list();
    char_ddd_list = make_key_list();
    char_at_home_list = make_key_list(CHAR_LIST);
    char_out_home_list = make_key_list();
    char_not_today_list = make_key_list(CHAR_NOT_TODAY_DEFAULT);
    is_id_wrong_answer = false;
    is_appearance_wrong_answer = false;
    is_entry_request_wrong_answer = false;
    is_today_list_wrong_answer = false;
    doppel_captured_level = 0;
    chars_killed_level = 0;
    doppel_entered_level = 0;
    doppels_on_level = 0;
    chars_on_level = 0;
    is_3312_active = false;
    did_folder_opened = false;
    doppels_info.clear();
    neighbors_killed_info.clear();
    ghost_count = 0;
    killed_by_clown = false;
    entity_spawn = false;
    is_nightmare = false;
}

void Global::update_char_at_home_list() {
    // Walk a copy: the out list may be the at-home or not-today list itself in a careless caller.
    const KeyList out = *char_out_home_list;
    // list_erase takes out one occurrence and ignores a missing key, so repeating the update is
    // harmless when the lists hold no duplicates.
    for (const auto& key : out) {
        list_erase(*char_at_home_list, key);
        list_erase(*char_not_today_list, key);
    }
}

void Global::set_ad_service(std::unique_ptr<AdService> service) {
    // Null is replaced because ad_service() dereferences the pointer without a check.
    ad_service_ = service ? std::move(service) : make_no_ad_service();
}

void Global::register_review_service(const std::string& name, std::unique_ptr<ReviewService> service) {
    // The map owns the service; registering a name again destroys the earlier one.
    review_services_[name] = std::move(service);
}

// Empty while the node is outside a tree.
std::string Global::os_name() const { return tree() ? tree()->platform().os_name() : std::string(); }

}  // namespace game
