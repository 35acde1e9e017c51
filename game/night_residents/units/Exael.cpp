// Exael, F01-02, in the flat of Albertosky Peachman: a torturer in a tenant's turtleneck. Fifteen
// steel needles stuck through the scalp, dotted eyebrows, a prominent chin, tired eyes and sharp
// teeth. Its doppelgangers get one thing wrong: a name, the ID number, the number of needles, the
// eyebrows, the nose, the teeth (seen only while it talks), or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

art::ExtraPart needles(std::string node, int count, bool visible) {
    return night_part(std::move(node), PartKind::Needles, count, visible);
}

art::FigureDescription exael_figure() {
    art::FigureDescription f;
    f.name = "Exael";
    f.head = art::HeadShape::Long;
    f.chin = art::ChinShape::Prominent;
    f.hair = art::HairStyle::Slick;
    f.eyes.shape = art::EyeShape::Tired;
    f.eyebrows = {art::BrowShape::Thin, 0.7, 2, std::nullopt};
    f.nose = {art::NoseShape::Pointed, 1.0};
    f.mouth = {art::MouthShape::Frown, art::LipStyle::Thin, true, 1.1, {}};
    f.build = art::Build::Slim;
    night::dress(f, night::Skin::Corpse, night::EYE_BILE,
                 {art::ClothesStyle::Turtleneck, {0.1, 0.1, 0.14}, {0.3, 0.3, 0.36}, false});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    art::FigureDescription bushy = f;
    bushy.eyebrows = {art::BrowShape::Bushy, 1.6, 2, std::nullopt};
    art::FigureDescription round_nose = f;
    round_nose.nose = {art::NoseShape::Round, 1.45};
    f.extras = {
        needles("Head/Needles", 15, true),
        needles("Head/Needles2", 8, false),
        needles("Head/Needles3", 23, false),
        art::alternate("Head/Eyebrows2", PartKind::Eyebrows, bushy),
        art::alternate("Head/Nose2", PartKind::Nose, round_nose),
    };
    return f;
}

NightUnit make_exael() {
    NightUnit u;
    u.script = "Exael";
    u.name_alter = "Albertosky_Peachman";
    u.results_name = "Exael";

    const NightUnit& abducius = Abducius_unit();  // his greeting, hand-over, exit and repeat lines
    const NightUnit& barbatos = Barbatos_unit();
    abducius_common_lines(u);
    u.id_text = {{"My identification is perfect; you seem to want to be tortured."},
                 {"Mi identificación es perfecta; parece que quieres ser torturado."},
                 {"我的身份证完美无缺，你似乎很想被折磨。"}};
    // In Chinese it asks, as its flat-mate does, whether this is the player's first day.
    u.entry_text = {abducius.entry_text.en, abducius.entry_text.es, barbatos.entry_text.zh};
    u.appearance = {
        {"I am as sad as always."}, {"Estoy tan triste como siempre."}, {"我还是一如既往地悲伤。"}};
    u.today_list = {{"You know I'm on the list."}, {"Sabes que estoy en la lista."}, barbatos.today_list.zh};
    u.reasons = {astral_reason({"I went out to\ntorture some humans.", "Salí a\ntorturar algunos humanos.",
                                "我出去折磨了一些人类。"}),
                 astral_flat_reason("02", 1)};
    u.excuses = {Lines3{{"I had an emergency torture to attend to."},
                        {"Tuve que atender una tortura de emergencia."},
                        {"我得去处理一场紧急的折磨。"}},
                 Lines3{{"I should be on the list; someone will be tortured for this."},
                        {"Debería estar en la lista; alguien será torturado por esto."},
                        {"我应该在名单上，会有人因此受折磨。"}}};

    const auto photos = [](int n) { return night_photos("Exael", n); };
    u.last_variant = 6;
    u.variants = {
        name_variant(0, {first_name_form("Exeal"), last_name_form("Lanitrho"), first_name_form("Exaet"),
                         last_name_form("Lahitnro")}),
        id_number_variant(1, {"235325698986", "235352968986", "235325986986", "235235968986"}),
        face_variant(2, {"Number of needles", "Número de agujas", "针的数量"}, {hide("Head/Needles")},
                     {{{show("Head/Needles2")}, photos(1)}, {{show("Head/Needles3")}, photos(2)}}),
        face_variant(3, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
                     {hide("Head/Eyebrows"), show("Head/Eyebrows2")}, {{{}, photos(4)}}),
        face_variant(4, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {hide("Head/Nose"), show("Head/Nose2")},
                     {{{}, photos(3)}}),
        talking_variant(5, {"Wrong teeth", "Dientes falsos", "错误的牙齿"}),
        fake_logo_variant(6),
    };
    u.figure = exael_figure();
    return u;
}

}  // namespace

const NightUnit& Exael_unit() {
    static const NightUnit unit = make_exael();
    return unit;
}

}  // namespace game
