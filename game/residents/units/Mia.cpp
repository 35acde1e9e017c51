// Mia Stone, F03-01, a teacher engaged to Dr. W. Afton, who shares her flat. Long hair, a small
// round nose, freckles, an oval face and thin eyebrows. Only her wrong-eyebrows doppelganger
// unmasks, when caught off today's list.
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/Palette.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/EngagedCoupleLook.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Builds her true face on the shared couple look, then makes changed copies of it for single
// parts. Each art::alternate call below names one PartKind and the figure to take it from, so
// other can hold wrong eyes, nose and eyebrows at once while a doppelganger shows one of them.
art::FigureDescription mia_figure() {
    art::FigureDescription f = engaged_couple_look();
    f.name = "Mia";
    f.head = art::HeadShape::Oval;
    f.skin = pal::SKIN_PALE;
    f.hair = art::HairStyle::Long;
    f.hair_color = pal::HAIR_CHESTNUT;
    f.nose = {art::NoseShape::Round, 0.75};
    f.eyebrows = {art::BrowShape::Thin, 0.8, 2, std::nullopt};
    f.eyes.size = 1.05;
    f.mouth = {art::MouthShape::Smile, art::LipStyle::Normal, false, 0.9, art::Color::hex(0xb0505a)};
    // The names must match the strings in make_mia(): the first pair is used in u.mouth, the last
    // pair in unmasked_talk and unmasked_close.
    f.mouth_animations = {"TALK", "CLOSE", "DOPPEL_TALK", "DOPPEL_CLOSE"};

    // What the doppelgangers get wrong: Rafttellyn Cappuccin's eyes, Elenois Sverchzt's pointed
    // nose, her fiancé's robust eyebrows.
    art::FigureDescription other = f;
    // Calling another resident's accessor builds that whole resident if nobody has asked for it
    // yet. Neither of these two units may call Mia_unit() while being built, because re-entering a
    // static that is still being initialised is undefined behaviour.
    other.eyes = Rafttellyn_unit().figure.eyes;
    other.nose = Elenois_unit().figure.nose;
    other.nose.size *= 1.2;  // pointed enough to read on the folder's photo
    other.eyebrows = {art::BrowShape::Bushy, 1.9, 2, pal::HAIR_BLACK};

    // Her freckles are a part of their own, so a doppelganger can leave them off.
    art::FigureDescription freckled = f;
    // The flag goes on the copy and not on f, so that the freckles live under Head/Pecas, the path
    // the no-freckles variant hides.
    freckled.freckles = true;
    art::ExtraPart freckles = art::alternate("Head/Pecas", PartKind::Freckles, freckled);
    // Freckles belong to her real face, so this extra starts shown; the disguise parts are left
    // for a variant's face steps to show.
    freckles.visible = true;

    // Worked out from f, so head and eye changes have to come before this line or the stalk tips
    // would be taken from an unfinished face.
    const auto [tip_left, tip_right] = art::snail_eye_tips(f);
    art::ExtraPart third = art::monster("Head/Snail/third_Eye", PartKind::ExtraEye, tip_left, 1.1);
    art::ExtraPart fourth = art::monster("Head/Snail/fourth_Eye", PartKind::ExtraEye, tip_right, 1.1);
    third.visible = fourth.visible = true;  // they come and go with the stalks

    // The list takes copies of freckles, third and fourth, so their visible flags have to be set
    // above; changing the locals after this point would do nothing.
    f.extras = {
        freckles,
        art::alternate("Head/Doppel_Eyes_01", PartKind::Eyes, other),
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Eyebrows", PartKind::Eyebrows, other),
        art::monster("Head/Snail", PartKind::Snail),
        third,
        fourth,
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
    };
    return f;
}

// Her head turns slowly round and round on her shoulders while the rotating-head doppelganger waits.
void add_players(engine::Node2D& root) {
    // One turn takes 4.0 seconds at 90 degrees a second. The last key, 360 degrees at 4.0, is the
    // same pose as 0 degrees at 0.0, so the loop starts again without a jump; a new length needs
    // the last key moved with it.
    auto& rotate = root.add<engine::AnimationPlayer>("Rotate");
    engine::Animation turn;
    turn.length = 4.0;
    turn.loop = true;
    turn.tracks.push_back({"Head",
                           "rotation_degrees",
                           {{0.0, 0.0}, {1.0, 90.0}, {2.0, 180.0}, {3.0, 270.0}, {4.0, 360.0}},
                           false});
    // The rotating variant starts this with play("Rotate", "IDLE"), so both names are tied to that
    // call. The animation is moved away here and turn must not be used afterwards.
    rotate.add_animation("IDLE", std::move(turn));
    // Each stalk eye gets a child player called Animation, which the snail variant starts by path.
    // The two differ in speed value and in the sign of 12.0, so they do not sway as one.
    add_sway_player(root, "Head/Snail/third_Eye", "Animation", "Moving", 1.5, 12.0);
    add_sway_player(root, "Head/Snail/fourth_Eye", "Animation", "Moving", 1.9, -12.0);
}

// Her own wording, used in place of the shared human_food_reason() that Rafttellyn's doppelgangers
// give. The line breaks are part of the text and are placed separately for each language.
Text3 mia_human_food_reason() {
    return {"I am not here to eat\nanyone. I only eat human\nfood, like everyone else.",
            "No vine a comerme a nadie.\nSolo como comida humana,\ncomo todo el mundo.",
            "我不是来吃人的。\n我和大家一样，\n只吃人类的食物。"};
}
Text3 eating_people_reason() {
    return {"I am a resident\nof the building.\nI went out to do human\nactivities, like eating\npeople.",
            "Soy residente\ndel edificio.\nSalí a hacer actividades\nhumanas, como comer\npersonas.",
            "我是这栋楼的住户。\n我出去做了些人类的\n活动，比如吃人。"};
}

// Fills in desk lines and papers first, then the variants, and attaches the figure last. Variants
// are known by number throughout, so the ranges, the handover lists and the unmasking list must
// all agree with the numbers passed to variant().
ResidentUnit make_mia() {
    ResidentUnit u;
    u.key = "Mia_Stone";
    u.list_index = 12;
    u.script = "Mia";
    u.killed_entry = "Mia Stone";
    u.entered_head = "Mia";
    u.window_spot = {990, 265};

    // The shared lines go in first, so that the line of her own below is assigned over them and
    // not the other way round.
    plain_desk_lines(u);
    u.all_in_order = {{"Excellent!", "Could you open the door for me?"},
                      {"¡Excelente!", "¿Me podría abrir la puerta?"},
                      {"太好了！", "可以给我开门吗？"}};
    // The answers go by position: ID, appearance, entry request, today's list.
    give_answers(u, id_seen_fine(), appearance_in_order(), entry_seen_fine(), list_must_be_wrong());
    u.reason_1 = flat_reason("01", 3);
    u.reason_2 = job_reason({"teacher", "maestra", "老师"});
    u.doppel_reasons = {job_reason({"public accountant", "contadora pública", "会计师"}),
                        mia_human_food_reason(), neighbour_reason(), eating_people_reason()};

    // The record's own first name would be no forgery: "Mila" is one letter more.
    u.fakes.name = {"Mila", "Mya", "Nia"};
    // Afton is her fiancé's surname: they are only engaged, so it is false on her papers.
    u.fakes.last_name = {"Stonnn", "Afton", "Rock"};
    u.fakes.id = {"789556452515", "789560525115", "789564551115"};
    // 18 is no month and 1078 no believable year, but 08/1948 looks like a real date and shows as
    // false only beside her record.
    u.fakes.date = {"18/1978", "08/1948", "08/1078"};
    // The English and Spanish lists give the same flats in the same order, F for one and P for the
    // other. F03-10 is her own F03-01 with the last digits swapped.
    u.fakes.apartment_english = {"F02-01", "F04-01", "F03-10"};
    u.fakes.apartment_spanish = {"P02-01", "P04-01", "P03-10"};

    // None of her disguises shows holes or worms: the trypophobia option changes nothing.
    u.visible_first = 0;
    // Both ends count: 0 to 3 are the wrong eyes, rotating head, snail and big eyes, and 4 to 8
    // run from the forged papers to the missing logo. A new variant needs a range widened to take
    // it in.
    u.visible_last = 3;
    u.subtle_first = 4;
    u.subtle_last = 8;
    // 1, 2 and 3 are left out because those variants have excuses for a missing ID and entry
    // request instead.
    u.id_handover = u.entry_handover = {0, 4, 5, 6, 7, 8};
    // 7 is the wrong-eyebrows variant, the one whose answer about today's list is
    // hungrier_for_you().
    u.unmasking = {7};
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    u.unmasked_talk = "DOPPEL_TALK";
    u.unmasked_close = "DOPPEL_CLOSE";
    // Head/Doppel_Eyes are the monster eyes, not the borrowed pair at Head/Doppel_Eyes_01. Her own
    // mouth stays and is narrowed to 0.65 of its width and 0.85 of its height.
    u.unmask_face = {show("Head/Doppel_Eyes"), hide("Head/Eyes"), scale_to("Head/Mouth", {0.65, 0.85})};

    // Photo pairs have numbers of their own, unlike the variants': variant 0 uses pair 3, 5 uses
    // 1, 6 uses 2 and 7 uses 4.
    auto photos = [](int pair) { return doppel_photos("Mia", pair); };
    const Lines3 entry_lost = {{"My entry request?", "I lost it."},
                               {"¿Mi solicitud de ingreso?", "La perdí."},
                               {"我的入场请求？", "我弄丢了。"}};

    Variant eyes = variant(0, {"Wrong Eyes", "Ojos falsos", "错误的眼睛"});
    eyes.face = {hide("Head/Eyes"), show("Head/Doppel_Eyes_01")};
    eyes.photos = photos(3);
    eyes.texts.appearance = says({{"What's wrong with my eyes?", "Are you laughing at them?"},
                                  {"¿Qué tienen de malo mis ojos?", "¿Se está riendo de ellos?"},
                                  {"我的眼睛怎么了？", "你在笑话它们吗？"}});

    Variant rotating = variant(1, {"Rotating head", "Cabeza giratoria", "旋转头"});
    rotating.face = {play("Rotate", "IDLE")};
    rotating.texts.dont_show_id = says(id_lost());
    rotating.texts.dont_show_entry = says(neighbours_need_no_request());
    rotating.texts.appearance =
        says({{"My head?", "I'm ill, officer.", "It's an illness that makes my head turn."},
              {"¿Mi cabeza?", "Estoy enferma, oficial.", "Es una enfermedad que me hace girar la cabeza."},
              {"我的头？", "警官，我生病了。", "这种病会让我的头转来转去。"}});

    Variant snail = variant(2, {"Snail", "Caracol", "蜗牛"});
    // Her own eyes make way for the snail's. Each stalk eye is started twice, once for its own
    // movement and once for the sway player beneath it.
    snail.face = {hide("Head/Eyes"),
                  show("Head/Snail"),
                  play("Head/Snail/third_Eye", "Moving"),
                  play("Head/Snail/fourth_Eye", "Moving"),
                  play("Head/Snail/third_Eye/Animation", "Moving"),
                  play("Head/Snail/fourth_Eye/Animation", "Moving")};
    snail.texts.dont_show_id = says(what_is_an_id());
    snail.texts.dont_show_entry = says({{"My entry request?", "I don't have one."},
                                        {"¿Mi solicitud de ingreso?", "No tengo una."},
                                        {"我的入场请求？", "我没有。"}});
    snail.texts.appearance = says({{"My eyes?", "I modified them to see better."},
                                   {"¿Mis ojos?", "Los modifiqué para ver mejor."},
                                   {"我的眼睛？", "我改造了它们，好看得更清楚。"}});

    Variant big_eyes = variant(3, {"Big eyes", "Ojos grandes", "大眼睛"});
    // No spare part is needed: her own eyes grow by a fifth, and are shifted by 5 to sit right at
    // that size.
    big_eyes.face = {scale_to("Head/Eyes", {1.2, 1.2}), move_by("Head/Eyes", {5, 0})};
    big_eyes.texts.dont_show_id = says(id_lost());
    big_eyes.texts.dont_show_entry = says(entry_lost);
    big_eyes.texts.appearance = says({{"My eyes?", "They are the perfect size.", "I don't see any issue."},
                                      {"¿Mis ojos?", "Tienen el tamaño perfecto.", "No veo ningún problema."},
                                      {"我的眼睛？", "它们的大小刚刚好。", "我看不出有什么问题。"}});

    Variant fake = fake_documents_variant(4);

    Variant no_freckles = variant(5, {"No freckles", "Sin pecas", "没有雀斑"});
    no_freckles.face = {hide("Head/Pecas")};
    no_freckles.photos = photos(1);

    Variant nose = variant(6, {"Wrong nose", "Nariz falsa", "错误的鼻子"});
    nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    nose.photos = photos(2);

    Variant eyebrows = variant(7, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"});
    eyebrows.face = {hide("Head/Eyebrows"), show("Head/Doppel_Eyebrows")};
    eyebrows.photos = photos(4);
    eyebrows.texts.not_today_list = says(hungrier_for_you());

    Variant no_logo = no_logo_variant(8);

    // Listed in number order, 0 to 8, so that a variant's place here equals the number it was
    // given.
    u.variants = {eyes, rotating, snail, big_eyes, fake, no_freckles, nose, eyebrows, no_logo};

    attach_figure(u, mia_figure(), add_players);
    return u;
}

}  // namespace

// Built on the first call and shared from then on; callers get a reference to the one const unit,
// which lives until the program ends.
const ResidentUnit& Mia_unit() {
    static const ResidentUnit unit = make_mia();
    return unit;
}

}  // namespace game
