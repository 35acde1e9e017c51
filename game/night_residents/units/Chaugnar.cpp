// Chaugnar, F02-01, in the flat of Arnold Schmicht: an occultist in a tenant's coat, grey-skinned,
// with a trunk where its nose and mouth should be, a tusk on each side of it, great flapping ears
// and a crescent inked on the brow. It talks with its trunk. Its doppelgangers get one thing wrong:
// a name, the ID number, the eyes, horns it does not have, the trunk, the tattoo, a mole, or a
// fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

constexpr engine::Vec2 TATTOO_AT{0, -104};  // the middle of the brow
constexpr const char* TRUNK_PLAYER = "Head/Trunk/Trunk";

art::ExtraPart tattoo(std::string node, int sign, bool visible) {
    return night_part(std::move(node), PartKind::Tattoo, sign, visible, TATTOO_AT, 1.35);
}

art::FigureDescription chaugnar_figure() {
    art::FigureDescription f;
    f.name = "Chaugnar";
    f.head = art::HeadShape::Round;
    f.head_scale = 1.08;
    f.hair = art::HairStyle::Bald;
    f.ears = {true, 1.9};
    f.eyes.shape = art::EyeShape::Small;
    f.eyes.size = 1.1;
    f.eyebrows = {art::BrowShape::Arched, 0.8, 2, std::nullopt};
    night::dress(f, night::Skin::Bruise, night::EYE_AMBER,
                 {art::ClothesStyle::Coat, {0.2, 0.12, 0.24}, {0.62, 0.5, 0.18}, false});
    f.skin = {0.47, 0.43, 0.5};  // the grey of old hide

    // What the doppelgangers get wrong: red staring eyes or sickly half-shut ones, and a mole on
    // the cheek beside the trunk.
    art::FigureDescription staring = night::other_eyes(f, art::EyeShape::Round, night::EYE_RED, 1.4);
    art::FigureDescription sickly = night::other_eyes(f, art::EyeShape::Tired, night::EYE_BILE);
    art::FigureDescription mole = f;
    mole.mole = {true, art::Side::Left, 2.2};

    art::ExtraPart trunk = art::monster("Head/Trunk", PartKind::Trunk);
    trunk.visible = true;
    f.extras = {
        // The trunk covers where the nose and the mouth would be: it has neither.
        art::monster("Head/Nose", PartKind::Group),
        art::monster("Head/Mouth", PartKind::Group),
        trunk,
        art::alternate("Head/Eyes_doppel", PartKind::Eyes, staring),
        art::alternate("Head/Eyes_doppel2", PartKind::Eyes, sickly),
        art::monster("Head/Horns", PartKind::Horns),
        tattoo("Head/Tattoo", 2, true),             // a crescent
        tattoo("Head/Tattoo_doppel01", 3, false),   // a cross where the crescent was
        tattoo("Head/Tattoo_doppel02", 13, false),  // three inked eyes across the brow
        art::alternate("Head/Mole", PartKind::Mole, mole),
    };
    return f;
}

NightUnit make_chaugnar() {
    const NightUnit& abducius = Abducius_unit();  // his greeting, hand-over, exit and repeat lines
    NightUnit u;
    u.script = "Chaugnar";
    u.name_alter = "Arnold_Schmicht";
    u.results_name = "Chaugnar";

    abducius_common_lines(u);
    u.id_text = {{"Don't you see that my identification is perfect?"},
                 {"¿Acaso no ves que mi identificación es perfecta?"},
                 {"你难道看不出我的身份证完美无缺吗？"}};
    // In Chinese it first asks whether this is the player's first day.
    u.entry_text = {
        abducius.entry_text.en, abducius.entry_text.es, {"你今天第一天上班吗？我的入场申请完美无缺。"}};
    u.appearance = {{"Perhaps your mortal eyes cannot grasp my presence."},
                    {"Quizás tus ojos mortales no pueden comprender mi presencia."},
                    {"也许你那凡人的眼睛无法理解我的存在。"}};
    u.today_list = {{"You know well that I'm on the list."},
                    {"Sabes bien que estoy en la lista."},
                    {"别浪费我的时间，你很清楚我在名单上。"}};
    u.reasons = {astral_reason({"I went out to perform\nsome occult rituals.",
                                "Salí a realizar\nalgunos rituales ocultos.", "我出去举行了一些神秘仪式。"}),
                 astral_flat_reason("01", 2)};
    u.excuses = {Lines3{{"I had to perform an emergency occult ritual."},
                        {"Tuve que realizar un ritual oculto de emergencia."},
                        {"我不得不去举行一场紧急的神秘仪式。"}},
                 Lines3{{"There must be an error; I should be on the list."},
                        {"Debe haber un error; debería estar en la lista."},
                        {"一定是弄错了，我应该在名单上。"}}};

    const auto photos = [](int n) { return night_photos("Chaugnar", n); };
    u.last_variant = 7;
    u.variants = {
        name_variant(0, {first_name_form("Chagunar"), last_name_form("Faungn"), first_name_form("Chaugmar"),
                         last_name_form("Favgn")}),
        id_number_variant(1, {"456989636368", "456989362368", "459689632368", "456986932368"}),
        // Either doppel eyes, the same photo pair.
        face_variant(2, {"Wrong eyes", "Ojos falsos", "错误的眼睛"}, {hide("Head/Eyes")},
                     {{{show("Head/Eyes_doppel")}, photos(3)}, {{show("Head/Eyes_doppel2")}, photos(3)}}),
        face_variant(3, {"Fake horns", "Cuernos falsos", "假角"}, {show("Head/Horns")}, {{{}, photos(1)}}),
        // The stub has photos of its own; the wrong curl shows only at the window.
        face_variant(4, {"Fake trunk", "Trompa falsa", "假象鼻"}, {},
                     {{{play("Head/Trunk", "DOPPEL_01")}, photos(2)},
                      {{play("Head/Trunk", "DOPPEL_02")}, std::nullopt}}),
        face_variant(
            5, {"Wrong tattoo", "Tatuaje falso", "错误的纹身"}, {hide("Head/Tattoo")},
            {{{show("Head/Tattoo_doppel01")}, photos(5)}, {{show("Head/Tattoo_doppel02")}, photos(6)}}),
        face_variant(6, {"Mole", "Lunar", "痣"}, {show("Head/Mole")}, {{{}, photos(7)}}),
        fake_logo_variant(7),
    };
    u.mouth = {"", "TALK", "CLOSE", {TRUNK_PLAYER}};  // no mouth: the trunk talks, and only stops
    u.figure = chaugnar_figure();
    // The trunk's talking player swings it from its root, whichever trunk the head shows.
    u.add_nodes = [](engine::Node2D& root) {
        add_sway_player(root, "Head/Trunk", "Trunk", "TALK", 0.6, 7.0);
    };
    return u;
}

}  // namespace

const NightUnit& Chaugnar_unit() {
    static const NightUnit unit = make_chaugnar();
    return unit;
}

}  // namespace game
