// Margarette Bubbles, F02-03, a seamstress who lives alone. Curly hair, a left eye turned aside,
// a round nose and a big smile; her mole doppelganger gives itself away over a detail.
#include "game/art/Palette.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/DayVisitor.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/UnitFigure.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Her turned left eye is part of the normal face, so the disguises work by correcting it or moving
// the turn to the other side. The copies start from the finished face and differ only in the
// fields set after each copy.
art::FigureDescription margarette_figure() {
    art::FigureDescription f;
    f.name = "Margarette";
    f.head = art::HeadShape::Oval;
    f.skin = pal::SKIN_SALLOW;
    f.hair = art::HairStyle::Curly;
    f.hair_color = pal::HAIR_GREY;
    f.nose = {art::NoseShape::Round, 1.2};
    f.mouth = {art::MouthShape::BigSmile, art::LipStyle::Full, true, 1.35, pal::LIPS};
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BLUE;
    f.eyes.left.gaze = {1, -0.2};  // her left eye, on the viewer's right, turned outwards
    f.clothes = {art::ClothesStyle::Cardigan, art::Color::hex(0x8a5a7a), art::Color::hex(0xe0d6b8), false};

    // What the doppelgangers get wrong: both eyes straight, or the other eye turned; a pointed
    // nose; a mole on the right cheek.
    art::FigureDescription straight = f;
    // Only the left gaze needs resetting, because her right eye was never turned.
    straight.eyes.left.gaze = {0, 0};
    art::FigureDescription inverted = f;
    // Both eyes have to be set: straighten the left, then turn the right. Without this line both
    // would look outwards. The sideways value goes from 1 to -1, since outwards is the opposite
    // direction for the other eye.
    inverted.eyes.left.gaze = {0, 0};
    inverted.eyes.right.gaze = {-1, -0.2};
    art::FigureDescription other = f;
    // The size stays at her own 1.2, so the shape alone gives the nose away.
    other.nose = {art::NoseShape::Pointed, 1.2};
    other.mole = {true, art::Side::Right, 1.7};

    // The disguise plays this path and a child of it called Animation. The child is not made here
    // but by the callback at the end of make_margarette.
    art::ExtraPart third = art::monster("Head/Third_Eye", PartKind::ExtraEye, {0, -50}, 0.95);
    f.extras = {
        art::alternate("Head/Eyes_Fixed", PartKind::Eyes, straight),
        art::alternate("Head/Eyes_Doppel", PartKind::Eyes, inverted),
        art::alternate("Head/Fake_Nose", PartKind::Nose, other),
        art::alternate("Head/Mole", PartKind::Mole, other),
        third,
        art::monster("Head/Jelly_Face", PartKind::JellyFace),
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
    };
    return f;
}

// Each disguise's number ties together its place in u.variants, the ranges and lists below and the
// test in after_disguise, so renumbering one means following it through all of these.
ResidentUnit make_margarette() {
    ResidentUnit u;
    u.key = "Margarette_Bubbles";
    u.list_index = 2;
    u.script = "Margarette_Bubbles";
    u.killed_entry = "Margarette Bubbles";
    u.entered_head = "Margarette";
    u.window_spot = {950, 280};

    u.hello = {{"Hello!"}, {"¡Hola!"}, {"你好！"}};
    u.repeat_answer = {{"I already answered that."}, {"Ya respondí eso."}, {"这个我已经回答过了。"}};
    u.all_in_order = {{"Perfect!", "Open the door for me, please."},
                      {"¡Perfecto!", "Ábrame la puerta, por favor."},
                      {"太好了！", "请给我开门。"}};
    u.id_apology = {{"Oh, I forgot to show you my ID."},
                    {"Ay, olvidé mostrarle mi identificación."},
                    {"哎呀，我忘了给你看我的身份证。"}};
    u.entry_apology = {{"Oh, I forgot to show you my entry request."},
                       {"Ay, olvidé mostrarle mi solicitud de ingreso."},
                       {"哎呀，我忘了给你看我的入场请求。"}};
    // The answers go in the order ID, appearance, entry request, today's list. Only the entry
    // request has words written for her; the rest are common ones.
    give_answers(u, id_seen_fine(), compare_photos(),
                 {{"My entry request?", "I don't see anything wrong with it."},
                  {"¿Mi solicitud de ingreso?", "No le veo nada malo."},
                  {"我的入场请求？", "我看不出它有什么问题。"}},
                 list_must_be_wrong());
    u.reason_1 = flat_reason("03", 2);
    u.reason_2 = job_reason({"seamstress", "costurera", "裁缝"});
    // The order matters: after_disguise picks entries 1 and 3 by index, the human food and the
    // human activities. Putting a new reason in front would change what the wrong nose says.
    u.doppel_reasons = {job_reason({"janitor", "conserje", "清洁工"}), human_food_reason(),
                        neighbour_reason(), human_activities_reason()};

    u.fakes.name = {"Margarrete", "Margarrette", "Margrette"};
    u.fakes.last_name = {"Bubles", "Bublees", "Buubles"};
    u.fakes.id = {"103468014590", "103268014390", "100326814590"};
    u.fakes.date = {"21/1975", "12/1945", "12/1875"};
    u.fakes.apartment_english = {"F02-01", "F01-03", "F02-20"};
    u.fakes.apartment_spanish = {"P02-01", "P01-03", "P02-20"};

    // No disguise of hers shows holes or worms: the trypophobia option changes nothing.
    u.visible_first = 0;
    // Ranges include both ends: 0 to 3 are plain to see and 4 to 9 subtle, which covers the ten
    // disguises.
    u.visible_last = 3;
    u.subtle_first = 4;
    u.subtle_last = 9;
    // The third eye (1) is left out and has excuses for both papers. The weird face (3) is left
    // out too, but sets held for itself further down.
    u.id_handover = u.entry_handover = {0, 2, 4, 5, 6, 7, 8, 9};
    // The mole disguise, whose answer about its looks ends in a confession. It gives itself away
    // over the appearance question, where other residents' disguises do so over today's list.
    u.appearance_unmasking = {6};
    u.not_today_replaces_speech = true;
    // The mole disguise leaves her normal eyes in place, so hiding them here and showing the
    // monster eyes is a full swap.
    u.unmask_face = {hide("Head/Eyes"), show("Head/Doppel_Eyes")};

    // Pairs are numbered apart from the disguises: nose 1, inverted eye 2, straight eye 3, mole 4,
    // small mouth 5.
    auto photos = [](int pair) { return doppel_photos("Margarette", pair); };
    // A doppelganger asks whether all is in order, in Chinese with her own words.
    const Lines3 all_ok = {{"Is everything in order?", "Open the door for me, please."},
                           {"¿Está todo en orden?", "Ábrame la puerta, por favor."},
                           u.all_in_order.zh};
    // Takes the texts by value, replaces the door question and hands them back, so it can wrap
    // either own_answers() or papers_only_texts(). It refers to the local all_ok, so it must not
    // outlive this function. The weird face is the one disguise that skips it, as it has no words.
    auto with_all_ok = [&](DoppelTexts t) {
        t.its_all_ok = says(all_ok);
        return t;
    };

    Variant small = variant(0, {"Small mouth", "Boca pequeña", "小嘴"}, with_all_ok(own_answers()));
    // Shrinks her own mouth instead of swapping in another part: drawn at width 1.35, it looks
    // about 1.01 wide at a scale of 0.75. Both axes shrink alike, so the smile keeps its shape.
    small.face = {scale_to("Head/Mouth", {0.75, 0.75})};
    small.photos = photos(5);

    Variant eye = variant(1, {"Third eye", "Tercer ojo", "第三只眼睛"}, with_all_ok(own_answers()));
    // Two animations run together: one on the eye itself and one on the sway player below it. The
    // second path exists only because of the callback given to attach_figure.
    eye.face = {play("Head/Third_Eye", "Moving"), play("Head/Third_Eye/Animation", "Moving")};
    eye.texts.dont_show_id = says(id_lost());
    eye.texts.dont_show_entry = says(neighbours_need_no_request());

    Variant nose = variant(2, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, with_all_ok(own_answers()));
    nose.face = {show("Head/Fake_Nose"), hide("Head/Nose")};
    nose.photos = photos(1);

    const Lines3 jelly_babble = same_lines({".. . .. ..."});
    Variant jelly = variant(3, {"Weird face", "Cara extraña", "奇怪的脸"}, every_list(jelly_babble));
    jelly.face = {show("Head/Jelly_Face"), hide("Head/Eyes"), hide("Head/Nose"), hide("Head/Mouth")};
    jelly.monster_voice = true;
    jelly.hello = jelly_babble;
    // The greeting and the repeated answer sit outside the text lists that every_list fills, so
    // both are set by hand to keep this one from ever speaking in words.
    jelly.repeat_answer = jelly_babble;
    jelly.held = PaperHold::Shown;
    jelly.photos = empty_photos();

    Variant straight = variant(4, {"Straight eye", "Ojo recto", "直眼"}, with_all_ok(own_answers()));
    straight.face = {hide("Head/Eyes"), show("Head/Eyes_Fixed")};
    straight.photos = photos(3);

    Variant inverted =
        variant(5, {"Inverted eye", "Ojo invertido", "倒置的眼睛"}, with_all_ok(own_answers()));
    // Her own eyes must be hidden first, as the replacement is a whole pair and not just the one
    // changed eye.
    inverted.face = {hide("Head/Eyes"), show("Head/Eyes_Doppel")};
    inverted.photos = photos(2);

    Variant mole = variant(6, {"Mole", "Lunar", "痣"}, with_all_ok(own_answers()));
    // She has no mole of her own, so this part holds the plain path Head/Mole and there is nothing
    // to hide.
    mole.face = {show("Head/Mole")};
    mole.photos = photos(4);
    mole.texts.appearance =
        says({{"My mole?", "Doesn't Margarette have a mole?", "Damn it!",
               "How could I forget such a small detail?", "You caught me."},
              {"¿Mi lunar?", "¿Margarette no tiene un lunar?", "¡Maldición!",
               "¿Cómo pude olvidar un detalle tan pequeño?", "Me atrapaste."},
              {"我的痣？", "玛格丽特没有痣吗？", "该死！", "我怎么会忘了这么小的细节？", "被你抓到了。"}});

    // Index and number agree for all ten, with the three paper disguises made in place at 7, 8 and
    // 9.
    u.variants = {small,
                  eye,
                  nose,
                  jelly,
                  straight,
                  inverted,
                  mole,
                  fake_documents_variant(7, with_all_ok(papers_only_texts())),
                  no_logo_variant(8, with_all_ok(papers_only_texts())),
                  no_date_variant(9, with_all_ok(papers_only_texts()))};

    // The wrong nose comes with one of two doppelganger reasons two times in three.
    u.after_disguise = [](DayVisitor& v) {
        // Number 2 is the wrong nose. Leaving before the draw means the other disguises use up no
        // random number here.
        if (v.doppel_number != 2) return;
        const auto& reasons = v.unit().doppel_reasons;
        // Both ends count, so r is 0, 1 or 2 with equal chance. 0 takes reason 3, 1 takes reason
        // 1, and 2 leaves the reason already on the request as it was.
        const int r = v.random().randi_range(0, 2);
        // The text is picked in the language set at this moment, not when the unit is built, so
        // the shared unit serves every language.
        if (r < 2) v.entry_request_reason = reasons[r == 0 ? 3 : 1].in(Global::of(v).language);
    };

    attach_figure(u, margarette_figure(), [](engine::Node2D& root) {
        // Adds the player called Animation with its clip Moving under the third eye. These names
        // have to match the second play() of the third-eye disguise.
        add_sway_player(root, "Head/Third_Eye", "Animation", "Moving", 1.5, 8.0);
    });
    return u;
}

}  // namespace

// Builds the unit once, on the first call. The after_disguise callback captures nothing and
// reaches the reasons through the visitor's unit, so it does not depend on the locals of
// make_margarette.
const ResidentUnit& Margarette_Bubbles_unit() {
    static const ResidentUnit unit = make_margarette();
    return unit;
}

}  // namespace game
