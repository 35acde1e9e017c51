// Every sound name of the game. The offices' effects keep the names of their sound players (the
// office plays sound n of OFFICE_SFX); visitors' voices, the film's sounds and the music live under
// prefixes so that players of the same name in different scenes get their own sounds.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game::sound_names {

// Desk, door and window.
inline constexpr std::string_view BUTTONS_DOOR = "Buttons_Door";
inline constexpr std::string_view BUTTON_MICRO = "Button_Micro";
inline constexpr std::string_view BUTTON_EMERGENCY = "Button_Emergency";
inline constexpr std::string_view CASE_EMERGENCY = "Case_Emergency";
inline constexpr std::string_view PICK_UP_FOLDER = "Pick_Up_Folder";
inline constexpr std::string_view PUT_BACK_FOLDER = "Put_Back_Folder";
inline constexpr std::string_view PICK_UP_PHONE = "Pick_Up_Phone";
inline constexpr std::string_view HANG_DOWN_PHONE = "Hang_Down_Phone";
inline constexpr std::string_view WINDOW_SFX = "Window_SFX";
inline constexpr std::string_view SIREN = "Siren";  // loops without a seam; the alarm stops it
inline constexpr std::string_view OPEN_DOOR = "Open_Door";
inline constexpr std::string_view CLOSE_DOOR = "Close_Door";

// The rotary dial: turning sounds, counted releases and short releases for holes 1 to 9.
inline constexpr std::array<std::string_view, 9> DIAL = {
    "Dial_01", "Dial_02", "Dial_03", "Dial_04", "Dial_05", "Dial_06", "Dial_07", "Dial_08", "Dial_09"};
inline constexpr std::array<std::string_view, 9> RELEASE = {"Release_01", "Release_02", "Release_03",
                                                            "Release_04", "Release_05", "Release_06",
                                                            "Release_07", "Release_08", "Release_09"};
inline constexpr std::array<std::string_view, 9> RELEASE_NOT_DIAL = {
    "Release_Not_Dial_01", "Release_Not_Dial_02", "Release_Not_Dial_03",
    "Release_Not_Dial_04", "Release_Not_Dial_05", "Release_Not_Dial_06",
    "Release_Not_Dial_07", "Release_Not_Dial_08", "Release_Not_Dial_09"};

// The line: the ring-back ends by itself (its end moves the call on); the dial tone is finite too.
inline constexpr std::string_view CALLING_TONE = "Calling_Tone";
inline constexpr std::string_view DIAL_TONE = "Dial_Tone";

// Interface sounds, shared by the offices and every screen.
inline constexpr std::string_view SELECT = "Select";
inline constexpr std::string_view ACCEPT = "Accept";
inline constexpr std::string_view CHECK_WRITE = "Check_Write";

// The caller's voice on the phone (short clips), and the voices of the death and the entity.
inline constexpr std::array<std::string_view, 4> PHONE_VOICE = {"Voice_01", "Voice_02", "Voice_03",
                                                                "Voice_04"};
inline constexpr std::string_view VOICE_05 = "Voice_05";
inline constexpr std::string_view VOICE_07 = "Voice_07";

// Ends and rewards; MAGIC_DUST is also the trophy toast's sound.
inline constexpr std::string_view BITE = "Bite";
inline constexpr std::string_view BADGE = "Badge";
inline constexpr std::string_view MAGIC_DUST = "Magic_Dust";
inline constexpr std::string_view PICKUP = "Pickup";

// The nightmare office's own.
inline constexpr std::string_view ENTITY = "Entity";
inline constexpr std::string_view SQUISHY = "Squishy";
inline constexpr std::string_view WINDOW_BREAK = "Window_break";

// Every visitor's walk (one walk of 1.5 s), and the card-game clown's horn.
inline constexpr std::string_view FOOTSTEPS = "Footsteps";
inline constexpr std::string_view HONK = "Honk";

// The intro films' own sounds (players Interference, Film_noise, Countdown_Pip, Trypophobia,
// Voice_05); their babble is the voice set of FILM_SPEAKER. FILM_NOISE loops without a seam.
inline constexpr std::string_view FILM_INTERFERENCE = "film/Interference";
inline constexpr std::string_view FILM_NOISE = "film/Film_noise";
inline constexpr std::string_view FILM_COUNTDOWN_PIP = "film/Countdown_Pip";
inline constexpr std::string_view FILM_TRYPOPHOBIA = "film/Trypophobia";
inline constexpr std::string_view FILM_VOICE_05 = "film/Voice_05";
inline constexpr std::string_view FILM_SPEAKER = "Film";

// Music: quiet loops without a seam.
inline constexpr std::string_view MUSIC_OFFICE = "music/office";
inline constexpr std::string_view MUSIC_NIGHT_OFFICE = "music/night_office";
inline constexpr std::string_view MUSIC_MENU = "music/menu";
inline constexpr std::string_view MUSIC_RESULTS = "music/results";
inline constexpr std::string_view MUSIC_RECORDS = "music/records";
inline constexpr std::string_view MUSIC_FILM = "music/film";
inline constexpr std::string_view MUSIC_NIGHT_FILM = "music/night_film";

// Sounds made to repeat without a seam: their players loop them (the alarm stops the siren).
// Every other sound is finite and meant to play once; the ring-back above all must not loop, since
// its end moves the call on.
inline constexpr std::array<std::string_view, 9> LOOPING_SOUNDS = {
    SIREN,         FILM_NOISE,    MUSIC_OFFICE, MUSIC_NIGHT_OFFICE, MUSIC_MENU,
    MUSIC_RESULTS, MUSIC_RECORDS, MUSIC_FILM,   MUSIC_NIGHT_FILM};

// The office's sound table: _play_sfx(n) plays OFFICE_SFX[n] for n in 0..52.
// clang-format off
inline constexpr std::array<std::string_view, 53> OFFICE_SFX = {
    BUTTONS_DOOR, BUTTON_MICRO, BUTTON_EMERGENCY, CASE_EMERGENCY, PICK_UP_FOLDER,         //  0..4
    PUT_BACK_FOLDER, PICK_UP_PHONE, HANG_DOWN_PHONE, WINDOW_SFX, SIREN,                   //  5..9
    DIAL[0], DIAL[1], DIAL[2], DIAL[3], DIAL[4], DIAL[5], DIAL[6], DIAL[7], DIAL[8],      // 10..18
    RELEASE[0], RELEASE[1], RELEASE[2], RELEASE[3], RELEASE[4],                           // 19..23
    RELEASE[5], RELEASE[6], RELEASE[7], RELEASE[8],                                       // 24..27
    RELEASE_NOT_DIAL[0], RELEASE_NOT_DIAL[1], RELEASE_NOT_DIAL[2], RELEASE_NOT_DIAL[3],   // 28..31
    RELEASE_NOT_DIAL[4], RELEASE_NOT_DIAL[5], RELEASE_NOT_DIAL[6], RELEASE_NOT_DIAL[7],   // 32..35
    RELEASE_NOT_DIAL[8], CALLING_TONE, DIAL_TONE, OPEN_DOOR, CLOSE_DOOR,                  // 36..40
    SELECT, ACCEPT, CHECK_WRITE,                                                          // 41..43
    PHONE_VOICE[0], PHONE_VOICE[1], PHONE_VOICE[2], PHONE_VOICE[3], VOICE_05,             // 44..48
    BITE, BADGE, MAGIC_DUST, PICKUP};                                                     // 49..52
// clang-format on

// The nightmare office's extra rows 53..56.
inline constexpr std::array<std::string_view, 4> NIGHT_OFFICE_EXTRA_SFX = {ENTITY, SQUISHY, VOICE_07,
                                                                           WINDOW_BREAK};

// Sound n of the day office (night: also 53..56); empty for a number outside the table.
constexpr std::string_view office_sfx(int n, bool night = false) {
    if (n >= 0 && n < static_cast<int>(OFFICE_SFX.size())) return OFFICE_SFX[static_cast<std::size_t>(n)];
    const int extra = n - static_cast<int>(OFFICE_SFX.size());
    if (night && extra >= 0 && extra < static_cast<int>(NIGHT_OFFICE_EXTRA_SFX.size()))
        return NIGHT_OFFICE_EXTRA_SFX[static_cast<std::size_t>(extra)];
    return {};
}

// A speaker's four ordinary clips (clip 1..4) and four monster clips.
inline std::string voice(std::string_view speaker, int clip) {
    return "voice/" + std::string(speaker) + "/" + std::to_string(clip);
}
inline std::string monster_voice(std::string_view speaker, int clip) {
    return "voice/" + std::string(speaker) + "/monster_" + std::to_string(clip);
}

// The card-game clown's extra voices (players Voice_Sad, Laughter, Voice_angry).
inline constexpr std::string_view CLOWN_SPEAKER = "Clownba";
inline constexpr std::string_view CLOWN_SAD = "voice/Clownba/sad";
inline constexpr std::string_view CLOWN_LAUGHTER = "voice/Clownba/laughter";
inline constexpr std::string_view CLOWN_ANGRY = "voice/Clownba/angry";

}  // namespace game::sound_names
