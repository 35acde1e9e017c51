// Drugia, F01-01, in the flat of Voze Dadurudu: a designer of nightmares in a tenant's blouse. Four
// small hands grow out of the top of her head, six fingers each (24), she has three eyes, a small
// nose and earrings, which she sometimes forgets at home. Her doppelgangers get one thing wrong: a
// name, the ID number, one eye more, the nose, the hands turned in a spiral, the number of fingers,
// or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

constexpr int FINGERS = 6;          // on each of the four hands
constexpr double HAND_REACH = 0.5;  // hands on the head, low enough to count on the smallest photo

art::ExtraPart hands(std::string node, int fingers, double twist, bool visible) {
    art::ExtraPart e = night_part(std::move(node), PartKind::HeadArms, fingers, visible, {0, 0}, HAND_REACH);
    e.twist = twist;
    return e;
}

art::FigureDescription drugia_figure() {
    art::FigureDescription f;
    f.name = "Drugia";
    f.head = art::HeadShape::Round;
    f.hair = art::HairStyle::Short;
    f.eyes.shape = art::EyeShape::Round;
    f.eyes.count = 3;
    f.eyes.size = 0.9;
    f.eyebrows = {art::BrowShape::Thin, 0.7, 2, std::nullopt};
    f.nose = {art::NoseShape::Small, 0.85};
    f.mouth = {art::MouthShape::Smile, art::LipStyle::Full, false, 1.0, {}};
    f.earrings = {true, {0.75, 0.78, 0.8}};
    f.build = art::Build::Slim;
    night::dress(f, night::Skin::Bruise, night::EYE_BILE,
                 {art::ClothesStyle::Blouse, {0.2, 0.1, 0.2}, {0.62, 0.5, 0.7}, false});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    art::FigureDescription hooked = f;
    hooked.nose = {art::NoseShape::Hooked, 1.45};
    f.extras = {
        hands("Head/Hands", FINGERS, 0.0, true),
        hands("Head/Hands_Doppel_01", FINGERS, 0.6, false),   // the hands turned one way...
        hands("Head/Hands_Doppel_02", FINGERS, -0.6, false),  // ...or the other
        hands("Head/Hands_Doppel_03", 3, 0.0, false),
        hands("Head/Hands_Doppel_04", 9, 0.0, false),
        // Drawn over her own hands: more fingers on each.
        hands("Head/Extra_fingers", 10, 0.0, false),
        art::alternate("Head/Nose_Doppel", PartKind::Nose, hooked),
        art::monster("Head/Extra_eye", PartKind::ExtraEye, {0, -75}, 1.2),
    };
    return f;
}

NightUnit make_drugia() {
    NightUnit u;
    u.script = "Drugia";
    u.name_alter = "Voze_Dadurudu";
    u.results_name = "Drugia";

    u.hello = {{"Behold me, mortal."}, {"Contémplame, mortal."}, {"凡人，好好看看我。"}};
    u.id_text = {
        {"My ID is correct; perhaps I should design some nightmares especially for you."},
        {"Mi identificación es correcta; quizás debería diseñar algunas pesadillas especialmente para ti."},
        {"我的身份证没问题，也许我该专门为你设计几场噩梦。"}};
    u.id_not_show = Abducius_unit().id_not_show;  // his hand-over and exit lines, word for word
    u.entry_not_show = Abducius_unit().entry_not_show;
    u.entry_text = Abducius_unit().entry_text;
    u.appearance = {{"My appearance is much better than yours."},
                    {"Mi apariencia es mucho mejor que la tuya."},
                    {"我的外貌比你的好多了。"}};
    u.today_list = {{"Someone will have many nightmares if I am not on today's list."},
                    {"Alguien tendrá muchas pesadillas si no estoy en la lista de hoy."},
                    {"如果我不在今天的名单上，有人会做很多噩梦。"}};
    u.exit = Abducius_unit().exit;
    u.repeat = {{"I have already answered your question, mortal."},
                {"Ya respondí tu pregunta, mortal."},
                {"我已经回答过你的问题了，凡人。"}};
    u.reasons = {astral_reason({"I went out to\nprovoke some nightmares.",
                                "Salí a\nprovocar algunas pesadillas.", "我出去制造了一些噩梦。"}),
                 astral_flat_reason("01", 1)};
    u.excuses = {Lines3{{"I left late and was not added to today's list."},
                        {"Salí tarde y no me agregaron a la lista de hoy."},
                        {"我出门晚了，没被加进今天的名单。"}},
                 Lines3{{"I should be on the list; someone will sleep poorly tonight."},
                        {"Debería estar en la lista; alguien dormirá mal esta noche."},
                        {"我应该在名单上，今晚有人要睡不好了。"}}};

    u.last_variant = 6;
    u.variants = {
        name_variant(0, {first_name_form("Durgia"), last_name_form("Fleurretty"), last_name_form("Flueretty"),
                         last_name_form("Flereutty")}),
        id_number_variant(1, {"11168211989", "1166822111989", "116882111989", "11682111989"}),
        face_variant(2, {"Number of eyes", "Número de ojos", "眼睛的数量"}, {show("Head/Extra_eye")},
                     {{{}, night_photos("Drugia", 1)}}),
        face_variant(3, {"Wrong nose", "Nariz falsa", "假鼻子"},
                     {hide("Head/Nose"), show("Head/Nose_Doppel")}, {{{}, night_photos("Drugia", 2)}}),
        face_variant(4, {"Spiral of the hands", "Espiral de las manos", "手的螺旋"}, {hide("Head/Hands")},
                     {{{show("Head/Hands_Doppel_01")}, night_photos("Drugia", 3)},
                      {{show("Head/Hands_Doppel_02")}, night_photos("Drugia", 4)}}),
        // The photos stop at her scalp, where the fingers are too small to count: they stay her
        // own, and the hands at the window against her record's 24 fingers are the tell.
        face_variant(5, {"Number of fingers", "Número de dedos", "手指的数量"}, {hide("Head/Hands")},
                     {{{show("Head/Hands_Doppel_03")}, {}},
                      {{show("Head/Hands_Doppel_04")}, {}},
                      {{show("Head/Hands"), show("Head/Extra_fingers")}, {}}}),
        fake_logo_variant(6),
    };
    u.figure = drugia_figure();

    forgets_earrings(u);  // one visit in four, and she answers about her looks with them in mind
    return u;
}

}  // namespace

const NightUnit& Drugia_unit() {
    static const NightUnit unit = make_drugia();
    return unit;
}

}  // namespace game
