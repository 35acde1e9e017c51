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

}  // namespace game::sound_names

namespace game {

// The rows of the office's sound table by what they sound for; the values are the table's numbers
// (the night office's extra rows included), so code still written with numbers plays the same sound.
// clang-format off
enum class OfficeSound : int {
    DoorButton = 0, MicButton = 1, EmergencyButton = 2, EmergencyCase = 3,
    Paper = 4,  // a folder or a paper picked up, a folder tab turned
    Folder = 5, PhonePickUp = 6, PhoneHangUp = 7, Shutter = 8, Siren = 9,
    // The dial's turn for holes 1..9, its counted release (captioned "dialed") and its short
    // release (captioned "not dialed"): row of the first hole + hole - 1.
    DialTurn1 = 10, DialTurn2 = 11, DialTurn3 = 12, DialTurn4 = 13, DialTurn5 = 14,
    DialTurn6 = 15, DialTurn7 = 16, DialTurn8 = 17, DialTurn9 = 18,
    DialRelease1 = 19, DialRelease2 = 20, DialRelease3 = 21, DialRelease4 = 22, DialRelease5 = 23,
    DialRelease6 = 24, DialRelease7 = 25, DialRelease8 = 26, DialRelease9 = 27,
    DialShortRelease1 = 28, DialShortRelease2 = 29, DialShortRelease3 = 30, DialShortRelease4 = 31,
    DialShortRelease5 = 32, DialShortRelease6 = 33, DialShortRelease7 = 34, DialShortRelease8 = 35,
    DialShortRelease9 = 36,
    CallingTone = 37, DialTone = 38, DoorOpen = 39, DoorClose = 40,
    Select = 41, Accept = 42, CheckWrite = 43,
    // The caller's voice on the phone, four clips.
    PhoneVoice1 = 44, PhoneVoice2 = 45, PhoneVoice3 = 46, PhoneVoice4 = 47,
    DeathVoice = 48, Bite = 49,
    Badge = 50, MagicDust = 51,  // the badge's gold, and every trophy toast
    BadgeTaken = 52,
    // The night office's own rows.
    Entity = 53, Squishy = 54, EntityVoice = 55, WindowBreak = 56,
};
// clang-format on

constexpr int office_sound_number(OfficeSound s) { return static_cast<int>(s); }

// The names stand on the rows they mean, and the last name of each office ends its table.
static_assert(sound_names::office_sfx(office_sound_number(OfficeSound::DialRelease1)) ==
              sound_names::RELEASE[0]);
static_assert(sound_names::office_sfx(office_sound_number(OfficeSound::DialShortRelease1)) ==
              sound_names::RELEASE_NOT_DIAL[0]);
static_assert(sound_names::office_sfx(office_sound_number(OfficeSound::CallingTone)) ==
              sound_names::CALLING_TONE);
static_assert(sound_names::office_sfx(office_sound_number(OfficeSound::PhoneVoice1)) ==
              sound_names::PHONE_VOICE[0]);
static_assert(sound_names::office_sfx(office_sound_number(OfficeSound::DeathVoice)) == sound_names::VOICE_05);
static_assert(office_sound_number(OfficeSound::BadgeTaken) + 1 == sound_names::OFFICE_SFX.size());
static_assert(sound_names::office_sfx(office_sound_number(OfficeSound::Entity), true) == sound_names::ENTITY);
static_assert(sound_names::office_sfx(office_sound_number(OfficeSound::EntityVoice), true) ==
              sound_names::VOICE_07);
static_assert(office_sound_number(OfficeSound::WindowBreak) + 1 ==
              sound_names::OFFICE_SFX.size() + sound_names::NIGHT_OFFICE_EXTRA_SFX.size());

}  // namespace game

namespace game::sound_names {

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
