// Yan, F03-01, in the flat of Mia Stone: the princess of death, white as a shroud in a black
// dress. A small nose, thread-thin eyebrows, blank eyes with no pupils, sharp teeth, and more teeth
// bared through a slit in each cheek. Her doppelgangers get one thing wrong: a name, the ID
// number, teeth pushed out through the cheeks, the teeth of her mouth (seen only while she talks),
// the nose, the eyebrows, or a fake D.D.D. logo (two values of eight give it).
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

art::FigureDescription yan_figure() {
    art::FigureDescription f;
    f.name = "Yan";
    f.head = art::HeadShape::Oval;
    f.chin = art::ChinShape::Thin;
    f.hair = art::HairStyle::Straight;
    f.ears = {true, 0.85};
    f.eyes.shape = art::EyeShape::Almond;
    f.eyes.size = 1.1;
    f.eyebrows = {art::BrowShape::Thin, 0.45, 2, std::nullopt};
    f.nose = {art::NoseShape::Small, 0.7};
    f.mouth = {art::MouthShape::Neutral, art::LipStyle::Thin, true, 1.05, {}};
    f.build = art::Build::Slim;
    night::dress(f, night::Skin::Corpse, night::EYE_RED,
                 {art::ClothesStyle::Dress, {0.07, 0.06, 0.08}, {0.78, 0.76, 0.7}, false});
    f.skin = {0.85, 0.86, 0.9};  // paler than any other night skin
    // Blank eyes: a milky iris and no pupil in it.
    f.eyes.right = f.eyes.left = {{0.86, 0.88, 0.84}, {0, 0}, false};
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: a hooked nose where hers is small, and heavy brows where
    // hers are a thread.
    art::FigureDescription hooked = f;
    hooked.nose = {art::NoseShape::Hooked, 1.5};
    art::FigureDescription bushy = f;
    bushy.eyebrows = {art::BrowShape::Bushy, 1.9, 2, std::nullopt};

    f.extras = {
        night_part("Head/Teeth", PartKind::CheekTeeth, 0, true),
        night_part("Head/Fangs", PartKind::Fangs, 0, true),  // the sharp teeth of its record
        night_part("Head/Teeth_doppel", PartKind::CheekTeeth, 1, false),
        art::alternate("Head/Nose_doppel", PartKind::Nose, hooked),
        art::alternate("Head/Eyebrows_doppel", PartKind::Eyebrows, bushy),
    };
    return f;
}

NightUnit make_yan() {
    NightUnit u;
    u.script = "Yan";
    u.name_alter = "Mia_Stone";
    u.results_name = "Yan Luo";

    abducius_common_lines(u);
    u.id_text = {{"Can't you see that my ID is perfect?"},
                 {"¿No ves que mi identificación es perfecta?"},
                 {"你看不出我的身份证完美无缺吗？"}};
    u.entry_text = {{"Is it your first day? My entry request is perfect."},
                    {"¿Es tu primer día? Mi solicitud de ingreso es perfecta."},
                    {"今天是你第一天上班吗？我的入场申请完美无缺。"}};
    u.appearance = {
        {"I am just as beautiful as ever."}, {"Estoy tan hermosa como siempre."}, {"我还是一如既往地美丽。"}};
    u.today_list = {{"Don't waste my time; you know I'm on the list."},
                    {"No me hagas perder el tiempo; sabes que estoy en la lista."},
                    {"别浪费我的时间，你知道我在名单上。"}};
    u.reasons = {
        astral_reason({"I went out\nto provoke death.", "Salí\na provocar la muerte.", "我出去招来死亡。"}),
        astral_flat_reason("01", 3)};
    u.excuses = {Lines3{{"I had an emergency."}, {"Tuve una emergencia."}, {"我有急事。"}},
                 Lines3{{"I should indeed be on the list."},
                        {"Sin duda debería estar en la lista."},
                        {"我确实应该在名单上。"}}};

    const auto photos = [](int n) { return night_photos("Yan", n); };
    u.last_variant = 7;
    u.variants = {
        name_variant(0, {first_name_form("Yan Lvo"), last_name_form("Wang Divu"), first_name_form("Yun Luo"),
                         last_name_form("Wamg Diyu")}),
        id_number_variant(1, {"798654294866", "798654289466", "798652498466", "798564298466"}),
        fake_logo_variant(2),  // a second value for the fake logo: it comes 2 times in 8
        face_variant(3, {"Extra teeth", "Dientes extra", "额外的牙齿"},
                     {hide("Head/Teeth"), show("Head/Teeth_doppel")}, {{{}, photos(1)}}),
        talking_variant(4, {"Wrong teeth", "Dientes falsos", "错误的牙齿"}),
        face_variant(5, {"Wrong nose", "Nariz falsa", "错误的鼻子"},
                     {hide("Head/Nose"), show("Head/Nose_doppel")}, {{{}, photos(2)}}),
        face_variant(6, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
                     {hide("Head/Eyebrows"), show("Head/Eyebrows_doppel")}, {{{}, photos(3)}}),
        fake_logo_variant(7),
    };
    u.figure = yan_figure();
    return u;
}

}  // namespace

const NightUnit& Yan_unit() {
    static const NightUnit unit = make_yan();
    return unit;
}

}  // namespace game
