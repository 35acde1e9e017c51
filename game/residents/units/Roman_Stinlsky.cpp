// Roman Dadurudu, F01-01, an accountant who shares his flat and its phone 1152 with his wife Voze.
// Big nose, a scar on the right of his chin, a long face, a single eyebrow and a hat, which he
// forgets at home one visit in five.
#include "engine/core/SceneTree.hpp"
#include "game/art/Palette.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/DayVisitor.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/UnitFigure.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// The five eyes of the many-eyes face, in the order they start looking about.
const char* const LOT_OF_EYES[] = {"third_Eye2", "third_Eye3", "third_Eye6", "third_Eye4", "third_Eye5"};

art::FigureDescription roman_figure() {
    art::FigureDescription f;
    f.name = "Roman";
    f.head = art::HeadShape::Long;
    f.skin = pal::SKIN_SALLOW;
    f.hair = art::HairStyle::Short;
    f.hair_color = pal::HAIR_BLACK;
    f.nose = {art::NoseShape::Big, 1.3};
    f.scars = {{art::ScarPlace::Chin, art::Side::Right}};
    f.eyebrows = {art::BrowShape::Straight, 1.5, 1, std::nullopt};
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BROWN;
    f.hat = {art::HatStyle::Fedora, art::Color::hex(0x5b4632), art::Color::hex(0x2f241a)};
    f.clothes = {art::ClothesStyle::Suit, art::Color::hex(0x4f5659), art::Color::hex(0xd9d2bb), true};

    // What the doppelgangers get wrong: two eyebrows, the scar on the left, a false nose, a
    // weird head.
    art::FigureDescription other = f;
    other.eyebrows = {art::BrowShape::Straight, 1.5, 2, std::nullopt};
    other.scars = {{art::ScarPlace::Chin, art::Side::Left}};
    other.nose = {art::NoseShape::Round, 1.25};
    art::FigureDescription weird = f;
    weird.head = art::HeadShape::Square;
    weird.head_scale = 1.12;
    weird.chin = art::ChinShape::Prominent;

    f.extras = {
        art::alternate("Head/Doppel_Eyebrows", PartKind::Eyebrows, other),
        art::alternate("Head/Scar_Left", PartKind::Scar, other),
        art::alternate("Head/Fake_Nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Head", PartKind::Face, weird),
        art::monster("Head/third_Eye2", PartKind::ExtraEye, {0, -88}, 1.0),
        art::monster("Head/Lot_of_Eyes", PartKind::ManyEyes, {0, 0}, 1.0, 7),
        art::monster("Head/Spiral", PartKind::Spiral),
        art::monster("Body/Extra_Arms", PartKind::ExtraArms),
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
    };
    const engine::Vec2 spots[] = {{-62, -24}, {58, -30}, {-30, 40}, {36, 52}, {0, 10}};
    for (size_t i = 0; i < 5; ++i) {
        auto eye = art::monster(std::string("Head/Lot_of_Eyes/") + LOT_OF_EYES[i], PartKind::ExtraEye,
                                spots[i], 0.85);
        eye.visible = true;  // shows with the crowd
        f.extras.push_back(eye);
    }
    return f;
}

const Lines3 APPEARANCE_OK = {{"My appearance?", "I look the same as I always do."},
                              {"¿Mi apariencia?", "Me veo igual que siempre."},
                              {"我的外貌？", "我看起来和平常一样。"}};
const Lines3 COMPARE_PHOTOS = {
    {"What's wrong with my appearance?", "Look closely at the photos on my papers and compare them with me."},
    {"¿Qué tiene de malo mi apariencia?", "Mire bien las fotos de mis papeles y compárelas conmigo."},
    {"我的外貌有什么问题？", "仔细看看我证件上的照片，再和我比一比。"}};
// The genuine Roman without his hat, as his wife is at home or not.
const Lines3 HAT_CALL_MY_WIFE = {
    {"Is this about my hat? I forgot it at home.", "You can call the apartment and ask my wife."},
    {"¿Es por mi sombrero? Lo olvidé en casa.", "Puede llamar al apartamento y preguntarle a mi esposa."},
    {"是因为我的帽子吗？我把它忘在家里了。", "你可以打电话到公寓问我妻子。"}};
const Lines3 HAT_TRUST_ME = {
    {"Is this about my hat? I forgot it at home.", "But there's nobody at the apartment right now.",
     "You'll have to trust me."},
    {"¿Es por mi sombrero? Lo olvidé en casa.", "Pero ahora no hay nadie en el apartamento.",
     "Tendrá que confiar en mí."},
    {"是因为我的帽子吗？我把它忘在家里了。", "可是现在公寓里没有人。", "你只能相信我了。"}};
// In Spanish he names the entry request on the desk in his own words.
const std::vector<std::string> ENTRY_REQUEST_OK_SPANISH_OWN = {"¿Mi solicitud de entrada?",
                                                               "Todo está en orden con ella."};

// The reason on the papers of a doppelganger whose ID number is forged: the way home from renewing
// the ID, or his first reason when it held the ID back.
const Text3 RENEW_ID_REASON = {"I am a resident\nof the building.\nI went out to\nrenew my ID.",
                               "Soy residente\ndel edificio.\nSalí a renovar\nmi identificación.",
                               "我是这栋楼的住户。\n我出门去更新\n我的身份证了。"};

// Forgeries of his own: the ID number with the reason it brings, the expiry one time in two, or a
// doppelganger reason drawn over a wider range that keeps the arrival's reason above its three.
void forge_id_with_reason(DayVisitor& v) {
    const ResidentUnit& u = v.unit();
    v.number_id = u.fakes.id[static_cast<size_t>(v.random().randi_range(0, 2))];
    v.entry_request_reason = (v.dont_show_id ? u.reason_1 : RENEW_ID_REASON).in(Global::of(v).language);
}
void draw_doppel_reason(DayVisitor& v, int top) {
    const int r = v.random().randi_range(0, top);
    if (r < static_cast<int>(v.unit().doppel_reasons.size()))
        v.entry_request_reason = v.unit().doppel_reasons[static_cast<size_t>(r)].in(Global::of(v).language);
}

void roman_after_disguise(DayVisitor& v) {
    switch (v.doppel_number.value_or(-1)) {
        case 0:
        case 6:
            forge_id_with_reason(v);
            break;
        case 1: {
            const int e = v.random().randi_range(0, 5);
            if (e <= 2) v.id_exp_date = v.unit().fakes.date[static_cast<size_t>(e)];
            draw_doppel_reason(v, 4);
            break;
        }
        case 4:
            draw_doppel_reason(v, 4);
            break;
        case 5:
        case 9:
            draw_doppel_reason(v, 6);
            break;
        case 10: {
            // The eyes wake one by one, a tenth of a second apart; the forgery follows the last.
            engine::SceneTree* tree = v.tree();
            if (!tree) break;
            for (int i = 0; i < 5; ++i) {
                tree->after(v, 0.1 * (i + 1), [&v, i] {
                    v.apply(play(std::string("Head/Lot_of_Eyes/") + LOT_OF_EYES[i], "Moving"));
                    if (i < 4) return;
                    v.apply(play("Head/third_Eye2", "Moving"));
                    forge_id_with_reason(v);
                });
            }
            break;
        }
        default:
            break;
    }
}

// The genuine Roman without his hat explains himself; in Spanish he names the entry request his way.
bool roman_answer(DayVisitor& v, int code) {
    if (hatless_answer(v, code, 1, HAT_CALL_MY_WIFE, HAT_TRUST_ME)) return true;
    static const auto spanish_entry = own_spanish_entry_answer(ENTRY_REQUEST_OK_SPANISH_OWN);
    return spanish_entry(v, code);
}

ResidentUnit make_roman() {
    ResidentUnit u;
    u.key = "Roman_Dadurudu";
    u.list_index = 0;
    u.script = "Roman_Stinlsky";
    u.killed_entry = "Roman Dadurudu";
    u.entered_head = "Roman";
    u.window_spot = {985, 280};

    u.hello = {{"Good afternoon."}, {"Buenas tardes."}, {"下午好。"}};
    u.repeat_answer = already_answered();
    u.all_in_order = {{"Is everything in order?", "Can you open the door for me?"},
                      {"¿Está todo en orden?", "¿Me puede abrir la puerta?"},
                      {"一切都没问题吧？", "可以给我开门吗？"}};
    u.id_apology = {{"Sorry, yes, I forgot to show you my ID."},
                    {"Perdón, sí, olvidé mostrarle mi identificación."},
                    {"抱歉，是的，我忘了给你看我的身份证。"}};
    u.entry_apology = {{"Sorry, yes, I forgot to show you my entry request."},
                       {"Perdón, sí, olvidé mostrarle mi solicitud de ingreso."},
                       {"抱歉，是的，我忘了给你看我的入场请求。"}};
    u.answers_english = {
        {"id_ok", {"My ID?", "There is nothing wrong with my ID."}},
        {"appearance_ok", APPEARANCE_OK.en},
        {"entry_request_ok", {"My entry request?", "Everything is fine with it."}},
        {"today_list_ok",
         {"Am I not on today's list?", "There must be an error.", "Look at the list again, please."}}};
    u.answers_spanish = {
        {"id_ok", {"¿Mi identificación?", "No tiene nada de malo."}},
        {"appearance_ok", APPEARANCE_OK.es},
        {"entry_request_ok", {"¿Mi solicitud de ingreso?", "Todo está bien con ella."}},
        {"today_list_ok",
         {"¿No estoy en la lista de hoy?", "Debe haber un error.", "Revise la lista otra vez, por favor."}}};
    u.answers_chinese = {{"id_ok", {"我的身份证？", "我的身份证没有任何问题。"}},
                         {"appearance_ok", APPEARANCE_OK.zh},
                         {"entry_request_ok", {"我的入场请求？", "它一切都好。"}},
                         {"today_list_ok", {"我不在今天的名单上吗？", "一定是弄错了。", "请再看一遍名单。"}}};
    u.answer = roman_answer;
    u.hat_draw = 5;
    u.reason_1 = flat_reason("01", 1);
    u.reason_2 = job_reason({"public accountant", "contador público", "会计师"});
    // Drawn by the forgeries in this order; the fourth, renewing the ID, comes with a forged ID number.
    u.doppel_reasons = {
        job_reason({"writer", "escritor", "作家"}),
        not_a_doppelganger_reason(),
        {"I am a rezident\nof the bilding.\nI liv in apartmint wun\non the ferst flor.",
         "Soy rezidente\ndel edifisio.\nBivo en el apartamiento\nhuno del primer pizo.",
         "我是住户。\n我住在人类大楼的\n14号。"},
    };

    u.fakes.name = {"Romar", "Ronnan", "Raman"};
    u.fakes.last_name = {"Stinsky", "Stinlsky", "Stiilnsky"};
    u.fakes.id = {"483924049684", "483924056984", "483920459684"};
    u.fakes.date = {"05/1948", "05/1954", "35/1955"};
    u.fakes.apartment_english = {"F10-01", "F01-03", "F02-01"};
    u.fakes.apartment_spanish = {"P10-01", "P01-03", "P02-01"};

    u.subtle_first = 0;
    u.subtle_last = 3;
    u.visible_first = 4;
    u.visible_last = 10;
    u.visible_coin_variant = 7;  // "42"
    u.id_handover = {1, 2, 3, 4, 5, 8, 9};
    u.entry_handover = {2, 3, 5, 9};
    u.unmasking = {1, 4, 8};
    u.unmasking_code = 4;
    u.unmask_face = {hide("Head/Eyes"), show("Head/Doppel_Eyes"), move_by("Head/Doppel_Eyes", {0, -18})};
    u.after_disguise = roman_after_disguise;

    auto photos = [](int pair) { return doppel_photos("Roman", pair); };
    const Lines3 lost_id = {{"My ID?", "I think I lost it."},
                            {"¿Mi identificación?", "Creo que la perdí."},
                            {"我的身份证？", "我想我把它弄丢了。"}};
    const Lines3 new_id = {{"My ID?", "It's new: I lost the old one and had to get another."},
                           {"¿Mi identificación?", "Es nueva: perdí la anterior y tuve que sacar otra."},
                           {"我的身份证？", "这是新的：旧的丢了，我只好重新办了一张。"}};
    const Lines3 what_hat = {
        {"Hat?", "What is a hat?"}, {"¿Sombrero?", "¿Qué es un sombrero?"}, {"帽子？", "帽子是什么？"}};
    const Lines3 ate_hat = {{"Is this about my hat?", "I ate it, I was hungry."},
                            {"¿Es por mi sombrero?", "Me lo comí, tenía hambre."},
                            {"是因为我的帽子吗？", "我把它吃了，我饿了。"}};
    const Lines3 why_request = {
        {"Is the entry request necessary?", "We are neighbours and you know me.",
         "I don't need an entry request to get home."},
        {"¿Es necesaria la solicitud de ingreso?", "Somos vecinos y usted me conoce.",
         "No necesito una solicitud de ingreso para llegar a mi casa."},
        {"入场请求是必须的吗？", "我们是邻居，你认识我的。", "我回家不需要入场请求。"}};
    const Lines3 new_id_list = {
        {"I'm not on today's list because I had to get a new ID, so the list doesn't have me."},
        {"No estoy en la lista de hoy porque tuve que sacar una identificación nueva, así que la lista no me "
         "tiene."},
        {"我不在今天的名单上，是因为我重新办了身份证，所以名单上没有我。"}};
    const Lines3 caught_cursing = {
        {"So what are you going to do?", "Damn it!", "Go on, call your D.D.D. friends.",
         "They will never finish us off.", "In the end we will reach our goal."},
        {"¿Y ahora qué va a hacer?", "¡Maldita sea!", "Adelante, llame a sus amigos del D.D.D.",
         "Nunca acabarán con nosotros.", "Al final lograremos nuestro objetivo."},
        {"那你打算怎么办？", "该死！", "去啊，叫你那些D.D.D.的朋友来。", "他们永远消灭不了我们。",
         "最终我们会达成目标。"}};
    Lines3 caught = caught_cursing;
    for (auto* lang : {&caught.en, &caught.es, &caught.zh}) lang->erase(lang->begin() + 1);

    // Every variant but the "42" answers the request on the desk, the list it is on and code 5 like
    // him; without its hat a doppelganger says his usual answer unless its variant has another.
    DoppelTexts texts = own_answers();
    texts.appearance_no_hat = own(Own::AppearanceOk);

    // The ones with a new ID number lost the old card, need no request and blame the new card for the list.
    DoppelTexts renewed = texts;
    renewed.dont_show_id = says(lost_id);
    renewed.id = says(new_id);
    renewed.dont_show_entry = says(why_request);
    renewed.not_today_list = says(new_id_list);

    Variant no_scar = variant(0, {"No scar", "Sin cicatriz", "没有疤痕"}, renewed);
    no_scar.face = {hide("Head/Scar"), hide("Head/Eyebrows"), show("Head/Doppel_Eyebrows")};
    no_scar.photos = photos(1);
    no_scar.texts.appearance_no_hat = says(what_hat);

    Variant brows = variant(1, {"Two eyebrows", "Dos cejas", "两只眉毛"}, texts);
    brows.face = {hide("Head/Eyebrows"), show("Head/Doppel_Eyebrows")};
    brows.texts.appearance = says(COMPARE_PHOTOS);
    brows.texts.appearance_no_hat = says(ate_hat);
    brows.texts.dont_show_entry = says(why_request);
    brows.texts.not_today_list = says(caught_cursing);

    Variant scar = variant(2, {"Scar", "Cicatriz", "疤痕"}, texts);
    scar.face = {hide("Head/Scar"), show("Head/Scar_Left")};
    scar.photos = photos(3);

    Variant fake = fake_documents_variant(3, texts);
    fake.texts.not_today_list = says(work_emergency_excuse());

    Variant small_nose = variant(4, {"Small nose", "Nariz pequeña", "小鼻子"}, texts);
    small_nose.face = {scale_to("Head/Nose", {0.7, 0.7}), move_by("Head/Nose", {0, -10})};
    small_nose.photos = photos(4);
    small_nose.texts.appearance = says({COMPARE_PHOTOS.en, COMPARE_PHOTOS.es, APPEARANCE_OK.zh});
    small_nose.texts.appearance_no_hat = says(ate_hat);
    small_nose.texts.dont_show_entry = says(why_request);
    small_nose.texts.not_today_list = says(caught);

    Variant false_nose = variant(5, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, texts);
    false_nose.face = {hide("Head/Nose"), show("Head/Fake_Nose")};
    false_nose.photos = photos(2);

    Variant third_eye = variant(6, {"Third eye", "Tercer ojo", "第三只眼睛"}, renewed);
    third_eye.face = {play("Head/third_Eye2", "Moving")};

    // "42": not a word but its number, both papers handed over and every field on them "42".
    Variant answer = variant(7, {"42", "42", "42"}, every_list(same_lines({"42 ....."})));
    answer.hello = answer.repeat_answer = same_lines({"42 ....."});
    answer.monster_voice = true;
    answer.held = PaperHold::Shown;
    std::string ones;
    for (int i = 1; i <= 42; ++i) ones += std::string("1") + (i == 42 ? "." : i % 12 == 0 ? "+\n" : "+");
    answer.paper_values = PaperValues{"42", "42", "42", "42", "42", {ones, ones, ones}};
    answer.achievement = "42";
    answer.face = {hide("Head/Scar"), hide("Head/Eyes"),  hide("Head/Eyebrows"),
                   hide("Head/Nose"), hide("Head/Mouth"), show("Head/Spiral")};
    answer.photos = photos(5);

    Variant weird_head = variant(8, {"Wrong head", "Cabeza falsa", "假头"}, texts);
    weird_head.face = {hide("Head/Scar"), hide("Head/Head"), show("Head/Doppel_Head"),
                       move_by("Head/Doppel_Head", {-20, -5})};
    weird_head.texts.dont_show_entry = says(why_request);
    weird_head.texts.not_today_list = says(caught);

    Variant arms = variant(9, {"Extra arms", "Brazos extras", "额外的手臂"}, texts);
    arms.face = {show("Body/Extra_Arms")};

    Variant many_eyes = variant(10, {"Many eyes", "Muchos ojos", "许多眼睛"}, renewed);
    many_eyes.face = {show("Head/third_Eye2"), show("Head/Lot_of_Eyes"), hide("Head/Nose"), hide("Head/Eyes"),
                      hide("Head/Eyebrows")};
    // Its papers carry a blank photo: the figure with nothing of him drawn.
    many_eyes.photos = PhotoPair{"Char_Roman_Blank_Photo", "Char_Roman_Blank_Long_Photo"};
    many_eyes.photo_face = std::vector<FaceOp>{hide("Neck"), hide("Body"), hide("Head")};
    many_eyes.texts.appearance =
        says({{"What's wrong with my eyes?"}, {"¿Qué tienen de malo mis ojos?"}, {"我的眼睛有什么问题？"}});
    many_eyes.texts.appearance_no_hat = says({APPEARANCE_OK.en, what_hat.es, APPEARANCE_OK.zh});

    u.variants = {no_scar,   brows,  scar,       fake, small_nose, false_nose,
                  third_eye, answer, weird_head, arms, many_eyes};

    attach_figure(u, roman_figure());
    return u;
}

}  // namespace

const ResidentUnit& Roman_Stinlsky_unit() {
    static const ResidentUnit unit = make_roman();
    return unit;
}

}  // namespace game
