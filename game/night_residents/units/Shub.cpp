// Shub, F02-03, in the flat of Margarette Bubbles: she who brings famine, round-headed and bald
// under seven snakes that rise from her scalp and sway the whole visit, a crescent inked on her
// forehead, a small nose and a grin too wide. Her doppelgangers get one thing wrong: a name, the ID
// number, the expiry month, the nose, the tattoo, one snake fewer, or a fake D.D.D. logo.
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"
#include "game/night_residents/NightVisitor.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

constexpr int SNAKES = 7;  // as her record counts them
const std::string SNAKES_NODE = "Head/Snakes";
constexpr engine::Vec2 FOREHEAD{0, -84};

art::ExtraPart shown_part(art::ExtraPart part) {
    part.visible = true;
    return part;
}

art::FigureDescription shub_figure() {
    art::FigureDescription f;
    f.name = "Shub";
    f.head = art::HeadShape::Round;
    f.hair = art::HairStyle::Bald;  // the snakes are all she has on her head
    f.ears = {true, 0.85};
    f.eyes.shape = art::EyeShape::Almond;
    f.eyes.size = 1.05;
    f.eyebrows = {art::BrowShape::Thin, 0.6, 2, std::nullopt};
    f.nose = {art::NoseShape::Small, 0.75};
    f.mouth = {art::MouthShape::BigSmile, art::LipStyle::Thin, true, 1.75, {}};
    night::dress(f, night::Skin::Bile, night::EYE_RED,
                 {art::ClothesStyle::Dress, {0.2, 0.16, 0.07}, {0.46, 0.32, 0.1}, false});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: a long nose, and an upturned cross where her crescent is.
    art::FigureDescription long_nose = f;
    long_nose.nose = {art::NoseShape::Long, 1.35};
    f.extras = {
        shown_part(art::monster(SNAKES_NODE, PartKind::Snakes, {0, 0}, 1.0, SNAKES)),
        shown_part(art::monster("Head/Tattoo", PartKind::Tattoo, FOREHEAD, 0.9, 2)),
        art::monster("Head/Tattoo_doppel", PartKind::Tattoo, FOREHEAD, 0.9, 3),
        art::alternate("Head/Nose_doppel", PartKind::Nose, long_nose),
    };
    return f;
}

std::string snake(int n) { return SNAKES_NODE + "/0" + std::to_string(n); }

// "IDLE" on `Snakes`: each snake sways about its root, out of step with its neighbours.
void add_snakes_player(engine::Node2D& root) {
    constexpr double LENGTH = 2.4, SWAY = 7.0;
    engine::Animation idle;
    idle.length = LENGTH;
    idle.loop = true;
    for (int n = 1; n <= SNAKES; ++n) {
        const double side = n % 2 ? SWAY : -SWAY;
        idle.tracks.push_back(
            {snake(n),
             "rotation_degrees",
             {{0.0, 0.0}, {LENGTH / 4, side}, {LENGTH / 2, 0.0}, {LENGTH * 3 / 4, -side}, {LENGTH, 0.0}}});
    }
    root.add<engine::AnimationPlayer>("Snakes").add_animation("IDLE", std::move(idle));
}

NightUnit make_shub() {
    const NightUnit& zoth = Zoth_unit();
    NightUnit u;
    u.script = "Shub";
    u.name_alter = "Margarette_Bubbles";
    u.results_name = "Shub";

    same_answers_as(u, zoth);
    u.reasons = {planet_reason(astral_reason(
                     {"I went out to\ngenerate famine.", "Salí a\ngenerar hambruna.", "我出去制造饥荒了。"})),
                 planet_reason(astral_flat_reason("03", 2))};
    u.excuses = {Lines3{{"I had to generate an emergency famine."},
                        {"Tuve que generar una hambruna de emergencia."},
                        {"我不得不去制造一场紧急饥荒。"}},
                 Lines3{{"There must be an error; I should indeed be on the list."},
                        {"Debe haber un error; sin duda debería estar en la lista."},
                        {"一定是弄错了，我确实应该在名单上。"}}};

    const auto photos = [](int n) { return night_photos("Shub", n); };
    u.last_variant = 6;
    u.variants = {
        name_variant(0, {first_name_form("Shvb"), last_name_form("Niggvrath"), last_name_form("Nijgurath"),
                         last_name_form("Nigguraht")}),
        id_number_variant(1, {"156894755326", "156984755236", "156897455236", "156897755236"}),
        expiry_variant(2, "14/1981"),
        face_variant(3, {"Wrong nose", "Nariz falsa", "错误的鼻子"},
                     {hide("Head/Nose"), show("Head/Nose_doppel")}, {{{}, photos(1)}}),
        face_variant(4, {"Wrong tatoo", "Tatuaje falso", "错误的纹身"},
                     {hide("Head/Tattoo"), show("Head/Tattoo_doppel")}, {{{}, photos(2)}}),
        // The papers keep the genuine photos: only the snakes at the window can be counted.
        face_variant(5, {"Number of snakes", "Número de serpientes", "蛇的数量"}, {hide(snake(1))},
                     {{{}, std::nullopt}}),
        fake_logo_variant(6),
    };
    u.mouth = {"Head/Mouth", "TALK", "CLOSE", {}};  // one mouth for every variant
    u.figure = shub_figure();
    u.add_nodes = add_snakes_player;
    // Her snakes start swaying before anything else is set, genuine or not.
    u.before_data = [](NightVisitor& v) { v.get<engine::AnimationPlayer>("Snakes").play("IDLE"); };
    return u;
}

}  // namespace

const NightUnit& Shub_unit() {
    static const NightUnit unit = make_shub();
    return unit;
}

}  // namespace game
