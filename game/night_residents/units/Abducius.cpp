// Abducius, F01-03, in the flat of Angus Ciprianni: a mutilator in a tenant's cardigan. A scar
// across the nose, rings through brow, nose and lip, eyelids pinned wide open, a big smile.
// His doppelgangers get one thing wrong: a name, the ID number, the expiry month, the scar, the
// mouth (a second mouth that talks in place of his), the eyes, or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

art::FigureDescription abducius_figure() {
    art::FigureDescription f;
    f.name = "Abducius";
    f.head = art::HeadShape::Long;
    f.chin = art::ChinShape::Thin;
    f.hair = art::HairStyle::Bald;
    f.ears = {true, 1.35};
    f.eyes.shape = art::EyeShape::Stretched;
    f.eyes.size = 1.2;
    f.eyebrows = {art::BrowShape::Thin, 0.8, 2, std::nullopt};
    f.nose = {art::NoseShape::Pointed, 1.15};
    f.mouth = {art::MouthShape::BigSmile, art::LipStyle::Thin, true, 1.35, {}};
    f.scars = {{art::ScarPlace::Nose, art::Side::Right}};
    f.piercings = {true, {0.78, 0.8, 0.82}};
    night::dress(f, night::Skin::Ash, night::EYE_RED,
                 {art::ClothesStyle::Cardigan, {0.3, 0.1, 0.1}, {0.78, 0.72, 0.6}, false});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: the scar on the cheek instead of the nose, a downturned
    // mouth with no teeth, and tired half-shut lids where his are stretched open.
    art::FigureDescription cheek_scar = f;
    cheek_scar.scars = {{art::ScarPlace::Cheek, art::Side::Left}};
    art::FigureDescription sad_mouth = f;
    sad_mouth.mouth = {art::MouthShape::Frown, art::LipStyle::Full, false, 1.1, {0.45, 0.12, 0.16}};
    art::FigureDescription tired_eyes = f;
    tired_eyes.eyes.shape = art::EyeShape::Tired;
    tired_eyes.eyes.size = 1.0;

    f.extras = {
        art::alternate("Head/Scar2", PartKind::Scar, cheek_scar),
        art::alternate("Head/Mouth_doppel", PartKind::Mouth, sad_mouth),
        art::alternate("Head/Eyes2", PartKind::Eyes, tired_eyes),
    };
    return f;
}

NightUnit make_abducius() {
    NightUnit u;
    u.script = "Abducius";
    u.name_alter = "Angus_Ciprianni";
    u.results_name = "Abducius";

    u.hello = {{"Hello, human."}, {"Hola, humano."}, {"你好，人类。"}};
    u.id_text = {{"I could mutilate your eyes right now; they don't seem to work if you can't see that my ID "
                  "is correct."},
                 {"Podría mutilar tus ojos ahora mismo; no parecen funcionar si no ves que mi identificación "
                  "es correcta."},
                 {"我现在就可以肢解你的眼睛，如果你看不出我的身份证没问题，它们似乎根本没用。"}};
    u.id_not_show = {{"Here is my ID."}, {"Aquí tienes mi identificación."}, {"这是我的身份证。"}};
    u.entry_not_show = {
        {"Here is my entry request."}, {"Aquí tienes mi solicitud de ingreso."}, {"这是我的入场申请。"}};
    u.entry_text = {{"My entry request is perfect."},
                    {"Mi solicitud de ingreso es perfecta."},
                    {"我的入场申请完美无缺。"}};
    u.appearance = {{"Everything about my appearance is perfect."},
                    {"Todo en mi apariencia es perfecto."},
                    {"我的外貌一切都完美无缺。"}};
    u.today_list = {{"Don't waste my time, human; of course I'm on the list."},
                    {"No me hagas perder el tiempo, humano; claro que estoy en la lista."},
                    {"别浪费我的时间，人类，我当然在名单上。"}};
    u.exit = {{"Hurry."}, {"Apúrate."}, {"快点。"}};
    u.repeat = {{"I have already answered your question, human."},
                {"Ya respondí tu pregunta, humano."},
                {"我已经回答过你的问题了，人类。"}};
    u.reasons = {astral_reason({"I went out\nto mutilate.", "Salí\na mutilar.", "我出去肢解了。"}),
                 astral_flat_reason("03", 1)};
    u.excuses = {
        Lines3{{"I had to perform an emergency mutilation."},
               {"Tuve que realizar una mutilación de emergencia."},
               {"我不得不去做一场紧急肢解。"}},
        Lines3{{"There must be an error, I should be on the list; someone will be mutilated for this."},
               {"Debe haber un error, debería estar en la lista; alguien será mutilado por esto."},
               {"一定是弄错了，我应该在名单上，会有人因此被肢解。"}}};

    u.last_variant = 6;
    NightVariant mouth =
        face_variant(4, {"Wrong mouth", "Boca falsa", "错误的嘴巴"},
                     {hide("Head/Mouth"), show("Head/Mouth_doppel")}, {{{}, night_photos("Abducius", 3)}});
    mouth.mouth_node = "Head/Mouth_doppel";  // it talks and closes in place of his mouth
    u.variants = {
        name_variant(0, {first_name_form("Adbucius"), last_name_form("Morait"), first_name_form("Abduicius"),
                         last_name_form("Monail")}),
        id_number_variant(1, {"763746748675", "763767448675", "763764784675", "763674748675"}),
        expiry_variant(2, "14/1968"),
        face_variant(3, {"Wrong scar", "Cicatriz falsa", "错误的疤痕"},
                     {hide("Head/Scar"), show("Head/Scar2")}, {{{}, night_photos("Abducius", 1)}}),
        mouth,
        face_variant(5, {"Wrong eyes", "Ojos falsos", "错误的眼睛"}, {hide("Head/Eyes"), show("Head/Eyes2")},
                     {{{}, night_photos("Abducius", 2)}}),
        fake_logo_variant(6),
    };
    u.mouth = {"Head/Mouth", "TALK", "CLOSE", {}};  // the second mouth form: see variant 4
    u.figure = abducius_figure();
    return u;
}

}  // namespace

const NightUnit& Abducius_unit() {
    static const NightUnit unit = make_abducius();
    return unit;
}

}  // namespace game
