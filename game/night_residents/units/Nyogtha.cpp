// Nyogtha, F02-01, in the flat of Gloria Schmicht: a gravedigger in a tenant's apron, its skin the
// colour of grave dirt. A round head under curly hair, a round nose, thin eyebrows and several old
// scars. Its doppelgangers get one thing wrong: a name, the ID number, the ears (it has none), the
// scars, the eyes, the nose, or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;
using Scars = std::vector<art::FigureDescription::Scar>;

art::ExtraPart scars(std::string node, const art::FigureDescription& f, Scars where, bool visible) {
    art::FigureDescription look = f;
    look.scars = std::move(where);
    art::ExtraPart e = art::alternate(std::move(node), PartKind::Scar, look);
    e.visible = visible;
    return e;
}

art::FigureDescription nyogtha_figure() {
    art::FigureDescription f;
    f.name = "Nyogtha";
    f.head = art::HeadShape::Round;
    f.head_scale = 1.12;
    f.hair = art::HairStyle::Curly;
    f.ears = {true, 1.4};
    f.eyes.shape = art::EyeShape::Round;
    f.eyebrows = {art::BrowShape::Thin, 0.6, 2, std::nullopt};
    f.nose = {art::NoseShape::Round, 1.3};
    f.mouth = {art::MouthShape::Smile, art::LipStyle::Thin, true, 1.3, {}};
    night::dress(f, night::Skin::Corpse, night::EYE_RED,
                 {art::ClothesStyle::Apron, {0.3, 0.25, 0.19}, {0.14, 0.13, 0.12}, false});
    f.skin = {0.55, 0.58, 0.48};       // grave dirt ground into grey skin
    f.hair_color = {0.24, 0.22, 0.2};  // dusty
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    using art::ScarPlace;
    using art::Side;
    // What the doppelgangers get wrong: the scars (on the other sides, in other places, or only
    // one of them), wide bile-yellow eyes, and a thin pointed nose.
    art::FigureDescription stretched = night::other_eyes(f, art::EyeShape::Stretched, night::EYE_BILE, 1.2);
    art::FigureDescription pointed = f;
    pointed.nose = {art::NoseShape::Pointed, 1.0};
    // Its ears poke out through the curls, so the folder shows them.
    art::ExtraPart ears = art::alternate("Head/Ears", PartKind::Ears, f);
    ears.visible = true;
    ears.layer = 14;
    f.extras = {
        ears,
        scars("Head/Scars", f,
              {{ScarPlace::Cheek, Side::Right}, {ScarPlace::Eye, Side::Left}, {ScarPlace::Chin, Side::Left}},
              true),
        scars("Head/Scars_doppel_01", f,
              {{ScarPlace::Cheek, Side::Left}, {ScarPlace::Eye, Side::Right}, {ScarPlace::Chin, Side::Right}},
              false),
        scars("Head/Scars_doppel_02", f, {{ScarPlace::Nose, Side::Left}, {ScarPlace::Chin, Side::Right}},
              false),
        scars("Head/Scars_doppel_03", f, {{ScarPlace::Cheek, Side::Right}}, false),
        art::alternate("Head/Eyes_doppel", PartKind::Eyes, stretched),
        art::alternate("Head/Nose_doppel", PartKind::Nose, pointed),
    };
    return f;
}

NightUnit make_nyogtha() {
    const NightUnit& chaugnar = Chaugnar_unit();  // its flat-mate's answers to the checklist
    NightUnit u;
    u.script = "Nyogtha";
    u.name_alter = "Gloria_Schmicht";
    u.results_name = "Nyogtha";

    same_answers_as(u, chaugnar);
    u.reasons = {astral_reason({"I went out to\nbury some humans.", "Salí a\nenterrar algunos humanos.",
                                "我出去埋了一些人类。"}),
                 astral_flat_reason("01", 2)};
    u.excuses = {Lines3{{"I had to bury a body in an emergency."},
                        {"Tuve que enterrar un cuerpo de emergencia."},
                        {"我不得不紧急去埋一具尸体。"}},
                 Lines3{{"There must be an error; I should be on the list."},
                        {"Debe haber un error, debería estar en la lista; alguien será enterrado por esto."},
                        {"一定是弄错了，我应该在名单上。"}}};

    const auto photos = [](int n) { return night_photos("Nyogtha", n); };
    u.last_variant = 6;
    u.variants = {
        name_variant(0, {first_name_form("Nyoghta"), last_name_form("Z'nog"), first_name_form("Nyojtha"),
                         last_name_form("Z'moj")}),
        // The third is one digit short of the record's twelve.
        id_number_variant(1, {"986462313811", "986463123811", "98643213811", "986364213811"}),
        face_variant(2, {"Earless", "Sin orejas", "无耳"}, {hide("Head/Ears")}, {{{}, photos(3)}}),
        face_variant(3, {"Scar", "Cicatriz", "疤痕"}, {hide("Head/Scars")},
                     {{{show("Head/Scars_doppel_01")}, photos(4)},
                      {{show("Head/Scars_doppel_02")}, photos(5)},
                      {{show("Head/Scars_doppel_03")}, photos(6)}}),
        face_variant(4, {"Wrong eyes", "Ojos falsos", "错误的眼睛"},
                     {hide("Head/Eyes"), show("Head/Eyes_doppel")}, {{{}, photos(2)}}),
        face_variant(5, {"Wrong nose", "Nariz falsa", "错误的鼻子"},
                     {hide("Head/Nose"), show("Head/Nose_doppel")}, {{{}, photos(1)}}),
        fake_logo_variant(6),
    };
    u.mouth = {"Head/Mouth", "TALK", "CLOSE", {}};  // one mouth for every variant
    u.figure = nyogtha_figure();
    return u;
}

}  // namespace

const NightUnit& Nyogtha_unit() {
    static const NightUnit unit = make_nyogtha();
    return unit;
}

}  // namespace game
