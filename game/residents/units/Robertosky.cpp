// Robertsky Peachman, F01-02, the shoemaker who shares his flat with his brother Albertsky. Long
// neck, no eyebrows, a big nose and a goatee. Three in ten of his doppelgangers are a peach.
#include "game/art/Palette.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Builds the unit of one resident: his drawn figure, his lines in English, Spanish and Chinese,
// the forged values for his papers and his ten doppelganger variants. make_robertosky fills the
// unit from the constants, copies and adjusts a few shared sets of texts for the variants, takes
// the peach from peach_variant and attaches the figure last. Variants and figure meet through part
// names such as Head/Doppel_Nose, so a part renamed on one side must be renamed on the other.
// Robertosky_unit runs all this on its first call and hands out the same constant object from then
// on.
art::FigureDescription robertosky_figure() {
    art::FigureDescription f;
    f.name = "Robertosky";
    f.head = art::HeadShape::Oval;
    f.skin = pal::SKIN_GREY;  // his brother's colouring
    f.hair = art::HairStyle::Slick;
    f.hair_color = pal::HAIR_BLACK;
    f.long_neck = true;
    f.eyebrows.count = 0;
    f.nose = {art::NoseShape::Big, 1.35};
    f.goatee = true;
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BROWN;
    f.clothes = {art::ClothesStyle::Apron, art::Color::hex(0x6d7a84), art::Color::hex(0x6a4a2e), false};

    // What the doppelgangers get wrong: a square head, a small nose, eyebrows he has not, a mole.
    art::FigureDescription other = f;
    // All the wrong features sit together in this one copy, but each alternate part below takes a
    // single kind from it, so a doppelganger can have the pointed nose without the square head.
    other.head = art::HeadShape::Square;
    other.head_scale = 1.15;
    other.chin = art::ChinShape::Prominent;
    other.nose = {art::NoseShape::Pointed, 0.8};
    // The copy starts with his count of 0, so the 2 is needed for Head/Eyebrows to have any brows.
    other.eyebrows = {art::BrowShape::Bushy, 1.6, 2, std::nullopt};
    other.mole = {true, art::Side::Right, 1.5};

    // Made from f and not from other, so the peach talks with his own mouth; the path puts it
    // under Head/Peach.
    art::ExtraPart peach_mouth = art::alternate("Head/Peach/Mouth", PartKind::Mouth, f);
    peach_mouth.visible = true;  // shows with the peach
    // Set after other was copied, so the copy carries none of these parts.
    f.extras = {
        art::alternate("Head/Doppel_Head", PartKind::Face, other),
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Eyebrows", PartKind::Eyebrows, other),
        art::alternate("Head/Mole", PartKind::Mole, other),
        art::monster("Head/Tripo", PartKind::Holes, {50, 30}, 1.1),
        art::monster("Head/Peach", PartKind::Peach),
        peach_mouth,
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
    };
    return f;
}

// Kept apart from the other answers because all three language tables of make_robertosky take
// their today_list_ok lines from here.
const Lines3 TODAY_LIST_OK = {
    {"Am I not on today's list?", "I think there's an error, I should be on it.", "Look at the list again."},
    {"¿No estoy en la lista de hoy?", "Creo que hay un error, debería estar en ella.",
     "Revise la lista otra vez."},
    {"我不在今天的名单上吗？", "我觉得是弄错了，我应该在名单上。", "再看一遍名单吧。"}};
// Default appearance answer of the variants built from caught; the wrong nose and the missing
// goatee replace it with their own.
const Lines3 COMPARE_PHOTOS = {{"What's wrong with my appearance?",
                                "Look carefully at the photos on my papers and compare them well with me."},
                               {"¿Qué tiene de malo mi apariencia?",
                                "Mire con atención las fotos de mis papeles y compárelas bien conmigo."},
                               {"我的外貌有什么问题吗？", "仔细看看我证件上的照片，好好和我比一比。"}};
const Lines3 CONFESSION = {{"Today's list?", "I knew I had to check that... you caught me."},
                           {"¿La lista de hoy?", "Sabía que tenía que revisar eso... me atrapó."},
                           {"我就知道得先查清楚这个……被你抓到了。"}};

// The peach's two words of babble.
const std::string PEACH_1 = "Peach pe pe peach peach pe peach.";
const std::string PEACH_2 = "Pe pe pe peach peach peach peach.";

Variant peach_variant() {
    // Every list gets the second babble first and the next line then swaps two of them to the
    // first, so the order of these two lines matters.
    DoppelTexts t = every_list(same_lines({PEACH_2}));
    t.appearance = t.not_today_list = says(same_lines({PEACH_1}));
    Variant v = variant(3, {"Peach", "Peach", "Peach"}, t);
    v.hello = same_lines({"Peach peach."});
    // The lists run English, Spanish, Chinese, so a repeated question gets PEACH_1, PEACH_2 or
    // PEACH_1 depending on the language.
    v.repeat_answer = Lines3{{PEACH_1}, {PEACH_2}, {PEACH_1}};
    v.monster_voice = true;
    v.held = PaperHold::Shown;
    v.paper_values = PaperValues{"Peach", "Peach", "Peeeeaaach", "Peach", "Peach", {}};
    const std::string reason = PEACH_1 + "\n" + PEACH_2 + "\nPeach pe pe peach peach peach pe peach.";
    // The reason was left empty when the values were built; they must be assigned before this line
    // can reach into them. All three languages share the same three lines of babble.
    v.paper_values->reason = {reason, reason, reason};
    v.achievement = "PEACH";
    // The peach takes the whole head: his hair, ears and nose go with his face.
    v.face = {hide("Head/Mouth"), hide("Head/Eyes"), hide("Head/Goatee"), hide("Head/Hair"),
              hide("Head/Ears"),  hide("Head/Nose"), show("Head/Peach")};
    // His own mouth is hidden by the face list above, so the talking has to move to the mouth
    // inside the peach.
    v.mouth = MouthSpec{"Head/Peach/Mouth", "Talking", "Close"};
    return v;
}

// Order counts here: the excuses further down reuse the entry apology and the Chinese answers, so
// those must be filled in before the variants are built.
ResidentUnit make_robertosky() {
    ResidentUnit u;
    // The spelling differs on purpose of use: key and script have the extra o, killed_entry and
    // entered_head do not, so one cannot be pasted over another.
    u.key = "Robertosky_Peachman";
    u.list_index = 10;
    u.script = "Robertosky";
    u.killed_entry = "Robertsky Peachman";
    u.entered_head = "Robertsky";
    u.window_spot = {975, 265};

    u.hello = {{"Hi."}, {"Hola."}, {"你好。"}};
    u.repeat_answer = already_answered();
    u.all_in_order = {
        {"Perfect.", "The door."}, {"Perfecto.", "La puerta."}, {"太好了！", "你能帮我开门吗？"}};
    u.id_apology = {{"I forgot to show you my ID."},
                    {"Olvidé mostrarle mi identificación."},
                    {"我忘了给你看我的身份证。"}};
    u.entry_apology = {{"I forgot to show you my entry request."},
                       {"Olvidé mostrarle mi solicitud de ingreso."},
                       {"我忘了给你看我的入场请求。"}};
    u.answers_english = {
        {"id_ok", {"My ID?", "I don't see anything wrong with it."}},
        {"appearance_ok", {"What's wrong with my appearance?", "I look as handsome as ever."}},
        {"entry_request_ok", {"My entry request?", "I think everything is fine with it."}},
        {"today_list_ok", TODAY_LIST_OK.en}};
    // The entry_request_ok lines say "solicitud de ingreso"; the genuine resident says "solicitud
    // de entrada" instead, through u.answer.
    u.answers_spanish = {
        {"id_ok", {"¿Mi identificación?", "No le veo nada malo."}},
        {"appearance_ok", {"¿Qué tiene de malo mi apariencia?", "Me veo tan guapo como siempre."}},
        {"entry_request_ok", {"¿Mi solicitud de ingreso?", "Creo que todo está bien con ella."}},
        {"today_list_ok", TODAY_LIST_OK.es}};
    u.answers_chinese = {{"id_ok", {"我的身份证？", "我看不出它有什么问题。"}},
                         {"appearance_ok", {"我的外貌有什么问题？", "我还是和以前一样帅。"}},
                         {"entry_request_ok", {"我的入场请求？", "我觉得它一切都好。"}},
                         {"today_list_ok", TODAY_LIST_OK.zh}};
    // In Spanish he names the paper on the desk his own way; his doppelgangers say the table's words.
    u.answer = own_spanish_entry_answer({"¿Mi solicitud de entrada?", "Creo que todo está bien con ella."});
    // Flat first, then floor, the reverse of the written form: F01-02 gives "02" and 1.
    u.reason_1 = flat_reason("02", 1);
    u.reason_2 = job_reason({"shoemaker", "zapatero", "鞋匠"});
    u.doppel_reasons = {job_reason({"model", "modelo", "模特"}), not_a_doppelganger_reason(),
                        misspelt_home_reason(), eat_humans_reason()};

    // No forged value may equal the true one, or the forgery could not be told from a genuine
    // paper. The first name here is his brother's.
    u.fakes.name = {"Albertsky", "Roberttsky", "Robertskyn"};
    u.fakes.last_name = {"Peach", "Peachmann", "Pecchman"};
    u.fakes.id = {"146512986354", "111465289730", "114655289730"};
    u.fakes.date = {"22/1973", "12/1943", "12/115"};
    // Runs in step with the Spanish list: the same position names the same flat, F10-02 and
    // P10-02, with only the letter changed.
    u.fakes.apartment_english = {"F10-02", "F03-02", "F01-01"};
    u.fakes.apartment_spanish = {"P10-02", "P03-02", "P01-01"};

    // Both ranges include their ends and index u.variants: 0 to 4 are the visible ones, 5 to 9 the
    // subtle ones, ten in all. A variant added or moved shifts these bounds and the number lists
    // below.
    u.visible_first = 0;
    u.visible_last = 4;
    u.subtle_first = 5;
    u.subtle_last = 9;
    u.visible_coin_variant = 3;  // the peach
    u.tripo_replace = {{2, 4}};  // no holes with the trypophobia option: the other nose comes instead
    // Variants 0 and 1 are left out and have excuses for both missing papers; the holes are
    // wordless, and the peach shows its papers through its own held setting.
    u.id_handover = u.entry_handover = {4, 5, 6, 7, 8, 9};
    // These are the four variants built from caught: wrong nose, eyebrows, no goatee and mole. The
    // two built from papers_only, 5 and 9, are not among them.
    u.unmasking = {4, 6, 7, 8};
    u.unmasking_code = 4;
    // Only the missing goatee is admitted when the appearance is questioned, ending in "You caught
    // me."; the other three deny it or point to the photos.
    u.appearance_unmasking = {7};
    u.unmask_face = {hide("Head/Eyes"), show("Head/Doppel_Eyes")};

    // The name matches f.name in robertosky_figure. The pair number is separate from the variant
    // number: variant 6 uses pair 1, variant 4 pair 4.
    auto photos = [](int pair) { return doppel_photos("Robertosky", pair); };
    // His doppelgangers with words close by asking, not with his "Perfect."; in Chinese they say his lines.
    DoppelTexts texts = own_answers();
    texts.its_all_ok = says({{"Is everything in order?", "The door."},
                             {"¿Está todo en orden?", "La puerta."},
                             {"太好了！", "你能帮我开门吗？"}});
    // Their Spanish excuse calls the entry request by its other name.
    const Lines3 forgot_entry = {
        u.entry_apology.en, {"Olvidé mostrarle mi solicitud de entrada."}, u.entry_apology.zh};
    // Each set is a copy of the one before it, so a change to texts must come above this line to
    // reach handing, papers_only and caught.
    DoppelTexts handing = texts;
    handing.dont_show_entry = says(forgot_entry);
    DoppelTexts papers_only = handing;
    papers_only.not_today_list = says(work_emergency_excuse());
    DoppelTexts caught = handing;
    caught.not_today_list = says(CONFESSION);
    caught.appearance = says(COMPARE_PHOTOS);

    const Lines3 needs_no_request = {
        {"Is the entry request necessary?", "We are neighbours and you know it.",
         "I don't need an entry request to get to my home."},
        {"¿Es necesaria la solicitud de ingreso?", "Somos vecinos y usted lo sabe.",
         "No necesito una solicitud de ingreso para llegar a mi casa."},
        {"入场请求是必须的吗？", "我们是邻居，你知道的。", "我回自己家不需要入场请求。"}};

    Variant no_nose = variant(0, {"Without nose", "Sin nariz", "没有鼻子"}, texts);
    no_nose.face = {hide("Head/Nose")};
    no_nose.texts.dont_show_id = says({{"ID?", "What is that?", "I didn't study that."},
                                       {"¿Identificación?", "¿Qué es eso?", "No estudié eso."},
                                       {"身份证？", "那是什么？", "我没学过那个。"}});
    no_nose.texts.dont_show_entry = says({{"My entry request?", "I don't have it."},
                                          {"¿Mi solicitud de ingreso?", "No la tengo."},
                                          {"我的入场请求？", "我想我把它弄丢了。"}});
    no_nose.texts.appearance =
        says({{"My appearance?", "Nose?", "I was born without a nose, that's normal for humans."},
              {"¿Mi apariencia?", "¿Nariz?", "Nací sin nariz, eso es normal en los humanos."},
              {"我的外貌？", "鼻子？", "我生来就没有鼻子，这对人类来说很正常。"}});

    Variant head = variant(1, {"Wrong head", "Cabeza falsa", "假头"}, texts);
    head.face = {hide("Head/Head"), show("Head/Doppel_Head")};
    head.texts.dont_show_id =
        says({{"ID?", "I don't have it."}, {"¿Identificación?", "No la tengo."}, {"身份证？", "我没有。"}});
    head.texts.dont_show_entry = says(needs_no_request);
    // In Chinese this one gives his usual appearance answer, not an excuse about the head. The
    // lookup needs that key to be in the table already.
    head.texts.appearance = says({{"My head?", "I slept badly last night."},
                                  {"¿Mi cabeza?", "Dormí mal anoche."},
                                  u.answers_chinese.at("appearance_ok")});

    // No texts are passed because it never speaks, and its mouth is hidden. With the trypophobia
    // option variant 4 takes its place.
    Variant holes = variant(2, {"holes", "Agujeros", "孔洞"});
    holes.trypophobic = true;
    holes.wordless = true;
    holes.face = {hide("Head/Mouth"), hide("Head/Goatee"), show("Head/Tripo")};

    Variant nose = variant(4, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, caught);
    nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    nose.photos = photos(4);
    // Overrides the photo comparison from caught with his ordinary appearance answer.
    nose.texts.appearance = own(Own::AppearanceOk);

    Variant fake = fake_documents_variant(5, papers_only);

    Variant brows = variant(6, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"}, caught);
    // Nothing to hide first, since he has no eyebrows of his own; the mole below works the same
    // way.
    brows.face = {show("Head/Eyebrows")};
    brows.photos = photos(1);

    Variant no_goatee = variant(7, {"No goatee", "Sin chivo", "没有山羊胡子"}, caught);
    no_goatee.face = {hide("Head/Goatee")};
    no_goatee.photos = photos(2);
    no_goatee.texts.appearance =
        says({{"I forgot the goatee.", "I knew I was forgetting something.", "You caught me."},
              {"Olvidé el chivo.", "Sabía que olvidaba algo.", "Me atrapó."},
              {"我忘了山羊胡子。", "我就知道我忘了什么。", "被你抓到了。"}});

    Variant mole = variant(8, {"Mole", "Lunar", "痣"}, caught);
    mole.face = {show("Head/Mole")};
    mole.photos = photos(3);

    Variant no_logo = no_logo_variant(9, papers_only);

    Variant peach = peach_variant();
    peach.photos = photos(5);

    // Position must equal the number given to each variant, since the ranges and lists above refer
    // to them by it: peach is built last but stands fourth, at index 3.
    u.variants = {no_nose, head, holes, peach, nose, fake, brows, no_goatee, mole, no_logo};

    attach_figure(u, robertosky_figure());
    return u;
}

}  // namespace

const ResidentUnit& Robertosky_unit() {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference.
    static const ResidentUnit unit = make_robertosky();
    return unit;
}

}  // namespace game
