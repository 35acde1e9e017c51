// The night's small features on the office's side: the secrets paper marks the secret found at
// its first close and links by language, Evil Chester's badge is kept and unlocks its own
// achievement, and the ghost's first words unlock HAUNTED.
#include "game/nightmare/Office_Nightmare.hpp"

namespace game {

#ifndef DOORWATCH_SECRET_URL
#define DOORWATCH_SECRET_URL "https://example.com/dont-trust-them"
#endif
#ifndef DOORWATCH_SECRET_URL_SPANISH
#define DOORWATCH_SECRET_URL_SPANISH "https://example.com/es/no-confies-en-ellos"
#endif
const char* const Office_Nightmare::SECRET_URL = DOORWATCH_SECRET_URL;
const char* const Office_Nightmare::SECRET_URL_SPANISH = DOORWATCH_SECRET_URL_SPANISH;

void Office_Nightmare::_on_paper_7_first_close() {
    // Kept at once: a later night leaves the clown out once SECRET is unlocked as well.
    auto& g = G();
    g.secret = true;
    g.save_record();
}

std::string Office_Nightmare::_paper_7_url() const {
    return G().language == SPANISH_VALUE ? SECRET_URL_SPANISH : SECRET_URL;
}

void Office_Nightmare::_keep_badge() {
    auto& g = G();
    g.evil_badge = true;
    g.save_record();
}

void Office_Nightmare::_unlock_badge_achievement() {
    auto& g = G();
    if (g.achievements_2["EVIL_CHESTER"] != 0) return;
    g.achievements_2["EVIL_CHESTER"] = 1;
    _show_unlock_achievement("EVIL_CHESTER");
}

void Office_Nightmare::ghost_appear() {
    auto& g = G();
    if (g.achievements_2["HAUNTED"] != 0) return;
    g.achievements_2["HAUNTED"] = 1;
    _show_unlock_achievement("HAUNTED");
}

}  // namespace game
