// Puch, F03-03, in the flat of Mclooy Rudboys: a breaker of bones behind a mask of bare skull, a
// round head with short hair and round ears, small red eyes glowing in the sockets, and no mouth
// (it speaks from behind the bone). Its doppelgangers get one thing wrong: a name, the ID number,
// the expiry month, the reason, the ears, the eyes, or a fake D.D.D. logo.
#include "game/art/NightWardrobe.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"

namespace game {
namespace {

namespace night = art::night;
using art::PartKind;

// A head as a group of its ears and its face, so the doppelganger's head brings its own ears.
std::vector<art::ExtraPart> head(const std::string& node, const art::FigureDescription& look, bool visible) {
    art::ExtraPart group = art::monster(node, PartKind::Group);
    group.visible = visible;
    art::ExtraPart ears = art::alternate(node + "/Ears", PartKind::Ears, look);
    art::ExtraPart face = art::alternate(node + "/Face", PartKind::Face, look);
    ears.visible = face.visible = true;
    return {group, ears, face};
}

art::ExtraPart eyes(std::string node, const art::FigureDescription& look, bool visible) {
    art::ExtraPart e = art::alternate(std::move(node), PartKind::Eyes, look);
    e.visible = visible;
    e.layer = 13;  // glowing in the mask's sockets
    return e;
}

art::FigureDescription puch_figure() {
    art::FigureDescription f;
    f.name = "Puch";
    f.head = art::HeadShape::Round;
    f.hair = art::HairStyle::Short;
    f.ears = {false, 1.0};  // drawn with each head below
    f.eyes.shape = art::EyeShape::Small;
    f.eyes.size = 0.9;
    f.eyebrows.count = 0;
    night::dress(f, night::Skin::Ash, night::EYE_RED,
                 {art::ClothesStyle::Apron, {0.3, 0.27, 0.24}, {0.42, 0.09, 0.08}, false});
    f.hair_color = night::HAIR_NIGHT;

    // What the doppelgangers get wrong: big ears where its are small and round, and big round
    // green eyes where its are small and red.
    art::FigureDescription genuine = f;
    genuine.ears = {true, 1.2};
    art::FigureDescription big_ears = f;
    big_ears.ears = {true, 1.8};
    art::FigureDescription wide_eyes = night::other_eyes(f, art::EyeShape::Round, night::EYE_BILE, 1.25);

    for (auto& part : head("Head/Head", genuine, true)) f.extras.push_back(part);
    for (auto& part : head("Head/Head_doppel", big_ears, false)) f.extras.push_back(part);
    art::ExtraPart mask = art::monster("Head/Mask", PartKind::Skull);
    mask.visible = true;
    f.extras.push_back(mask);
    f.extras.push_back(eyes("Head/Eyes", f, true));
    f.extras.push_back(eyes("Head/Eyes_doppel", wide_eyes, false));
    // No mouth: the mask has none.
    f.extras.push_back(art::monster("Head/Mouth", PartKind::Group));
    return f;
}

NightUnit make_puch() {
    NightUnit u;
    u.script = "Puch";
    u.name_alter = "Mclooy_Rudboys";
    u.results_name = "Ah Puch";

    third_floor_lines(
        u, {"I went out to\nbreak some bones.", "Salí a\nromper algunos huesos.", "我出去打断了一些骨头。"},
        "03",
        Lines3{{"I had to break a bone in an emergency."},
               {"Tuve que romper un hueso de emergencia."},
               {"我不得不紧急去打断一根骨头。"}});

    const auto photos = [](int n) { return night_photos("Puch", n); };
    u.last_variant = 6;
    u.variants = {
        name_variant(0, {first_name_form("Ah Pvch"), last_name_form("Xilbalba"), last_name_form("Xilbolbá"),
                         last_name_form("Xilbalbó")}),
        id_number_variant(1, {"564895231647", "564892513647", "564985213647", "564895213467"}),
        expiry_variant(2, "14/1982"),
        // It heals bones, or lives in a thirtieth flat: the genuine photos stay.
        reason_variant(3,
                       astral_reason({"I went out to\nheal some bones.", "Salí a\ncurar algunos huesos.",
                                      "我出去治好了一些骨头。"}),
                       astral_flat_reason("30", 3)),
        face_variant(4, {"Wrong ears", "Orejas falsas", "假耳朵"},
                     {hide("Head/Head"), show("Head/Head_doppel")}, {{{}, photos(1)}}),
        face_variant(5, {"Wrong eyes", "Ojos falsos", "错误的眼睛"},
                     {hide("Head/Eyes"), show("Head/Eyes_doppel")}, {{{}, photos(2)}}),
        fake_logo_variant(6),
    };
    u.mouth = {"", "TALK", "CLOSE", {}};  // no mouth: only the head's nod while it speaks
    u.figure = puch_figure();
    return u;
}

}  // namespace

const NightUnit& Puch_unit() {
    static const NightUnit unit = make_puch();
    return unit;
}

}  // namespace game
