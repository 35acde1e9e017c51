#include "game/sound/VoiceCast.hpp"

#include <cmath>

#include "game/sound/SoundNames.hpp"

namespace game {

namespace {

// Every voice sits on a grid: a register (men from 82 Hz, women and children from 178 Hz, far
// enough apart that their monsters stay apart too), a step up in half-semitones and one of four
// head sizes, each brighter than the last by about a sixth. Two voices of one register and head
// size stand at least a semitone apart. The places were chosen by measuring the clips with the
// sound report tool: no two speakers come within a semitone and a tenth in brightness, in their
// own voices or as monsters (how rough or breathy a speaker is moves both a little).
enum class Head { Large, Middle, Small, Tiny };
enum class Register { Man, Woman };

struct Manner {
    double speed = 1.0;
    double roughness = 0.1;
    double breathiness = 0.1;
    double intonation = 0.12;
};

VoiceDescription voice(Register reg, int step, Head head, Manner manner) {
    constexpr double FORMANT_SHIFT[] = {0.84, 0.98, 1.14, 1.3};
    constexpr double BRIGHTNESS[] = {1600.0, 2800.0, 4000.0, 5500.0};
    const auto h = static_cast<std::size_t>(head);
    VoiceDescription v;
    v.pitch = (reg == Register::Man ? 82.0 : 178.0) * std::pow(2.0, step / 24.0);
    v.formant_shift = FORMANT_SHIFT[h];
    v.brightness = BRIGHTNESS[h];
    v.speed = manner.speed;
    v.roughness = manner.roughness;
    v.breathiness = manner.breathiness;
    v.intonation = manner.intonation;
    return v;
}

VoiceDescription man(int step, Head head, Manner manner) { return voice(Register::Man, step, head, manner); }
VoiceDescription woman(int step, Head head, Manner manner) {
    return voice(Register::Woman, step, head, manner);
}

VoiceDescription on_the_line(VoiceDescription v) {
    v.telephone = true;
    return v;
}

constexpr Head L = Head::Large, M = Head::Middle, S = Head::Small, T = Head::Tiny;

std::vector<CastMember> make_cast() {
    // manner: speed, roughness, breathiness, intonation
    return {
        // Day residents, floor 1.
        {"Roman_Dadurudu", man(10, M, {0.95, 0.12, 0.08, 0.12})},
        {"Voze_Dadurudu", woman(10, M, {1.05, 0.06, 0.12, 0.16})},
        {"Robertosky_Peachman", man(16, M, {1.0, 0.15, 0.06, 0.12})},
        {"Albertosky_Peachman", man(18, M, {1.1, 0.1, 0.08, 0.14})},
        {"Angus_Ciprianni", man(4, S, {0.85, 0.22, 0.05, 0.08})},
        {"Elenois_Sverchzt", woman(1, T, {1.0, 0.04, 0.18, 0.15})},
        {"Selenne_Sverchzt", woman(10, S, {1.08, 0.04, 0.16, 0.18})},
        // Floor 2.
        {"Arnold_Schmicht", man(6, T, {0.9, 0.14, 0.1, 0.1})},
        {"Gloria_Schmicht", woman(0, S, {1.0, 0.08, 0.1, 0.13})},
        {"Izaack_Gauss", man(17, S, {1.25, 0.08, 0.06, 0.2})},
        {"Margarette_Bubbles", woman(4, L, {0.8, 0.25, 0.14, 0.1})},
        {"Anastacha_Mikaelys", woman(12, T, {0.9, 0.05, 0.22, 0.08})},
        {"Nacha_Mikaelys", woman(0, L, {1.1, 0.07, 0.1, 0.16})},
        // Floor 3.
        {"Mia_Stone", woman(7, T, {1.05, 0.05, 0.12, 0.17})},
        {"Dr_W_Afton", man(15, L, {0.9, 0.1, 0.07, 0.1})},
        {"Francis_Mosses", man(13, T, {0.8, 0.12, 0.2, 0.07})},
        {"Steven_Rudboys", man(25, M, {1.1, 0.06, 0.06, 0.14})},
        {"Mclooy_Rudboys", man(13, L, {0.8, 0.3, 0.12, 0.09})},
        {"Alf_Cappuccin", man(15, S, {1.0, 0.1, 0.05, 0.1})},
        {"Rafttelyn_Cappuccin", woman(14, S, {0.95, 0.06, 0.14, 0.14})},
        // Special visitors.
        {DDD_AGENT_SPEAKER, man(4, L, {0.9, 0.08, 0.04, 0.05})},
        {CHESTER_SPEAKER, woman(22, T, {1.3, 0.1, 0.05, 0.25})},
        {sound_names::CLOWN_SPEAKER, woman(20, M, {1.3, 0.18, 0.06, 0.3})},
        {GHOST_SPEAKER, woman(21, L, {0.7, 0.2, 0.85, 0.2})},
        // The nurse: slow, breathy and thin, sweet as a lullaby.
        {SECRET_VISITOR_SPEAKER, woman(28, L, {0.85, 0.12, 0.35, 0.1})},
        {sound_names::FILM_SPEAKER, on_the_line(man(11, L, {1.1, 0.05, 0.05, 0.15}))},
        {PHONE_CALLER_SPEAKER, on_the_line(man(23, T, {1.05, 0.08, 0.08, 0.14}))},
        // Night residents (they speak only with their monster clips).
        {"Xezbet", man(24, L, {0.9, 0.3, 0.2, 0.12})},
        {"Drugia", woman(4, M, {0.95, 0.25, 0.3, 0.12})},
        {"Barbatos", man(9, L, {0.85, 0.4, 0.1, 0.12})},
        {"Exael", man(22, L, {1.0, 0.35, 0.15, 0.12})},
        {"Abducius", man(7, L, {0.8, 0.45, 0.1, 0.12})},
        {"Lilith", woman(14, T, {1.0, 0.2, 0.35, 0.12})},
        {"Anazareth", woman(5, T, {1.05, 0.25, 0.25, 0.12})},
        {"Yog", man(0, M, {0.7, 0.5, 0.2, 0.12})},
        {"Quachil", woman(19, T, {0.75, 0.2, 0.5, 0.12})},
        {"Chaugnar", man(0, S, {0.7, 0.55, 0.15, 0.12})},
        {"Nyogtha", woman(8, M, {0.9, 0.3, 0.3, 0.12})},
        {"Zoth", man(10, T, {1.1, 0.35, 0.1, 0.12})},
        {"Shub", woman(9, L, {0.8, 0.4, 0.3, 0.12})},
        {"Yan", woman(12, S, {1.0, 0.2, 0.2, 0.12})},
        {"Orcus", man(1, L, {0.85, 0.45, 0.1, 0.12})},
        {"Ishtar", woman(18, S, {1.0, 0.2, 0.25, 0.12})},
        {"Teutates", man(18, L, {1.0, 0.35, 0.12, 0.12})},
        {"Puch", man(1, T, {0.75, 0.5, 0.3, 0.12})},
        {"Dagda", man(8, T, {0.9, 0.4, 0.12, 0.12})},
        {"Izanami", woman(12, L, {0.85, 0.25, 0.4, 0.12})},
    };
}

}  // namespace

const std::vector<CastMember>& voice_cast() {
    static const std::vector<CastMember> cast = make_cast();
    return cast;
}

const VoiceDescription* find_voice(std::string_view speaker) {
    for (const CastMember& member : voice_cast())
        if (member.speaker == speaker) return &member.voice;
    return nullptr;
}

}  // namespace game
