// Orcus, F03-01, in the flat of Dr W Afton: a collector of skins, dark-skinned, a bone mask over
// its brow with bright eyes looking through, and a smile from ear to ear. Its doppelgangers get one
// thing wrong: a name, the ID number, the expiry month, the eyes, the chin, spikes, a scar, or a
// fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

art::FigureDescription orcus_figure() {
    art::FigureDescription f;
    f.name = "Orcus";
    f.head = art::HeadShape::Square;
    f.hair = art::HairStyle::Slick;
    f.ears = {true, 0.9};
    f.eyes.shape = art::EyeShape::Round;
    f.eyes.size = 1.15;
    f.eyebrows.count = 0;  // under the mask
    f.nose = {art::NoseShape::Big, 1.0};
    f.mouth = {art::MouthShape::BigSmile, art::LipStyle::Thin, true, 1.6, {}};
    night::dress(f, night::Skin::Ember, night::EYE_AMBER,
                 {art::ClothesStyle::Suit, {0.14, 0.12, 0.1}, {0.6, 0.55, 0.45}, true});
    f.skin = {0.32, 0.2, 0.18};  // darker than any other night skin
    f.hair_color = night::HAIR_NIGHT;
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: a jutting or a pointed chin, dull small or red slit
    // eyes, spikes through the scalp, and a scar cut across the mask's brow.
    art::FigureDescription jutting = f;
    jutting.chin = art::ChinShape::Prominent;
    jutting.head = art::HeadShape::Oval;  // the jaw drawn longer under the mask
    art::FigureDescription pointed = f;
    pointed.chin = art::ChinShape::Thin;
    art::FigureDescription dull_eyes = night::other_eyes(f, art::EyeShape::Small, night::EYE_BILE);
    art::FigureDescription slit_eyes = night::other_eyes(f, art::EyeShape::Tired, night::EYE_RED);
    art::FigureDescription scarred = f;
    scarred.scars = {{art::ScarPlace::Forehead, art::Side::Left}};

    art::ExtraPart mask = art::monster("Head/Mask", PartKind::BoneMask);
    mask.visible = true;
    f.extras = {
        mask,
        art::alternate("Head/Head_doppel_01", PartKind::Face, jutting),
        art::alternate("Head/Head_doppel_02", PartKind::Face, pointed),
        art::alternate("Head/Eyes_doppel_01", PartKind::Eyes, dull_eyes),
        art::alternate("Head/Eyes_doppel_02", PartKind::Eyes, slit_eyes),
        art::monster("Head/Spikes", PartKind::Horns),
        art::alternate("Head/Scar", PartKind::Scar, scarred),
    };
    f.extras.back().layer = 9;  // over the mask
    return f;
}

NightUnit make_orcus() {
    const NightUnit& abducius = Abducius_unit();
    NightUnit u;
    u.script = "Orcus";
    u.name_alter = "Dr_W_Afton";
    u.results_name = "Orcus";

    u.id_not_show = abducius.id_not_show;
    u.entry_not_show = abducius.entry_not_show;
    u.exit = abducius.exit;
    u.hello = {{"Hello, mortal."}, {"Hola, mortal."}, {"你好，凡人。"}};
    u.repeat = {{"I have already answered your question, mortal."},
                {"Ya respondí tu pregunta, mortal."},
                {"我已经回答过你的问题了，凡人。"}};
    u.entry_text = {{"Is it your first day, mortal? My entry request is perfect."},
                    {"¿Es tu primer día, mortal? Mi solicitud de ingreso es perfecta."},
                    {"凡人，今天是你第一天上班吗？我的入场申请完美无缺。"}};
    u.today_list = {{"Don't waste my time, mortal; you know I'm on the list."},
                    {"No me hagas perder el tiempo, mortal; sabes que estoy en la lista."},
                    {"别浪费我的时间，凡人，你知道我在名单上。"}};
    u.id_text = {
        {"I could pluck out your eyes right now; they don't seem to work if you can't see that my ID "
         "is correct."},
        {"Podría arrancarte los ojos ahora mismo; no parecen funcionar si no ves que mi "
         "identificación es correcta."},
        {"我现在就可以挖出你的眼睛，如果你看不出我的身份证没问题，它们似乎根本没用。"}};
    u.appearance = {{"Perhaps your mortal eyes cannot appreciate my appearance."},
                    {"Quizás tus ojos mortales no pueden apreciar mi apariencia."},
                    {"也许你那凡人的眼睛无法欣赏我的外貌。"}};
    u.reasons = {astral_reason({"I went out to\nlook for some skins.", "Salí a\nbuscar algunas pieles.",
                                "我出去找些人皮。"}),
                 astral_flat_reason("01", 3)};
    u.excuses = {Lines3{{"I had to go out to skin unexpectedly."},
                        {"Tuve que salir a despellejar de improviso."},
                        {"我不得不临时出去剥皮。"}},
                 Lines3{{"I should indeed be on the list, mortal."},
                        {"Sin duda debería estar en la lista, mortal."},
                        {"凡人，我确实应该在名单上。"}}};

    u.last_variant = 7;
    u.variants = {
        name_variant(0, {first_name_form("Orcvs"), last_name_form("Diz Pater"), first_name_form("Orcuz"),
                         last_name_form("Dis Poter")}),
        id_number_variant(1, {"632525984694", "632552984964", "632525894964", "632525989464"}),
        expiry_variant(2, "15/1967"),
        // The photos stay the genuine pair: only the face at the window shows it.
        face_variant(
            3, {"Wrong eyes", "Ojos falsos", "错误的眼睛"}, {hide("Head/Eyes")},
            {{{show("Head/Eyes_doppel_01")}, std::nullopt}, {{show("Head/Eyes_doppel_02")}, std::nullopt}}),
        face_variant(4, {"Fake chin", "Barbilla falsa", "假下巴"}, {hide("Head/Head")},
                     {{{show("Head/Head_doppel_01")}, night_photos("Orcus", 1)},
                      {{show("Head/Head_doppel_02")}, night_photos("Orcus", 2)}}),
        face_variant(5, {"Spikes", "Picos", "尖刺"}, {show("Head/Spikes")}, {{{}, night_photos("Orcus", 3)}}),
        face_variant(6, {"Scar", "Cicatriz", "疤痕"}, {show("Head/Scar")}, {{{}, night_photos("Orcus", 4)}}),
        fake_logo_variant(7),
    };
    u.mouth = {"Head/Mouth", "TALK", "CLOSE", {}};  // one mouth for every variant
    u.figure = orcus_figure();
    return u;
}

}  // namespace

const NightUnit& Orcus_unit() {
    static const NightUnit unit = make_orcus();
    return unit;
}

}  // namespace game
