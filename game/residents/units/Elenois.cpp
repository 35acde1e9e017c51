// Elenois Sverchzt, F01-04, a model who shares her flat with her twin Selenne. Slim, long neck,
// small pointed nose and a mole on her left cheek (Selenne has hers on the right).
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/Palette.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Defines a resident whose disguises range from weird arms to a mole on the wrong cheek, and who
// can be unmasked in two of them. elenois_figure supplies the normal look and the spare parts,
// add_extra_mouth_player adds an animation that the figure doesn't have by itself, and
// make_elenois ties both to nine variants. The unit refers to parts by path and to variants by
// number, so names and order have to agree between these functions. Unmasking uses a face change
// of its own, stored once in the unit and separate from the variants. Elenois_unit creates the
// unit on first use.
art::FigureDescription elenois_figure() {
    art::FigureDescription f;
    f.name = "Elenois";
    f.head = art::HeadShape::Slim;
    f.skin = pal::SKIN_PALE;
    f.hair = art::HairStyle::Bun;  // worn up, so her long neck shows
    f.hair_color = pal::HAIR_BLOND;
    f.mole = {true, art::Side::Left, 1.3};
    f.nose = {art::NoseShape::Pointed, 0.85};
    f.build = art::Build::Slim;
    f.long_neck = true;
    f.eyes.shape = art::EyeShape::Almond;
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BLUE;
    f.eyebrows.shape = art::BrowShape::Arched;
    f.mouth.lip_color = art::Color::hex(0xb0424a);
    f.clothes = {art::ClothesStyle::Dress, art::Color::hex(0x2f6f73), art::Color::hex(0x1f4a4d), false};
    f.mouth_animations = {"TALK", "CLOSE", "DOPPEL_TALK", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: the twin's mole on the right cheek, a big round nose,
    // a broad square head.
    art::FigureDescription twin = f;
    // Changes the cheek alone, so the false mole keeps the size 1.3 and differs from hers by its
    // side and nothing else.
    twin.mole.cheek = art::Side::Right;
    art::FigureDescription other = f;
    // The square head and the big nose share one description but become separate parts, so a
    // variant can show one without the other.
    other.head = art::HeadShape::Square;
    other.nose = {art::NoseShape::Big, 1.0};

    f.extras = {
        art::monster("Body/Arms_Doppel", PartKind::WeirdArms),
        art::monster("Head/Doppel_Mouth", PartKind::ExtraMouth, {0, -74}, 1.1),
        art::alternate("Head/Doppel_Head", PartKind::Face, other),
        art::alternate("Head/Nose_Doppel", PartKind::Nose, other),
        art::alternate("Head/Mole_Doppel", PartKind::Mole, twin),
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
    };
    return f;
}

// The extra mouth's own player: it stretches and chews whether she speaks or not.
void add_extra_mouth_player(engine::Node2D& root) {
    // The player is added at the root under the name Doppel_Mouth, while the drawn mouth is
    // Head/Doppel_Mouth. The last names are equal but the nodes are different, and the mouth
    // variant has to address both.
    auto& player = root.add<engine::AnimationPlayer>("Doppel_Mouth");
    engine::Animation a;
    a.length = 1.2;
    a.loop = true;
    // One track on the drawn mouth's scale: wide and flat at 0.4 (1.12 by 0.8), narrow and tall at
    // 0.8 (0.92 by 1.15). The last key falls at the full length, 1.2, and repeats the first value,
    // so the loop restarts without a jump.
    a.tracks.push_back({"Head/Doppel_Mouth",
                        "scale",
                        {{0.0, engine::Vec2{1.0, 1.0}},
                         {0.4, engine::Vec2{1.12, 0.8}},
                         {0.8, engine::Vec2{0.92, 1.15}},
                         {1.2, engine::Vec2{1.0, 1.0}}},
                        false});
    // The animation is moved into the player, so a must not be used after this line.
    player.add_animation("MOVE", std::move(a));
}

const Lines3 TODAY_LIST_OK = {
    {"Am I not on today's list?", "I'm sure I should be on it.", "Please, officer, look at the list again."},
    {"¿No estoy en la lista de hoy?", "Estoy segura de que debería estar en ella.",
     "Por favor, oficial, revise la lista otra vez."},
    {"我不在今天的名单上吗？", "我肯定应该在名单上的。", "警官，请再看一遍名单。"}};

ResidentUnit make_elenois() {
    ResidentUnit u;
    u.key = "Elenois_Sverchzt";
    u.list_index = 4;
    u.script = "Elenois";
    u.killed_entry = "Elenois Sverchzt";
    u.entered_head = "Elenois";
    u.window_spot = {995, 270};

    u.hello = {{"Hello."}, {"Hola."}, {"你好。"}};
    u.repeat_answer = {{"I already answered that, officer."},
                       {"Ya le respondí eso, oficial."},
                       {"警官，这个我已经回答过了。"}};
    u.all_in_order = {
        {"Excellent!", "The door please."}, {"¡Excelente!", "La puerta por favor."}, {"优秀！", "请开门。"}};
    u.id_apology = {{"Here is my ID."}, {"Aquí está mi identificación."}, {"这是我的身份证。"}};
    u.entry_apology = {
        {"Here is my entry request."}, {"Aquí está mi solicitud de ingreso."}, {"这是我的入场请求。"}};
    u.answers_english = {
        {"id_ok", {"My ID?", "I don't see anything wrong with it."}},
        {"appearance_ok", {"What's wrong with my appearance?", "Everything is fine with it."}},
        {"entry_request_ok", {"My entry request?", "I don't see anything wrong with it."}},
        {"today_list_ok", TODAY_LIST_OK.en}};
    u.answers_spanish = {{"id_ok", {"¿Mi identificación?", "No le veo nada malo."}},
                         {"appearance_ok", {"¿Qué tiene de malo mi apariencia?", "Todo está bien con ella."}},
                         {"entry_request_ok", {"¿Mi solicitud de ingreso?", "No le veo nada malo."}},
                         {"today_list_ok", TODAY_LIST_OK.es}};
    u.answers_chinese = {{"id_ok", {"我的身份证？", "我看不出它有什么问题。"}},
                         {"appearance_ok", {"我的外貌有什么问题吗？", "一切都很好啊。"}},
                         {"entry_request_ok", {"我的入场请求？", "我看不出它有什么问题。"}},
                         {"today_list_ok", TODAY_LIST_OK.zh}};
    u.reason_1 = flat_reason("04", 1);
    u.reason_2 = job_reason({"model", "modelo", "模特"});
    // Four false reasons here, where the other two residents have three, so code that picks one
    // should go by the size of the list.
    u.doppel_reasons = {
        job_reason({"receptionist", "recepcionista", "前台接待"}),
        human_food_reason(),
        neighbour_reason(),
        human_activities_reason(),
    };

    // Selenne is her twin's real name, not a misspelling, so the false name can belong to someone
    // who does live here. The other two are spelling slips.
    u.fakes.name = {"Selenne", "Elenoiis", "Elenoiss"};
    u.fakes.last_name = {"Svercht", "Svechzt", "Sverchst"};
    u.fakes.id = {"785613269514", "84532314956", "845823014956"};
    // Taken as month and year, 13/1980 is impossible on its face, while 03/1908 and 03/1945 have
    // to be compared with the real date.
    u.fakes.date = {"03/1908", "13/1980", "03/1945"};
    u.fakes.apartment_english = {"F10-40", "F02-04", "F01-03"};
    u.fakes.apartment_spanish = {"P10-40", "P02-04", "P01-03"};

    // None of her disguises shows holes or worms: the trypophobia option changes nothing.
    u.visible_first = 0;
    u.visible_last = 2;
    u.subtle_first = 3;
    u.subtle_last = 8;
    // Only 1, the extra mouth, is missing: it is the one variant with lines for refusing the ID
    // and the entry request. The weird arms and the wrong head belong to the visible half but
    // still hand their papers over.
    u.id_handover = u.entry_handover = {0, 2, 3, 4, 5, 6, 7, 8};
    // The false mole and the wrong nose, the same two variants that get the confession for today's
    // list. Keep this list and those two assignments in step.
    u.unmasking = {4, 6};
    u.unmasking_code = 4;
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    // These two names must equal the third and fourth entries of mouth_animations in the figure,
    // since her own mouth stays in place and changes animation.
    u.unmasked_talk = "DOPPEL_TALK";
    u.unmasked_close = "CLOSE_DOPPEL";
    // Applied on top of whatever the variant already changed: the eyes are swapped, and her normal
    // mouth is shrunk to 0.65 by 0.85, more in width than in height. Head/Doppel_Eyes appears in
    // no variant, so this is its one use.
    u.unmask_face = {hide("Head/Eyes"), show("Head/Doppel_Eyes"), scale_to("Head/Mouth", {0.65, 0.85})};

    auto photos = [](int pair) { return doppel_photos("Elenois", pair); };
    // The Chinese text is one line where the others have two, so lines can't be paired across
    // languages by index.
    const Lines3 confession = {{"Today's list?", "I knew I should have looked into that... you caught me."},
                               {"¿La lista de hoy?", "Sabía que debí revisar eso... me atrapó."},
                               {"我就知道应该先查清楚这个……被你抓到了。"}};

    Variant arms = variant(0, {"Weird arms", "Brazos raros", "奇怪的手臂"});
    arms.face = {hide("Body/Arms"), show("Body/Arms_Doppel")};
    arms.texts.appearance = says(
        {{"My arms?", "W-well... yesterday...", "I exercised a lot yesterday.", "Yes, that's what happened."},
         {"¿Mis brazos?", "B-bueno... ayer...", "Ayer hice mucho ejercicio.", "Sí, eso fue lo que pasó."},
         {"我的手臂？", "嗯……那个……昨天……", "我昨天锻炼得太多了。", "对，就是这样。"}});

    Variant mouth = variant(1, {"Extra mouth", "Boca extra", "额外的嘴巴"});
    // Two steps for two nodes: the first addresses the drawn mouth, the second the separate player
    // at the root that stretches it. Without the second, the scale track wouldn't run.
    mouth.face = {play("Head/Doppel_Mouth", "MOVE"), play("Doppel_Mouth", "MOVE")};
    mouth.texts.dont_show_id = says(
        {{"My ID?", "I ate it."}, {"¿Mi identificación?", "Me la comí."}, {"我的身份证？", "我把它吃了。"}});
    mouth.texts.dont_show_entry = says({{"My entry request?", "What is an entry request?"},
                                        {"¿Mi solicitud de ingreso?", "¿Qué es una solicitud de ingreso?"},
                                        {"入场请求是什么？"}});

    Variant head = variant(2, {"Wrong head", "Cabeza falsa", "假头"});
    head.face = {hide("Head/Head"), show("Head/Doppel_Head")};

    Variant fake = fake_documents_variant(3);

    Variant mole = variant(4, {"Mole", "Lunar", "痣"});
    // Her own mole has to go, or she would have one on both cheeks.
    mole.face = {hide("Head/Mole"), show("Head/Mole_Doppel")};
    mole.photos = photos(1);
    mole.texts.not_today_list = says(confession);

    Variant no_mole = variant(5, {"No Mole", "Sin lunar", "没有痣"});
    // The opposite of variant 4: the mole is taken away and no other is shown, so the sign to look
    // for is a bare cheek.
    no_mole.face = {hide("Head/Mole")};
    no_mole.photos = photos(2);

    Variant nose = variant(6, {"Wrong nose", "Nariz falsa", "错误的鼻子"});
    nose.face = {hide("Head/Nose"), show("Head/Nose_Doppel")};
    nose.photos = photos(3);
    nose.texts.not_today_list = says(confession);

    Variant no_logo = no_logo_variant(7);
    Variant no_date = no_date_variant(8);

    // Listed by number from arms at 0 to no_date at 8. Inserting one in the middle would shift the
    // visible and subtle bounds, the handover list and the unmasking list.
    u.variants = {arms, mouth, head, fake, mole, no_mole, nose, no_logo, no_date};

    // The function is passed on, not called here; it needs the figure's root node, which it
    // receives as its argument.
    attach_figure(u, elenois_figure(), add_extra_mouth_player);
    return u;
}

}  // namespace

// Holds the single instance. The first call pays for building it, and later calls return the same
// constant object.
const ResidentUnit& Elenois_unit() {
    static const ResidentUnit unit = make_elenois();
    return unit;
}

}  // namespace game
