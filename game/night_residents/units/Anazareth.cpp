// Anazareth, F01-04, in the flat of Selenne Sverchzt: a curser in a tenant's coat. A small pointed
// nose, seven horns, earrings, three tattoos (a crescent on the brow, claws and a cross on the
// cheeks) and sharp teeth. Its doppelgangers get one thing wrong: a name, the ID number, the horns,
// the crescent tattoo, the nose, the eyebrows, the teeth (seen only while it talks), or a fake
// D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

// Builds one night resident's data unit on first request and returns the same object from then on.
// The figure function describes the genuine face along with the spare false parts, and the unit
// function adds the spoken lines and the flaws, which swap those parts by node name, so the names
// in both places must match exactly. This point places the genuine brow tattoo and three of the
// false ones, which therefore differ from it in sign or size, not in place.
constexpr engine::Vec2 BROW_AT{0, -80};
// Both sets of horns take this length, so the false set differs in number alone: 4 horns against
// 7.
constexpr double HORN_LENGTH = 1.9;

art::FigureDescription anazareth_figure() {
    art::FigureDescription f;
    f.name = "Anazareth";
    f.head = art::HeadShape::Oval;
    f.hair = art::HairStyle::Bun;
    f.eyes.shape = art::EyeShape::Almond;
    f.eyebrows = {art::BrowShape::Straight, 1.1, 2, std::nullopt};
    f.nose = {art::NoseShape::Pointed, 0.85};
    f.mouth = {art::MouthShape::Smile, art::LipStyle::Normal, true, 1.1, {}};
    f.earrings = {true, {0.8, 0.1, 0.12}};
    night::dress(f, night::Skin::Ember, night::EYE_BILE,
                 {art::ClothesStyle::Coat, {0.12, 0.12, 0.08}, {0.5, 0.45, 0.2}, false});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // Copied after the dressing, so the false parts start from the same dressed face, and before
    // f.extras is filled, so the copies don't carry the part list themselves.
    art::FigureDescription arched = f;
    arched.eyebrows = {art::BrowShape::Bushy, 1.7, 1, std::nullopt};  // one brow across both eyes
    art::FigureDescription big_nose = f;
    big_nose.nose = {art::NoseShape::Big, 1.5};
    // Genuine parts start visible and the false tattoos and horns start hidden until a variant
    // shows them. The fourth false tattoo keeps the genuine sign 2 and size 1.1; only its place is
    // wrong, {-70, -60} instead of {0, -80}.
    f.extras = {
        night_part("Head/Horns", PartKind::Thorns, 7, true, {0, 0}, HORN_LENGTH),
        night_part("Head/Horns_doppel", PartKind::Thorns, 4, false, {0, 0}, HORN_LENGTH),
        night_part("Head/Tatoo", PartKind::Tattoo, 2, true, BROW_AT, 1.1),
        night_part("Head/Tatoo_Claws", PartKind::Tattoo, 1, true, {-75, 55}),  // these two never change
        night_part("Head/Tatoo_Cross", PartKind::Tattoo, 3, true, {75, 55}),
        night_part("Head/Tatoo_doppel_01", PartKind::Tattoo, 0, false, BROW_AT, 1.1),
        night_part("Head/Tatoo_doppel_02", PartKind::Tattoo, 4, false, BROW_AT, 1.1),
        night_part("Head/Tatoo_doppel_03", PartKind::Tattoo, 10 + 3, false, BROW_AT, 0.8),
        night_part("Head/Tatoo_doppel_04", PartKind::Tattoo, 2, false, {-70, -60}, 1.1),
        art::alternate("Head/Nose_doppel", PartKind::Nose, big_nose),
        art::alternate("Head/Eyebrows_doppel", PartKind::Eyebrows, arched),
    };
    return f;
}

NightUnit make_anazareth() {
    NightUnit u;
    u.script = "Anazareth";
    u.name_alter = "Selenne_Sverchzt";
    u.results_name = "Anazareth";

    // Asking for Barbatos here builds that unit first if nobody has yet. Barbatos must never ask
    // for Anazareth in return: re-entering a function-local static while it is being initialised
    // is undefined behaviour.
    const NightUnit& barbatos = Barbatos_unit();  // and Barbatos's answers about the papers and the list
    // Runs before the assignments below so that this member's own lines replace any shared ones.
    // The greeting, exit and repeat lines are not set here, so they stay as this call leaves them.
    abducius_common_lines(u);
    u.entry_text = barbatos.entry_text;
    u.today_list = barbatos.today_list;
    u.id_text = {{"My ID is perfect; I think I should curse you."},
                 {"Mi identificación es perfecta; creo que debería maldecirte."},
                 {"我的身份证完美无缺，我想我该诅咒你。"}};
    u.appearance = {
        {"I am as beautiful as ever."}, {"Estoy tan hermosa como siempre."}, {"我还是一如既往地美丽。"}};
    // The flat's number comes first and its floor second: "04" and 1 stand for F01-04.
    u.reasons = {
        astral_reason({"I went out to\ncreate curses.", "Salí a\ncrear maldiciones.", "我出去制造诅咒了。"}),
        astral_flat_reason("04", 1)};
    u.excuses = {Lines3{{"I had an emergency."}, {"Tuve una emergencia."}, {"我有急事。"}},
                 Lines3{{"I should indeed be on the list; someone will be cursed for this."},
                        {"Sin duda debería estar en la lista; alguien será maldecido por esto."},
                        {"我确实应该在名单上，会有人因此被诅咒。"}}};

    const auto photos = [](int n) { return night_photos("Anazareth", n); };
    // Equals the highest variant number in the list below, which runs from 0 to 7; a variant added
    // or removed must change both.
    u.last_variant = 7;
    // A face variant's first list applies to all its looks, and each row after it pairs one look
    // with its own photos. For the tattoo, number 3, Head/Tatoo is always hidden, then a row such
    // as the third shows Head/Tatoo_doppel_03 with photos(4). Photo numbers are not variant
    // numbers: the horns are variant 2 but photos(1).
    u.variants = {
        name_variant(0, {first_name_form("Anazaneth"), last_name_form("Anazaret"),
                         first_name_form("Anazareht"), last_name_form("Anasarel")}),
        id_number_variant(1, {"435612439876", "4356123349876", "4356123498876", "432612349876"}),
        face_variant(2, {"Fake horns", "Cuernos falsos", "假角"},
                     {hide("Head/Horns"), show("Head/Horns_doppel")}, {{{}, photos(1)}}),
        face_variant(3, {"Wrong tattoo", "Tatuaje falso", "错误的纹身"}, {hide("Head/Tatoo")},
                     {{{show("Head/Tatoo_doppel_01")}, photos(2)},
                      {{show("Head/Tatoo_doppel_02")}, photos(3)},
                      {{show("Head/Tatoo_doppel_03")}, photos(4)},
                      {{show("Head/Tatoo_doppel_04")}, photos(5)}}),
        face_variant(4, {"Wrong nose", "Nariz falsa", "错误的鼻子"},
                     {hide("Head/Nose"), show("Head/Nose_doppel")}, {{{}, photos(6)}}),
        face_variant(5, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"},
                     {hide("Head/Eyebrows"), show("Head/Eyebrows_doppel")}, {{{}, photos(7)}}),
        talking_variant(6, {"Wrong teeth", "Dientes falsos", "错误的牙齿"}),
        fake_logo_variant(7),
    };
    u.figure = anazareth_figure();
    return u;
}

}  // namespace

const NightUnit& Anazareth_unit() {
    // Must outlive every visit, since a NightVisitor keeps only a reference to its unit and the
    // scene registry's factory keeps a pointer.
    static const NightUnit unit = make_anazareth();
    return unit;
}

}  // namespace game
