// Quachil, F02-04, in the flat of Anastacha Mikaelys: a bringer of misfortune with nine eyes and
// no mouth (it speaks in the head), a halo over its crown, floating a hand above the floor.
// Its doppelgangers get one thing wrong: a name, the ID number, the reason, a tenth eye, one eye
// that is not its own, the missing halo, or feet on the ground.
#include <memory>

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"
#include "game/night_residents/NightVisitor.hpp"
#include "game/visitors/VisitorMotion.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;
using engine::Vec2;

const std::string EYES = "Head/Lot_of_Eyes/third_Eye";
std::string eye(int n) { return EYES + std::to_string(n); }

// Floating, it drifts slowly up and down; standing, it walks and breathes like anyone.
constexpr Bob FLOAT{3.2, -26, -26};
constexpr Bob GROUND_WALK{0.5, -8, -8};
constexpr Bob GROUND_IDLE{2.4, -3, -3, 0.015};

art::FigureDescription quachil_figure() {
    art::FigureDescription f;
    f.name = "Quachil";
    f.head = art::HeadShape::Round;
    f.head_scale = 1.08;
    f.hair = art::HairStyle::Bald;
    f.ears = {false, 1.0};
    f.eyes.count = 0;  // its nine eyes are its own parts, below
    f.eyebrows.count = 0;
    f.nose = {art::NoseShape::Small, 0.7};
    night::dress(f, night::Skin::Bile, night::EYE_AMBER,
                 {art::ClothesStyle::Turtleneck, {0.2, 0.18, 0.3}, {0.55, 0.5, 0.2}, false});

    // Nine eyes over the face, three on the brow, four across, two under; the four spares sit
    // where a careful player would miss one: under the nose, and beside three of the nine.
    static const Vec2 SPOTS[] = {{-50, -88}, {0, -96},  {50, -88}, {-84, -18}, {-30, -10},
                                 {30, -10},  {84, -18}, {-48, 52}, {48, 52}};
    art::ExtraPart group = art::monster("Head/Lot_of_Eyes", PartKind::Group);
    group.visible = true;
    f.extras.push_back(group);
    for (int i = 0; i < 9; ++i) {
        art::ExtraPart e = art::monster(eye(i + 2), PartKind::ExtraEye, SPOTS[i], 0.9);
        e.visible = true;
        f.extras.push_back(e);
    }
    f.extras.push_back(art::monster(eye(11), PartKind::ExtraEye, {0, 100}, 0.9));
    // The fake eyes are bigger, bloodshot red, and a little off their place.
    art::FigureDescription red = f;
    red.extras.clear();
    red.eyes.right.iris = red.eyes.left.iris = night::EYE_RED;
    const auto fake_look = std::make_shared<const art::FigureDescription>(red);
    for (const auto& [n, at] : {std::pair{12, Vec2{56, -80}}, {13, Vec2{-56, -80}}, {14, Vec2{0, -88}}}) {
        art::ExtraPart e = art::monster(eye(n), PartKind::ExtraEye, at, 1.45);
        e.look = fake_look;
        f.extras.push_back(e);
    }
    art::ExtraPart halo = art::monster("Head/Halo", PartKind::Halo);
    halo.visible = true;
    f.extras.push_back(halo);
    // No mouth: it speaks in the listener's head.
    f.extras.push_back(art::monster("Head/Mouth", PartKind::Group));
    return f;
}

void start_eyes(NightVisitor& v) {
    for (int n = 2; n <= 14; ++n)
        if (auto* e = v.find_as<engine::AnimatedSprite>(eye(n))) e->play("Moving");
}

bool walks(const NightVisitor& v) {
    const NightVariant* var = v.variant();
    return var && !var->body_player.empty();
}

// It floats on IDLE wherever the others walk or stand; the one that walks uses DOPPEL. The office
// makes the doppelganger only after the entering step, so the player is chosen a frame later.
void float_or_walk(NightVisitor& v, const std::string& animation) {
    v.tree()->after(v, 0.0, [&v, animation] {
        if (walks(v))
            v.get<engine::AnimationPlayer>(v.variant()->body_player).play(animation);
        else
            v.get<engine::AnimationPlayer>("IDLE").play("IDLE");
    });
}

NightUnit make_quachil() {
    const NightUnit& abducius = Abducius_unit();
    NightUnit u;
    u.script = "Quachil";
    u.name_alter = "Anastacha_Mikaelys";
    u.results_name = "Quachil";

    abducius_common_lines(u);
    u.entry_text = abducius.entry_text;
    u.id_text = {{"My ID is perfect."}, {"Mi identificación es perfecta."}, {"我的身份证完美无缺。"}};
    u.appearance = {{"Everything about my appearance is perfect; I can see it with each of my eyes."},
                    {"Todo en mi apariencia es perfecto; puedo verlo con cada uno de mis ojos."},
                    {"我的外貌一切完美，我的每一只眼睛都看得见。"}};
    u.today_list = {{"Don't waste my time, human; you know I'm on the list."},
                    {"No me hagas perder el tiempo, humano; sabes que estoy en la lista."},
                    {"别浪费我的时间，人类，你知道我在名单上。"}};
    u.reasons = {astral_reason({"I went out to\nprovoke misfortunes.", "Salí a\nprovocar desgracias.",
                                "我出去制造不幸了。"}),
                 astral_flat_reason("04", 2)};
    u.excuses = {Lines3{{"I had to cause an emergency misfortune."},
                        {"Tuve que causar una desgracia de emergencia."},
                        {"我不得不去制造一场紧急的不幸。"}},
                 Lines3{{"I should indeed be on the list; someone will have a misfortune because of this."},
                        {"Sin duda debería estar en la lista; alguien sufrirá una desgracia por esto."},
                        {"我确实应该在名单上，会有人因此遭遇不幸。"}}};

    u.last_variant = 7;
    NightVariant grounded = talking_variant(6, {"Doesn't levitate", "No levita", "不悬浮"}, "");
    grounded.body_player = "DOPPEL";
    u.variants = {
        name_variant(0, {first_name_form("Quahcil"), last_name_form("Uttavs"), first_name_form("Qvachil"),
                         last_name_form("Vttaus")}),
        id_number_variant(1, {"636364636463", "636463646363", "636464636463", "6364636364643"}),
        reason_variant(2,
                       astral_reason({"I went out to\ngenerate fortunes.", "Salí a\ngenerar fortunas.",
                                      "我出去创造好运了。"}),
                       astral_flat_reason("04", 1)),
        face_variant(3, {"Number of eyes", "Número de ojos", "眼睛的数量"}, {show(eye(11))},
                     {{{}, night_photos("Quachil", 2)}}),
        face_variant(4, {"Fake eye", "Ojo falso", "假眼"}, {},
                     {{{show(eye(12)), hide(eye(4))}, night_photos("Quachil", 3)},
                      {{show(eye(13)), hide(eye(2))}, night_photos("Quachil", 4)},
                      {{show(eye(14)), hide(eye(3))}, night_photos("Quachil", 5)}}),
        face_variant(5, {"Without halo", "Sin halo", "无光环"}, {hide("Head/Halo")},
                     {{{}, night_photos("Quachil", 1)}}),
        grounded,
        fake_logo_variant(7),
    };
    u.mouth = {"", "TALK", "CLOSE", {}};  // no mouth: only the head's nod while it speaks
    u.figure = quachil_figure();
    u.add_nodes = [](engine::Node2D& root) {
        add_body_player(root, "IDLE", {{"IDLE", FLOAT}});
        add_body_player(root, "DOPPEL", {{"WALK", GROUND_WALK}, {"IDLE", GROUND_IDLE}});
    };
    u.after_draws = start_eyes;
    u.body_animation = float_or_walk;
    return u;
}

}  // namespace

const NightUnit& Quachil_unit() {
    static const NightUnit unit = make_quachil();
    return unit;
}

}  // namespace game
