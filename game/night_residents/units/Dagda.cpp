// Dagda, F03-04, in the flat of Alf Cappuccin: a scarecrow of souls with a big head in a sackcloth
// mask under a battered hat, its mouth sewn shut with twine that strains as it speaks. Its
// doppelgangers get one thing wrong: a name, the ID number, the expiry month, the seams, the eyes,
// a scar, or a fake D.D.D. logo.
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

// The seams' own player: the twine pulled down and stretched by the jaw working under it (the
// group rests at the head's origin).
void add_seam_animation(engine::Node2D& root) {
    auto& player = root.add<engine::AnimationPlayer>("Seam_animation");
    engine::Animation pulling;
    pulling.length = 0.3;
    pulling.loop = true;
    pulling.tracks = {{"Head/Seams", "position:y", {{0.0, 0.0}, {0.15, 7.0}, {0.3, 0.0}}},
                      {"Head/Seams", "scale:y", {{0.0, 1.0}, {0.15, 1.05}, {0.3, 1.0}}}};
    player.add_animation("TALK", std::move(pulling));
}

// One row of stitches under Head/Seams: `count` straight ones, or 10 + n crossed ones.
art::ExtraPart seams(std::string node, int count, bool visible) {
    return night_part(std::move(node), PartKind::MouthSeams, count, visible);
}

art::FigureDescription dagda_figure() {
    art::FigureDescription f;
    f.name = "Dagda";
    f.head = art::HeadShape::Round;
    f.head_scale = 1.22;  // a head too big for the coat
    f.hair = art::HairStyle::Bald;
    f.ears = {false, 1.0};  // under the sack
    f.eyes.shape = art::EyeShape::Round;
    f.eyes.size = 1.25;
    f.eyebrows.count = 0;
    f.nose = {art::NoseShape::Small, 0.8};
    f.mouth = {art::MouthShape::Neutral, art::LipStyle::Thin, false, 1.4, night::LIPS_DARK};
    night::dress(f, night::Skin::Bruise, night::EYE_AMBER,
                 {art::ClothesStyle::Coat, {0.24, 0.19, 0.12}, {0.55, 0.45, 0.26}, false});
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};
    f.hat = {art::HatStyle::Fedora, {0.2, 0.16, 0.11}, {0.08, 0.06, 0.05}};

    // What the doppelgangers get wrong: small red or tired green eyes where its are round and
    // amber, three crossed stitches where it has six straight ones, and a scar down the cheek.
    art::FigureDescription small_eyes = night::other_eyes(f, art::EyeShape::Small, night::EYE_RED);
    art::FigureDescription tired_eyes = night::other_eyes(f, art::EyeShape::Tired, night::EYE_BILE);
    art::FigureDescription scarred = f;
    scarred.scars = {{art::ScarPlace::Cheek, art::Side::Left}};

    art::ExtraPart mask = art::monster("Head/Mask", PartKind::Hood);
    mask.visible = true;
    mask.layer = 14;  // under the hat
    art::ExtraPart seam_group = art::monster("Head/Seams", PartKind::Group);
    seam_group.visible = true;
    seam_group.layer = 12;  // over the mouth it holds shut
    f.extras = {
        mask,
        art::alternate("Head/Eyes_doppel_01", PartKind::Eyes, small_eyes),
        art::alternate("Head/Eyes_doppel_02", PartKind::Eyes, tired_eyes),
        seam_group,
        seams("Head/Seams/Seams", 6, true),
        seams("Head/Seams/Seams_doppel", 13, false),
        art::alternate("Head/Scar", PartKind::Scar, scarred),
    };
    return f;
}

NightUnit make_dagda() {
    NightUnit u;
    u.script = "Dagda";
    u.name_alter = "Alf_Cappuccin";
    u.results_name = "Dagda";

    third_floor_lines(
        u, {"I went out to\nscare some souls.", "Salí a\nasustar algunas almas.", "我出去吓唬了一些灵魂。"},
        "04",
        Lines3{{"I had to scare some souls in an emergency."},
               {"Tuve que asustar algunas almas de emergencia."},
               {"我不得不紧急去吓唬一些灵魂。"}});

    const auto photos = [](int n) { return night_photos("Dagda", n); };
    u.last_variant = 6;
    u.variants = {
        name_variant(0, {first_name_form("Dajda"), last_name_form("Crom Crvach"), first_name_form("Dogda"),
                         last_name_form("Cron Cruach")}),
        id_number_variant(1, {"965845683219", "965848563219", "965854863219", "965845862319"}),
        expiry_variant(2, "13/1975"),
        face_variant(3, {"Seams", "Costuras", "缝合"},
                     {hide("Head/Seams/Seams"), show("Head/Seams/Seams_doppel")}, {{{}, photos(3)}}),
        face_variant(
            4, {"Wrong eyes", "Ojos falsos", "错误的眼睛"}, {hide("Head/Eyes")},
            {{{show("Head/Eyes_doppel_01")}, photos(1)}, {{show("Head/Eyes_doppel_02")}, photos(2)}}),
        face_variant(5, {"Scar", "Cicatriz", "疤痕"}, {show("Head/Scar")}, {{{}, photos(4)}}),
        fake_logo_variant(6),
    };
    // The mouth and its seams: the seams strain while it talks and rest when the line is shown.
    u.mouth = {"Head/Mouth", "TALK", "CLOSE", {"Seam_animation"}};
    u.figure = dagda_figure();
    u.add_nodes = add_seam_animation;
    return u;
}

}  // namespace

const NightUnit& Dagda_unit() {
    static const NightUnit unit = make_dagda();
    return unit;
}

}  // namespace game
