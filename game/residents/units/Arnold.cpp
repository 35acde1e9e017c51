// Arnold Schmicht, F02-01, the writer who shares his flat with his wife Gloria. Round face, short
// hair, big eyebrows, a large moustache and his hat, which no disguise of his ever takes off.
#include "game/art/Palette.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/SecondFloorLooks.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Describes one resident as data: a figure that carries the spare parts of his disguises, and a
// unit whose ten variants switch those parts by node path. The figure function lists the parts,
// make_arnold writes the hide, show and play steps that name them, and attach_figure joins the
// two. Paths and animation names are plain strings used on both sides, so a rename in one place
// must be repeated in the other. The altered copies are taken before f.extras is assigned, so they
// don't hold one another's parts. Arnold_unit builds the unit at its first call and then returns
// the same object.
art::FigureDescription arnold_figure() {
    art::FigureDescription f = schmicht_look();
    f.name = "Arnold";
    f.hair_color = pal::HAIR_BROWN;
    f.eyebrows = {art::BrowShape::Bushy, 2.0, 2, std::nullopt};
    f.mustache = art::MustacheStyle::Large;
    f.nose = {art::NoseShape::Round, 1.1};
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_HAZEL;
    f.hat = {art::HatStyle::Fedora, art::Color::hex(0x4a3b32), art::Color::hex(0x6e2f36)};
    f.clothes = {art::ClothesStyle::Cardigan, art::Color::hex(0x6e2f36), art::Color::hex(0xd8cfb4), false};
    f.mouth_animations = {"TALK", "CLOSE", "TALK", "CLOSE"};  // one mouth, never unmasked

    // What the doppelgangers get wrong: a long grey head, long hair, thin eyebrows, a small
    // moustache, a mole on the left cheek.
    art::FigureDescription other = f;
    other.head = art::HeadShape::Long;
    other.skin = pal::SKIN_MONSTER;  // unmistakable at the window
    other.hair = art::HairStyle::Long;
    other.eyebrows = {art::BrowShape::Thin, 0.7, 2, std::nullopt};
    other.mustache = art::MustacheStyle::Small;
    other.mole = {true, art::Side::Left, 1.7};
    // Starts again from f, not from other, so the scarred eyes don't pick up the long head,
    // monster skin or mole.
    art::FigureDescription scarred = f;
    scarred.eyes.shape = art::EyeShape::Small;
    scarred.eyes.right.iris = scarred.eyes.left.iris = pal::EYE_WHITE;
    scarred.scars = {{art::ScarPlace::Eye, art::Side::Left}, {art::ScarPlace::Eye, art::Side::Right}};

    // The mole sits high on the cheek, clear of his moustache.
    art::ExtraPart mole = art::alternate("Head/Mole", PartKind::Mole, other);
    mole.at = {-6, -42};
    art::ExtraPart scars = art::alternate("Head/Doppel_Eyes/Scars", PartKind::Scar, scarred);
    // The scars are a child of Head/Doppel_Eyes, and the scar variant shows just that parent. They
    // must be visible themselves to appear along with it.
    scars.visible = true;
    art::ExtraPart third_eye = art::monster("Head/Extra_Eye/third_Eye", PartKind::ExtraEye, {0, -50}, 0.95);
    // The same arrangement as the scars: the variant shows the group Head/Extra_Eye, and the eye
    // inside it has to be visible already.
    third_eye.visible = true;
    f.extras = {
        art::alternate("Head/Doppel_Head", PartKind::Face, other),
        art::alternate("Head/Doppel_Hair_Back", PartKind::HairBack, other),
        art::alternate("Head/Doppel_Hair", PartKind::Hair, other),
        art::alternate("Head/Doppel_Eyes", PartKind::Eyes, scarred),
        scars,
        art::alternate("Head/Doppel_Eyebrows", PartKind::Eyebrows, other),
        art::alternate("Head/Doppel_Mustache", PartKind::Mustache, other),
        mole,
        art::monster("Head/Extra_Eye", PartKind::Group),
        third_eye,
    };
    return f;
}

ResidentUnit make_arnold() {
    ResidentUnit u;
    u.key = "Arnold_Schmicht";
    u.list_index = 8;
    u.script = "Arnold";
    u.killed_entry = "Arnold Schmicht";
    u.entered_head = "Arnold";
    u.window_spot = {985, 250};

    plain_desk_lines(u);
    // Door first, then floor: "01" and 2 are his own F02-01. The false reason below, "02" and 1,
    // claims F01-02 instead.
    u.reason_1 = flat_reason("01", 2);
    u.reason_2 = job_reason({"writer", "escritor", "作家"});
    u.doppel_reasons = {job_reason({"reporter", "reportero", "记者"}), not_a_doppelganger_reason(),
                        flat_reason("02", 1)};

    u.fakes.name = {"Arnnold", "Arnol", "Roman"};
    u.fakes.last_name = {"Schmiht", "Cappuccin", "Schmith"};
    u.fakes.id = {"777856219322", "77856619322", "778562119322"};
    // Read as month and year, 15/1971 can be spotted without comparing papers, since there is no
    // month 15. The other two are possible dates and show up only by comparison.
    u.fakes.date = {"10/1941", "10/1911", "15/1971"};
    u.fakes.apartment_english = {"F02-02", "F01-02", "F03-01"};
    // Keeps the order of the English list with P in place of F, so F02-02 and P02-02 sit at the
    // same index. Change both lists together.
    u.fakes.apartment_spanish = {"P02-02", "P01-02", "P03-01"};

    // No disguise of his shows holes or worms: the trypophobia option changes nothing.
    u.visible_first = 0;
    // Both ends are inclusive: 0 to 4 and 5 to 9 cover the ten variants with no gap or overlap. A
    // variant added to either half moves these bounds and the numbers after it.
    u.visible_last = 4;
    u.subtle_first = 5;
    u.subtle_last = 9;
    // Leaves out 0, 3 and 4, the variants given dont_show_id and dont_show_entry lines below. A
    // variant moved in or out of this list needs those lines removed or added.
    u.id_handover = u.entry_handover = {1, 2, 5, 6, 7, 8, 9};
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    u.unmasked_talk = "TALK";
    u.unmasked_close = "CLOSE";

    // The argument is a photo pair, not a variant number: the mustache is variant 1 with pair 2,
    // while the eyebrows are variant 7 with pair 1.
    auto photos = [](int pair) { return doppel_photos("Arnold", pair); };

    Variant head = variant(0, {"Wrong head", "Cabeza falsa", "假头"});
    head.face = {hide("Head/Head"), hide("Head/Hair"), show("Head/Doppel_Head")};  // the hat stays
    head.texts.dont_show_id = says(id_lost());
    head.texts.appearance = says({{"My appearance?", "Is it about my head?", "I slept badly last night."},
                                  {"¿Mi apariencia?", "¿Lo dice por mi cabeza?", "Anoche dormí mal."},
                                  {"我的外貌？", "你是说我的头吗？", "我昨晚没睡好。"}});
    head.texts.dont_show_entry = says(neighbours_need_no_request());

    Variant mustache = variant(1, {"Wrong mustache", "Bigote falso", "错误的胡须"});
    mustache.face = {hide("Head/Mustache"), show("Head/Doppel_Mustache")};
    mustache.photos = photos(2);

    Variant hair = variant(2, {"Long hair", "Cabello largo", "长发"});
    // The long hair is two parts, front and back. Both must be shown, and his own hair hidden, or
    // the two styles would mix.
    hair.face = {hide("Head/Hair"), show("Head/Doppel_Hair"), show("Head/Doppel_Hair_Back")};
    hair.photos = photos(3);

    Variant scar = variant(3, {"Scar", "Cicatriz", "疤痕"});
    scar.face = {hide("Head/Eyes"), show("Head/Doppel_Eyes")};
    scar.texts.dont_show_id = says(what_is_an_id());
    scar.texts.appearance = says({{"My eyes?", "I donated them to charity."},
                                  {"¿Mis ojos?", "Los doné a la caridad."},
                                  {"我的眼睛？", "我把它们捐给慈善机构了。"}});
    scar.texts.dont_show_entry = says(what_is_an_entry_request());

    Variant eye = variant(4, {"Third eye", "Tercer ojo", "第三只眼睛"});
    eye.face = {show("Head/Extra_Eye"), play("Head/Extra_Eye/third_Eye", "Moving"),
                play("Head/Extra_Eye/third_Eye/Animation", "Moving")};
    eye.texts.dont_show_id = says(
        {{"My ID?", "I ate it."}, {"¿Mi identificación?", "Me la comí."}, {"我的身份证？", "我把它吃了。"}});
    eye.texts.appearance = says({{"What's so strange about my third eye?", "It's a very normal third eye."},
                                 {"¿Qué tiene de raro mi tercer ojo?", "Es un tercer ojo muy normal."},
                                 {"我的第三只眼睛有什么奇怪的？", "这是一只很正常的第三只眼睛。"}});
    eye.texts.dont_show_entry = says(neighbours_need_no_request());

    Variant mole = variant(6, {"Mole", "Lunar", "痣"});
    mole.face = {show("Head/Mole")};
    mole.photos = photos(4);

    Variant brows = variant(7, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"});
    brows.face = {hide("Head/Eyebrows"), show("Head/Doppel_Eyebrows")};
    brows.photos = photos(1);

    // The position in this list equals the number given to each variant, from head at 0 to no_date
    // at 9. The ranges and handover lists above use those numbers, so keep the order.
    u.variants = {head,
                  mustache,
                  hair,
                  scar,
                  eye,
                  fake_documents_variant(5),
                  mole,
                  brows,
                  no_logo_variant(8),
                  no_date_variant(9)};

    // The player is named "Animation" under the third eye, and its animation "Moving". That is the
    // path and name the eye variant plays, so they must stay equal.
    attach_figure(u, arnold_figure(), [](engine::Node2D& root) {
        add_sway_player(root, "Head/Extra_Eye/third_Eye", "Animation", "Moving", 1.4, 7.0);
    });
    return u;
}

}  // namespace

// A function-local static is built once, at the first call, even if several threads call together.
// The reference stays valid until the program shuts down, and callers can't change the unit
// through it.
const ResidentUnit& Arnold_unit() {
    static const ResidentUnit unit = make_arnold();
    return unit;
}

}  // namespace game
