// Zoth, F02-02, in the flat of Izaack Gauss: a ritualist in a butcher's apron. A head that rises
// to a point, a big nose over a wide grin, and two little hands growing under the jaw that hold
// its chin. Its doppelgangers get one thing wrong: a name, the ID number, the eyebrows, the nose,
// the ears, smaller hands, the eyes, or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

art::ExtraPart shown_part(art::ExtraPart part) {
    part.visible = true;
    return part;
}

art::FigureDescription zoth_figure() {
    art::FigureDescription f;
    f.name = "Zoth";
    f.head = art::HeadShape::Pointed;
    f.hair = art::HairStyle::Bald;
    f.ears = {false, 0.7};  // drawn with the head: the doppelganger's head carries other ears
    f.eyes.shape = art::EyeShape::Round;
    f.eyes.size = 0.95;
    f.eyebrows = {art::BrowShape::Arched, 0.8, 2, std::nullopt};
    f.nose = {art::NoseShape::Big, 1.4};
    f.mouth = {art::MouthShape::BigSmile, art::LipStyle::Thin, true, 1.55, {}};
    night::dress(f, night::Skin::Bruise, night::EYE_AMBER,
                 {art::ClothesStyle::Apron, {0.26, 0.06, 0.07}, {0.62, 0.56, 0.46}, false});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: thick bushy brows, a hooked nose with a groove, big
    // round ears, hands half the size, and tired bile-green eyes.
    art::FigureDescription big_ears = f;
    big_ears.ears = {true, 1.6};
    art::FigureDescription own_ears = f;
    own_ears.ears = {true, 0.7};
    art::FigureDescription bushy = f;
    bushy.eyebrows = {art::BrowShape::Bushy, 1.7, 2, std::nullopt};
    art::FigureDescription hooked = f;
    hooked.nose = {art::NoseShape::Hooked, 1.5};
    art::FigureDescription tired = night::other_eyes(f, art::EyeShape::Tired, night::EYE_BILE);

    f.extras = {
        shown_part(art::alternate("Head/Head", PartKind::EaredHead, own_ears)),
        art::alternate("Head/Head_doppel", PartKind::EaredHead, big_ears),
        shown_part(art::monster("Head/Arms", PartKind::ChinHands, {0, 0}, 1.3, 4)),
        art::monster("Head/Arms_doppel", PartKind::ChinHands, {0, 0}, 0.65, 4),
        art::alternate("Head/Nose_doppel", PartKind::Nose, hooked),
        art::alternate("Head/Eyes_doppel", PartKind::Eyes, tired),
        art::alternate("Head/Eyebrows_doppel", PartKind::Eyebrows, bushy),
    };
    return f;
}

NightUnit make_zoth() {
    const NightUnit& abducius = Abducius_unit();
    NightUnit u;
    u.script = "Zoth";
    u.name_alter = "Izaack_Gauss";
    u.results_name = "Zoth";

    abducius_common_lines(u);
    u.entry_text = abducius.entry_text;
    u.appearance = abducius.appearance;
    u.today_list = abducius.today_list;
    u.id_text = {{"My ID is perfect."}, {"Mi identificación es perfecta."}, {"我的身份证完美无缺。"}};
    u.reasons = {planet_reason(astral_reason({"I went out to\npractise rituals.",
                                              "Salí a\npracticar rituales.", "我出去举行仪式了。"})),
                 planet_reason(astral_flat_reason("02", 2))};
    u.excuses = {Lines3{{"I had to perform an emergency ritual."},
                        {"Tuve que realizar un ritual de emergencia."},
                        {"我不得不去举行一场紧急仪式。"}},
                 Lines3{{"There must be an error; I should indeed be on the list."},
                        {"Debe haber un error; sin duda debería estar en la lista."},
                        {"一定是弄错了，我确实应该在名单上。"}}};

    const auto photos = [](int n) { return night_photos("Zoth", n); };
    u.last_variant = 7;
    u.variants = {
        name_variant(0, {first_name_form("Zoht"), last_name_form("Omnog"), last_name_form("Onnog"),
                         last_name_form("Ommoj")}),
        id_number_variant(1, {"456325683947", "456326538947", "456352638947", "456235638947"}),
        face_variant(2, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
                     {hide("Head/Eyebrows"), show("Head/Eyebrows_doppel")}, {{{}, photos(4)}}),
        face_variant(3, {"Nasal groove", "Surco nasal", "鼻沟"},
                     {hide("Head/Nose"), show("Head/Nose_doppel")}, {{{}, photos(2)}}),
        face_variant(4, {"Wrong ears", "Orejas falsas", "假耳朵"},
                     {hide("Head/Head"), show("Head/Head_doppel")}, {{{}, photos(1)}}),
        // The papers keep the genuine photos: only the hands at the window give it away.
        face_variant(5, {"Small hands", "Manos pequeñas", "小手"},
                     {hide("Head/Arms"), show("Head/Arms_doppel")}, {{{}, std::nullopt}}),
        face_variant(6, {"Wrong eyes", "Ojos falsos", "错误的眼睛"},
                     {hide("Head/Eyes"), show("Head/Eyes_doppel")}, {{{}, photos(3)}}),
        fake_logo_variant(7),
    };
    u.mouth = {"Head/Mouth", "TALK", "CLOSE", {}};  // one mouth for every variant
    u.figure = zoth_figure();
    return u;
}

}  // namespace

const NightUnit& Zoth_unit() {
    static const NightUnit unit = make_zoth();
    return unit;
}

}  // namespace game
