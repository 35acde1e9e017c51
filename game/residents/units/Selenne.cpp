// Selenne Sverchzt, F01-04, a model who shares her flat with her twin Elenois. Slim, long neck,
// small pointed nose and a mole on her right cheek (Elenois has hers on the left).
#include "game/art/Palette.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

using art::PartKind;

// Her twin's figure as the game draws it, with her own mole and dress: the twins agree in
// everything their records do not tell apart.
art::FigureDescription selenne_figure() {
    art::FigureDescription f = Elenois_unit().figure;
    f.name = "Selenne";
    f.extras.clear();
    f.mole.cheek = art::Side::Right;
    f.clothes.main = art::Color::hex(0x7a3f64);
    f.clothes.accent = art::Color::hex(0x52283f);
    f.mouth_animations = {"TALK", "CLOSE", "DOPPEL_TALK", "DOPPEL_CLOSE"};

    // What the doppelgangers get wrong: her sister's mole on the left cheek, a big round nose.
    art::FigureDescription twin = f;
    twin.mole.cheek = art::Side::Left;
    art::FigureDescription other = f;
    other.nose = {art::NoseShape::Round, 1.15};

    f.extras = {
        art::alternate("Head/Mole_Doppel", PartKind::Mole, twin),
        art::alternate("Head/Nose_Doppel", PartKind::Nose, other),
        art::monster("Head/Doppel_Arms", PartKind::HeadArms),
        art::monster("Head/third_Eye", PartKind::ExtraEye, {-46, -46}, 1.3),
        art::monster("Head/fourth_Eye", PartKind::ExtraEye, {42, 2}, 0.9),
        art::monster("Head/Doppel_Mouth", PartKind::MonsterMouth),
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
    };
    return f;
}

ResidentUnit make_selenne() {
    ResidentUnit u;
    u.key = "Selenne_Sverchzt";
    u.list_index = 5;
    u.script = "Selenne";
    u.killed_entry = "Selenne Sverchzt";
    u.entered_head = "Selenne";
    u.window_spot = {990, 270};

    u.hello = {{"Hello."}, {"Hola."}, {"你好。"}};
    u.repeat_answer = already_answered();
    // At the desk the twins say the same words.
    u.all_in_order = Elenois_unit().all_in_order;
    u.id_apology = Elenois_unit().id_apology;
    u.entry_apology = Elenois_unit().entry_apology;
    u.answers_english = {
        {"id_ok", {"My ID?", "I don't see anything wrong with it."}},
        {"appearance_ok", {"What's wrong with my appearance?", "Everything is fine with it."}},
        {"entry_request_ok", {"My entry request?", "I don't see anything wrong with it."}},
        {"today_list_ok",
         {"Am I not on today's list?", "There must be an error, I should be on it.",
          "Look at the list again."}}};
    u.answers_spanish = {{"id_ok", {"¿Mi identificación?", "No le veo nada malo."}},
                         {"appearance_ok", {"¿Qué tiene de malo mi apariencia?", "Todo está bien con ella."}},
                         {"entry_request_ok", {"¿Mi solicitud de ingreso?", "No le veo nada malo."}},
                         {"today_list_ok",
                          {"¿No estoy en la lista de hoy?", "Debe haber un error, debería estar en ella.",
                           "Revise la lista otra vez."}}};
    u.answers_chinese = {
        {"id_ok", {"我的身份证？", "我看不出它有什么问题。"}},
        {"appearance_ok", {"我的外貌有什么问题？", "它一切都好。"}},
        {"entry_request_ok", {"我的入场请求？", "我看不出它有什么问题。"}},
        {"today_list_ok", {"我不在今天的名单上吗？", "一定是弄错了，我应该在名单上。", "再看一遍名单吧。"}}};
    u.reason_1 = flat_reason("04", 1);
    u.reason_2 = job_reason({"model", "modelo", "模特"});
    u.doppel_reasons = {job_reason({"teacher", "maestra", "老师"}), human_food_reason(), neighbour_reason(),
                        human_activities_reason()};

    // The twins' forgeries differ only in the first name and the ID number: each copies the other's.
    u.fakes = Elenois_unit().fakes;
    u.fakes.name = {"Elenois", "Selene", "Seleene"};
    u.fakes.id = {"845323014956", "785613369514", "785613269414"};

    // None of her disguises shows holes or worms: the trypophobia option changes nothing.
    u.visible_first = 0;
    u.visible_last = 2;
    u.subtle_first = 3;
    u.subtle_last = 7;
    u.id_handover = u.entry_handover = {3, 4, 5, 6, 7};
    u.unmasking = {4};
    u.unmasking_code = 4;
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    u.unmasked_talk = "DOPPEL_TALK";
    u.unmasked_close = "DOPPEL_CLOSE";
    u.unmask_face = {hide("Head/Eyes"), show("Head/Doppel_Eyes"), scale_to("Head/Mouth", {0.65, 0.85})};

    auto photos = [](int pair) { return doppel_photos("Selenne", pair); };
    // Off the list the papers-only ones left for an emergency; the others insist like her.
    DoppelTexts papers_only = own_answers();
    papers_only.not_today_list =
        says({{"I'm not on today's list because I had to leave due to an emergency."},
              {"No estoy en la lista de hoy porque tuve que salir por una emergencia."},
              {"我不在今天的名单上，因为我有急事不得不出去。"}});
    const Lines3 needs_no_request = {
        {"Is the entry request necessary?", "We are neighbours and you know it.",
         "I don't need an entry request to get to my home."},
        {"¿Es necesaria la solicitud de ingreso?", "Somos vecinas y usted lo sabe.",
         "No necesito una solicitud de ingreso para llegar a mi casa."},
        {"入场请求是必须的吗？", "我们是邻居，你知道的。", "我回自己家不需要入场请求。"}};

    Variant arms = variant(0, {"Extra arms", "Brazos extras", "额外的手臂"});
    arms.face = {show("Head/Doppel_Arms")};
    arms.texts.dont_show_id = says(
        {{"My ID?", "I ate it."}, {"¿Mi identificación?", "Me la comí."}, {"我的身份证？", "我把它吃了。"}});
    arms.texts.appearance = says({{"My appearance?", "Those are my arms, like the arms of a normal human."},
                                  {"¿Mi apariencia?", "Son mis brazos, como los brazos de un humano normal."},
                                  {"我的外貌？", "那是我的手臂，和正常人类的手臂一样。"}});
    arms.texts.dont_show_entry =
        says({{"What is an entry request?"}, {"¿Qué es una solicitud de ingreso?"}, {"入场请求是什么？"}});

    Variant eyes = variant(1, {"Eyes", "Ojos", "眼睛"});
    eyes.face = {hide("Head/Eyes"), play("Head/third_Eye", "Moving"), play("Head/fourth_Eye", "Moving"),
                 play("Head/third_Eye/Animation", "Moving"), play("Head/fourth_Eye/Animation", "Moving")};
    eyes.texts.dont_show_id = says(
        {{"My ID?", "I lost it."}, {"¿Mi identificación?", "La perdí."}, {"我的身份证？", "我弄丢了。"}});
    eyes.texts.appearance = says({{"My eyes?", "They are normal human eyes, I see no problem with them."},
                                  {"¿Mis ojos?", "Son ojos humanos normales, no les veo ningún problema."},
                                  {"我的眼睛？", "这是正常的人类眼睛，我看不出有什么问题。"}});
    eyes.texts.dont_show_entry = says(needs_no_request);

    // Not one word, in any language; her papers are shown as drawn but never handed over.
    Variant mouth = variant(2, {"Mouth", "Boca", "嘴巴"}, every_list(same_lines({"....."})));
    mouth.monster_voice = true;
    mouth.hello = mouth.repeat_answer = same_lines({"....."});
    mouth.face = {hide("Head/Eyes"), hide("Head/Nose"), hide("Head/Mouth"), hide("Head/Mole"),
                  show("Head/Doppel_Mouth")};

    Variant fake = fake_documents_variant(3, papers_only);

    Variant mole = variant(4, {"Mole", "Lunar", "痣"});
    mole.face = {hide("Head/Mole"), show("Head/Mole_Doppel")};
    mole.photos = photos(1);
    mole.texts.not_today_list = says(caught_call_the_ddd());

    Variant no_mole = variant(5, {"No Mole", "Sin lunar", "没有痣"});
    no_mole.face = {hide("Head/Mole")};
    no_mole.photos = photos(2);

    Variant nose = variant(6, {"Wrong nose", "Nariz falsa", "错误的鼻子"});
    nose.face = {hide("Head/Nose"), show("Head/Nose_Doppel")};
    nose.photos = photos(3);

    Variant no_logo = no_logo_variant(7, papers_only);

    u.variants = {arms, eyes, mouth, fake, mole, no_mole, nose, no_logo};

    attach_figure(u, selenne_figure(), [](engine::Node2D& root) {
        add_sway_player(root, "Head/third_Eye", "Animation", "Moving", 1.4, 8.0);
        add_sway_player(root, "Head/fourth_Eye", "Animation", "Moving", 1.9, -8.0);
    });
    return u;
}

}  // namespace

const ResidentUnit& Selenne_unit() {
    static const ResidentUnit unit = make_selenne();
    return unit;
}

}  // namespace game
