// Anastacha Mikaelys, F02-04, a student who lives with her mother Nacha. Tired eyes, two
// ponytails, a small nose and a round face; she hums before she speaks and shrugs it all off.
#include "game/art/Palette.hpp"
#include "game/residents/CommonAnswers.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/SecondFloorLooks.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Three mirrored pairs and three eyes on the centre line, where x is 0. To keep the face
// symmetrical, move both eyes of a pair, such as -52 and 52.
const std::vector<engine::Vec2> NINE_EYES = {{-52, -22}, {52, -22}, {0, -70}, {-70, -80}, {70, -80},
                                             {-34, 22},  {34, 22},  {0, 56},  {0, -10}};

// The cluster comes in as a parameter because the caller needs the same one three times: its parts
// here, its face changes for variant 4 and its eye paths for the animation.
art::FigureDescription anastacha_figure(const EyeCluster& eyes) {
    art::FigureDescription f = mikaelys_look();
    f.name = "Anastacha";
    f.hair = art::HairStyle::Ponytails;
    f.eyes.shape = art::EyeShape::Tired;
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_HAZEL;
    f.nose = {art::NoseShape::Small, 0.7};
    f.build = art::Build::Slim;
    f.clothes = {art::ClothesStyle::Sweater, art::Color::hex(0x5d6f8a), art::Color::hex(0xd9d2bd), false};
    // The second pair repeats the first, so the unmasked clip names set in make_anastacha find the
    // same two clips.
    f.mouth_animations = {"TALK", "CLOSE", "TALK", "CLOSE"};  // one mouth, never unmasked

    // What the doppelgangers get wrong: a big round nose; the skinless head is raw red.
    art::FigureDescription other = f;
    other.nose = {art::NoseShape::Round, 1.4};
    art::FigureDescription skinless = f;
    skinless.skin = art::Color::hex(0xa8443c);

    f.extras = {
        art::alternate("Head/Doppel_Head", PartKind::Face, skinless),
        art::monster("Head/Frog_Eyes", PartKind::FrogEyes),
        art::monster("Head/Tripo", PartKind::Holes, {0, -14}, 1.3, 24),
        art::monster("Head/Zipper", PartKind::Zipper),
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
    };
    // The eyes are appended after the list above is assigned, since that assignment replaces the
    // whole content of extras and would drop them.
    f.extras.insert(f.extras.end(), eyes.parts.begin(), eyes.parts.end());
    return f;
}

// Her manner: a hum first, a shrug last.
Lines3 shrugs(std::vector<std::string> en, std::vector<std::string> es, std::vector<std::string> zh) {
    en.push_back("Whatever.");
    es.push_back("Lo que sea.");
    zh.push_back("哦无论如何。");
    return {std::move(en), std::move(es), std::move(zh)};
}

Text3 whatever_reason(const std::string& en, const std::string& es, const std::string& zh) {
    return {"I live here, whatever.\n" + en, "Vivo aquí, lo que sea.\n" + es,
            "我住在这里，无论如何。\n" + zh};
}

ResidentUnit make_anastacha() {
    ResidentUnit u;
    u.key = "Anastacha_Mikaelys";
    u.list_index = 16;
    u.script = "Anastacha";
    u.killed_entry = "Anastacha Mikaelys";
    u.entered_head = "Anastacha";
    u.window_spot = {995, 280};

    u.hello = {{"Mmmm hello, or whatever."}, {"Mmmm hola, o lo que sea."}, {"嗯嗯嗯……你好，哦无论如何。"}};
    u.repeat_answer = shrugs({"Mmmm I already answered that question."}, {"Mmmm ya respondí esa pregunta."},
                             {"嗯嗯嗯……这个问题我已经回答过了。"});
    // Written out without shrugs(), because the closing "Or whatever." already does that job;
    // wrapping it would make her shrug twice.
    u.all_in_order = {{"Mmmm could you open the door for me?", "Or whatever."},
                      {"Mmmm ¿me podría abrir la puerta?", "O lo que sea."},
                      {"嗯嗯嗯……能给我开门吗？", "哦无论如何。"}};
    u.id_apology = shrugs({"Mmmm I forgot to show you my ID."}, {"Mmmm olvidé mostrarle mi identificación."},
                          {"嗯嗯嗯……我忘了给你看我的身份证。"});
    u.entry_apology = shrugs({"Mmmm I forgot to show you my entry request.", "Here it is."},
                             {"Mmmm olvidé mostrarle mi solicitud de ingreso.", "Aquí está."},
                             {"嗯嗯嗯……我忘了给你看我的入场请求。", "给你。"});
    // The order is ID, appearance, entry request, today's list. All four arguments have the same
    // type, so swapping two of them would compile and give her the wrong answers.
    give_answers(
        u,
        shrugs({"Mmmm my ID?", "I don't see anything wrong with it."},
               {"Mmmm ¿mi identificación?", "No veo nada malo en ella."},
               {"嗯嗯嗯……我的身份证？", "我看不出它有什么问题。"}),
        shrugs({"Mmmm what's wrong with my appearance?", "Everything is in order with it."},
               {"Mmmm ¿qué tiene de malo mi apariencia?", "Todo está en orden con ella."},
               {"嗯嗯嗯……我的外貌有什么问题吗？", "它一切正常。"}),
        shrugs({"Mmmm my entry request?", "I think everything is fine with it."},
               {"Mmmm ¿mi solicitud de ingreso?", "Creo que todo está bien con ella."},
               {"嗯嗯嗯……我的入场请求？", "我觉得它一切都好。"}),
        shrugs({"Mmmm am I not on today's list?", "There must be an error, I should be on it.",
                "Look at the list again."},
               {"Mmmm ¿no estoy en la lista de hoy?", "Debe haber un error, debería estar en ella.",
                "Revise la lista otra vez."},
               {"嗯嗯嗯……我不在今天的名单上吗？", "一定是弄错了，我应该在名单上。", "再看一遍名单吧。"}));
    u.reason_1 = whatever_reason("My apartment is the 04\non the second floor.",
                                 "Mi apartamento es el 04\ndel segundo piso.", "我的公寓是二楼的\n04号。");
    u.reason_2 = whatever_reason("I am coming back\nfrom school.", "Vengo de la escuela.", "我刚放学回来。");
    // The false reasons sit close to the true ones: the teacher's job also belongs to a school,
    // and the last differs from reason_1 by its floor alone, first instead of second.
    u.doppel_reasons = {
        whatever_reason("I am coming back from\nmy job as a teacher.", "Vengo de mi trabajo\nde maestra.",
                        "我刚从老师的工作\n回来。"),
        not_a_doppelganger_reason(),
        whatever_reason("My apartment is the 04\non the first floor.",
                        "Mi apartamento es el 04\ndel primer piso.", "我的公寓是一楼的\n04号。"),
    };

    u.fakes.name = {"Anastacia", "Anastasia", "Nastacha"};
    u.fakes.last_name = {"Mikaela", "Mikaely", "Nikaelys"};
    u.fakes.id = {"13269853462", "132698535462", "132698853462"};
    u.fakes.date = {"01/1955", "15/1985", "05/1885"};
    // F20-04 is the true F02-04 with two digits swapped. The Spanish list repeats the three
    // entries in the same order with a P.
    u.fakes.apartment_english = {"F20-04", "F01-04", "F12-04"};
    u.fakes.apartment_spanish = {"P20-04", "P01-04", "P12-04"};

    // With the trypophobia option the holes give way to the many eyes, with no new draw.
    u.visible_first = 0;
    // The bounds are inclusive: 0 to 4 are the five visible variants and 5 to 8 the four subtle
    // ones, nine in all. The replacement for the holes, number 4, is itself in the visible range,
    // so the swap keeps the visitor in the same half.
    u.visible_last = 4;
    u.subtle_first = 5;
    u.subtle_last = 8;
    u.tripo_replace = {{3, 4}};
    // Exactly the subtle range. The visible variants keep their papers back, which is why the
    // helper below gives them excuses for both documents.
    u.id_handover = u.entry_handover = {5, 6, 7, 8};
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    u.unmasked_talk = "TALK";
    u.unmasked_close = "CLOSE";

    const Lines3 excuse = {
        {"I'm not on today's list because I had to leave for an emergency, or whatever."},
        {"No estoy en la lista de hoy porque tuve que salir por una emergencia, o lo que sea."},
        {"我不在今天的名单上，因为我有急事不得不出去，哦无论如何。"}};
    // Builds what variants 0 to 3 have in common: the excuse about the list and the two refusals
    // to show papers. It sets no answer about her appearance, so each caller adds its own.
    auto visible = [&](int n, Text3 label, bool lost) {
        Variant v = variant(n, std::move(label));
        v.texts.not_today_list = says(excuse);
        const Lines3 hum = {{"Mmmm"}, {"Mmmm"}, {"嗯嗯嗯……"}};
        // The flag picks one story for both papers: the zipper and the holes have lost them, the
        // frog eyes and the skinless head do not know what they are.
        const Lines3 id = lost ? Lines3{{"My ID?", "I lost it, or whatever."},
                                        {"¿Mi identificación?", "La perdí, o lo que sea."},
                                        {"我的身份证？", "我弄丢了，哦无论如何。"}}
                               : Lines3{{"My ID?", "I don't know what that is, or whatever."},
                                        {"¿Mi identificación?", "No sé qué es eso, o lo que sea."},
                                        {"我的身份证？", "我不知道那是什么，哦无论如何。"}};
        const Lines3 entry = lost ? Lines3{{"My entry request?", "I lost it, or whatever."},
                                           {"¿Mi solicitud de ingreso?", "La perdí, o lo que sea."},
                                           {"我的入场请求？", "我弄丢了，哦无论如何。"}}
                                  : Lines3{{"My entry request?", "I don't know what that is, or whatever."},
                                           {"¿Mi solicitud de ingreso?", "No sé qué es eso, o lo que sea."},
                                           {"我的入场请求？", "我不知道那是什么，哦无论如何。"}};
        auto hummed = [&](const Lines3& l) {
            Lines3 out = hum;
            out.en.insert(out.en.end(), l.en.begin(), l.en.end());
            out.es.insert(out.es.end(), l.es.begin(), l.es.end());
            out.zh.insert(out.zh.end(), l.zh.begin(), l.zh.end());
            return out;
        };
        v.texts.dont_show_id = says(hummed(id));
        v.texts.dont_show_entry = says(hummed(entry));
        return v;
    };
    // For the two variants whose eyes are replaced, the frog eyes and the holes.
    const Lines3 ill = {{"Mmmm my eyes?", "I'm ill, whatever."},
                        {"Mmmm ¿mis ojos?", "Estoy enferma, lo que sea."},
                        {"嗯嗯嗯……我的眼睛？", "我生病了，无论如何。"}};

    Variant frog = visible(0, {"Frog eyes", "Ojos de sapo", "青蛙的眼睛"}, false);
    frog.face = {hide("Head/Eyes"), show("Head/Frog_Eyes")};
    frog.texts.appearance = says(ill);

    Variant zipper = visible(1, {"Zipper", "Cremallera", "拉链"}, true);
    // The zipper takes the place of the nose, which is what her answer about a nose job refers to.
    zipper.face = {hide("Head/Nose"), show("Head/Zipper")};
    zipper.texts.appearance =
        says({{"Mmmm my face?", "A zipper?", "I had a nose job, or whatever."},
              {"Mmmm ¿mi cara?", "¿Una cremallera?", "Me operé la nariz, o lo que sea."},
              {"嗯嗯嗯……我的脸？", "拉链？", "我做了鼻子手术，哦无论如何。"}});

    Variant skin = visible(2, {"No skin", "Sin piel", "没有皮肤"}, false);
    skin.face = {hide("Head/Head"), show("Head/Doppel_Head")};
    skin.texts.appearance = says({{"Mmmm my face?", "What is skin, or whatever?"},
                                  {"Mmmm ¿mi cara?", "¿Qué es la piel, o lo que sea?"},
                                  {"嗯嗯嗯……我的脸？", "皮肤是什么，哦无论如何？"}});

    Variant holes = visible(3, {"holes", "Agujeros", "孔洞"}, true);
    // Goes with the pair {3, 4} in tripo_replace; the number and the flag have to move together.
    holes.trypophobic = true;
    holes.face = {hide("Head/Eyes"), show("Head/Tripo")};
    holes.texts.appearance = says(ill);

    // Made without the helper above, since a wordless visitor needs none of its excuses.
    Variant many = variant(4, {"Many eyes", "Muchos ojos", "许多眼睛"});
    const EyeCluster eyes = eye_cluster("Head/Lot_of_Eyes", NINE_EYES, 0.6);
    many.face = {hide("Head/Eyes"), hide("Head/Nose"), hide("Head/Mouth"), hide("Head/Eyebrows")};
    // The cluster's own changes are added after the four hidden features. They must come second,
    // as the assignment above replaces the whole list.
    many.face.insert(many.face.end(), eyes.face.begin(), eyes.face.end());
    many.wordless = true;

    const Lines3 excuse_shrug = excuse;
    // One set of texts for the four subtle variants. It is complete before the first of them
    // receives it, and a later change would not reach those already built.
    DoppelTexts subtle = papers_only_texts();
    subtle.not_today_list = says(excuse_shrug);
    Variant fake = fake_documents_variant(5, subtle);
    Variant nose = variant(6, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, subtle);
    nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    nose.photos = doppel_photos("Anastacha", 1);

    // The order matches the numbers, frog at 0 to the missing logo at 8.
    u.variants = {
        frog, zipper, skin, holes, many, fake, nose, no_date_variant(7, subtle), no_logo_variant(8, subtle)};

    // The callback keeps its own copy of the eye paths, so it stays valid after this function has
    // returned; a reference to the local cluster would not. Inside it, eyes means that list of
    // paths and no longer the cluster.
    attach_figure(u, anastacha_figure(eyes), [eyes = eyes.eyes](engine::Node2D& root) {
        // The step of 0.13 gives each eye a different value, from 0.9 for the first to 1.94 for
        // the ninth, so they do not sway in unison.
        for (size_t i = 0; i < eyes.size(); ++i)
            add_sway_player(root, eyes[i], "Animation", "Moving", 0.9 + 0.13 * static_cast<double>(i), 10.0);
    });
    return u;
}

}  // namespace

// Building waits for the first call and happens once, even if several threads ask at the same
// time. Callers get a reference to that one object, not a copy.
const ResidentUnit& Anastacha_unit() {
    static const ResidentUnit unit = make_anastacha();
    return unit;
}

}  // namespace game
