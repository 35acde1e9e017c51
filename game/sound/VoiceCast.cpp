#include "game/sound/VoiceCast.hpp"

#include "game/sound/SoundNames.hpp"

namespace game {

namespace {

// pitch, speed, formant shift, roughness, breathiness, intonation, telephone
VoiceDescription v(double pitch, double speed, double shift, double rough, double breath, double inton = 0.12,
                   bool phone = false) {
    return VoiceDescription{pitch, speed, shift, rough, breath, inton, phone};
}

std::vector<CastMember> make_cast() {
    return {
        // Day residents, floor 1.
        {"Roman_Dadurudu", v(112, 0.95, 1.0, 0.12, 0.08)},
        {"Voze_Dadurudu", v(215, 1.05, 1.16, 0.06, 0.12, 0.16)},
        {"Robertosky_Peachman", v(122, 1.0, 0.98, 0.15, 0.06)},
        {"Albertosky_Peachman", v(128, 1.1, 0.99, 0.1, 0.08, 0.14)},
        {"Angus_Ciprianni", v(98, 0.85, 0.93, 0.22, 0.05, 0.08)},
        {"Elenois_Sverchzt", v(228, 1.0, 1.18, 0.04, 0.18, 0.15)},
        {"Selenne_Sverchzt", v(240, 1.08, 1.2, 0.04, 0.16, 0.18)},
        // Floor 2.
        {"Arnold_Schmicht", v(104, 0.9, 0.96, 0.14, 0.1, 0.1)},
        {"Gloria_Schmicht", v(200, 1.0, 1.12, 0.08, 0.1, 0.13)},
        {"Izaack_Gauss", v(135, 1.25, 1.02, 0.08, 0.06, 0.2)},
        {"Margarette_Bubbles", v(190, 0.8, 1.1, 0.25, 0.14, 0.1)},
        {"Anastacha_Mikaelys", v(255, 0.9, 1.24, 0.05, 0.22, 0.08)},
        {"Nacha_Mikaelys", v(205, 1.1, 1.13, 0.07, 0.1, 0.16)},
        // Floor 3.
        {"Mia_Stone", v(235, 1.05, 1.19, 0.05, 0.12, 0.17)},
        {"Dr_W_Afton", v(118, 0.9, 0.97, 0.1, 0.07, 0.1)},
        {"Francis_Mosses", v(125, 0.8, 1.0, 0.12, 0.2, 0.07)},
        {"Steven_Rudboys", v(138, 1.1, 1.03, 0.06, 0.06, 0.14)},
        {"Mclooy_Rudboys", v(102, 0.8, 0.95, 0.3, 0.12, 0.09)},
        {"Alf_Cappuccin", v(115, 1.0, 0.99, 0.1, 0.05, 0.1)},
        {"Rafttelyn_Cappuccin", v(220, 0.95, 1.15, 0.06, 0.14, 0.14)},
        // Special visitors.
        {DDD_AGENT_SPEAKER, v(95, 0.9, 0.92, 0.08, 0.04, 0.05)},
        {CHESTER_SPEAKER, v(165, 1.3, 1.08, 0.1, 0.05, 0.25)},
        {sound_names::CLOWN_SPEAKER, v(210, 1.3, 1.1, 0.18, 0.06, 0.3)},
        {GHOST_SPEAKER, v(260, 0.7, 1.2, 0.2, 0.85, 0.2)},
        {SECRET_VISITOR_SPEAKER, v(130, 1.0, 1.0, 0.15, 0.1, 0.12)},
        {sound_names::FILM_SPEAKER, v(120, 1.1, 1.0, 0.05, 0.05, 0.15, true)},
        {PHONE_CALLER_SPEAKER, v(160, 1.05, 1.06, 0.08, 0.08, 0.14, true)},
        // Night residents (they speak only with their monster clips).
        {"Xezbet", v(130, 0.9, 0.95, 0.3, 0.2)},
        {"Drugia", v(210, 0.95, 1.1, 0.25, 0.3)},
        {"Barbatos", v(100, 0.85, 0.9, 0.4, 0.1)},
        {"Exael", v(120, 1.0, 0.95, 0.35, 0.15)},
        {"Abducius", v(90, 0.8, 0.88, 0.45, 0.1)},
        {"Lilith", v(225, 1.0, 1.15, 0.2, 0.35)},
        {"Anazareth", v(200, 1.05, 1.1, 0.25, 0.25)},
        {"Yog", v(85, 0.7, 0.85, 0.5, 0.2)},
        {"Quachil", v(240, 0.75, 1.2, 0.2, 0.5)},
        {"Chaugnar", v(80, 0.7, 0.82, 0.55, 0.15)},
        {"Nyogtha", v(190, 0.9, 1.05, 0.3, 0.3)},
        {"Zoth", v(110, 1.1, 0.95, 0.35, 0.1)},
        {"Shub", v(175, 0.8, 1.05, 0.4, 0.3)},
        {"Yan", v(220, 1.0, 1.15, 0.2, 0.2)},
        {"Orcus", v(95, 0.85, 0.9, 0.45, 0.1)},
        {"Ishtar", v(230, 1.0, 1.15, 0.2, 0.25)},
        {"Teutates", v(115, 1.0, 0.95, 0.35, 0.12)},
        {"Puch", v(88, 0.75, 0.86, 0.5, 0.3)},
        {"Dagda", v(105, 0.9, 0.92, 0.4, 0.12)},
        {"Izanami", v(215, 0.85, 1.12, 0.25, 0.4)},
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
