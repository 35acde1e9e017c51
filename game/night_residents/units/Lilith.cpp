// Lilith, F01-04, in the flat of Elenois Sverchzt: a witch in a tenant's dress. A small pointed
// nose, pointed ears, earrings (which she sometimes forgets at home), five eyes inked in a row
// across the brow and fangs. Her doppelgangers get one thing wrong: a name, the ID number, the
// expiry month, the entry reason, the nose, the inked eyes, the chin, or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

constexpr engine::Vec2 BROW_AT{0, -95};  // the inked eyes, across the brow
constexpr int INKED_EYES = 10 + 5;       // the tattoo sign of five eyes

art::ExtraPart inked_eyes(std::string node, int sign, engine::Vec2 at, bool visible) {
    return night_part(std::move(node), PartKind::Tattoo, sign, visible, at, 0.8);
}

art::FigureDescription lilith_figure() {
    art::FigureDescription f;
    f.name = "Lilith";
    f.head = art::HeadShape::Slim;
    f.chin = art::ChinShape::Thin;
    f.hair = art::HairStyle::Long;
    f.ears = {true, 1.4};
    f.eyes.shape = art::EyeShape::Almond;
    f.eyebrows = {art::BrowShape::Arched, 0.9, 2, std::nullopt};
    f.nose = {art::NoseShape::Pointed, 0.85};
    f.mouth = {art::MouthShape::Smile, art::LipStyle::Full, true, 1.05, {}};
    f.earrings = {true, {0.86, 0.7, 0.25}};
    f.build = art::Build::Slim;
    night::dress(f, night::Skin::Ash, night::EYE_RED,
                 {art::ClothesStyle::Dress, {0.18, 0.05, 0.12}, {0.5, 0.1, 0.3}, false});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    art::FigureDescription square_chin = f;
    square_chin.chin = art::ChinShape::Prominent;
    art::FigureDescription hooked = f;
    hooked.nose = {art::NoseShape::Hooked, 1.45};
    f.extras = {
        art::alternate("Head/Head_doppel", PartKind::Face, square_chin),
        art::alternate("Head/Nose_doppel", PartKind::Nose, hooked),
        inked_eyes("Head/Tatoo", INKED_EYES, BROW_AT, true),
        inked_eyes("Head/Tatoo_doppel_01", 10 + 3, BROW_AT, false),      // three eyes
        inked_eyes("Head/Tatoo_doppel_02", 10 + 2, BROW_AT, false),      // two eyes
        inked_eyes("Head/Tatoo_doppel_03", INKED_EYES, {0, 75}, false),  // on the chin
    };
    return f;
}

NightUnit make_lilith() {
    NightUnit u;
    u.script = "Lilith";
    u.name_alter = "Elenois_Sverchzt";
    u.results_name = "Lilith";

    const NightUnit& abducius = Abducius_unit();  // his greeting, hand-over, entry, exit and repeat lines
    u.hello = {abducius.hello.en, abducius.hello.es, {"你好。"}};
    u.id_not_show = abducius.id_not_show;
    u.entry_not_show = abducius.entry_not_show;
    u.entry_text = abducius.entry_text;
    u.exit = abducius.exit;
    u.repeat = abducius.repeat;
    u.id_text = {
        {"My ID is correct; perhaps I should perform some witchcraft especially for you."},
        {"Mi identificación es correcta; quizás debería hacer algo de brujería especialmente para ti."},
        {"我的身份证没问题，也许我该专门为你施点巫术。"}};
    u.appearance = {{"Everything is in order with my appearance."},
                    {"Todo está en orden con mi apariencia."},
                    {"我的外貌一切正常。"}};
    u.today_list = {{"Someone will be bewitched if I am not on today's list."},
                    {"Alguien será hechizado si no estoy en la lista de hoy."},
                    {"如果我不在今天的名单上，有人会被施咒。"}};
    u.reasons = {astral_reason(
                     {"I went out to\nperform witchcraft.", "Salí a\nhacer brujería.", "我出去施展巫术了。"}),
                 astral_flat_reason("04", 1)};
    u.excuses = {Lines3{{"I left late and was not added to today's list."},
                        {"Salí tarde y no me agregaron a la lista de hoy."},
                        {"我出门晚了，没被加进今天的名单。"}},
                 Lines3{{"I should indeed be on the list; someone will be bewitched today."},
                        {"Sin duda debería estar en la lista; alguien será hechizado hoy."},
                        {"我确实应该在名单上，今天会有人被施咒。"}}};

    const auto photos = [](int n) { return night_photos("Lilith", n); };
    u.last_variant = 7;
    u.variants = {
        name_variant(0, {first_name_form("Liliht"), last_name_form("Lilitv Lilit"),
                         last_name_form("Lilitu Liljt"), first_name_form("Liljth")}),
        id_number_variant(1, {"172535371725", "1725352271725", "17253271725", "1725271725"}),
        expiry_variant(2, "17/1967"),
        reason_variant(
            3, astral_reason({"I went out to\nhunt witches.", "Salí a\ncazar brujas.", "我出去猎杀女巫了。"}),
            astral_flat_reason("40", 1)),
        face_variant(4, {"Wrong nose", "Nariz falsa", "错误的鼻子"},
                     {hide("Head/Nose"), show("Head/Nose_doppel")}, {{{}, photos(1)}}),
        face_variant(5, {"Wrong tatoo", "Tatuaje falso", "错误的纹身"}, {hide("Head/Tatoo")},
                     {{{show("Head/Tatoo_doppel_01")}, photos(4)},
                      {{show("Head/Tatoo_doppel_02")}, photos(3)},
                      {{show("Head/Tatoo_doppel_03")}, photos(2)}}),
        face_variant(6, {"Fake chin", "Barbilla falsa", "假下巴"},
                     {hide("Head/Head"), show("Head/Head_doppel")}, {{{}, photos(5)}}),
        fake_logo_variant(7),
    };
    u.figure = lilith_figure();

    forgets_earrings(u);  // one visit in four, and she answers about her looks with them in mind
    return u;
}

}  // namespace

const NightUnit& Lilith_unit() {
    static const NightUnit unit = make_lilith();
    return unit;
}

}  // namespace game
