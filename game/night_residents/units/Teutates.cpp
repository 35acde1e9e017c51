// Teutates, F03-03, in the flat of Steven Rudboys: the annihilator. A broad square head of
// woad-blue skin under long black hair, a ring of lightning inked on the brow and claw marks on
// both cheeks, a serious gaze under heavy straight brows, a long nose and sharp teeth. Its
// doppelgangers get one thing wrong: a name, the ID number, the brow tattoo, the nose, the eyes,
// the teeth (seen only while it talks), or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

constexpr engine::Vec2 BROW_AT{0, -68};

art::ExtraPart tattoo(std::string node, int sign, bool visible, engine::Vec2 at, double size) {
    return night_part(std::move(node), PartKind::Tattoo, sign, visible, at, size);
}

art::FigureDescription teutates_figure() {
    art::FigureDescription f;
    f.name = "Teutates";
    f.head = art::HeadShape::Square;
    f.chin = art::ChinShape::Prominent;
    f.hair = art::HairStyle::Long;
    f.eyes.shape = art::EyeShape::Almond;
    f.eyes.size = 0.9;
    f.eyebrows = {art::BrowShape::Straight, 1.7, 2, std::nullopt};
    f.nose = {art::NoseShape::Long, 1.25};
    f.mouth = {art::MouthShape::Frown, art::LipStyle::Thin, true, 1.1, {}};
    f.build = art::Build::Broad;
    night::dress(f, night::Skin::Bruise, night::EYE_AMBER,
                 {art::ClothesStyle::Coat, {0.11, 0.12, 0.15}, {0.5, 0.46, 0.36}, false});
    f.skin = {0.42, 0.5, 0.64};  // woad blue, no other night skin
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: a round or a small nose where its is long, and round
    // red staring eyes in place of its serious ones.
    art::FigureDescription round_nose = f;
    round_nose.nose = {art::NoseShape::Round, 1.45};
    art::FigureDescription small_nose = f;
    small_nose.nose = {art::NoseShape::Small, 0.7};
    art::FigureDescription staring = night::other_eyes(f, art::EyeShape::Round, night::EYE_RED, 1.35);

    f.extras = {
        tattoo("Head/Tattoo", 4, true, BROW_AT, 1.05),
        night_part("Head/Fangs", PartKind::Fangs, 0, true),     // the sharp teeth of its record
        tattoo("Head/Tattoo_Cheeks", 1, true, {-72, 52}, 0.8),  // the claw marks never change
        tattoo("Head/Tattoo_Cheeks2", 1, true, {72, 52}, 0.8),
        tattoo("Head/Tattoo_doppel_01", 0, false, BROW_AT, 1.05),
        tattoo("Head/Tattoo_doppel_02", 2, false, BROW_AT, 1.05),
        art::alternate("Head/Nose_doppel_01", PartKind::Nose, round_nose),
        art::alternate("Head/Nose_doppel_02", PartKind::Nose, small_nose),
        art::alternate("Head/Eyes_doppel", PartKind::Eyes, staring),
    };
    return f;
}

NightUnit make_teutates() {
    NightUnit u;
    u.script = "Teutates";
    u.name_alter = "Steven_Rudboys";
    u.results_name = "Teutates";

    third_floor_lines(
        u, {"I went out\nto annihilate things.", "Salí\na aniquilar cosas.", "我出去毁灭东西了。"}, "03",
        Lines3{{"I had an emergency annihilation."},
               {"Tuve una aniquilación de emergencia."},
               {"我有一场紧急的毁灭要处理。"}});

    const auto photos = [](int n) { return night_photos("Teutates", n); };
    u.last_variant = 6;
    u.variants = {
        name_variant(0, {first_name_form("Teutattes"), last_name_form("Taronis"), first_name_form("Tevtates"),
                         last_name_form("Taramis")}),
        id_number_variant(1, {"789584613294", "785986413294", "789568413294", "789586412394"}),
        face_variant(
            2, {"Wrong tattoo", "Tatuaje falso", "错误的纹身"}, {hide("Head/Tattoo")},
            {{{show("Head/Tattoo_doppel_01")}, photos(1)}, {{show("Head/Tattoo_doppel_02")}, photos(2)}}),
        face_variant(
            3, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {hide("Head/Nose")},
            {{{show("Head/Nose_doppel_01")}, photos(3)}, {{show("Head/Nose_doppel_02")}, photos(4)}}),
        face_variant(4, {"Wrong eyes", "Ojos falsos", "错误的眼睛"},
                     {hide("Head/Eyes"), show("Head/Eyes_doppel")}, {{{}, photos(5)}}),
        talking_variant(5, {"Wrong teeth", "Dientes falsos", "错误的牙齿"}),
        fake_logo_variant(6),
    };
    u.figure = teutates_figure();
    return u;
}

}  // namespace

const NightUnit& Teutates_unit() {
    static const NightUnit unit = make_teutates();
    return unit;
}

}  // namespace game
