// Izanami, F03-04, in the flat of Rafttelyn Cappuccin: a deformer of faces, deathly pale under
// long black hair, dark veins over the skin, a big nose, a round chin and red eyes. Its
// doppelgangers get one thing wrong: a name, the ID number, the expiry month, horns, the nose, the
// eyes, the chin, or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

art::FigureDescription izanami_figure() {
    art::FigureDescription f;
    f.name = "Izanami";
    f.head = art::HeadShape::Round;  // the round chin
    f.hair = art::HairStyle::Long;
    f.eyes.shape = art::EyeShape::Almond;
    f.eyes.size = 1.1;
    f.eyebrows = {art::BrowShape::Thin, 0.6, 2, std::nullopt};
    f.nose = {art::NoseShape::Big, 1.3};
    f.mouth = {art::MouthShape::Frown, art::LipStyle::Thin, false, 1.1, {}};
    night::dress(f, night::Skin::Corpse, night::EYE_RED,
                 {art::ClothesStyle::Dress, {0.2, 0.19, 0.23}, {0.74, 0.72, 0.68}, false});
    f.skin = {0.9, 0.9, 0.87};  // paler than any other night face
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};
    f.hair_color = night::HAIR_NIGHT;

    // What the doppelgangers get wrong: horns, a hooked or a small nose, round green eyes, and a
    // jutting chin where its is round.
    art::FigureDescription hooked = f;
    hooked.nose = {art::NoseShape::Hooked, 1.25};
    art::FigureDescription small_nose = f;
    small_nose.nose = {art::NoseShape::Small, 0.8};
    art::FigureDescription round_eyes = night::other_eyes(f, art::EyeShape::Round, night::EYE_BILE, 1.3);
    art::FigureDescription jutting = f;
    jutting.head = art::HeadShape::Oval;
    jutting.chin = art::ChinShape::Prominent;

    art::ExtraPart veins = art::monster("Head/Veins", PartKind::Veins);
    veins.visible = true;
    f.extras = {
        veins,
        art::monster("Head/Horns", PartKind::Horns),
        art::alternate("Head/Head_doppel", PartKind::Face, jutting),
        art::alternate("Head/Nose_doppel_01", PartKind::Nose, hooked),
        art::alternate("Head/Nose_doppel_02", PartKind::Nose, small_nose),
        art::alternate("Head/Eyes_doppel", PartKind::Eyes, round_eyes),
    };
    return f;
}

NightUnit make_izanami() {
    NightUnit u;
    u.script = "Izanami";
    u.name_alter = "Rafttelyn_Cappuccin";  // the key's spelling, one "l" short of the day record's
    u.results_name = "Izanami";

    third_floor_lines(
        u,
        {"I went out to\ndistort some faces.", "Salí a\ndeformar algunos rostros.", "我出去扭曲了一些面孔。"},
        "04",
        Lines3{{"I had to distort a face in an emergency."},
               {"Tuve que deformar un rostro de emergencia."},
               {"我不得不紧急去扭曲一张脸。"}});

    const auto photos = [](int n) { return night_photos("Izanami", n); };
    u.last_variant = 7;
    u.variants = {
        name_variant(0, {first_name_form("Izanomi"), last_name_form("Yami"), first_name_form("Izamani"),
                         last_name_form("Yoni")}),
        id_number_variant(1, {"235698986532", "235689968532", "236589986532", "235689985632"}),
        expiry_variant(2, "14/1986"),
        // Horns and eyes keep the genuine photos: only the face at the window shows them.
        face_variant(3, {"Fake horns", "Cuernos falsos", "假角"}, {show("Head/Horns")}, {{{}, std::nullopt}}),
        face_variant(
            4, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {hide("Head/Nose")},
            {{{show("Head/Nose_doppel_01")}, photos(1)}, {{show("Head/Nose_doppel_02")}, photos(2)}}),
        face_variant(5, {"Wrong eyes", "Ojos falsos", "错误的眼睛"},
                     {hide("Head/Eyes"), show("Head/Eyes_doppel")}, {{{}, std::nullopt}}),
        face_variant(6, {"Fake chin", "Barbilla falsa", "假下巴"},
                     {hide("Head/Head"), show("Head/Head_doppel")}, {{{}, photos(3)}}),
        fake_logo_variant(7),
    };
    u.mouth = {"Head/Mouth", "TALK", "CLOSE", {}};  // one mouth for every variant
    u.figure = izanami_figure();
    return u;
}

}  // namespace

const NightUnit& Izanami_unit() {
    static const NightUnit unit = make_izanami();
    return unit;
}

}  // namespace game
