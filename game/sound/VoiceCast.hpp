// Who sounds how: a voice for each day resident (by its resident key), each night resident (by its
// script name), the special visitors, the films' narrator and the caller heard on the office phone.
#pragma once

#include <string_view>
#include <vector>

#include "game/sound/Voices.hpp"

namespace game {

inline constexpr std::string_view DDD_AGENT_SPEAKER = "DDD_Agent";
inline constexpr std::string_view CHESTER_SPEAKER = "Chester";
inline constexpr std::string_view GHOST_SPEAKER = "Ghost";
inline constexpr std::string_view SECRET_VISITOR_SPEAKER = "Visitor";
inline constexpr std::string_view PHONE_CALLER_SPEAKER = "Phone";

struct CastMember {
    std::string_view speaker;
    VoiceDescription voice;
};

// Every speaker with a voice set; the card-game clown is sound_names::CLOWN_SPEAKER and the films'
// narrator sound_names::FILM_SPEAKER.
const std::vector<CastMember>& voice_cast();
// The speaker's voice, or null for a name not in the cast.
const VoiceDescription* find_voice(std::string_view speaker);

}  // namespace game
