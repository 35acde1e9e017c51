// Alf Cappuccin, F03-04, a lawyer who shares his flat and its phone 4258 with his wife
// Rafttellyn. Big nose, a large moustache over his mouth, a monocle and a hat, which he forgets at
// home one visit in five. His doppelgangers number the visible half last.
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/DayVisitor.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/ThirdFloorLooks.hpp"
#include "game/residents/UnitFigure.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

art::FigureDescription alf_figure() {
    art::FigureDescription f = cappuccin_look();
    f.name = "Alf";
    f.head = art::HeadShape::Round;
    f.skin = pal::SKIN_ROSY;
    f.hair = art::HairStyle::Short;
    f.hair_color = pal::HAIR_GREY;
    f.monocle = {true, art::Side::Right};
    f.hat = {art::HatStyle::Bowler, art::Color::hex(0x2c2a2b), art::Color::hex(0x6e2435)};
    f.eyebrows = {art::BrowShape::Straight, 1.4, 2, pal::HAIR_GREY};
    f.clothes.style = art::ClothesStyle::Suit;
    f.clothes.main = art::Color::hex(0x3a3038);
    f.clothes.tie = true;
    f.mouth_animations = {"Talk", "Close", "Talk_Doppel", "Close_Doppel"};

    // His moustache is the scene's Head/Moustache and hides his mouth; only the doppelganger that
    // forgot the moustache shows a mouth.
    art::FigureDescription moustache = f;
    moustache.mustache = art::MustacheStyle::Large;
    // What the doppelgangers get wrong: thin arched brows, a small nose, a mole, a worn head.
    art::FigureDescription other = f;
    other.eyebrows = {art::BrowShape::Thin, 0.8, 2, pal::HAIR_BLACK};
    other.nose = {art::NoseShape::Small, 0.55};
    other.mole = {true, art::Side::Left, 1.4};
    art::FigureDescription worn = f;
    worn.head = art::HeadShape::Square;
    worn.chin = art::ChinShape::Prominent;
    worn.skin = pal::SKIN_GREY;

    f.extras = {
        art::alternate("Head/Moustache", PartKind::Mustache, moustache),
        art::alternate("Head/Mouth", PartKind::Mouth, f),
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
        art::monster("Head/Draw_Eyes", PartKind::DrawnEyes),
        art::alternate("Head/Doppel_Eyebrows", PartKind::Eyebrows, other),
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Mole", PartKind::Mole, other),
        art::alternate("Head/Wear_Head", PartKind::Face, worn),
        art::monster("Head/Veins", PartKind::Veins),
        art::monster("Body/Blood", PartKind::Blood, {-30, 40}, 1.2),
        art::monster("Head/Head/Blood", PartKind::Blood, {24, -50}, 1.0),
        art::monster("Head/Hat/Blood", PartKind::Blood, {-22, -88}, 0.8),
    };
    f.extras[0].visible = true;
    return f;
}

// The veins' own player: they swell and settle while they pulse.
void add_veins_player(engine::Node2D& root) {
    auto& player = root.add<engine::AnimationPlayer>("Doppel_veins");
    engine::Animation a;
    a.length = 1.0;
    a.loop = true;
    a.tracks.push_back(
        {"Head/Veins",
         "scale",
         {{0.0, engine::Vec2{1.0, 1.0}}, {0.5, engine::Vec2{1.04, 1.04}}, {1.0, engine::Vec2{1.0, 1.0}}},
         false});
    player.add_animation("Veins", std::move(a));
}

// The genuine Alf without his hat, as his wife is at home or not.
const Lines3 HAT_CALL_MY_WIFE = {
    {"Is this about my hat?", "I forgot it at home, you can call my apartment and ask my wife."},
    {"¿Es por mi sombrero?", "Lo olvidé en casa, puede llamar a mi apartamento y preguntarle a mi esposa."},
    {"是因为我的帽子吗？", "我把它忘在家里了，你可以打电话到我的公寓问我妻子。"}};
const Lines3 HAT_TRUST_ME = {
    {"Is this about my hat?", "I forgot it at home, but there's nobody at the apartment right now.",
     "You'll have to trust me."},
    {"¿Es por mi sombrero?", "Lo olvidé en casa, pero ahora no hay nadie en el apartamento.",
     "Tendrá que confiar en mí."},
    {"是因为我的帽子吗？", "我把它忘在家里了，可是现在公寓里没有人。", "你只能相信我了。"}};
// The doppelganger that forgot the monocle: its confession, which no threat replaces.
const Lines3 NO_MONOCLE = {
    {"A monocle? Does he wear a monocle?", "I didn't count on that.",
     "I almost made it... I could almost taste your flesh."},
    {"¿Un monóculo? ¿Él usa monóculo?", "No contaba con eso.",
     "Casi lo logro... casi podía saborear su carne."},
    {"单片眼镜？他戴单片眼镜吗？", "我没料到这个。", "我差一点就成功了……我几乎尝到你的肉了。"}};

// Asked about his appearance: the genuine Alf explains a missing hat; the doppelgangers without
// a monocle or a moustache unmask and confess, the others answer with or without the hat.
bool alf_answer(DayVisitor& v, int code) {
    if (hatless_answer(v, code, 7, HAT_CALL_MY_WIFE, HAT_TRUST_ME)) return true;
    Global& g = Global::of(v);
    if (!v.is_doppelganger || code != 2 || g.is_appearance_wrong_answer) return false;
    const int n = v.doppel_number.value_or(-1);
    if (n == 3 || n == 7)
        v.change_voice();
    else
        v.append(v.hat_visible() ? v.doppel_appearance_text : v.doppel_appearance_no_hat_text);
    // The confession replaces whatever it said before in the same questioning.
    if (!v.get<engine::Node2D>("Head/Monocle").visible)
        v.current_text = v.lines(NO_MONOCLE);
    else if (v.get<engine::Node2D>("Head/Mouth").visible)
        v.current_text = v.doppel_appearance_text;
    g.is_appearance_wrong_answer = true;
    return true;
}

// The wrong eyebrows always write a doppelganger reason on the entry request.
void alf_after_disguise(DayVisitor& v) {
    if (v.doppel_number != 1) return;
    const auto& reasons = v.unit().doppel_reasons;
    v.entry_request_reason =
        reasons.at(static_cast<size_t>(v.random().randi_range(0, 2))).in(Global::of(v).language);
}

ResidentUnit make_alf() {
    ResidentUnit u;
    u.key = "Alf_Cappuccin";
    u.list_index = 3;
    u.script = "Alf";
    u.killed_entry = "Alf Cappuccin";
    u.entered_head = "Alf";
    u.window_spot = {985, 300};

    plain_desk_lines(u);
    give_answers(u, id_seen_fine(), appearance_in_order(), entry_seen_fine(), list_must_be_wrong());
    u.answer = alf_answer;
    u.after_disguise = alf_after_disguise;
    u.hat_draw = 5;
    u.reason_1 = flat_reason("04", 3);
    u.reason_2 = job_reason({"lawyer", "abogado", "律师"});
    // Three, in draw order: there is no broken-words reason.
    u.doppel_reasons = {
        job_reason({"public accountant", "contador público", "会计师"}),
        not_a_doppelganger_reason(),
        flat_reason("04", 1),
    };

    u.fakes.name = {"Alff", "Allf", "Alfo"};
    u.fakes.last_name = {"Capuccin", "Cappucin", "Capuciin"};
    u.fakes.id = {"120548896347", "12054809647", "12058096347"};
    u.fakes.date = {"08/1950", "80/1960", "08/1855"};
    u.fakes.apartment_english = {"F01-04", "F04-03", "F02-04"};
    u.fakes.apartment_spanish = {"P01-04", "P04-03", "P02-04"};

    // The subtle half first, 0 to 6; the visible half last, 7 to 11. No disguise shows holes.
    u.subtle_first = 0;
    u.subtle_last = 6;
    u.visible_first = 7;
    u.visible_last = 11;
    u.id_handover = u.entry_handover = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11};
    u.appearance_unmasking = {3, 7};
    u.mouth = {"Head/Mouth", "Talk", "Close"};
    u.unmasked_talk = "Talk_Doppel";
    u.unmasked_close = "Close_Doppel";
    u.unmask_face = {hide("Head/Eyes"), show("Head/Doppel_Eyes")};

    auto photos = [](int pair) { return doppel_photos("Alf", pair); };
    // Every doppelganger answers like him but cheers for the door; the list never unmasks one.
    DoppelTexts texts = own_answers();
    texts.its_all_ok = says({{"Excellent!", "Open the door for me, please."},
                             {"¡Excelente!", "Ábrame la puerta, por favor."},
                             {"太好了！", "请给我开门吧。"}});
    // Those that can come without the hat excuse it without a word of his wife.
    DoppelTexts hatless = texts;
    hatless.appearance_no_hat = says({{"My hat? I forgot it at home.", "You'll have to trust me."},
                                      {"¿Mi sombrero? Lo olvidé en casa.", "Tendrá que confiar en mí."},
                                      {"我的帽子？我把它忘在家里了。", "你只能相信我了。"}});
    const FaceOp hat_on = show("Head/Hat");

    Variant fake = fake_documents_variant(0, hatless);

    Variant brows = variant(1, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"}, texts);
    brows.face = {hat_on, hide("Head/Eyebrows"), show("Head/Doppel_Eyebrows")};
    brows.photos = photos(1);

    Variant mole = variant(2, {"Mole", "Lunar", "痣"}, texts);
    mole.face = {hat_on, show("Head/Mole")};
    mole.photos = photos(2);

    Variant no_monocle = variant(3, {"No monocle", "Sin monóculo", "没有单片眼镜"}, texts);
    no_monocle.face = {hat_on, hide("Head/Monocle")};

    Variant nose = variant(4, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, hatless);
    nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    nose.photos = photos(4);

    Variant no_moustache = variant(7, {"No mustache", "Sin bigote", "没有胡子"}, texts);
    no_moustache.face = {hat_on, hide("Head/Moustache"), show("Head/Mouth")};
    no_moustache.photos = photos(5);
    no_moustache.texts.appearance =
        says({{"The mustache! I forgot the mustache!", "I knew I was forgetting something...",
               "All right, you caught me."},
              {"¡El bigote! ¡Olvidé el bigote!", "Sabía que me estaba olvidando de algo...",
               "Está bien, me atrapó."},
              {"胡子！我忘了胡子！", "我就知道自己忘了什么……", "好吧，你抓到我了。"}});

    Variant drawn = variant(8, {"Painted eyes", "Ojos dibujados", "画上的眼睛"}, texts);
    drawn.face = {hat_on, hide("Head/Eyes"), show("Head/Draw_Eyes")};
    drawn.photos = photos(3);
    drawn.texts.dont_show_id =
        says({{"An ID?", "What is an ID? I never studied that."},
              {"¿Una identificación?", "¿Qué es una identificación? Nunca estudié eso."},
              {"身份证？", "身份证是什么？我从来没学过。"}});
    drawn.texts.appearance = says({{"My eyes?", "They are human eyes, like every human's."},
                                   {"¿Mis ojos?", "Son ojos humanos, como los de todos los humanos."},
                                   {"我的眼睛？", "这是人类的眼睛，和所有人类的一样。"}});
    drawn.texts.dont_show_entry = says({{"My entry request?", "I lost it."},
                                        {"¿Mi solicitud de ingreso?", "La perdí."},
                                        {"我的入场请求？", "我弄丢了。"}});

    Variant blood = variant(9, {"Blood", "Sangre", "血液"}, texts);
    blood.face = {hat_on, show("Body/Blood"), show("Head/Head/Blood"), show("Head/Hat/Blood")};
    blood.texts.dont_show_id = says(id_lost());
    blood.texts.appearance = says({{"The blood?", "It's not blood, it's ketchup."},
                                   {"¿La sangre?", "No es sangre, es kétchup."},
                                   {"血？", "这不是血，是番茄酱。"}});

    Variant veins = variant(10, {"Veins", "Venas", "静脉"}, texts);
    veins.face = {hat_on, play("Head/Veins", "Veins"), play("Doppel_veins", "Veins")};

    Variant head = variant(11, {"Wrong head", "Cabeza falsa", "假头"}, texts);
    head.face = {hat_on, hide("Head/Head"), show("Head/Wear_Head")};
    head.texts.appearance = says({{"My head?", "It looks like this because I slept badly last night."},
                                  {"¿Mi cabeza?", "Se ve así porque anoche dormí mal."},
                                  {"我的头？", "它看起来这样，是因为我昨晚没睡好。"}});

    u.variants = {fake,
                  brows,
                  mole,
                  no_monocle,
                  nose,
                  no_logo_variant(5, hatless),
                  no_date_variant(6, hatless),
                  no_moustache,
                  drawn,
                  blood,
                  veins,
                  head};

    attach_figure(u, alf_figure(), add_veins_player);
    return u;
}

}  // namespace

const ResidentUnit& Alf_unit() {
    static const ResidentUnit unit = make_alf();
    return unit;
}

}  // namespace game
