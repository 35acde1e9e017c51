// Mclooy Rudboys, F03-03, retired, who shares his flat and its phone 4242 with his son Steven.
// Moustache, big nose, a goatee, a cigarette and a hat he always wears. No question ever unmasks
// him.
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/ThirdFloorLooks.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

art::FigureDescription mclooy_figure() {
    art::FigureDescription f = rudboys_look();
    f.name = "Mclooy";
    f.head = art::HeadShape::Square;
    f.hair = art::HairStyle::Short;
    f.hair_color = pal::HAIR_WHITE;
    f.eyebrows.color = pal::HAIR_GREY;
    f.mustache = art::MustacheStyle::Large;
    f.cigarette = true;
    f.eyes.shape = art::EyeShape::Tired;
    f.hat = {art::HatStyle::FlatCap, art::Color::hex(0x6b5a3c), art::Color::hex(0x4a3d28)};
    f.scarf = {true, art::Color::hex(0x8a3b2c)};
    f.clothes = {art::ClothesStyle::Cardigan, art::Color::hex(0x5b4a3a), art::Color::hex(0xb9ad8c), false};
    f.mouth_animations = {"TALK", "CLOSE", "TALK", "CLOSE"};

    // The goatee is the scene's Head/Beard; a doppelganger's nose is small and round.
    art::FigureDescription goatee = f;
    goatee.goatee = true;
    art::FigureDescription other = f;
    other.nose = {art::NoseShape::Pointed, 0.6};

    f.extras = {
        art::alternate("Head/Beard", PartKind::Goatee, goatee),
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::monster("Head/Worms", PartKind::Worms, {0, 0}, 1.0, 1),
        art::monster("Body/Doppel_Arms", PartKind::ExtraArms),
        art::monster("Head/Tripo", PartKind::Holes, {22, 18}, 1.2),
    };
    f.extras[0].visible = true;
    return f;
}

// Off today's list, as the office's own excuse for him: an emergency, not said to be at work.
const Lines3 EMERGENCY = {{"I'm not on today's list because I had to leave due to an emergency."},
                          {"No estoy en la lista de hoy porque tuve que salir por una emergencia."},
                          {"我不在今天的名单上，因为我有急事不得不出去。"}};

ResidentUnit make_mclooy() {
    ResidentUnit u;
    u.key = "Mclooy_Rudboys";
    u.list_index = 19;
    u.script = "Mclooy";
    u.killed_entry = "Mclooy Rudboys";
    u.entered_head = "Mclooy";
    u.window_spot = {1000, 250};

    plain_desk_lines(u);
    u.reason_1 = flat_reason("03", 3);
    u.reason_2 = {"I am a resident\nof the building.\nI am coming back\nfrom the shopping.",
                  "Soy residente\ndel edificio.\nVengo de hacer\nlas compras.",
                  "我是这栋楼的住户。\n我刚买完东西\n回来。"};
    u.doppel_reasons = {
        job_reason({"cowboy", "vaquero", "牛仔"}),
        not_a_doppelganger_reason(),
        misspelt_third_floor_reason(),
        flat_reason("03", 2),
    };

    u.fakes.name = {"Mcloy", "Mclowy", "Mcluuy"};
    u.fakes.last_name = {"Rudboy", "Rwdboys", "Ruboys"};
    u.fakes.id = {"565845455965", "96451618611", "9645161184611"};  // the first is his son's
    u.fakes.date = {"07/1954", "27/1958", "07/1758"};
    u.fakes.apartment_english = {"F05-03", "F01-03", "F30-03"};
    u.fakes.apartment_spanish = {"P05-03", "P01-03", "P30-03"};

    u.visible_first = 0;
    u.visible_last = 3;
    u.subtle_first = 4;
    u.subtle_last = 8;
    u.tripo_replace = {{0, 3}, {2, 3}};  // the worm and the holes become the wrong nose
    u.id_handover = u.entry_handover = {3, 4, 5, 6, 7, 8};
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    u.unmasked_talk = "TALK";
    u.unmasked_close = "CLOSE";

    auto photos = [](int pair) { return doppel_photos("Mclooy", pair); };

    // His doppelgangers answer as he does; the worm and the arms have lost their papers.
    DoppelTexts lost = own_answers();
    lost.dont_show_id = says(id_lost());
    lost.dont_show_entry = says(neighbours_need_no_request());

    Variant worm = variant(0, {"Worm", "Gusano", "蠕虫"}, lost);
    worm.trypophobic = true;
    worm.face = {show("Head/Worms"), play("Head/Worms/Worm_Hole/Worm", "IDLE")};
    worm.texts.appearance =
        says({{"What's wrong with my appearance?", "The worm?", "I have always had it."},
              {"¿Qué tiene de malo mi apariencia?", "¿El gusano?", "Siempre lo he tenido."},
              {"我的外貌有什么问题？", "这条虫子？", "它一直都在啊。"}});

    Variant arms = variant(1, {"Extra arms", "Brazos extras", "额外的手臂"}, lost);
    arms.face = {show("Body/Doppel_Arms")};
    arms.texts.appearance =
        says({{"What's wrong with my appearance?", "The arms?", "They are part of my scarf."},
              {"¿Qué tiene de malo mi apariencia?", "¿Los brazos?", "Son parte de mi bufanda."},
              {"我的外貌有什么问题？", "这些手臂？", "它们是我围巾的一部分。"}});

    // The holes: babble only, the monster voices at once and no papers.
    Variant holes = variant(2, {"holes", "Agujeros", "孔洞"});
    holes.trypophobic = true;
    says_only(holes, same_lines({"... .... .... .... ...."}));
    holes.monster_voice = true;
    holes.held = PaperHold::Withheld;
    holes.face = {hide("Head/Mouth"), show("Head/Tripo")};

    Variant nose = variant(3, {"Wrong nose", "Nariz falsa", "错误的鼻子"});
    nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    nose.photos = photos(1);

    DoppelTexts emergency = own_answers();
    emergency.not_today_list = says(EMERGENCY);
    Variant fake = fake_documents_variant(4, emergency);

    // Without the hat he answers as with it: his hat is not one the phone asks after.
    Variant no_hat = variant(5, {"No hat", "Sin sombrero", "没戴帽子"}, emergency);
    no_hat.face = {hide("Head/Hat")};
    no_hat.texts.not_today_list = says({EMERGENCY.en, EMERGENCY.es, work_emergency_excuse().zh});
    no_hat.texts.appearance_no_hat = own(Own::AppearanceOk);

    Variant no_goatee = variant(6, {"No goatee", "Sin chivo", "没有山羊胡子"}, papers_only_texts());
    no_goatee.face = {hide("Head/Beard")};
    no_goatee.photos = photos(2);

    u.variants = {worm, arms, holes, nose, fake, no_hat, no_goatee, no_logo_variant(7), no_date_variant(8)};

    attach_figure(u, mclooy_figure());
    return u;
}

}  // namespace

const ResidentUnit& Mclooy_unit() {
    static const ResidentUnit unit = make_mclooy();
    return unit;
}

}  // namespace game
