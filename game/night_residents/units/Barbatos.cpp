// Barbatos, F01-02, in the flat of Robertosky Peachman: a hunter of humans in a tenant's sweater.
// Fifteen bony thorns through the scalp, a small nose, two tattoos (a star on the temple, a
// crescent on the cheek), big teeth and small eyes. Its doppelgangers get one thing wrong: a name,
// the ID number, the number of thorns, the star tattoo, the nose, or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

// Builds one night resident's data unit on first request and keeps it for the whole run. The
// figure function sets up the genuine head and the false thorns, tattoos and nose beside it; the
// unit function then writes the lines and the flaws that hide one part and show another by node
// name. Another member's unit copies two of these answers, so this one has to be complete without
// asking for that member. Positive x is the viewer's right and negative y is up, as the star's
// place on the temple shows.
constexpr engine::Vec2 STAR_AT{70, -55};      // on its left temple (the viewer's right)
constexpr engine::Vec2 CRESCENT_AT{-72, 62};  // low on its right cheek

art::FigureDescription barbatos_figure() {
    art::FigureDescription f;
    f.name = "Barbatos";
    f.head = art::HeadShape::Oval;
    f.chin = art::ChinShape::Prominent;
    f.hair = art::HairStyle::Short;
    f.eyes.shape = art::EyeShape::Small;
    f.eyes.size = 0.85;
    f.eyebrows = {art::BrowShape::Bushy, 1.4, 2, std::nullopt};
    f.nose = {art::NoseShape::Small, 0.9};
    f.mouth = {art::MouthShape::Neutral, art::LipStyle::Thin, true, 1.45, {}};
    f.build = art::Build::Broad;
    night::dress(f, night::Skin::Bile, night::EYE_RED,
                 {art::ClothesStyle::Sweater, {0.22, 0.16, 0.1}, {0.45, 0.35, 0.2}, false});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // Only the nose is changed on this copy. It is taken once the face is dressed and before the
    // extras are listed, so later changes to f would not reach it.
    art::FigureDescription long_nose = f;
    long_nose.nose = {art::NoseShape::Long, 1.4};
    // Three false tattoos sit exactly where the star was, with another sign. The fourth,
    // Head/Tatoo5, keeps the star's sign 0 but mirrors its x, from {70, -55} to {-70, -55}; being
    // worked out from STAR_AT, it follows if the star is moved.
    f.extras = {
        night_part("Head/Spikes", PartKind::Thorns, 15, true),
        night_part("Head/Spikes2", PartKind::Thorns, 9, false),
        night_part("Head/Spikes3", PartKind::Thorns, 21, false),
        night_part("Head/Tatoo", PartKind::Tattoo, 0, true, STAR_AT, 1.25),
        night_part("Head/Tatoo_Cheek", PartKind::Tattoo, 2, true, CRESCENT_AT, 1.1),  // never changes
        night_part("Head/Tatoo2", PartKind::Tattoo, 3, false, STAR_AT, 1.25),
        night_part("Head/Tatoo3", PartKind::Tattoo, 4, false, STAR_AT, 1.25),
        night_part("Head/Tatoo4", PartKind::Tattoo, 1, false, STAR_AT, 1.25),
        night_part("Head/Tatoo5", PartKind::Tattoo, 0, false, {-STAR_AT.x, STAR_AT.y}, 1.25),
        art::alternate("Head/Nose2", PartKind::Nose, long_nose),
    };
    return f;
}

NightUnit make_barbatos() {
    NightUnit u;
    u.script = "Barbatos";
    u.name_alter = "Robertosky_Peachman";
    u.results_name = "Barbatos";

    // Has to come before the lines below, which then overwrite whatever it filled in for the same
    // fields.
    abducius_common_lines(u);
    u.id_text = {{"My identification is perfect; you would make good prey."},
                 {"Mi identificación es perfecta; serías una buena presa."},
                 {"我的身份证完美无缺，你会是个不错的猎物。"}};
    // Anazareth copies this answer and the one about the list when its own unit is built, so
    // rewording either changes what both residents say.
    u.entry_text = {{"Is this your first day? My entry request is perfect."},
                    {"¿Es tu primer día? Mi solicitud de ingreso es perfecta."},
                    {"你今天第一天上班吗？我的入场申请完美无缺。"}};
    u.appearance = {
        {"I am as handsome as ever."}, {"Estoy tan guapo como siempre."}, {"我还是一如既往地英俊。"}};
    u.today_list = {{"Don't waste my time; you know I'm on the list."},
                    {"No me hagas perder el tiempo; sabes que estoy en la lista."},
                    {"别浪费我的时间，你知道我在名单上。"}};
    // The second reason names the flat by number and floor: "02" and 1 stand for F01-02.
    u.reasons = {astral_reason({"I went out to\nhunt some humans.", "Salí a\ncazar algunos humanos.",
                                "我出去猎杀了一些人类。"}),
                 astral_flat_reason("02", 1)};
    u.excuses = {
        Lines3{{"I had an emergency hunt."}, {"Tuve una cacería de emergencia."}, {"我有一场紧急狩猎。"}},
        Lines3{{"I should indeed be on the list; someone will be hunted for this."},
               {"Sin duda debería estar en la lista; alguien será cazado por esto."},
               {"我确实应该在名单上，会有人因此被猎杀。"}}};

    // Ties the photo sets to this member's name, so the variants below need give only a number.
    const auto photos = [](int n) { return night_photos("Barbatos", n); };
    // Keep in step with the list below: six variants, numbered 0 to 5.
    u.last_variant = 5;
    // Photo numbers run backwards against the variants here, from 7 for the thorns down to 1 for
    // the nose, so a pair can't be worked out from the variant's number. In variant 2 the 15
    // genuine thorns are hidden, then either 9 are shown with photos(7) or 21 with photos(6).
    // Hiding alone would leave the scalp bare, so each row must show a replacement.
    u.variants = {
        name_variant(0, {first_name_form("Barbaros"), last_name_form("Barabam"), first_name_form("Barbartos"),
                         last_name_form("Bamabam")}),
        id_number_variant(1, {"896688986989", "896689868989", "896689886689", "896686886989"}),
        face_variant(2, {"Number of thorns", "Número de picos", "山峰数量"}, {hide("Head/Spikes")},
                     {{{show("Head/Spikes2")}, photos(7)}, {{show("Head/Spikes3")}, photos(6)}}),
        face_variant(3, {"Wrong tattoo", "Tatuaje falso", "错误的纹身"}, {hide("Head/Tatoo")},
                     {{{show("Head/Tatoo2")}, photos(5)},
                      {{show("Head/Tatoo3")}, photos(4)},
                      {{show("Head/Tatoo4")}, photos(3)},
                      {{show("Head/Tatoo5")}, photos(2)}}),
        face_variant(4, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {hide("Head/Nose"), show("Head/Nose2")},
                     {{{}, photos(1)}}),
        fake_logo_variant(5),
    };
    u.figure = barbatos_figure();
    return u;
}

}  // namespace

const NightUnit& Barbatos_unit() {
    // Built once, on the first call, whether that comes from the list of residents or from
    // Anazareth's unit; later calls return the same object, so references to it stay valid between
    // visits.
    static const NightUnit unit = make_barbatos();
    return unit;
}

}  // namespace game
