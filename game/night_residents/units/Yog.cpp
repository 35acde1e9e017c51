// Yog, F02-04, in the flat of Nacha Mikaelys: a vampire in a dark coat. A long nose with a ring
// through it, eyes sunk in shadow, short hair and two fangs over the lip. Its doppelgangers get one
// thing wrong: a name, the ID number, the nose, the eyes, the eyebrows, a scar, or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

art::FigureDescription yog_figure() {
    art::FigureDescription f;
    f.name = "Yog";
    f.head = art::HeadShape::Slim;
    f.chin = art::ChinShape::Prominent;
    f.hair = art::HairStyle::Short;
    f.ears = {true, 1.1};
    f.eyes.shape = art::EyeShape::Tired;
    f.eyes.size = 1.1;
    f.eyebrows = {art::BrowShape::Arched, 0.9, 2, std::nullopt};
    f.nose = {art::NoseShape::Long, 1.25};
    f.mouth = {art::MouthShape::Neutral, art::LipStyle::Thin, false, 1.0, {}};
    night::dress(f, night::Skin::Corpse, night::EYE_RED,
                 {art::ClothesStyle::Coat, {0.1, 0.08, 0.1}, {0.5, 0.05, 0.08}, false});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: a hooked or a round nose, wide round or small bright eyes
    // with no shadow, heavy bushy brows, and a scar down the cheek.
    art::FigureDescription hooked = f;
    hooked.nose = {art::NoseShape::Hooked, 1.2};
    art::FigureDescription round_nose = f;
    round_nose.nose = {art::NoseShape::Round, 1.3};
    art::FigureDescription round_eyes = f;
    round_eyes.eyes.shape = art::EyeShape::Round;
    round_eyes.eyes.size = 1.25;
    art::FigureDescription small_eyes = night::other_eyes(f, art::EyeShape::Small, night::EYE_BILE);
    art::FigureDescription bushy = f;
    bushy.eyebrows = {art::BrowShape::Bushy, 1.6, 2, std::nullopt};
    art::FigureDescription scarred = f;
    scarred.scars = {{art::ScarPlace::Cheek, art::Side::Left}};

    art::ExtraPart ring = art::monster("Head/Nose_Ring", PartKind::NoseRing);
    ring.visible = true;
    art::ExtraPart teeth = art::monster("Head/Fangs", PartKind::Fangs);
    teeth.visible = true;
    f.extras = {
        ring,
        teeth,
        art::alternate("Head/Nose_doppel_01", PartKind::Nose, hooked),
        art::alternate("Head/Nose_doppel_02", PartKind::Nose, round_nose),
        art::alternate("Head/Eyes_doppel", PartKind::Eyes, round_eyes),
        art::alternate("Head/Eyes_doppel_02", PartKind::Eyes, small_eyes),
        art::alternate("Head/Eyebrows_doppel", PartKind::Eyebrows, bushy),
        art::alternate("Head/Scar", PartKind::Scar, scarred),
    };
    return f;
}

NightUnit make_yog() {
    const NightUnit& abducius = Abducius_unit();
    NightUnit u;
    u.script = "Yog";
    u.name_alter = "Nacha_Mikaelys";
    u.results_name = "Yog";

    abducius_common_lines(u);
    u.entry_text = abducius.entry_text;
    u.appearance = abducius.appearance;
    u.today_list = abducius.today_list;
    u.id_text = Quachil_unit().id_text;
    u.reasons = {
        astral_reason({"I went out\nto consume blood.", "Salí a\nconsumir sangre.", "我出去吸血了。"}),
        astral_flat_reason("04", 2)};
    u.excuses = {Lines3{{"I had to perform emergency vampirism."},
                        {"Tuve que practicar vampirismo de emergencia."},
                        {"我不得不进行一场紧急吸血。"}},
                 Lines3{{"There must be an error; I should indeed be on the list."},
                        {"Debe haber un error; sin duda debería estar en la lista."},
                        {"一定是弄错了，我确实应该在名单上。"}}};

    u.last_variant = 6;
    u.variants = {
        name_variant(0, {first_name_form("Yoj"), last_name_form("Sotohth"), last_name_form("Sohtoth"),
                         last_name_form("Sotthoth")}),
        id_number_variant(1, {"689546474823", "689544764823", "689544746823", "689647464823"}),
        face_variant(2, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {hide("Head/Nose")},
                     {{{show("Head/Nose_doppel_01")}, night_photos("Yog", 5)},
                      {{show("Head/Nose_doppel_02")}, night_photos("Yog", 4)}}),
        face_variant(3, {"Wrong eyes", "Ojos falsos", "错误的眼睛"}, {hide("Head/Eyes")},
                     {{{show("Head/Eyes_doppel")}, night_photos("Yog", 2)},
                      {{show("Head/Eyes_doppel_02")}, night_photos("Yog", 3)}}),
        face_variant(4, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
                     {hide("Head/Eyebrows"), show("Head/Eyebrows_doppel")}, {{{}, night_photos("Yog", 1)}}),
        face_variant(5, {"Scar", "Cicatriz", "疤痕"}, {show("Head/Scar")}, {{{}, night_photos("Yog", 6)}}),
        fake_logo_variant(6),
    };
    u.mouth = {"Head/Mouth", "TALK", "CLOSE", {}};  // one mouth for every variant
    u.figure = yog_figure();
    return u;
}

}  // namespace

const NightUnit& Yog_unit() {
    static const NightUnit unit = make_yog();
    return unit;
}

}  // namespace game
