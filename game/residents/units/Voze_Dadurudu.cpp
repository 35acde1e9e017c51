// Voze Dadurudu, F01-01, a housewife who shares her flat and its phone 1152 with her husband Roman.
// Big lips, a mole on her left cheek, a round face and short hair.
#include "game/art/Palette.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/ThreatLines.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Every field the disguises share is set on f before the three copies are taken, so a copy differs
// from her only in the features changed on it. A colour set on f after the copies would be missing
// from the alternate parts.
art::FigureDescription voze_figure() {
    art::FigureDescription f;
    f.name = "Voze";
    f.head = art::HeadShape::Round;
    f.skin = pal::SKIN_ROSY;
    f.hair = art::HairStyle::Short;
    f.hair_color = pal::HAIR_CHESTNUT;
    f.mouth = {art::MouthShape::Neutral, art::LipStyle::Full, false, 1.2, art::Color::hex(0xa8333a)};
    f.mole = {true, art::Side::Left, 1.4};
    f.eyebrows.shape = art::BrowShape::Arched;
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_HAZEL;
    f.earrings = {true, pal::GOLD};
    f.clothes = {art::ClothesStyle::Blouse, art::Color::hex(0x7a5a86), art::Color::hex(0xe0d4bf), false};
    // These names are looked for again in make_voze: the first two in u.mouth, the last two in
    // u.unmasked_talk and u.unmasked_close. Mind the last one, which is CLOSE_DOPPEL here and not
    // DOPPEL_CLOSE as on Selenne.
    f.mouth_animations = {"TALK", "CLOSE", "DOPPEL_TALK", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: a squared face, the mole on the other cheek, long hair.
    art::FigureDescription squared = f;
    squared.head = art::HeadShape::Square;
    squared.head_scale = 1.22;
    squared.chin = art::ChinShape::Prominent;
    art::FigureDescription other_cheek = f;
    other_cheek.mole.cheek = art::Side::Right;
    art::FigureDescription long_hair = f;
    long_hair.hair = art::HairStyle::Long;

    // Assigned after the copies, so none of them carries extras of its own. The paths are the ones
    // the variants in make_voze hide and show; rename a part in both places.
    f.extras = {
        art::alternate("Head/Squared_Face", PartKind::Face, squared),
        art::alternate("Head/Mole_Right", PartKind::Mole, other_cheek),
        art::alternate("Head/Hair_Long", PartKind::Hair, long_hair),
        art::alternate("Head/Hair_Long_Back", PartKind::HairBack, long_hair),
        art::monster("Head/Mouth_Teeth", PartKind::MonsterMouth),
        art::monster("Head/Tripo", PartKind::Holes, {-52, 40}, 1.1),
    };
    return f;
}

// Kept as one three-language value and split by its en, es and zh members into the answer tables
// below, so the three translations stay side by side.
const Lines3 TODAY_LIST_OK = {
    {"Am I not on today's list?", "There must be an error, I should be on it.",
     "Could you look at the list again?"},
    {"¿No estoy en la lista de hoy?", "Debe haber un error, debería estar en ella.",
     "¿Podría revisar la lista otra vez?"},
    {"我不在今天的名单上吗？", "一定是弄错了，我应该在名单上。", "你能再看一遍名单吗？"}};

// Fills the record from top to bottom, then builds ten variants numbered 0 to 9. The ranges and
// handover lists in the middle refer to variants by those numbers, so adding or moving one means
// updating them too.
ResidentUnit make_voze() {
    ResidentUnit u;
    u.key = "Voze_Dadurudu";
    u.list_index = 1;
    u.script = "Voze_Dadurudu";
    u.killed_entry = "Voze Dadurudu";  // her record's name
    u.entered_head = "Voze";
    u.window_spot = {950, 280};

    u.hello = {{"Hello."}, {"Hola."}, {"你好。"}};
    u.repeat_answer = already_answered();
    u.all_in_order = {{"Perfect!", "Can you open the door for me?"},
                      {"¡Perfecto!", "¿Me puede abrir la puerta?"},
                      {"太好了！", "你能帮我开门吗？"}};
    u.id_apology = {{"I'm sorry, yes, I forgot to show you my ID."},
                    {"Perdón, sí, olvidé mostrarle mi identificación."},
                    {"对不起，是的，我忘了给你看我的身份证。"}};
    u.entry_apology = {{"I'm sorry, yes, I forgot to show you my entry request."},
                       {"Perdón, sí, olvidé mostrarle mi solicitud de ingreso."},
                       {"对不起，是的，我忘了给你看我的入场请求。"}};
    // The English, Spanish and Chinese tables carry the same four keys. A new key belongs in all
    // three.
    u.answers_english = {
        {"id_ok", {"My ID?", "I don't see anything wrong with my ID."}},
        {"appearance_ok", {"What's wrong with my appearance?", "I think everything is fine with it."}},
        {"entry_request_ok", {"My entry request?", "I don't see anything wrong with it."}},
        {"today_list_ok", TODAY_LIST_OK.en}};
    u.answers_spanish = {
        {"id_ok", {"¿Mi identificación?", "No le veo nada malo a mi identificación."}},
        {"appearance_ok", {"¿Qué tiene de malo mi apariencia?", "Creo que todo está bien con ella."}},
        {"entry_request_ok", {"¿Mi solicitud de ingreso?", "No le veo nada malo."}},
        {"today_list_ok", TODAY_LIST_OK.es}};
    u.answers_chinese = {{"id_ok", {"我的身份证？", "我看不出我的身份证有什么问题。"}},
                         {"appearance_ok", {"我的外貌有什么问题吗？", "我觉得一切都很好。"}},
                         {"entry_request_ok", {"我的入场请求？", "我看不出它有什么问题。"}},
                         {"today_list_ok", TODAY_LIST_OK.zh}};
    // The flat comes first, as text, and the floor second: F01-01 gives "01" and 1, where
    // Selenne's F01-04 gives "04" and 1.
    u.reason_1 = flat_reason("01", 1);
    // Written out by hand because she names no job, only a visit to her mother. The line breaks
    // are part of the text, in the order English, Spanish, Chinese.
    u.reason_2 = {"I am a resident\nof the building.\nI went out to visit\nmy mother.",
                  "Soy residente\ndel edificio.\nSalí a visitar\na mi madre.",
                  "我是这栋楼的住户。\n我出门去看望\n我的母亲了。"};
    u.doppel_reasons = {job_reason({"teacher", "maestra", "老师"}), human_food_reason(), neighbour_reason(),
                        human_activities_reason()};

    u.fakes.name = {"Loiis", "Louis", "Loiss"};
    u.fakes.last_name = {"Stinsky", "Stinlky", "Stinlsky"};
    u.fakes.id = {"894569733651", "894596723651", "894569732651"};
    u.fakes.date = {"10/1940", "10/1939", "41/1969"};
    // Her flat is F01-01, and each forgery gets the floor or the flat number wrong. The Spanish
    // list repeats the same three in the same order with P for F, so change them in pairs.
    u.fakes.apartment_english = {"F10-01", "F01-05", "F03-01"};
    u.fakes.apartment_spanish = {"P10-01", "P01-05", "P03-01"};

    // Both ranges include their ends: 0 to 4 are the subtle disguises and 5 to 9 the visible ones,
    // together covering all ten variants. Selenne and Steven number theirs the other way round,
    // visible first.
    u.subtle_first = 0;
    u.subtle_last = 4;
    u.visible_first = 5;
    u.visible_last = 9;
    // This is the visible range without 9, the one variant marked trypophobic.
    u.tripo_draw_from = {5, 6, 7, 8};  // the holes never come with the trypophobia option
    // Missing here are 0, 5 and 8, which get their own dont_show_id lines below, and the wordless
    // 9. The entry request list adds 8, because the long-haired one has an excuse for the ID only.
    // Moving a number in or out of a list goes together with adding or dropping that excuse.
    u.id_handover = {1, 2, 3, 4, 6, 7};
    u.entry_handover = {1, 2, 3, 4, 6, 7, 8};
    // Variant 0, the one without a mole, whose answer about today's list ends in a threat to
    // devour.
    u.unmasking = {0};
    u.unmasking_code = 4;
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    u.unmasked_talk = "DOPPEL_TALK";
    u.unmasked_close = "CLOSE_DOPPEL";

    // The pair number is not the variant number: variant 2 uses pair 3 and variant 5 uses pair 2.
    auto photos = [](int pair) { return doppel_photos("Voze", pair); };
    // The Chinese has one line where the others have two, so nothing should count on equal line
    // numbers across languages.
    const Lines3 what_id = {
        {"My ID?", "What is that?"}, {"¿Mi identificación?", "¿Qué es eso?"}, {"身份证是什么？"}};
    // Off the list she left for an emergency; only the papers-only ones say it was at work in Chinese.
    const Lines3 emergency = {{"I'm not on today's list because I had to leave due to an emergency."},
                              {"No estoy en la lista de hoy porque tuve que salir por una emergencia."},
                              {"我不在今天的名单上，因为我有急事不得不出去。"}};
    // Both shared sets get their list excuse before any variant is built from them. Lines that
    // belong to a single disguise are set on that variant's own texts afterwards.
    DoppelTexts papers_only = own_answers();
    papers_only.not_today_list = says({emergency.en, emergency.es, work_emergency_excuse().zh});
    DoppelTexts visible = own_answers();
    visible.not_today_list = says(emergency);

    Variant no_mole = variant(0, {"No Mole", "Sin lunar", "没有痣"});
    no_mole.face = {hide("Head/Mole")};
    no_mole.photos = photos(1);
    no_mole.texts.dont_show_id = says(what_id);
    no_mole.texts.dont_show_entry =
        says({{"What is an entry request?"}, {"¿Qué es una solicitud de ingreso?"}, {"入场请求是什么？"}});
    no_mole.texts.not_today_list =
        says({{"Today's list?", "I didn't take that into account.", "You are not easy to fool.",
               "That makes me want to devour you even more."},
              {"¿La lista de hoy?", "No tomé eso en cuenta.", "No es fácil engañarlo.",
               "Eso me da aún más ganas de devorarlo."},
              {"该死！", "我没把这个考虑进去。", "你可不好骗。", "这让我更想把你吞掉了。"}});

    Variant fake = fake_documents_variant(1, papers_only);

    Variant mole = variant(2, {"Mole", "Lunar", "痣"}, papers_only);
    // The right-cheek mole is a separate part, so her own has to be hidden as well or she would
    // show one on each cheek.
    mole.face = {hide("Head/Mole"), show("Head/Mole_Right")};
    mole.photos = photos(3);

    Variant no_logo = no_logo_variant(3, papers_only);
    Variant no_date = no_date_variant(4, papers_only);

    const Lines3 lost_id = {{"My ID?", "I think I lost it."},
                            {"¿Mi identificación?", "Creo que la perdí."},
                            {"我的身份证？", "我想我把它弄丢了。"}};
    Variant head = variant(5, {"Wrong head", "Cabeza falsa", "假头"});
    head.face = {hide("Head/Head"), show("Head/Squared_Face")};
    head.photos = photos(2);
    // Variant 5 is in neither handover list, so it needs an excuse for the ID and another for the
    // entry request.
    head.texts.dont_show_id = says(lost_id);
    head.texts.dont_show_entry = says({{"My entry request?", "I think I lost it."},
                                       {"¿Mi solicitud de ingreso?", "Creo que la perdí."},
                                       {"我的入场请求？", "我想我把它弄丢了。"}});
    head.texts.appearance =
        says({{"The shape of my head?", "What's weird about it?",
               "It's the same as Voze's head... I mean, it's my normal head."},
              {"¿La forma de mi cabeza?", "¿Qué tiene de raro?",
               "Es igual a la cabeza de Voze... digo, es mi cabeza normal."},
              {"我的头型？", "它有什么奇怪的？", "它和Voze的头一样……我是说，这是我正常的头。"}});

    Variant small_mouth = variant(6, {"Small mouth", "Boca pequeña", "小嘴"}, visible);
    // Reshapes her own mouth instead of swapping in another part: 65% of the size and shifted by
    // -20 in y. The node stays Head/Mouth, so no MouthSpec of its own is needed.
    small_mouth.face = {scale_to("Head/Mouth", {0.65, 0.65}), move_by("Head/Mouth", {0, -20})};
    small_mouth.photos = photos(4);

    Variant teeth = variant(7, {"Teeth", "Dientes", "牙齿"}, visible);
    teeth.face = {hide("Head/Mouth"), show("Head/Mouth_Teeth")};
    teeth.photos = photos(5);
    // Her usual mouth is hidden here, so speech has to drive the teeth node instead; left on
    // Head/Mouth, the talking would play on a part nobody sees.
    teeth.mouth = MouthSpec{"Head/Mouth_Teeth", "TALK", "CLOSE"};
    teeth.texts.appearance = says({{"My teeth?", "They are for eating better."},
                                   {"¿Mis dientes?", "Son para comer mejor."},
                                   {"我的牙齿？", "这是为了吃得更好。"}});

    Variant long_hair = variant(8, {"Long hair", "Cabello largo", "长发"}, visible);
    // Long hair is two parts, front and back, and both must be shown. Only the short Head/Hair is
    // there to hide.
    long_hair.face = {hide("Head/Hair"), show("Head/Hair_Long"), show("Head/Hair_Long_Back")};
    long_hair.photos = photos(6);
    long_hair.texts.dont_show_id = says(what_id);
    long_hair.texts.appearance = says({{"My hair?", "It's the same as always."},
                                       {"¿Mi cabello?", "Es el mismo de siempre."},
                                       {"我的头发？", "和平常一样啊。"}});

    // Gets no lines, photos or handover: it is wordless, and 9 is in neither handover list. The
    // mouth and the mole are hidden along with showing the holes.
    Variant holes = variant(9, {"holes", "Agujeros", "孔洞"});
    holes.trypophobic = true;
    holes.wordless = true;
    holes.face = {hide("Head/Mouth"), hide("Head/Mole"), show("Head/Tripo")};

    // Listed in the order of the numbers given to the variants, 0 to 9. Keep position and number
    // equal.
    u.variants = {no_mole, fake, mole, no_logo, no_date, head, small_mouth, teeth, long_hair, holes};

    // No setup function is passed, unlike for Selenne and Steven, since none of her extra parts
    // needs a sway player.
    attach_figure(u, voze_figure());
    return u;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
// Later calls return the same object.
const ResidentUnit& Voze_Dadurudu_unit() {
    static const ResidentUnit unit = make_voze();
    return unit;
}

}  // namespace game
