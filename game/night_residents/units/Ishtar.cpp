// Ishtar, F03-02, in the flat of Francis Mosses: she causes pests, and flies crawl on her. A
// round bruise-coloured head under a mop of curls, a long nose, a smile that runs too far round
// her face, and big round staring eyes. Her doppelgangers get one thing wrong: a name, the ID
// number, the nose, a mole, a scar, pimples, or a fake D.D.D. logo. A mole, a scar or pimples
// leave her photos as they are.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

art::FigureDescription ishtar_figure() {
    art::FigureDescription f;
    f.name = "Ishtar";
    f.head = art::HeadShape::Round;
    f.hair = art::HairStyle::Curly;
    f.eyes.shape = art::EyeShape::Round;
    f.eyes.size = 1.45;
    f.eyebrows = {art::BrowShape::Arched, 0.9, 2, std::nullopt};
    f.nose = {art::NoseShape::Long, 1.3};
    f.mouth = {art::MouthShape::BigSmile, art::LipStyle::Thin, true, 1.75, {}};
    f.head_scale = 1.1;
    night::dress(f, night::Skin::Bruise, night::EYE_BILE,
                 {art::ClothesStyle::Blouse, {0.2, 0.23, 0.12}, {0.45, 0.4, 0.2}, false});
    f.hair_color = {0.26, 0.1, 0.07};  // curls the colour of dried blood
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // The doppelgangers' noses: a round knob, a hook, a small button, never her long one.
    auto nose = [&](art::NoseShape shape, double size) {
        art::FigureDescription look = f;
        look.nose = {shape, size};
        return look;
    };
    // The marks she never has: a mole on either cheek or on the chin, a scar on either
    // cheek.
    auto mole = [&](art::Side cheek) {
        art::FigureDescription look = f;
        look.mole = {true, cheek, 1.7};
        return look;
    };
    auto scar = [&](art::ScarPlace place, art::Side side) {
        art::FigureDescription look = f;
        look.scars = {{place, side}};
        return look;
    };
    art::ExtraPart lip_mole = art::alternate("Head/Mole3", PartKind::Mole, mole(art::Side::Right));
    lip_mole.at = {40, 88};  // from the cheek down to the chin
    f.extras = {
        night_part("Head/Flies", PartKind::Flies, 0, true),  // her pests follow her about
        art::alternate("Head/Nose_doppel_01", PartKind::Nose, nose(art::NoseShape::Round, 1.5)),
        art::alternate("Head/Nose_doppel_02", PartKind::Nose, nose(art::NoseShape::Hooked, 1.35)),
        art::alternate("Head/Nose_doppel_03", PartKind::Nose, nose(art::NoseShape::Small, 0.75)),
        art::alternate("Head/Mole", PartKind::Mole, mole(art::Side::Left)),
        art::alternate("Head/Mole2", PartKind::Mole, mole(art::Side::Right)),
        lip_mole,
        art::alternate("Head/Scar", PartKind::Scar, scar(art::ScarPlace::Cheek, art::Side::Left)),
        art::alternate("Head/Scar2", PartKind::Scar, scar(art::ScarPlace::Cheek, art::Side::Right)),
        night_part("Head/Pimples", PartKind::Pimples, 0, false),
    };
    return f;
}

NightUnit make_ishtar() {
    NightUnit u;
    u.script = "Ishtar";
    u.name_alter = "Francis_Mosses";
    u.results_name = "Ishtar";

    // Most of her lines are Abducius's, word for word, as her floor's neighbours' are.
    third_floor_lines(u, {"I went out\nto cause pests.", "Salí\na causar plagas.", "我出去散播虫害了。"},
                      "02",
                      Lines3{{"I had to cause an emergency pest."},
                             {"Tuve que causar una plaga de emergencia."},
                             {"我不得不去散播一场紧急虫害。"}});

    const auto nose = [](int n) {
        const std::string node = "Head/Nose_doppel_0" + std::to_string(n);
        return FaceChoice{{show(node)}, night_photos("Ishtar", n)};
    };
    // The marks keep the genuine photos: only the face at the window shows them.
    const auto mark = [](const char* node) { return FaceChoice{{show(node)}, std::nullopt}; };
    u.last_variant = 6;
    u.variants = {
        name_variant(0, {first_name_form("Isthar"), last_name_form("Ereskijal"), first_name_form("Ishtor"),
                         last_name_form("Eneskigal")}),
        id_number_variant(1, {"945268958896", "945269858869", "945296858896", "945269885896"}),
        face_variant(2, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {hide("Head/Nose")},
                     {nose(1), nose(2), nose(3)}),
        face_variant(3, {"Mole", "Lunar", "痣"}, {},
                     {mark("Head/Mole"), mark("Head/Mole2"), mark("Head/Mole3")}),
        face_variant(4, {"Scar", "Cicatriz", "疤痕"}, {}, {mark("Head/Scar"), mark("Head/Scar2")}),
        face_variant(5, {"Pimples", "Granos", "痘痘"}, {}, {mark("Head/Pimples")}),
        fake_logo_variant(6),
    };
    u.figure = ishtar_figure();
    return u;
}

}  // namespace

const NightUnit& Ishtar_unit() {
    static const NightUnit unit = make_ishtar();
    return unit;
}

}  // namespace game
