// Izaack Gauss, F02-02, a reporter who lives alone. Big eyebrows, a big smile, a prominent chin
// and a big nose; unmasked he shows monster eyes, and a small face of his talks with both mouths.
#include "game/art/Palette.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Builds the normal face in f first, then copies it and changes only what a disguise gets wrong,
// so each copy keeps the rest of his look. The copies are taken before f.extras is filled, so none
// of them carries the extra parts. The path strings given to the extras are the ones make_gauss
// names in show() and hide(); a path changed here has to change there too.
art::FigureDescription gauss_figure() {
    art::FigureDescription f;
    f.name = "Gauss";
    f.head = art::HeadShape::Square;
    f.chin = art::ChinShape::Prominent;
    f.skin = pal::SKIN_OLIVE;
    f.hair = art::HairStyle::Slick;
    f.hair_color = pal::HAIR_BLACK;
    f.eyebrows = {art::BrowShape::Bushy, 1.9, 2, std::nullopt};
    f.nose = {art::NoseShape::Big, 1.35};
    f.mouth = {art::MouthShape::BigSmile, art::LipStyle::Normal, true, 1.3, pal::LIPS_DARK};
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_GREY;
    f.clothes = {art::ClothesStyle::Suit, art::Color::hex(0x4f5661), art::Color::hex(0xcfc9b0), true};
    // The same four names come back in make_gauss: the first two in u.mouth, the last two in
    // unmasked_talk and unmasked_close. They have to stay equal letter for letter. Set before the
    // copies below are made, so the small face's description carries them as well.
    f.mouth_animations = {"TALK", "CLOSE", "DOPPEL_TALK", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: a long thin-chinned head, a small nose, thin eyebrows, a
    // mole; the small face has every feature at half size.
    art::FigureDescription other = f;
    other.head = art::HeadShape::Long;
    other.chin = art::ChinShape::Thin;
    other.nose = {art::NoseShape::Small, 0.75};
    other.eyebrows = {art::BrowShape::Thin, 0.7, 2, std::nullopt};
    other.mole = {true, art::Side::Right, 1.7};
    art::FigureDescription odd_head = other;
    // Copied from other and not from f, so the wrong head has the long shape and thin chin as well
    // as the monster skin. The nose, eyebrows and mole built from other keep his olive skin, since
    // they are also worn on his real head.
    odd_head.skin = pal::SKIN_MONSTER;
    art::FigureDescription mini = f;
    // Besides the halved eyes, the figures of the other features drop to about a third of his own:
    // eyebrows from 1.9 to 0.6, nose from 1.35 to 0.5, mouth from 1.3 to 0.45. Shapes and colours
    // stay his, so it still reads as his face.
    mini.eyes.size = 0.5;
    mini.eyes.spacing = 0.55;
    mini.eyebrows.thickness = 0.6;
    mini.nose = {art::NoseShape::Big, 0.5};
    mini.mouth.width = 0.45;

    art::ExtraPart nose_left = art::alternate("Head/Nose_Double_01", PartKind::Nose, f);
    // Both noses are his own at full size, built from f, and mirror each other: 46 to either side
    // of the middle at the same height. The disguise that shows them hides the single nose.
    nose_left.at = {-46, -44};
    art::ExtraPart nose_right = art::alternate("Head/Nose_Double_02", PartKind::Nose, f);
    nose_right.at = {46, -44};
    f.extras = {
        art::alternate("Head/Doppel_Head", PartKind::Face, odd_head),
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Eyebrows", PartKind::Eyebrows, other),
        art::alternate("Head/Doppel_Mole", PartKind::Mole, other),
        art::alternate("Head/Eyes_Mini", PartKind::Eyes, mini),
        art::alternate("Head/Eyebrows_Mini", PartKind::Eyebrows, mini),
        art::alternate("Head/Nose_Mini", PartKind::Nose, mini),
        art::alternate("Head/Mouth_Mini", PartKind::Mouth, mini),
        nose_left,
        nose_right,
        art::monster("Head/Doppel_Skull", PartKind::Skull),
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
    };
    return f;
}

// Fills the shared desk data first, then the disguises one by one, and attaches the figure last. A
// disguise is known by its number, and the ranges and lists below refer to it by that number only.
ResidentUnit make_gauss() {
    ResidentUnit u;
    u.key = "Izaack_Gauss";
    u.list_index = 6;
    u.script = "Gauss";
    u.killed_entry = "Izaack Gauss";
    u.entered_head = "Izaack";
    u.window_spot = {985, 260};

    // Called before the other fields are filled, so anything assigned to u further down has the
    // last word over what this puts there.
    plain_desk_lines(u);
    // The flat comes first and the floor second: ("02", 2) is his F02-02. The last doppelganger
    // reason, ("02", 1), keeps the flat and gets the floor wrong, and the first one claims another
    // job.
    u.reason_1 = flat_reason("02", 2);
    u.reason_2 = job_reason({"reporter", "reportero", "记者"});
    u.doppel_reasons = {job_reason({"lawyer", "abogado", "律师"}), not_a_doppelganger_reason(),
                        flat_reason("02", 1)};

    u.fakes.name = {"Isaack", "Izacck", "Izaac"};
    u.fakes.last_name = {"Gaus", "Gauzz", "Causs"};
    u.fakes.id = {"456985512396", "456985123699", "456985552369"};
    u.fakes.date = {"01/1955", "19/1965", "09/1935"};
    // Each entry changes one half of F02-02: the flat, the floor, then the flat again. The Spanish
    // list holds the same forgeries in the same order, with P for F.
    u.fakes.apartment_english = {"F02-01", "F01-02", "F02-04"};
    u.fakes.apartment_spanish = {"P02-01", "P01-02", "P02-04"};

    // No disguise of his shows holes or worms: the trypophobia option changes nothing.
    u.visible_first = 0;
    // Both ends of a range count: 0 to 4 are the disguises seen on the face at once, 5 to 9 the
    // subtle ones, together the ten in u.variants. Adding or moving a disguise means adjusting
    // these bounds and the number lists below.
    u.visible_last = 4;
    u.subtle_first = 5;
    u.subtle_last = 9;
    // One list serves both papers. Numbers 0 and 3 are left out, and those are the disguises given
    // their own excuses for a missing ID and a missing entry request.
    u.id_handover = u.entry_handover = {1, 2, 5, 6, 7, 8, 9};
    // The wrong nose and the wrong eyebrows, the two disguises below that get a not_today_list of
    // their own, in which they drop the act.
    u.unmasking = {1, 7};
    u.unmasking_code = 4;
    // Works on top of the disguise's own face: neither the wrong nose nor the wrong eyebrows
    // touches the eyes, so his normal eyes are still there to be swapped.
    u.unmask_face = {hide("Head/Eyes"), show("Head/Doppel_Eyes")};
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    u.also_mouths = {"Head/Mouth_Mini"};  // whichever mouth shows, it moves
    u.unmasked_talk = "DOPPEL_TALK";
    u.unmasked_close = "CLOSE_DOPPEL";

    // The pair number is not the disguise number: the mole (6) uses pair 1, the eyebrows (7) pair
    // 2, the nose (1) pair 3 and the small face (2) pair 4.
    auto photos = [](int pair) { return doppel_photos("Gauss", pair); };

    Variant head = variant(0, {"Wrong head", "Cabeza falsa", "假头"});
    head.face = {hide("Head/Head"), show("Head/Doppel_Head")};
    head.texts.dont_show_id = says(id_lost());
    head.texts.appearance = says({{"My head?", "I slept badly last night."},
                                  {"¿Mi cabeza?", "Anoche dormí mal."},
                                  {"我的头？", "我昨晚没睡好。"}});
    head.texts.dont_show_entry = says(neighbours_need_no_request());

    Variant nose = variant(1, {"Wrong nose", "Nariz falsa", "错误的鼻子"});
    nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    nose.photos = photos(3);
    nose.texts.not_today_list =
        says({{"I hadn't counted on that.", "You caught me.", "Go ahead, call your D.D.D. friends.",
               "You will never finish us off; in the end we will reach our goal."},
              {"No contaba con eso.", "Me atrapaste.", "Anda, llama a tus amigos del D.D.D.",
               "Nunca acabarán con nosotros; al final lograremos nuestro objetivo."},
              {"我没料到这一点。", "你抓到我了。", "去吧，叫你的D.D.D.朋友来。",
               "你们永远消灭不了我们，我们最终会达到目的。"}});

    Variant small = variant(2, {"Small face", "Cara pequeña", "小脸"});
    // Eyes, eyebrows, nose and mouth are each hidden and replaced by their small twin. A twin
    // shown without hiding the original would leave both on the face; the head itself stays.
    small.face = {hide("Head/Eyes"),      hide("Head/Eyebrows"),  hide("Head/Nose"),
                  hide("Head/Mouth"),     show("Head/Eyes_Mini"), show("Head/Eyebrows_Mini"),
                  show("Head/Nose_Mini"), show("Head/Mouth_Mini")};
    small.photos = photos(4);

    Variant noses = variant(3, {"Two noses", "Dos narices", "两个鼻子"});
    // His eyes go as well as his nose, so the two noses are left alone on the upper face.
    noses.face = {hide("Head/Eyes"), hide("Head/Nose"), show("Head/Nose_Double_01"),
                  show("Head/Nose_Double_02")};
    noses.texts.dont_show_id = says({{"What is an ID?", "I didn't study that."},
                                     {"¿Qué es una identificación?", "Eso no lo estudié."},
                                     {"身份证是什么？", "我没学过这个。"}});
    noses.texts.appearance =
        says({{"My appearance?", "Two noses?", "Don't humans have two noses?"},
              {"¿Mi apariencia?", "¿Dos narices?", "¿Los humanos no tienen dos narices?"},
              {"我的外貌？", "两个鼻子？", "人类不是有两个鼻子吗？"}});
    noses.texts.dont_show_entry = says({{"My entry request?", "I lost it."},
                                        {"¿Mi solicitud de ingreso?", "La perdí."},
                                        {"我的入场请求？", "我弄丢了。"}});

    // The skull only babbles with the monster voices, yet shows its papers as drawn and repeats
    // itself in words.
    const Lines3 babble = same_lines({"....."});
    // every_list puts the babble into the answer texts. The greeting is a field of the variant
    // itself and is set apart below; leave it out and the skull has no babbled greeting of its
    // own.
    Variant skull = variant(4, {"Skull", "Calabera", "头骨"}, every_list(babble));
    skull.face = {hide("Head/Head"), hide("Head/Eyes"),  hide("Head/Eyebrows"),
                  hide("Head/Nose"), hide("Head/Mouth"), show("Head/Doppel_Skull")};
    skull.monster_voice = true;
    skull.hello = babble;

    Variant mole = variant(6, {"Mole", "Lunar", "痣"});
    // Nothing to hide here: his normal face has no mole, so showing the part is the whole
    // disguise.
    mole.face = {show("Head/Doppel_Mole")};
    mole.photos = photos(1);

    Variant brows = variant(7, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"});
    brows.face = {hide("Head/Eyebrows"), show("Head/Doppel_Eyebrows")};
    brows.photos = photos(2);
    brows.texts.not_today_list = says(hungrier_for_you());

    // Each disguise stands at the index equal to its number, with those made in place filling the
    // gaps: fake documents at 5, no logo at 8, no date at 9. Keep position and number in step when
    // adding one.
    u.variants = {head,
                  nose,
                  small,
                  noses,
                  skull,
                  fake_documents_variant(5),
                  mole,
                  brows,
                  no_logo_variant(8),
                  no_date_variant(9)};

    attach_figure(u, gauss_figure());
    return u;
}

}  // namespace

// The unit is built on the first call and kept until the program ends, so callers may hold on to
// the reference. Later calls return the same object without building it again.
const ResidentUnit& Gauss_unit() {
    static const ResidentUnit unit = make_gauss();
    return unit;
}

}  // namespace game
