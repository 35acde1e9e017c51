// Francis Mosses, F03-02, the milkman, who lives alone. A long nose, a thin chin, tired eyes,
// short hair and the cap he always wears. He hums: his greeting and the first line of most of
// his answers start with a hum, and so do his doppelgangers', but for the ghost, which only moans.
#include "game/art/Palette.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

art::FigureDescription francis_figure() {
    art::FigureDescription f;
    f.name = "Francis";
    f.head = art::HeadShape::Slim;
    f.chin = art::ChinShape::Thin;
    f.skin = pal::SKIN_ROSY;
    f.hair = art::HairStyle::Short;
    f.hair_color = pal::HAIR_GINGER;
    f.nose = {art::NoseShape::Long, 1.3};
    f.eyes.shape = art::EyeShape::Tired;
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BLUE;
    f.eyebrows = {art::BrowShape::Straight, 1.1, 2, std::nullopt};
    f.hat = {art::HatStyle::PilotCap, art::Color::hex(0xe2dcc6), art::Color::hex(0x3a5a8a)};
    f.clothes = {art::ClothesStyle::Uniform, art::Color::hex(0xe2dcc6), art::Color::hex(0x3a5a8a), true};

    // What the doppelgangers get wrong: round wide-awake brown eyes, a small round nose, bushy
    // eyebrows; the long ears are his own spread far out.
    art::FigureDescription other = f;
    other.eyes.shape = art::EyeShape::Round;
    other.eyes.size = 1.15;
    other.eyes.right.iris = other.eyes.left.iris = pal::IRIS_BROWN;
    other.nose = {art::NoseShape::Round, 0.8};
    other.eyebrows = {art::BrowShape::Bushy, 1.8, 2, std::nullopt};
    art::FigureDescription long_ears = f;
    long_ears.ears.size = 2.3;

    // His own ears under a name of their own: "Head/Ears" are the long ones of a doppelganger.
    art::ExtraPart own_ears = art::alternate("Head/Own_Ears", PartKind::Ears, f);
    own_ears.visible = true;
    art::ExtraPart ghost_mouth = art::monster("Head/Mouth_Doppel", PartKind::MonsterMouth);
    art::MouthAnimationNames ghost_names;
    ghost_names.talk = "Talk";
    ghost_names.close = "Close";
    ghost_mouth.mouth_animations = ghost_names;
    ghost_mouth.layer = 13;  // it opens in the ghost's face, which would cover it

    f.extras = {
        own_ears,
        art::alternate("Head/Ears", PartKind::Ears, long_ears),
        art::alternate("Head/Eyes_Doppel_01", PartKind::Eyes, other),
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Eyebrows", PartKind::Eyebrows, other),
        art::monster("Head/Doppel_Arms", PartKind::HeadArms),
        art::monster("Head/Eyes_Doppel_02", PartKind::Ghost),
        ghost_mouth,
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
        art::monster("Head/Hat/Blood", PartKind::Blood, {-30, -100}, 0.9),
        art::monster("Head/Head/Blood", PartKind::Blood, {36, -40}, 1.0),
        art::monster("Body/Blood", PartKind::Blood, {30, 60}, 1.1),
    };
    return f;
}

// A hum in front of a line, in the language's own sound.
Lines3 hummed(const Lines3& l) {
    Lines3 out = l;
    if (!out.en.empty()) out.en.front() = "Hmm-hmm... " + out.en.front();
    if (!out.es.empty()) out.es.front() = "Mmm-mmm... " + out.es.front();
    if (!out.zh.empty()) out.zh.front() = "嗯嗯嗯……" + out.zh.front();
    return out;
}

// The ghost's one drawn-out sound, the same in every language.
const std::string MOAN = "Uuuuuuuhhhh...";

Text3 teacher_reason() {
    return {"I am a resident\nof the building.\nI am coming back from\nmy job as a teacher.",
            "Soy residente\ndel edificio.\nVengo de mi trabajo\nde maestro.",
            "我是这栋楼的住户。\n我刚从老师的工作\n回来。"};
}
// A garbled claim to flat two of the third floor (in Chinese, flat 52 of the human building on
// the first floor).
Text3 garbled_home_reason() {
    return {"I am a rezident\nof the bilding.\nI liv on the therd\nflor, apartmint too.",
            "Soy rezidente\ndel edifisio.\nBivo en el terzer\npizo, apartamiento dos.",
            "我是一楼的住户。\n我住在人类大楼的\n52号公寓。"};
}

ResidentUnit make_francis() {
    ResidentUnit u;
    u.key = "Francis_Mosses";
    u.list_index = 15;
    u.script = "Francis";
    u.killed_entry = "Francis Mosses";
    u.entered_head = "Francis";
    u.window_spot = {975, 265};

    u.hello = hummed({{"hello."}, {"hola."}, {"你好。"}});
    u.repeat_answer = hummed(already_answered());
    u.all_in_order = {
        {"Good.", "Hmm-hmm... the door."}, {"Bien.", "Mmm-mmm... la puerta."}, {"好。", "嗯嗯嗯……开门。"}};
    u.id_apology = hummed({{"I forgot to show you my ID."},
                           {"olvidé mostrarle mi identificación."},
                           {"我忘了给你看我的身份证。"}});
    u.entry_apology = hummed({{"I forgot to show you my entry request."},
                              {"olvidé mostrarle mi solicitud de ingreso."},
                              {"我忘了给你看我的入场请求。"}});
    const Lines3 today_list_ok = hummed(list_must_be_wrong());
    give_answers(u, hummed(id_seen_fine()), hummed(compare_photos()), hummed(entry_seen_fine()),
                 today_list_ok);
    u.answer = own_spanish_entry_answer(
        {"Mmm-mmm... ¿mi solicitud de entrada?", "Creo que todo está bien con ella."});
    u.reason_1 = flat_reason("02", 3);
    u.reason_2 = job_reason({"milkman", "lechero", "送奶工"});
    u.doppel_reasons = {teacher_reason(), not_a_doppelganger_reason(), garbled_home_reason(),
                        eat_humans_reason()};

    // His own number would be no forgery: the first fake has its last digit one off.
    u.fakes.name = {"Froncis", "Franncis", "Frankis"};
    u.fakes.last_name = {"Mosss", "Nosses", "Masses"};
    u.fakes.id = {"235569418996", "235694189995", "235569411895"};
    u.fakes.date = {"09/1944", "19/1964", "09/1864"};
    u.fakes.apartment_english = {"F03-20", "F04-02", "F03-05"};
    u.fakes.apartment_spanish = {"P03-20", "P04-02", "P03-05"};

    // None of his disguises shows holes or worms: the trypophobia option changes nothing.
    u.visible_first = 0;
    u.visible_last = 3;
    u.subtle_first = 4;
    u.subtle_last = 8;
    u.id_handover = u.entry_handover = {0, 4, 5, 6, 7, 8};
    u.unmasking = {5, 7};
    u.unmask_face = {show("Head/Doppel_Eyes"), hide("Head/Eyes"), hide("Head/Eyes_Doppel_01")};

    auto photos = [](int pair) { return doppel_photos("Francis", pair); };
    // A doppelganger's apologies and door: in English and Spanish not quite his words, in Chinese his.
    const Lines3 sorry_id = {{"Hmm-hmm... sorry, I forgot to show you my ID."},
                             {"Mmm-mmm... perdón, olvidé mostrarle mi identificación."},
                             u.id_apology.zh};
    const Lines3 entry_here = {{"Hmm-hmm... I forgot my entry request, here it is."},
                               {"Mmm-mmm... olvidé mi solicitud de ingreso, aquí está."},
                               u.entry_apology.zh};
    const Lines3 door = {hummed(in_order_open_door()).en, hummed(in_order_open_door()).es, u.all_in_order.zh};
    auto doppel_texts = [&](DoppelTexts t) {
        t.dont_show_id = says(sorry_id);
        t.dont_show_entry = says(entry_here);
        t.its_all_ok = says(door);
        return t;
    };

    Variant blood = variant(0, {"Blood", "Sangre", "血液"}, doppel_texts(papers_only_texts()));
    blood.face = {show("Head/Hat/Blood"), show("Head/Head/Blood"), show("Body/Blood")};
    blood.texts.appearance = says(hummed({{"It's not blood.", "It's a new kind of milk: scarlet milk."},
                                          {"No es sangre.", "Es un nuevo tipo de leche: leche escarlata."},
                                          {"这不是血。", "这是一种新的牛奶：猩红牛奶。"}}));

    // Extra arms and long ears keep their papers and protest whatever the list says.
    Variant arms = variant(1, {"Extra arms", "Brazos extras", "额外的手臂"}, doppel_texts(own_answers()));
    arms.face = {show("Head/Doppel_Arms")};
    arms.texts.dont_show_id = says(hummed(id_lost()));
    arms.texts.dont_show_entry = says(hummed(what_is_an_entry_request()));
    arms.texts.appearance = says(hummed({{"They are not hands.", "It's a new hairstyle."},
                                         {"No son manos.", "Es un nuevo peinado."},
                                         {"这不是手。", "这是新发型。"}}));

    Variant ears = arms;
    ears.number = 2;
    ears.label = {"Long ears", "Orejas largas", "长耳朵"};
    ears.face = {show("Head/Ears")};
    ears.texts.appearance = says(hummed({{"My ears?", "I spread them out to hear better."},
                                         {"¿Mis orejas?", "Las estiré para oír mejor."},
                                         {"我的耳朵？", "我把它们张开，好听得更清楚。"}}));

    // Moans, never a word, with the monster voices from the first; neither paper reaches the desk.
    const Lines3 moan = same_lines({MOAN});
    Variant ghost = variant(3, {"Ghost face", "Cara fantasma", "鬼脸"});
    says_only(ghost, moan);
    ghost.texts.appearance = says(same_lines({MOAN + " " + MOAN + " " + MOAN}));
    ghost.repeat_answer = same_lines({MOAN + " " + MOAN});
    ghost.monster_voice = true;
    ghost.held = PaperHold::Withheld;
    ghost.mouth = MouthSpec{"Head/Mouth_Doppel", "Talk", "Close"};
    ghost.face = {hide("Head/Eyes"),  hide("Head/Eyebrows"),       hide("Head/Nose"),
                  hide("Head/Mouth"), show("Head/Eyes_Doppel_02"), show("Head/Mouth_Doppel")};

    Variant fake = fake_documents_variant(4, doppel_texts(papers_only_texts()));

    Variant eyes = variant(5, {"Wrong Eyes", "Ojos falsos", "错误的眼睛"}, doppel_texts(papers_only_texts()));
    eyes.face = {hide("Head/Eyes"), show("Head/Eyes_Doppel_01")};
    eyes.photos = photos(1);
    eyes.texts.not_today_list = says(hummed(hungrier_for_you()));

    Variant nose = variant(6, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, doppel_texts(papers_only_texts()));
    nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    nose.photos = photos(2);

    Variant eyebrows =
        variant(7, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"}, doppel_texts(papers_only_texts()));
    eyebrows.face = {hide("Head/Eyebrows"), show("Head/Doppel_Eyebrows")};
    eyebrows.photos = photos(3);
    eyebrows.texts.not_today_list = says(hummed(caught_call_the_ddd()));

    Variant no_logo = no_logo_variant(8, doppel_texts(papers_only_texts()));

    u.variants = {blood, arms, ears, ghost, fake, eyes, nose, eyebrows, no_logo};

    attach_figure(u, francis_figure());
    return u;
}

}  // namespace

const ResidentUnit& Francis_unit() {
    static const ResidentUnit unit = make_francis();
    return unit;
}

}  // namespace game
