// Rafttellyn Cappuccin, F03-04, a housewife who shares her flat and its phone 4258 with her husband
// Alf. Long face, big nose, straight hair and a headband. Her list key is spelt "Rafttelyn", one l
// short of her name; she never comes off today's list.
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/ThirdFloorLooks.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Builds her true face and the parts her doppelgangers borrow. Mia.cpp reads the eyes of this
// figure for its own wrong-eyes variant, so a change to them alters that disguise as well.
art::FigureDescription rafttellyn_figure() {
    art::FigureDescription f = cappuccin_look();
    f.name = "Rafttellyn";
    f.head = art::HeadShape::Long;
    f.skin = pal::SKIN_OLIVE;
    f.hair = art::HairStyle::Straight;
    f.hair_color = pal::HAIR_BLACK;
    f.headband = {true, art::Color::hex(0xe6dcc3)};
    f.eyebrows.shape = art::BrowShape::Arched;
    f.eyes.shape = art::EyeShape::Almond;
    f.mouth.lip_color = art::Color::hex(0x9a3a44);
    f.clothes.style = art::ClothesStyle::Blouse;
    f.earrings = {true, pal::IRIS_HAZEL};
    // The last name is CLOSE_DOPPEL, the other way round from Mia's DOPPEL_CLOSE; unmasked_close
    // below has to use this spelling.
    f.mouth_animations = {"TALK", "CLOSE", "DOPPEL_TALK", "CLOSE_DOPPEL"};

    // What the doppelgangers get wrong: big ears, round green eyes, one eye out of its socket, a
    // small nose and a mole.
    art::FigureDescription eared = f;
    eared.ears.size = 1.9;
    // Holds the wrong eyes, nose and mole together. Each is drawn as a part of its own, so a
    // doppelganger gets one mistake and not all three.
    art::FigureDescription other = f;
    other.eyes.shape = art::EyeShape::Round;
    other.eyes.size = 1.25;
    other.eyes.right.iris = other.eyes.left.iris = pal::IRIS_GREEN;
    other.nose = {art::NoseShape::Small, 0.8};
    other.mole = {true, art::Side::Right, 1.4};
    art::FigureDescription one_eye = f;
    one_eye.eyes.count = 1;
    one_eye.eyes.size = 0.77;  // one eye alone is drawn larger

    // Head_Doppel is her ordinary face, taken from f unchanged, and exists to carry the big ears
    // beneath it. Doppel_Eyes_02 is a bare group that holds the remaining eye, the blood and the
    // loose eye.
    f.extras = {
        art::alternate("Head/Head_Doppel", PartKind::Face, f),
        art::alternate("Head/Head_Doppel/Ears", PartKind::Ears, eared),
        art::monster("Head/Ghost", PartKind::Ghost),
        art::monster("Head/Doppel_Eyes_02", PartKind::Group),
        art::alternate("Head/Doppel_Eyes_02/Eye", PartKind::Eyes, one_eye),
        art::monster("Head/Doppel_Eyes_02/Blood", PartKind::Blood, {42, -2}, 0.7),
        art::monster("Head/Doppel_Eyes_02/Loose_Eye", PartKind::ExtraEye, {48, 90}, 1.0),
        art::alternate("Head/Doppel_Eyes_01", PartKind::Eyes, other),
        art::alternate("Head/Nose_Doppel", PartKind::Nose, other),
        art::alternate("Head/Mole", PartKind::Mole, other),
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
    };
    // Entry 1 is the big ears, and 4, 5 and 6 are the eye, blood and loose eye. They stay switched
    // on so that showing their parent shows them with it. These are places in the list above: an
    // entry put in before them means renumbering here and on the next line.
    f.extras[1].visible = f.extras[4].visible = f.extras[5].visible = f.extras[6].visible = true;
    f.extras[4].at = {-44, 0};  // her right eye stays where it was
    return f;
}

// Her photo pairs, under the names her papers know them by.
PhotoPair pair_of(int n) {
    // Pair 1 goes by the shared naming; the others are spelt out, so 5 gives
    // Char_Rafttellyn_Doppel_05_Small_Photo and its Long_Photo partner. The zero is fixed text, so
    // n has to be a single digit: 10 would give 010.
    if (n == 1) return doppel_photos("Rafttellyn", 1);
    const std::string tag = "Char_Rafttellyn_Doppel_0" + std::to_string(n);
    return {tag + "_Small_Photo", tag + "_Long_Photo"};
}

// Sets desk lines and papers, then layers the doppelgangers' texts, then makes the variants by
// number and attaches the figure last.
ResidentUnit make_rafttellyn() {
    ResidentUnit u;
    u.key = "Rafttelyn_Cappuccin";
    u.list_index = 7;
    u.script = "Rafttellyn";
    u.killed_entry = "Rafttellyn Cappuccin";
    u.entered_head = "Rafttellyn";
    u.window_spot = {980, 270};

    u.hello = {{"Good day to you."}, {"Que tenga un buen día."}, {"祝你今天愉快。"}};
    u.repeat_answer = already_answered();
    u.all_in_order = {{"Wonderful!", "The door, please."},
                      {"¡Maravilloso!", "La puerta, por favor."},
                      {"太好了！", "请开门。"}};
    u.id_apology = {{"Oh, sorry, here is my ID."},
                    {"Ay, perdón, aquí está mi identificación."},
                    {"哎呀，抱歉，这是我的身份证。"}};
    u.entry_apology = {{"Oh, sorry, here is my entry request."},
                       {"Ay, perdón, aquí está mi solicitud de ingreso."},
                       {"哎呀，抱歉，这是我的入场请求。"}};
    // By position: the answers about her ID, her appearance, her entry request and today's list.
    give_answers(u, id_seen_fine(), compare_photos(), entry_seen_fine(), list_must_be_wrong());
    u.reason_1 = flat_reason("04", 3);
    u.reason_2 = {"I am a resident\nof the building.\nI went out to visit\nmy parents.",
                  "Soy residente\ndel edificio.\nSalí a visitar\na mis padres.",
                  "我是这栋楼的住户。\n我出去看望了\n我的父母。"};
    // The last reason keeps the shared English and Spanish but has Chinese of its own, which adds
    // that she likes eating people.
    u.doppel_reasons = {
        job_reason({"receptionist", "recepcionista", "前台接待"}),
        human_food_reason(),
        neighbour_reason(),
        {human_activities_reason().en, human_activities_reason().es,
         "我是这栋楼的住户。\n我出去做了些人类的\n活动。我喜欢吃人。"},
    };

    u.fakes.name = {"Raftelyn", "Rafttelyn", "Raftellyn"};  // the second is her list key's spelling
    u.fakes.last_name = {"Capucin", "Cappucin", "Capuccin"};
    u.fakes.id = {"120548096347", "568545596329", "568554596339"};  // the first is her husband's
    // 16 is no month and 1862 a century too early to believe, while 06/1945 passes until it is
    // held against her record.
    u.fakes.date = {"06/1945", "16/1962", "06/1862"};
    // F03-01 is a real flat, Mia Stone's, so it is false only for her. The Spanish list has the
    // same flats in the same order.
    u.fakes.apartment_english = {"F03-05", "F04-04", "F03-01"};
    u.fakes.apartment_spanish = {"P03-05", "P04-04", "P03-01"};

    u.visible_first = 0;
    // Both ends count: 0 to 5 are the visible disguises, from the ears to the moved mouth, and 6
    // to 9 the subtle ones.
    u.visible_last = 5;
    u.subtle_first = 6;
    u.subtle_last = 9;
    // Each pair reads from, to: 3 is the variant marked trypophobic and 2 takes its place.
    // Renumbering either one means changing this pair.
    u.tripo_replace = {{3, 2}};  // the eye out becomes the ghost
    // 0 and 3 are left out because they ask what an ID and an entry request are, and 2 because the
    // ghost withholds its papers.
    u.id_handover = u.entry_handover = {1, 4, 5, 6, 7, 8, 9};
    // The mole and the wrong nose, the two variants built on the caught texts.
    u.unmasking = {7, 8};
    u.unmasking_code = 4;
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    u.unmasked_talk = "DOPPEL_TALK";
    u.unmasked_close = "CLOSE_DOPPEL";
    // Swaps her eyes for the monster pair and shrinks her own mouth; the wrong nose or the mole is
    // left as the disguise set it.
    u.unmask_face = {show("Head/Doppel_Eyes"), hide("Head/Eyes"), scale_to("Head/Mouth", {0.65, 0.85})};

    // Her doppelgangers answer as she does and cheer for the door in words of their own.
    DoppelTexts texts = own_answers();
    // Set before the three copies below are taken, so that each of them carries this line too. A
    // line added to texts after those copies would not reach them.
    texts.its_all_ok = says(
        {{"Great!", "Open the door for me."}, {"¡Genial!", "Ábrame la puerta."}, {"太好了！", "请开门。"}});
    DoppelTexts unknown_papers = texts;
    unknown_papers.dont_show_id = says(what_is_an_id());
    unknown_papers.dont_show_entry = says(what_is_an_entry_request());
    DoppelTexts emergency = texts;
    // English and Spanish are written here; the Chinese is borrowed from the shared work excuse.
    emergency.not_today_list =
        says({{"I'm not on today's list because I had to leave due to an emergency."},
              {"No estoy en la lista de hoy porque tuve que salir por una emergencia."},
              work_emergency_excuse().zh});
    DoppelTexts caught = texts;
    caught.not_today_list = says(caught_call_the_ddd());

    Variant ears = variant(0, {"Ears", "Orejas", "耳朵"}, unknown_papers);
    // The whole head is exchanged, not just the ears, because the big ears sit beneath the
    // replacement face.
    ears.face = {hide("Head/Head"), show("Head/Head_Doppel")};
    ears.texts.appearance = says({{"My ears?", "They are normal human ears."},
                                  {"¿Mis orejas?", "Son orejas humanas normales."},
                                  {"我的耳朵？", "这是正常的人类耳朵。"}});

    Variant low_eyes = variant(1, {"Eyes", "Ojos", "眼睛"}, texts);
    // Her own eyes are moved 70 down the face, so no spare part is needed. The mouth variant does
    // the same with 50.
    low_eyes.face = {move_by("Head/Eyes", {0, 70})};
    low_eyes.photos = pair_of(5);
    low_eyes.texts.appearance = says({{"My eyes?", "How rude! There is nothing wrong with my eyes."},
                                      {"¿Mis ojos?", "¡Qué grosero! Mis ojos no tienen nada de malo."},
                                      {"我的眼睛？", "真没礼貌！我的眼睛没有任何问题。"}});

    // The ghost moans whatever it is asked, in the monster voices, and shows no paper.
    Variant ghost = variant(2, {"Ghost face", "Cara fantasma", "鬼脸"});
    says_only(ghost, same_lines({"Hooooonn ..."}));
    // Has to follow says_only(), which gives the same moan to every question; in the other order
    // this longer one would be lost.
    ghost.texts.appearance = says(same_lines({"Hooooonn ... Hooooonn ... Hooooonn ..."}));
    ghost.repeat_answer = same_lines({"Hooooonn ... Hooooonn ..."});
    ghost.monster_voice = true;
    ghost.held = PaperHold::Withheld;
    ghost.face = {hide("Head/Eyes"), hide("Head/Nose"), hide("Head/Mouth"), show("Head/Ghost")};

    Variant eye_out = variant(3, {"Eye out", "Ojo caído", "眼睛"}, unknown_papers);
    eye_out.trypophobic = true;
    // Showing the group brings up the remaining eye, the blood and the loose eye at once; only the
    // loose eye is then set moving.
    eye_out.face = {hide("Head/Eyes"), show("Head/Doppel_Eyes_02"),
                    play("Head/Doppel_Eyes_02/Loose_Eye", "Moving")};
    eye_out.texts.appearance = says({{"Oh, my eye?", "Don't worry, I will see a human doctor about it."},
                                     {"Ay, ¿mi ojo?", "No se preocupe, iré a ver a un doctor humano."},
                                     {"哦，我的眼睛？", "别担心，我会去看人类医生的。"}});

    // Bears the same title as variant 1 in all three languages, so a title cannot be used to tell
    // variants apart; the number can.
    Variant eyes = variant(4, {"Eyes", "Ojos", "眼睛"}, texts);
    eyes.face = {hide("Head/Eyes"), show("Head/Doppel_Eyes_01")};
    eyes.photos = pair_of(3);

    Variant mouth = variant(5, {"Mouth", "Boca", "嘴巴"}, texts);
    mouth.face = {move_by("Head/Mouth", {0, 50})};
    mouth.photos = pair_of(4);

    Variant mole = variant(7, {"Mole", "Lunar", "痣"}, caught);
    // The mole is laid over her face, so nothing has to be hidden first.
    mole.face = {show("Head/Mole")};
    mole.photos = pair_of(1);

    Variant nose = variant(8, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, caught);
    nose.face = {hide("Head/Nose"), show("Head/Nose_Doppel")};
    nose.photos = pair_of(2);

    // The forged papers and the missing logo are made in place at 6 and 9, so every variant stands
    // at its own number.
    u.variants = {ears,
                  low_eyes,
                  ghost,
                  eye_out,
                  eyes,
                  mouth,
                  fake_documents_variant(6, emergency),
                  mole,
                  nose,
                  no_logo_variant(9, emergency)};

    attach_figure(u, rafttellyn_figure());
    return u;
}

}  // namespace

// Made on the first call, which may come from Mia's figure being built. For that reason
// make_rafttellyn() must not ask for Mia_unit(): each would then need the other finished first.
const ResidentUnit& Rafttellyn_unit() {
    static const ResidentUnit unit = make_rafttellyn();
    return unit;
}

}  // namespace game
