// Angus Ciprianni, F01-03, a businessman who lives alone. Long neck, top hat, handlebar moustache
// and small eyes. No question ever unmasks him.
#include "game/art/Palette.hpp"
#include "game/art/SampleFigures.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Assembles a resident from a figure with nine spare parts and a unit with eleven variants that
// reveal them. ciprianni_figure copies the finished look, changes a few fields and turns the
// copies into alternate parts; make_ciprianni fills in the spoken lines, the false papers and the
// steps that swap parts by path. Variants 0 to 3 are the visible half and 4 to 10 the subtle one,
// and the number lists in the unit refer to them by position. Some lines are shared between the
// honest resident and his doppelgangers, so a change of wording can reach both. Ciprianni_unit
// builds everything at its first call and keeps it.
art::FigureDescription ciprianni_figure() {
    art::FigureDescription f;
    f.name = "Ciprianni";
    f.head = art::HeadShape::Oval;
    f.skin = pal::SKIN_OLIVE;
    f.hair = art::HairStyle::Slick;
    f.hair_color = pal::HAIR_BLACK;
    f.long_neck = true;
    f.hat = {art::HatStyle::TopHat, art::Color::hex(0x262427), art::Color::hex(0x6e2a2a)};
    f.mustache = art::MustacheStyle::Handlebar;
    f.eyes.shape = art::EyeShape::Small;
    f.eyes.size = 0.8;
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BROWN;
    f.eyebrows = {art::BrowShape::Straight, 1.1, 2, std::nullopt};
    f.nose = {art::NoseShape::Pointed, 1.2};
    f.clothes = {art::ClothesStyle::Suit, art::Color::hex(0x3a2f36), art::Color::hex(0xd9d2bb), true};
    f.mouth_animations = {"TALK", "CLOSE", "Doppel_Talking", "Close_Doppel"};

    // What the doppelgangers get wrong: a round nose, a small moustache, a mole; and the eyes of
    // his neighbour Izaack Gauss.
    art::FigureDescription other = f;
    other.nose = {art::NoseShape::Round, 1.1};
    other.mustache = art::MustacheStyle::Small;
    other.mole = {true, art::Side::Right, 1.3};
    // The neighbour's eyes are looked up by key instead of being written out again, so a change to
    // that sample figure reaches this disguise too.
    const art::FigureDescription* gauss = art::sample_figure("Izaack_Gauss");
    art::FigureDescription gauss_eyes = f;
    // The lookup returns a pointer that may be null. In that case the copy keeps his own eyes, and
    // the part Head/Doppel_Eyes is still made, so its path exists for the variant that shows it.
    if (gauss) gauss_eyes.eyes = gauss->eyes;

    // The order matters, because entries are adjusted by index further down: 2 is the worms, 6 the
    // nose and 8 the mole. An entry inserted before one of them shifts those indexes.
    f.extras = {
        art::monster("Head/third_Eye", PartKind::ExtraEye, {-44, -6}, 1.25),
        art::monster("Head/fourth_Eye", PartKind::ExtraEye, {40, -40}, 0.95),
        art::monster("Head/Worms", PartKind::Worms),
        art::monster("Head/Fur", PartKind::Fur),
        art::monster("Doppel_Neck", PartKind::LongNeckHead),
        art::alternate("Head/Doppel_Eyes", PartKind::Eyes, gauss_eyes),
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Mustache", PartKind::Mustache, other),
        art::alternate("Head/Mole", PartKind::Mole, other),
    };
    // Clear of the handlebar moustache, so the nose and the mole read on the smallest photo.
    f.extras[6].at = {0, -12};
    f.extras[8].at = {-6, -30};
    // The worms variant builds its animation paths from the same four names, including the jump
    // from Worm_Hole3 to Worm_Hole5. The two lists must stay equal.
    f.extras[2].names = {"Worm_Hole", "Worm_Hole2", "Worm_Hole3", "Worm_Hole5"};
    return f;
}

// Used twice: as his own answer under today_list_ok and, in English and Spanish, as the words of
// the doppelgangers who insist. Editing it keeps the two identical, so the wording doesn't give a
// doppelganger away.
const Lines3 TODAY_LIST_OK = {
    {"Am I not on today's list?", "There must be an error, I should be on it.",
     "Please look at the list again."},
    {"¿No estoy en la lista de hoy?", "Debe haber un error, debería estar en ella.",
     "Por favor, revise la lista otra vez."},
    {"我不在今天的名单上吗？", "一定是弄错了，我应该在名单上。", "请再看一遍名单。"}};

ResidentUnit make_ciprianni() {
    ResidentUnit u;
    u.key = "Angus_Ciprianni";
    u.list_index = 14;
    u.script = "Ciprianni";
    u.killed_entry = "Angus Ciprianni";
    u.entered_head = "Ciprianni";
    u.window_spot = {985, 250};

    u.hello = {{"Good afternoon."}, {"Buenas tardes."}, {"下午好。"}};
    u.repeat_answer = {{"I have already answered that question."},
                       {"Ya he respondido esa pregunta."},
                       {"这个问题我已经回答过了。"}};
    u.all_in_order = {{"Is everything in order?", "Then please open the door for me."},
                      {"¿Todo está en orden?", "Entonces ábrame la puerta, por favor."},
                      {"一切都正常吗？", "那请给我开门吧。"}};
    u.id_apology = {{"I'm sorry, I forgot to show you my ID."},
                    {"Disculpe, olvidé mostrarle mi identificación."},
                    {"抱歉，我忘了给你看我的身份证。"}};
    u.entry_apology = {{"I forgot to show you my entry request, here it is."},
                       {"Olvidé mostrarle mi solicitud de ingreso, aquí está."},
                       {"我忘了给你看我的入场请求，给你。"}};
    // The keys are the same four in the three language tables and are not translated. A new answer
    // needs its key in all three.
    u.answers_english = {{"id_ok", {"My ID?", "I don't see anything wrong with it."}},
                         {"appearance_ok",
                          {"What's wrong with my appearance?",
                           "Look carefully at the photos on my papers and compare them with me."}},
                         {"entry_request_ok", {"My entry request?", "I think everything is fine with it."}},
                         {"today_list_ok", TODAY_LIST_OK.en}};
    u.answers_spanish = {
        {"id_ok", {"¿Mi identificación?", "No le veo nada malo."}},
        {"appearance_ok",
         {"¿Qué tiene de malo mi apariencia?", "Mire bien las fotos de mis papeles y compárelas conmigo."}},
        {"entry_request_ok", {"¿Mi solicitud de ingreso?", "Creo que todo está bien con ella."}},
        {"today_list_ok", TODAY_LIST_OK.es}};
    u.answers_chinese = {
        {"id_ok", {"我的身份证？", "我看不出它有什么问题。"}},
        {"appearance_ok", {"我的外貌有什么问题？", "仔细看看我证件上的照片，再和我比一比。"}},
        {"entry_request_ok", {"我的入场请求？", "我觉得它一切都好。"}},
        {"today_list_ok", TODAY_LIST_OK.zh}};
    // "03" and 1 give his own flat, F01-03. The doppelganger's version below keeps the door and
    // changes the floor to 3, which gives F03-03.
    u.reason_1 = flat_reason("03", 1);
    u.reason_2 = job_reason({"businessman", "empresario", "商人"});
    u.doppel_reasons = {
        job_reason({"chef", "chef", "厨师"}),
        not_a_doppelganger_reason(),
        flat_reason("03", 3),
    };

    u.fakes.name = {"Anjus", "Annguss", "Anxus"};
    u.fakes.last_name = {"Cipriani", "Ciprianny", "Cipriaani"};
    u.fakes.id = {"56503698845", "565003698445", "565000398845"};
    // Two of these betray themselves if read as month and year: 15/1968 has no such month, and
    // 05/1768 would make him far too old. 05/1948 needs a comparison.
    u.fakes.date = {"05/1948", "15/1968", "05/1768"};
    u.fakes.apartment_english = {"F03-03", "F10-03", "F04-03"};
    u.fakes.apartment_spanish = {"P03-03", "P10-03", "P04-03"};

    u.visible_first = 0;
    u.visible_last = 3;
    u.subtle_first = 4;
    u.subtle_last = 10;
    // A pair of variant numbers, the one to replace and its substitute: 1 is worms, 2 is neck.
    // Both lie in the visible half, so the swap doesn't change which half is played. Renumbering
    // either variant means changing this pair.
    u.tripo_replace = {{1, 2}};  // no worms with the trypophobia option: the long neck comes instead
    // Exactly the subtle half. Variants 0 to 3 keep their papers back, which is why those four
    // have dont_show_id and dont_show_entry lines and the later ones set none here.
    u.id_handover = u.entry_handover = {4, 5, 6, 7, 8, 9, 10};
    // Empty because no variant of his gives itself up, so this unit needs no unmasked face or
    // unmasked mouth names either.
    u.unmasking = {};
    // He never unmasks; the unmasked mouth animations exist only because every mouth has them.
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};

    // Pairs 1 to 5 belong to variants 5 to 9 in order, so the pair is the variant number minus 4:
    // the wrong nose, variant 6, uses pair 2.
    auto photos = [](int pair) { return doppel_photos("Ciprianni", pair); };
    const Lines3 lost_id = {
        {"My ID?", "I lost it."}, {"¿Mi identificación?", "La perdí."}, {"我的身份证？", "我弄丢了。"}};
    const Lines3 what_entry = {
        {"What is an entry request?"}, {"¿Qué es una solicitud de ingreso?"}, {"入场请求是什么？"}};

    // Shares its title with variant 9 in all three languages. The number is what tells them apart:
    // this one has extra moving eyes, the other has a neighbour's ordinary ones.
    Variant eyes = variant(0, {"Wrong Eyes", "Ojos falsos", "错误的眼睛"});
    eyes.face = {hide("Head/Eyes"), play("Head/third_Eye", "Moving"), play("Head/fourth_Eye", "Moving"),
                 play("Head/third_Eye/Animation", "Moving"), play("Head/fourth_Eye/Animation", "Moving")};
    eyes.texts.dont_show_id = says(lost_id);
    eyes.texts.appearance =
        says({{"What is strange about my eyes?", "They are normal human eyes, like any other."},
              {"¿Qué tienen de raro mis ojos?", "Son ojos humanos normales, como cualquier otros."},
              {"我的眼睛有什么奇怪的？", "这是正常的人类眼睛，和别人的一样。"}});
    eyes.texts.dont_show_entry =
        says({{"Is the entry request necessary?", "We are neighbours and you know me.",
               "I don't need an entry request to get to my home."},
              {"¿Es necesaria la solicitud de ingreso?", "Somos vecinos y usted me conoce.",
               "No necesito una solicitud de ingreso para llegar a mi casa."},
              {"入场请求是必须的吗？", "我们是邻居，你也认识我。", "我回家不需要入场请求。"}});

    Variant worms = variant(1, {"Worms", "Gusanos", "蠕虫"});
    // Marks the variant that the trypophobia option must keep away; the replacement pair above
    // names the same number.
    worms.trypophobic = true;
    worms.face = {show("Head/Worms")};
    // Adds one play step per hole after the show step, for example Head/Worms/Worm_Hole2/Worm with
    // IDLE, which makes five steps in all. The std::string is needed because two plain character
    // pointers can't be joined with +.
    for (const char* hole : {"Worm_Hole", "Worm_Hole2", "Worm_Hole3", "Worm_Hole5"})
        worms.face.push_back(play(std::string("Head/Worms/") + hole + "/Worm", "IDLE"));
    worms.texts.dont_show_id =
        says({{"My ID?", "What is that?"}, {"¿Mi identificación?", "¿Qué es eso?"}, {"身份证是什么？"}});
    worms.texts.appearance =
        says({{"My appearance?", "Do you mean the worms?", "They are not worms, they are grains."},
              {"¿Mi apariencia?", "¿Se refiere a los gusanos?", "No son gusanos, son granos."},
              {"我的外貌？", "你是说这些虫子吗？", "它们不是虫子，是痘痘。"}});
    worms.texts.dont_show_entry = says(what_entry);

    // Hiding Head takes the whole face under it away at once. Doppel_Neck hangs beside Head and
    // not below it, so it stays visible, and the move then applies to that part alone.
    Variant neck = variant(2, {"Long neck", "Cuello largo", "长脖子"});
    // The long neck carries the head instead of the ordinary one, which would stand as a stub.
    neck.face = {hide("Head"), hide("Neck"), show("Doppel_Neck"), move_by("Doppel_Neck", {90, 120})};
    neck.texts.dont_show_id = says(
        {{"My ID?", "I ate it."}, {"¿Mi identificación?", "Me la comí."}, {"我的身份证？", "我把它吃了。"}});
    neck.texts.appearance = says({{"My neck?", "It has always been this long."},
                                  {"¿Mi cuello?", "Siempre ha sido así de largo."},
                                  {"我的脖子？", "它一直都这么长。"}});
    neck.texts.dont_show_entry = says(what_entry);

    Variant furry = variant(3, {"Furry", "Peludo", "毛茸茸的"});
    furry.face = {show("Head/Fur")};
    furry.texts.dont_show_id = says(lost_id);
    furry.texts.dont_show_entry = says({{"My entry request?", "I ate it."},
                                        {"¿Mi solicitud de ingreso?", "Me la comí."},
                                        {"我的入场请求？", "我把它吃了。"}});

    // The subtle half: off today's list the papers-only ones excuse themselves; the ones whose
    // face and photos differ insist like him in English and Spanish and excuse themselves in Chinese.
    const Lines3 insists = {TODAY_LIST_OK.en, TODAY_LIST_OK.es, work_emergency_excuse().zh};
    Variant fake = fake_documents_variant(4);

    Variant no_mustache = variant(5, {"No mustache", "Sin bigote", "没有胡子"});
    // Nothing is shown in its place: the bare lip is the difference. Variant 8 hides the same part
    // but puts the small moustache there.
    no_mustache.face = {hide("Head/Mustache")};
    no_mustache.photos = photos(1);

    Variant wrong_nose = variant(6, {"Wrong nose", "Nariz falsa", "错误的鼻子"});
    wrong_nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    wrong_nose.photos = photos(2);

    Variant mole = variant(7, {"Mole", "Lunar", "痣"});
    mole.face = {show("Head/Mole")};
    mole.photos = photos(3);

    Variant wrong_mustache = variant(8, {"Wrong mustache", "Bigote falso", "错误的胡须"});
    wrong_mustache.face = {hide("Head/Mustache"), show("Head/Doppel_Mustache")};
    wrong_mustache.photos = photos(4);

    Variant wrong_eyes = variant(9, {"Wrong Eyes", "Ojos falsos", "错误的眼睛"});
    wrong_eyes.face = {hide("Head/Eyes"), show("Head/Doppel_Eyes")};
    wrong_eyes.photos = photos(5);

    // Works through pointers so that the variants themselves are changed, not copies. It must run
    // before u.variants is filled, because the list copies them and later edits wouldn't reach it.
    // The five are the variants with doppelganger photos; the papers-only ones, 4 and 10, are left
    // as their builders made them.
    for (Variant* v : {&no_mustache, &wrong_nose, &mole, &wrong_mustache, &wrong_eyes})
        v->texts.not_today_list = says(insists);

    Variant no_logo = no_logo_variant(10);

    // Eleven entries, placed so that the index equals the variant's own number: neck is 2, no_logo
    // is 10. The list runs across rows, so count along them when adding one.
    u.variants = {eyes,       worms, neck,           furry,      fake,   no_mustache,
                  wrong_nose, mole,  wrong_mustache, wrong_eyes, no_logo};

    // Gives the two extra eyes their own players, with different values and opposite signs in the
    // last one, 9.0 and -7.0, so they don't sway alike. The names must match the paths ending in
    // /Animation that variant 0 plays.
    attach_figure(u, ciprianni_figure(), [](engine::Node2D& root) {
        add_sway_player(root, "Head/third_Eye", "Animation", "Moving", 1.3, 9.0);
        add_sway_player(root, "Head/fourth_Eye", "Animation", "Moving", 1.7, -7.0);
    });
    return u;
}

}  // namespace

// The unit is made at the first call and kept for the rest of the run, so repeated calls cost
// nothing and return the same address.
const ResidentUnit& Ciprianni_unit() {
    static const ResidentUnit unit = make_ciprianni();
    return unit;
}

}  // namespace game
