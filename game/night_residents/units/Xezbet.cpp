// Xezbet, F01-01, in the flat of Roman Dadurudu: a soul eater in a tenant's suit. Bald, with a scar
// across the top of the head, a small nose, a big smile, a star inked on the temple, claw marks on
// the cheek and a scar on the left cheekbone. Its doppelgangers get one thing wrong: a name, the ID
// number, either scar, the nose, or one of the two tattoos, or carry a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

// Where its tattoos are inked, in head space: the star on its right temple (the viewer's left),
// the claw marks low on its right cheek.
constexpr engine::Vec2 STAR_AT{-78, -40};
constexpr engine::Vec2 CLAWS_AT{-70, 70};

art::ExtraPart tattoo(std::string node, engine::Vec2 at, int sign, bool visible) {
    return night_part(std::move(node), PartKind::Tattoo, sign, visible, at, 1.25);
}

art::ExtraPart scar(std::string node, const art::FigureDescription& f, art::ScarPlace place, art::Side side,
                    bool visible) {
    art::FigureDescription look = f;
    look.scars = {{place, side}};
    art::ExtraPart e = art::alternate(std::move(node), PartKind::Scar, look);
    e.visible = visible;
    return e;
}

art::FigureDescription xezbet_figure() {
    art::FigureDescription f;
    f.name = "Xezbet";
    f.head = art::HeadShape::Square;
    f.hair = art::HairStyle::Bald;
    f.ears = {true, 1.2};
    f.eyes.shape = art::EyeShape::Almond;
    f.eyebrows = {art::BrowShape::Arched, 1.3, 2, std::nullopt};
    f.nose = {art::NoseShape::Small, 0.9};
    f.mouth = {art::MouthShape::BigSmile, art::LipStyle::Thin, true, 1.3, {}};
    f.build = art::Build::Broad;
    night::dress(f, night::Skin::Ember, night::EYE_AMBER,
                 {art::ClothesStyle::Suit, {0.14, 0.1, 0.12}, {0.55, 0.1, 0.08}, true});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // Each scar a part of its own, so a doppelganger can get one of them wrong: the head scar
    // across the other side of the scalp, the cheek scar on the right cheek.
    art::FigureDescription groove = f;
    groove.nose = {art::NoseShape::Long, 1.35};
    art::FigureDescription big_nose = f;
    big_nose.nose = {art::NoseShape::Big, 1.5};
    f.extras = {
        scar("Head/Scar_Forehead", f, art::ScarPlace::Forehead, art::Side::Right, true),
        scar("Head/Scar_Forehead_doppel", f, art::ScarPlace::Forehead, art::Side::Left, false),
        scar("Head/Scar", f, art::ScarPlace::Cheek, art::Side::Left, true),
        scar("Head/Scar_doppel", f, art::ScarPlace::Cheek, art::Side::Right, false),
        art::alternate("Head/Nosedoppel_01", PartKind::Nose, groove),
        art::alternate("Head/Nosedoppel_02", PartKind::Nose, big_nose),
        tattoo("Head/Tatoo", STAR_AT, 0, true),
        tattoo("Head/Tatoo_doppel_01", STAR_AT, 4, false),                  // a ring where the star was
        tattoo("Head/Tatoo_doppel_02", {-STAR_AT.x, STAR_AT.y}, 0, false),  // the star on the other temple
        tattoo("Head/Tatoo2", CLAWS_AT, 1, true),
        tattoo("Head/Tatoo2_doppel_01", CLAWS_AT, 3, false),  // a cross where the claws were
        tattoo("Head/Tatoo2_doppel_02", {CLAWS_AT.x, -CLAWS_AT.y - 40}, 1, false),  // the claws up high
    };
    return f;
}

NightVariant swap_variant(int number, Text3 label, const std::string& genuine, const std::string& doppel,
                          int pair) {
    return face_variant(number, std::move(label), {hide(genuine), show(doppel)},
                        {{{}, night_photos("Xezbet", pair)}});
}

NightUnit make_xezbet() {
    NightUnit u;
    u.script = "Xezbet";
    u.name_alter = "Roman_Dadurudu";
    u.results_name = "Xezbet";

    u.hello = {{"Hello, mortal."}, {"Hola, mortal."}, {"你好，凡人。"}};
    u.id_text = {
        {"I could pluck out your eyes right now; they don't seem to work if you can't see that my ID "
         "is correct."},
        {"Podría arrancarte los ojos ahora mismo; no parecen funcionar si no ves que mi "
         "identificación es correcta."},
        {"我现在就可以肢解你的眼睛，如果你看不出我的身份证没问题，它们似乎根本没用。"}};
    u.id_not_show = Abducius_unit().id_not_show;  // his hand-over and exit lines, word for word
    u.entry_not_show = Abducius_unit().entry_not_show;
    u.entry_text = {{"Is this your first day? My entry request is perfect."},
                    {"¿Es tu primer día? Mi solicitud de ingreso es perfecta."},
                    {"你今天第一天上班吗？我的入场申请完美无缺。"}};
    u.appearance = {{"Perhaps your mortal eyes cannot appreciate my appearance."},
                    {"Quizás tus ojos mortales no pueden apreciar mi apariencia."},
                    {"也许你凡人的眼睛无法欣赏我的外貌。"}};
    u.today_list = {{"Don't waste my time; you know I'm on the list."},
                    {"No me hagas perder el tiempo; sabes que estoy en la lista."},
                    {"别浪费我的时间，你知道我在名单上。"}};
    u.exit = Abducius_unit().exit;
    u.repeat = {{"I have already answered your question, mortal."},
                {"Ya respondí tu pregunta, mortal."},
                {"我已经回答过你的问题了，凡人。"}};
    u.reasons = {astral_reason({"I went out to\nconsume some souls.", "Salí a\nconsumir algunas almas.",
                                "我出去吞噬了一些灵魂。"}),
                 astral_flat_reason("01", 1)};
    u.excuses = {Lines3{{"I was summoned to the earthly realm."},
                        {"Fui invocado al reino terrenal."},
                        {"我被召唤到了人间。"}},
                 Lines3{{"I should indeed be on the list; someone will pay with blood for this."},
                        {"Sin duda debería estar en la lista; alguien pagará con sangre por esto."},
                        {"我确实应该在名单上，会有人为此付出血的代价。"}}};

    const Text3 tattoo_label{"Wrong tattoo", "Tatuaje falso", "错误的纹身"};
    u.last_variant = 10;
    u.variants = {
        name_variant(0, {first_name_form("Xezbeth"), last_name_form("Xezbeth"), first_name_form("Xerbet"),
                         last_name_form("Xerbetth")}),
        id_number_variant(1, {"3325669945968", "332566945968", "332596645968", "3325699459668"}),
        swap_variant(2, {"Scar on head", "Cicatriz cabeza", "头上的疤痕"}, "Head/Scar_Forehead",
                     "Head/Scar_Forehead_doppel", 1),
        swap_variant(3, {"Wrong scar", "Cicatriz falsa", "错误的疤痕"}, "Head/Scar", "Head/Scar_doppel", 2),
        swap_variant(4, {"Nasal groove", "Surco nasal", "鼻沟"}, "Head/Nose", "Head/Nosedoppel_01", 3),
        swap_variant(5, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, "Head/Nose", "Head/Nosedoppel_02", 4),
        swap_variant(6, tattoo_label, "Head/Tatoo2", "Head/Tatoo2_doppel_01", 5),
        swap_variant(7, tattoo_label, "Head/Tatoo2", "Head/Tatoo2_doppel_02", 6),
        swap_variant(8, tattoo_label, "Head/Tatoo", "Head/Tatoo_doppel_01", 7),
        swap_variant(9, tattoo_label, "Head/Tatoo", "Head/Tatoo_doppel_02", 8),
        fake_logo_variant(10),
    };
    u.figure = xezbet_figure();
    return u;
}

}  // namespace

const NightUnit& Xezbet_unit() {
    static const NightUnit unit = make_xezbet();
    return unit;
}

}  // namespace game
