// Nacha Mikaelys, F02-04, a chef who lives with her daughter Anastacha. A blue right eye, a green
// left eye, curly hair, freckles and a round face; a panel over her eyes names their colours for
// players who ask for colour texts.
#include "engine/core/Control.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/art/Palette.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/DayVisitor.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/SecondFloorLooks.hpp"
#include "game/residents/UnitFigure.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Written by hand, not read from the figure: a change to the iris colours in nacha_figure() has to
// be repeated here and, swapped, below. The empty middle entry makes a blank line in English and
// Spanish; the Chinese text has none.
const Lines3 ACCESIBILITY = {{"Left eye: Green", "", "Right eye: Blue"},
                             {"Ojo izq.: Verde", "", "Ojo der.: Azul"},
                             {"左眼: 绿色", "右眼: 蓝色"}};
const Lines3 ACCESIBILITY_DOPPEL = {{"Left eye: Blue", "", "Right eye: Green"},
                                    {"Ojo izq.: Azul", "", "Ojo der.: Verde"},
                                    {"左眼: 蓝色", "右眼: 绿色"}};

// Builds her true face, then one changed copy for each kind of mistake. The extras take single
// parts from those copies, so f itself keeps her right features.
art::FigureDescription nacha_figure() {
    art::FigureDescription f = mikaelys_look();
    f.name = "Nacha";
    f.hair = art::HairStyle::Curly;
    f.freckles = true;
    f.eyes.size = 1.2;
    f.eyes.right.iris = pal::IRIS_BLUE;
    f.eyes.left.iris = pal::IRIS_GREEN;
    f.nose = {art::NoseShape::Small, 0.9};
    f.mouth.shape = art::MouthShape::Smile;
    f.clothes = {art::ClothesStyle::Apron, art::Color::hex(0xd8d2c0), art::Color::hex(0x8c3b30), false};
    f.mouth_animations = {"TALK", "CLOSE", "TALK", "CLOSE"};  // one mouth, never unmasked

    // What the doppelgangers get wrong: the eye colours swapped, a long pointed nose, a long grey
    // head; the sewn face has its eyes and mouth stitched shut.
    art::FigureDescription swapped = f;
    // Swaps on the copy only, after f has both colours, giving a green right eye and a blue left
    // one. ACCESIBILITY_DOPPEL describes this pair.
    std::swap(swapped.eyes.right.iris, swapped.eyes.left.iris);
    art::FigureDescription other = f;
    other.nose = {art::NoseShape::Pointed, 1.3};
    art::FigureDescription odd_head = f;
    odd_head.head = art::HeadShape::Long;
    odd_head.skin = pal::SKIN_MONSTER;
    art::FigureDescription sewn = f;
    // Two parts come from this one figure: the stitches over both eyes and the thin, scar-coloured
    // mouth. The sewn variant shows both together.
    sewn.scars = {{art::ScarPlace::Eye, art::Side::Left}, {art::ScarPlace::Eye, art::Side::Right}};
    sewn.mouth = {art::MouthShape::Neutral, art::LipStyle::Thin, false, 0.9, pal::SCAR};

    // The numbers in the eye paths do not follow the variants: 01 is the stitches, 02 the swapped
    // colours, 03 the holes. Head/Doppel_nose has a small n, and the wrong-nose variant has to
    // spell it the same way.
    f.extras = {
        art::alternate("Head/Doppel_Head", PartKind::Face, odd_head),
        art::alternate("Head/Doppel_Eyes_01", PartKind::Scar, sewn),
        art::alternate("Head/Doppel_Mouth", PartKind::Mouth, sewn),
        art::monster("Head/Doppel_Eyes_03", PartKind::Holes, {0, -14}, 1.2, 22),
        art::alternate("Head/Doppel_nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Eyes_02", PartKind::Eyes, swapped),
    };
    return f;
}

// The hover area over her eyes and the panel it opens, which starts hidden.
void add_eye_colour_panel(engine::Node2D& root) {
    // The zone is 300 wide starting at -150, so it is centred on the root. It stays off until
    // on_start_up switches it on.
    auto& zone = root.add<engine::PointerZone>("Accesibility");
    zone.set_rect({-150, -110, 300, 150});
    zone.visible = false;
    // The panel hangs from the root beside the zone, not inside it, so each has a visible flag of
    // its own. The label leaves equal margins: 18 + 324 + 18 is the panel's 360, and 14 + 122 + 14
    // its 150.
    auto& panel = root.add<engine::ColorRect>("Panel", engine::Vec2{360, 150}, pal::NEAR_BLACK);
    panel.position = {170, -200};
    panel.visible = false;
    auto& label = panel.add<engine::Label>("Label");
    label.position = {18, 14};
    label.size = {324, 122};
    // The handlers keep references to root and panel, so both must live as long as the zone can
    // still send these signals.
    zone.mouse_entered.connect(root, [&root, &panel] {
        // The option is read at each hover, so a change in the settings counts from the next one.
        // Leaving the zone closes the panel whatever the option says.
        if (Global::of(root).accessibility_option_2) panel.visible = true;
    });
    zone.mouse_exited.connect(root, [&panel] { panel.visible = false; });
}

// Joins the lines of the current language with line breaks: "Left eye: Green", "" and "Right eye:
// Blue" become two lines with a blank one between. The language is read once, at the call, so a
// later change of language needs another call. Panel/Label must already exist.
void set_panel_text(DayVisitor& v, const Lines3& text) {
    std::string joined;
    for (const auto& line : text.in(Global::of(v).language)) joined += (joined.empty() ? "" : "\n") + line;
    v.get<engine::Label>("Panel/Label").text = joined;
}

// Writes out her desk lines in place of the shared plain_desk_lines(), then sets papers, variants
// and the two panel hooks before attaching the figure.
ResidentUnit make_nacha() {
    ResidentUnit u;
    u.key = "Nacha_Mikaelys";
    u.list_index = 17;
    u.script = "Nacha";
    u.killed_entry = "Nacha Mikaelys";
    u.entered_head = "Nacha";
    u.window_spot = {1005, 240};

    u.hello = {{"Hello!", "Good afternoon."}, {"¡Hola!", "Buenas tardes."}, {"你好！", "下午好。"}};
    u.repeat_answer = {
        {"I have already answered that."}, {"Ya le he respondido eso."}, {"这个我已经回答过了。"}};
    u.all_in_order = {{"Great!", "Open the door for me, please."},
                      {"¡Genial!", "Ábrame la puerta, por favor."},
                      {"太好了！", "请给我开门。"}};
    u.id_apology = {{"I forgot to show you my ID."},
                    {"Olvidé mostrarle mi identificación."},
                    {"我忘了给你看我的身份证。"}};
    u.entry_apology = {{"I forgot to show you my entry request."},
                       {"Olvidé mostrarle mi solicitud de ingreso."},
                       {"我忘了给你看我的入场请求。"}};
    // The four answers go by position: ID, appearance, entry request, today's list. Only the third
    // is worded here.
    give_answers(u, id_seen_fine(), compare_photos(),
                 {{"My entry request?", "I don't see anything wrong with it."},
                  {"¿Mi solicitud de ingreso?", "No le veo nada malo."},
                  {"我的入场请求？", "我看不出它有什么问题。"}},
                 list_must_be_wrong());
    u.reason_1 = flat_reason("04", 2);
    u.reason_2 = job_reason({"chef", "cocinera", "厨师"});
    // In Chinese the wrong job is an accountant's.
    u.doppel_reasons = {job_reason({"teacher", "maestra", "会计"}), not_a_doppelganger_reason(),
                        flat_reason("04", 1)};

    u.fakes.name = {"Nasha", "Macha", "Naccha"};
    u.fakes.last_name = {"Mikaela", "Mikaely", "Nikaelys"};
    u.fakes.id = {"132698534462", "789653365413", "789653665423"};
    // 13 is no month, and 11/1873 would make her far too old; 11/1943 is the one that needs her
    // record beside it.
    u.fakes.date = {"13/1973", "11/1943", "11/1873"};
    // F20-04 is her own F02-04 with two digits swapped. The Spanish list keeps the same order with
    // a P.
    u.fakes.apartment_english = {"F20-04", "F01-04", "F12-04"};
    u.fakes.apartment_spanish = {"P20-04", "P01-04", "P12-04"};

    // With the trypophobia option the holes are never drawn: the visible half is the head or the
    // sewn face.
    u.visible_first = 0;
    // Both ends count: 0 to 2 are the wrong head, the sewn face and the holes, and 3 to 8 the
    // quiet mistakes.
    u.visible_last = 2;
    u.subtle_first = 3;
    u.subtle_last = 8;
    // These must be the visible variants not marked trypophobic. Mclooy and Rafttellyn use
    // tripo_replace instead, swapping one number for another.
    u.tripo_draw_from = {0, 1};
    // Just the subtle half: the head and the holes have excuses for missing papers, and the sewn
    // face says nothing.
    u.id_handover = u.entry_handover = {3, 4, 5, 6, 7, 8};
    u.not_today_replaces_speech = true;
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    u.unmasked_talk = "TALK";
    u.unmasked_close = "CLOSE";

    auto photos = [](int pair) { return doppel_photos("Nacha", pair); };
    // The Chinese line is taken from u.all_in_order, so that has to be filled in before this point
    // or the text would be empty.
    const Lines3 all_ok = {{"Is everything in order?", "Open the door for me, please."},
                           {"¿Está todo en orden?", "Ábrame la puerta, por favor."},
                           u.all_in_order.zh};
    DoppelTexts ordinary = own_answers();
    ordinary.its_all_ok = says(all_ok);
    DoppelTexts subtle = papers_only_texts();
    subtle.its_all_ok = says(all_ok);

    Variant head = variant(0, {"Wrong head", "Cabeza falsa", "假头"}, ordinary);
    head.face = {hide("Head/Head"), show("Head/Doppel_Head")};
    head.texts.dont_show_id = says(id_lost());
    head.texts.appearance = says({{"My head?", "I slept badly last night."},
                                  {"¿Mi cabeza?", "Anoche dormí mal."},
                                  {"我的头？", "我昨晚没睡好。"}});
    head.texts.dont_show_entry = says(neighbours_need_no_request());

    Variant sewn = variant(1, {"Scar", "Cicatriz", "疤痕"});
    // With the eyes stitched shut there are no colours to name, so the hover zone is hidden along
    // with them. The holes do the same.
    sewn.face = {hide("Head/Eyes"), hide("Head/Mouth"), show("Head/Doppel_Eyes_01"),
                 show("Head/Doppel_Mouth"), hide("Accesibility")};
    sewn.wordless = true;

    Variant holes = variant(2, {"holes", "Agujeros", "孔洞"}, ordinary);
    holes.trypophobic = true;
    holes.face = {hide("Head/Eyes"), show("Head/Doppel_Eyes_03"), hide("Accesibility")};
    holes.texts.dont_show_id = says(id_lost());
    holes.texts.appearance =
        says({{"My appearance?", "What's wrong with my eyes?", "They are normal human eyes."},
              {"¿Mi apariencia?", "¿Qué tienen de malo mis ojos?", "Son ojos humanos normales."},
              {"我的外貌？", "我的眼睛怎么了？", "这是正常的人类眼睛。"}});
    holes.texts.dont_show_entry = says(neighbours_need_no_request());

    // The numbers jump from 2 to 4 because variant 3, the forged papers, is made directly in the
    // list below.
    Variant nose = variant(4, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, subtle);
    nose.face = {hide("Head/Nose"), show("Head/Doppel_nose")};
    nose.photos = photos(2);

    Variant freckles = variant(7, {"No freckles", "Sin pecas", "没有雀斑"}, subtle);
    // Her freckles are drawn as part of her real face, through f.freckles, so leaving them off
    // takes one hide and no spare part.
    freckles.face = {hide("Head/Freckles")};
    freckles.photos = photos(1);

    Variant eyes = variant(8, {"Eye color", "Color de ojos", "眼睛颜色"}, subtle);
    // The part shown here holds the swapped colours. No photo pair is set, unlike for the nose and
    // the freckles.
    eyes.face = {hide("Head/Eyes"), show("Head/Doppel_Eyes_02")};

    // The variants made in place fill 3, 5 and 6, which keeps each one's place equal to its
    // number.
    u.variants = {head,
                  sewn,
                  holes,
                  fake_documents_variant(3, subtle),
                  nose,
                  no_date_variant(5, subtle),
                  no_logo_variant(6, subtle),
                  freckles,
                  eyes};

    // Every Nacha starts with her own colours on the panel; the swapped eyes bring theirs.
    u.on_start_up = [](DayVisitor& v) {
        // Switched on for every visit, since the sewn face and the holes hide it. This has to come
        // before the disguise is put on, or it would undo their hiding.
        v.get<engine::Node2D>("Accesibility").visible = true;
        set_panel_text(v, ACCESIBILITY);
    };
    u.after_disguise = [](DayVisitor& v) {
        // 8 is the eye-colour variant. If that is renumbered, this test has to change too, or the
        // panel would go on naming her true colours.
        if (v.doppel_number == 8) set_panel_text(v, ACCESIBILITY_DOPPEL);
    };

    // add_eye_colour_panel goes along with the figure because both hooks above look up the nodes
    // it makes.
    attach_figure(u, nacha_figure(), add_eye_colour_panel);
    return u;
}

}  // namespace

// Made once, on the first call; later calls return the same const unit.
const ResidentUnit& Nacha_unit() {
    static const ResidentUnit unit = make_nacha();
    return unit;
}

}  // namespace game
