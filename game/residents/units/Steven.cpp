// Steven Rudboys, F03-03, a pilot who shares his flat and its phone 4242 with his father Mclooy.
// Big nose, glasses, short hair and a small head.
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/ThirdFloorLooks.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// The ten eyes of the ten-eyed head, over a face with nothing else on it.
const std::vector<engine::Vec2> TEN_EYES = {{-40, -40}, {0, -44}, {40, -40}, {-62, 16}, {62, 16},
                                            {-26, 30},  {26, 30}, {-50, 62}, {0, 64},   {50, 62}};

art::FigureDescription steven_figure(const EyeCluster& eyes) {
    art::FigureDescription f = rudboys_look();
    f.name = "Steven";
    f.head = art::HeadShape::Oval;
    f.head_scale = 0.82;  // his small head, beside his broad pilot's shoulders
    f.hair = art::HairStyle::Short;
    f.hair_color = pal::HAIR_CHESTNUT;
    f.glasses = {art::GlassesStyle::Round, art::Color::hex(0x8d6a1c)};
    f.build = art::Build::Broad;
    f.clothes = {art::ClothesStyle::Uniform, art::Color::hex(0x263450), art::Color::hex(0xd8d2bd), true};

    // What the doppelgangers get wrong: a small pointed nose, a mole by the mouth, a bigger
    // round head for the ten eyes.
    art::FigureDescription other = f;
    other.nose = {art::NoseShape::Pointed, 0.8};
    other.mole = {true, art::Side::Left, 1.4};
    art::FigureDescription wide = f;
    wide.head = art::HeadShape::Round;
    wide.head_scale = 1.0;

    f.extras = {
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::monster("Head/third_Eye", PartKind::ExtraEye, {0, -50}, 1.0),
        art::alternate("Head/Doppel_Head", PartKind::Face, wide),
        art::monster("Head/Doppel_Mouth", PartKind::MonsterMouth),
        art::monster("Head/Paper", PartKind::PaperMask),
        art::alternate("Head/Mole", PartKind::Mole, other),
    };
    f.extras.insert(f.extras.end(), eyes.parts.begin(), eyes.parts.end());
    return f;
}

const Lines3 APPEARANCE_OK = {{"What's wrong with my appearance?", "I look the same as I always do."},
                              {"¿Qué tiene de malo mi apariencia?", "Me veo igual que siempre."},
                              {"我的外貌有什么问题吗？", "我看起来和平常一样啊。"}};

ResidentUnit make_steven() {
    ResidentUnit u;
    u.key = "Steven_Rudboys";
    u.list_index = 18;
    u.script = "Steven";
    u.killed_entry = "Steven Rudboys";
    u.entered_head = "Steven";
    u.window_spot = {985, 255};

    plain_desk_lines(u);
    give_answers(u, id_seen_fine(), APPEARANCE_OK, entry_seen_fine(), list_must_be_wrong());
    // In Spanish he calls the paper on the desk his own way; his doppelgangers answer from the table.
    u.answer = own_spanish_entry_answer({"¿Mi solicitud de entrada?", entry_seen_fine().es.at(1)});
    u.reason_1 = flat_reason("03", 3);
    u.reason_2 = job_reason({"pilot", "piloto", "飞行员"});
    u.doppel_reasons = {
        job_reason({"physicist", "físico", "物理学家"}),
        not_a_doppelganger_reason(),
        misspelt_third_floor_reason(),
        flat_reason("03", 2),
    };

    u.fakes.name = {"Stevem", "Stieven", "Stteven"};
    u.fakes.last_name = {"Rudboy", "Rwdboys", "Ruboys"};
    u.fakes.id = {"964516184611", "56584545965", "5658454545965"};  // the first is his father's
    u.fakes.date = {"13/1966", "02/1946", "02/1766"};
    u.fakes.apartment_english = {"F05-03", "F01-03", "F30-03"};
    u.fakes.apartment_spanish = {"P05-03", "P01-03", "P30-03"};

    // No disguise is left out for the trypophobia option, the ten eyes included.
    u.visible_first = 0;
    u.visible_last = 4;
    u.subtle_first = 5;
    u.subtle_last = 8;
    u.id_handover = u.entry_handover = {0, 5, 6, 7, 8};
    u.unmasking = {6};
    u.unmasking_code = 4;

    auto photos = [](int pair) { return doppel_photos("Steven", pair); };
    const EyeCluster eyes = eye_cluster("Head/Doppel_Head/Lot_of_Eyes", TEN_EYES, 0.9);
    const Lines3 no_id = {
        {"My ID?", "I don't have one."}, {"¿Mi identificación?", "No tengo."}, {"我的身份证？", "我没有。"}};

    Variant nose = variant(0, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, papers_only_texts());
    nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    nose.photos = photos(1);
    nose.texts.appearance = says(compare_photos());

    Variant third_eye = variant(1, {"Third eye", "Tercer ojo", "第三只眼睛"}, papers_only_texts());
    third_eye.face = {play("Head/third_Eye", "Moving"), play("Head/third_Eye/Animation", "Moving")};
    third_eye.texts.dont_show_id = says(no_id);
    third_eye.texts.dont_show_entry = says(what_is_an_entry_request());
    third_eye.texts.appearance = says({{"What's strange about my third eye?", "It's a very normal eye."},
                                       {"¿Qué tiene de raro mi tercer ojo?", "Es un ojo muy normal."},
                                       {"我的第三只眼睛有什么奇怪的？", "这是一只很正常的眼睛。"}});

    // The ten-eyed head: not a word, the monster voices at once and no papers.
    Variant head = variant(2, {"Wrong head", "Cabeza falsa", "假头"});
    says_only(head, same_lines({"... .... .... .... ...."}));
    head.monster_voice = true;
    head.held = PaperHold::Withheld;
    head.face = {hide("Head/Head"),    hide("Head/Eyebrows"), hide("Head/Nose"),
                 hide("Head/Glasses"), hide("Head/Mouth"),    show("Head/Doppel_Head")};
    head.face.insert(head.face.end(), eyes.face.begin(), eyes.face.end());

    // The puffing mouth: only puffs, but his own voices and his papers as a genuine visit shows them.
    Variant mouth = variant(3, {"Mouth", "Boca", "嘴巴"});
    says_only(mouth, same_lines({"Pffffff pffff pffff"}));
    mouth.face = {hide("Head/Mouth"), show("Head/Doppel_Mouth")};
    mouth.mouth = MouthSpec{"Head/Doppel_Mouth", "Talking", "Close"};

    Variant paper = variant(4, {"Paper sheet", "Hoja de papel", "纸张"}, third_eye.texts);
    paper.face = {hide("Head/Eyebrows"), hide("Head/Nose"), hide("Head/Glasses"), hide("Head/Mouth"),
                  show("Head/Paper")};
    paper.texts.appearance = says({{"My face?", "A paper?", "I don't know what you mean."},
                                   {"¿Mi cara?", "¿Un papel?", "No sé a qué se refiere."},
                                   {"我的脸？", "一张纸？", "我不知道你在说什么。"}});

    Variant mole = variant(6, {"Mole", "Lunar", "痣"}, papers_only_texts());
    mole.face = {show("Head/Mole")};
    mole.photos = photos(2);
    mole.texts.not_today_list = says(caught_call_the_ddd());

    u.variants = {nose,
                  third_eye,
                  head,
                  mouth,
                  paper,
                  fake_documents_variant(5),
                  mole,
                  no_date_variant(7),
                  no_logo_variant(8)};

    attach_figure(u, steven_figure(eyes), [eyes = eyes.eyes](engine::Node2D& root) {
        add_sway_player(root, "Head/third_Eye", "Animation", "Moving", 1.5, 8.0);
        for (size_t i = 0; i < eyes.size(); ++i)
            add_sway_player(root, eyes[i], "Animation", "Moving", 0.9 + 0.11 * static_cast<double>(i), 9.0);
    });
    return u;
}

}  // namespace

const ResidentUnit& Steven_unit() {
    static const ResidentUnit unit = make_steven();
    return unit;
}

}  // namespace game
