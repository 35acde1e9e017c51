// Dr. W. Afton, F03-01, a physicist engaged to Mia Stone, who shares his flat. Robust eyebrows,
// glasses, short hair, a round nose and a square head. He hands a forgotten paper over without
// an apology; only his wrong-eyebrows doppelganger unmasks, when caught off today's list.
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

art::FigureDescription afton_figure() {
    // The shared look comes first because its main clothes colour is read again below, while the
    // clothes are being replaced.
    art::FigureDescription f = engaged_couple_look();
    f.name = "Afton";
    f.head = art::HeadShape::Square;
    f.skin = pal::SKIN_SALLOW;
    f.hair = art::HairStyle::Short;
    f.hair_color = pal::HAIR_GREY;
    f.eyebrows = {art::BrowShape::Bushy, 1.9, 2, pal::HAIR_BLACK};
    f.glasses = {art::GlassesStyle::Square, art::Color::hex(0x2a2420)};
    f.nose = {art::NoseShape::Round, 1.1};
    f.mouth.shape = art::MouthShape::Frown;
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_GREY;
    // The couple's wine red as his tie under a lab coat.
    f.clothes = {art::ClothesStyle::Coat, art::Color::hex(0xd2d0c0), f.clothes.main, true};

    // What the doppelgangers get wrong: a long pointed nose, thin arched eyebrows, an oval head
    // with a long chin; the scar runs across the forehead.
    art::FigureDescription other = f;
    // One copy carries all the wrong features together; each alternate below names the single kind
    // of part it takes from it. The copy is made after the genuine face is finished, so it matches
    // him in the rest.
    other.nose = {art::NoseShape::Pointed, 1.25};
    other.eyebrows = {art::BrowShape::Arched, 0.7, 2, pal::HAIR_GREY};
    other.head = art::HeadShape::Long;
    other.chin = art::ChinShape::Prominent;
    art::FigureDescription scarred = f;
    scarred.scars = {{art::ScarPlace::Forehead, art::Side::Right}};
    // Over hair and eyebrows, so it cuts across the whole forehead and reads on every photo.
    art::ExtraPart scar = art::alternate("Head/Doppel_Scar", PartKind::Scar, scarred);
    scar.at = {-14, 16};
    scar.layer = 20;

    // These names are the paths the variants' face changes use. A name changed on one side only
    // makes the change log a missing face part and do nothing.
    f.extras = {
        art::alternate("Head/Doppel_Head", PartKind::Face, other),
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Eyebrows", PartKind::Eyebrows, other),
        scar,
        art::monster("Head/third_Eye", PartKind::ExtraEye, {-52, -58}, 1.0),
        art::monster("Head/fourth_Eye", PartKind::ExtraEye, {50, -58}, 1.0),
        art::monster("Head/Tripo", PartKind::Holes, {0, 0}, 1.5, 30),
    };
    return f;
}

// The line breaks are set by hand in each language, so a changed text has to be broken again.
Text3 his_neighbour_reason() {
    return {"I am your neighbour,\nofficer. So you will\nlet me in and ask\nme nothing.",
            "Soy su vecino, oficial.\nAsí que me dejará\nentrar sin preguntarme\nnada.",
            "警官，我是你的邻居。\n所以你会让我进去，\n什么也不问。"};
}

// Fills in the genuine resident first, then the ten doppelganger variants, and attaches the figure
// last. A variant is referred to by its number in the ranges and lists below, so renumbering one
// means changing those too.
ResidentUnit make_afton() {
    ResidentUnit u;
    u.key = "Dr_W_Afton";
    u.list_index = 13;
    // Gives the scene name "Scenes/Afton"; the key above is a separate, longer name.
    u.script = "Afton";
    u.killed_entry = "Dr. W. Afton";
    u.entered_head = "Afton";
    u.window_spot = {990, 240};

    u.hello = {{"Hello."}, {"Hola."}, {"你好。"}};
    u.repeat_answer = already_answered();
    u.all_in_order = in_order_open_door();
    u.id_apology = {{"Here is my ID card."}, {"Aquí está mi identificación."}, {"这是我的身份证。"}};
    u.entry_apology = {
        {"Here is my entry request."}, {"Aquí está mi solicitud de ingreso."}, {"这是我的入场请求。"}};
    give_answers(u, id_seen_fine(),
                 {{"My appearance?", "I don't see anything wrong with it."},
                  {"¿Mi apariencia?", "No le veo nada malo."},
                  {"我的外貌？", "我看不出有什么问题。"}},
                 {{"My entry request?", "I don't see anything wrong with it."},
                  {"¿Mi solicitud de ingreso?", "No le veo nada malo."},
                  {"我的入场请求？", "我看不出它有什么问题。"}},
                 list_must_be_wrong());
    // The Spanish here says "solicitud de entrada", while the answers above say "solicitud de
    // ingreso".
    u.answer = own_spanish_entry_answer({"¿Mi solicitud de entrada?", "Todo parece perfecto con ella."});
    // Flat 01 on floor 3, his F03-01.
    u.reason_1 = flat_reason("01", 3);
    u.reason_2 = job_reason({"physicist", "físico", "物理学家"});
    // The first reason has the form of the genuine job reason with the wrong job: a chef instead
    // of a physicist.
    u.doppel_reasons = {job_reason({"chef", "chef", "厨师"}), human_food_reason(), his_neighbour_reason(),
                        human_activities_reason()};

    // Machine designations for a first name: the scar doppelganger writes one on both papers.
    u.fakes.name = {"K7R4", "Z3X9", "V8Q2"};
    // Two are misspellings of his own name; "Stone" is his fiancée's.
    u.fakes.last_name = {"Aftton", "Stone", "Affton"};
    u.fakes.id = {"789564525115", "250489656244", "250489956214"};
    // Read as month and year, 23/1971 has no such month and 03/2971 lies centuries ahead, while
    // 03/1951 looks possible and shows only by comparison.
    u.fakes.date = {"23/1971", "03/1951", "03/2971"};
    // Against the genuine F03-01 these change the floor, the flat, or swap the flat's two digits.
    // The Spanish list follows the same order, entry by entry.
    u.fakes.apartment_english = {"F05-01", "F03-02", "F03-10"};
    u.fakes.apartment_spanish = {"P05-01", "P03-02", "P03-10"};

    // With the trypophobia option the face of holes drops out of the visible draw.
    u.visible_first = 0;
    // The last number is included: 0 to 4 are the visible variants and 5 to 9 the subtle ones,
    // which covers all ten.
    u.visible_last = 4;
    u.subtle_first = 5;
    u.subtle_last = 9;
    u.tripo_draw_from = {0, 1, 2, 3};
    // The variants left out are 0, 2 and 3, which get their own lines below for not showing a
    // paper, and 4, which withholds both.
    u.id_handover = u.entry_handover = {1, 5, 6, 7, 8, 9};
    // Goes with the not_today_list text given to variant 6 below.
    u.unmasking = {6};

    // The pair number belongs to the photo names and is not the variant's number: variants 1, 6
    // and 7 take pairs 1, 2 and 3. Two faces sharing a number would share photo names.
    auto photos = [](int pair) { return doppel_photos("Afton", pair); };
    const Lines3 what_entry = what_is_an_entry_request();

    Variant eyes = variant(0, {"Wrong Eyes", "Ojos falsos", "错误的眼睛"});
    // The first two plays reveal the extra eyes; the last two reach the players named "Animation"
    // that are added under them at the end of this function. Those names and "Moving" have to
    // agree in both places.
    eyes.face = {hide("Head/Glasses"),
                 hide("Head/Nose"),
                 hide("Head/Eyebrows"),
                 play("Head/third_Eye", "Moving"),
                 play("Head/fourth_Eye", "Moving"),
                 play("Head/third_Eye/Animation", "Moving"),
                 play("Head/fourth_Eye/Animation", "Moving")};
    eyes.texts.dont_show_id = says(
        {{"My ID?", "I ate it."}, {"¿Mi identificación?", "Me la comí."}, {"我的身份证？", "我把它吃了。"}});
    eyes.texts.appearance = says({{"My appearance?", "This is the normal face of an average human."},
                                  {"¿Mi apariencia?", "Esta es la cara normal de un humano promedio."},
                                  {"我的外貌？", "这是普通人类的正常面孔。"}});
    eyes.texts.dont_show_entry = says(what_entry);

    Variant nose = variant(1, {"Wrong nose", "Nariz falsa", "错误的鼻子"});
    // Both changes are needed: without the hide, the genuine nose would stay in place beside the
    // false one.
    nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    nose.photos = photos(1);

    // The scar comes with a machine's name on both papers.
    Variant scar = variant(2, {"Scar", "Cicatriz", "疤痕"});
    // Nothing is hidden, because the scar lies over the genuine face rather than replacing a part.
    scar.face = {show("Head/Doppel_Scar")};
    scar.papers = PaperChange::FakeDocuments;
    scar.forged_field = 1;
    scar.texts.dont_show_id = says(what_is_an_id());
    scar.texts.appearance = says({{"My forehead?", "Just ignore it."},
                                  {"¿Mi frente?", "Simplemente ignórela."},
                                  {"我的额头？", "别管它就行。"}});
    scar.texts.dont_show_entry = says(what_entry);

    Variant no_nose = variant(3, {"Without nose", "Sin nariz", "没有鼻子"});
    no_nose.face = {hide("Head/Nose")};
    no_nose.texts.dont_show_id = says({{"My ID?", "What is that?", "I didn't study that."},
                                       {"¿Mi identificación?", "¿Qué es eso?", "Eso no lo estudié."},
                                       {"身份证是什么？", "我没学过这个。"}});
    no_nose.texts.appearance = says({{"My nose?", "I took it off so I wouldn't have to smell you."},
                                     {"¿Mi nariz?", "Me la quité para no tener que olerlo."},
                                     {"我的鼻子？", "我把它摘了，免得闻到你的味道。"}});
    no_nose.texts.dont_show_entry = says({{"My entry request?", "I lost it."},
                                          {"¿Mi solicitud de ingreso?", "La perdí."},
                                          {"我的入场请求？", "我弄丢了。"}});

    // Not one word, in any language, and neither paper ever reaches the desk.
    const Lines3 dots = same_lines({"....."});
    Variant holes = variant(4, {"holes", "Agujeros", "孔洞"});
    says_only(holes, dots);
    // Has to agree with tripo_draw_from above, which leaves out this variant's number.
    holes.trypophobic = true;
    holes.monster_voice = true;
    holes.held = PaperHold::Withheld;
    // The eyes are not in the list of hidden parts, so they stay with the holes.
    holes.face = {show("Head/Tripo"), hide("Head/Eyebrows"), hide("Head/Glasses"), hide("Head/Nose"),
                  hide("Head/Mouth")};

    Variant fake = fake_documents_variant(5);

    Variant eyebrows = variant(6, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"});
    eyebrows.face = {hide("Head/Eyebrows"), show("Head/Doppel_Eyebrows")};
    eyebrows.photos = photos(2);
    // The line for being caught off today's list, on the one variant that unmasks.
    eyebrows.texts.not_today_list = says(caught_call_the_ddd());

    Variant head = variant(7, {"Wrong head", "Cabeza falsa", "假头"});
    // "Head/Head" is the head's shape; plain "Head" is the parent of all the face parts, the false
    // head included.
    head.face = {hide("Head/Head"), show("Head/Doppel_Head")};
    head.photos = photos(3);

    Variant no_logo = no_logo_variant(8);
    Variant no_date = no_date_variant(9);

    // Listed in number order, so a variant's place in the list equals its number.
    u.variants = {eyes, nose, scar, no_nose, holes, fake, eyebrows, head, no_logo, no_date};

    attach_figure(u, afton_figure(), [](engine::Node2D& root) {
        // The different lengths and opposite signs keep the eyes from moving as one: started
        // together, 1.3 and 1.7 seconds come back into step only after 22.1 seconds, 17 turns of
        // one and 13 of the other.
        add_sway_player(root, "Head/third_Eye", "Animation", "Moving", 1.3, 10.0);
        add_sway_player(root, "Head/fourth_Eye", "Animation", "Moving", 1.7, -10.0);
    });
    return u;
}

}  // namespace

const ResidentUnit& Afton_unit() {
    // Built on the first call and kept until the program ends, so a pointer to the unit, such as a
    // scene's factory holds, stays valid.
    static const ResidentUnit unit = make_afton();
    return unit;
}

}  // namespace game
