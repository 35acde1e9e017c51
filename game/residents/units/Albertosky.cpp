// Albertsky Peachman, F01-02, the shoemaker who shares his flat with his brother Robertsky.
// Long face, prominent chin, big hooked nose, bushy eyebrows and a moustache.
#include "game/art/Palette.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/ResidentLines.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {
namespace {

namespace pal = art::palette;
using art::PartKind;

// Builds the genuine face first, then a second description holding the wrong features, and hangs
// parts of that second one on the first as extras. The result is one figure that can show either
// version of a feature.
art::FigureDescription albertosky_figure() {
    art::FigureDescription f;
    f.name = "Albertosky";
    f.head = art::HeadShape::Long;
    f.chin = art::ChinShape::Prominent;
    f.skin = pal::SKIN_GREY;
    f.hair = art::HairStyle::Short;
    f.hair_color = pal::HAIR_BLACK;
    f.mustache = art::MustacheStyle::Large;
    f.nose = {art::NoseShape::Hooked, 1.3};
    // The empty last value leaves the brows without a colour of their own.
    f.eyebrows = {art::BrowShape::Bushy, 1.8, 2, std::nullopt};
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BROWN;
    f.clothes = {art::ClothesStyle::Apron, art::Color::hex(0x84705a), art::Color::hex(0x6a4a2e), false};

    // What the doppelgangers get wrong: a round head, a small nose, thin eyebrows, a mole.
    art::FigureDescription other = f;
    // The copy above is taken once the genuine features are set and before the extras are filled.
    // A feature changed on f further down would not reach the doppelganger parts, and other
    // carries no extras itself.
    other.head = art::HeadShape::Round;
    other.chin = art::ChinShape::Normal;
    other.nose = {art::NoseShape::Small, 0.8};
    other.eyebrows = {art::BrowShape::Thin, 0.8, 2, std::nullopt};
    other.mole = {true, art::Side::Left, 1.6};

    // These paths are the names that the face changes in make_albertosky hide, show, move or play.
    // Renaming one here means renaming it there too: Head/Brain, for example, is shown by variant
    // 0, and Head/Doppel_Eyes by the unmasked face.
    f.extras = {
        art::monster("Head/Brain", PartKind::Brain),
        art::monster("Head/Brain_Blood", PartKind::Blood, {44, -88}, 0.7),
        art::monster("Head/Worms", PartKind::Worms, {0, 0}, 1.0, 7),
        art::monster("Head/One_Eye", PartKind::CyclopsEye, {0, 0}, 1.15),
        art::alternate("Head/Doppel_Head", PartKind::Face, other),
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Eyebrows", PartKind::Eyebrows, other),
        art::alternate("Head/Mole", PartKind::Mole, other),
        art::monster("Head/Doppel_Eyes", PartKind::MonsterEyes),
    };
    return f;
}

// The languages stand in the order en, es, zh, and the code below also picks them out singly.
// These constants are built during static initialisation while the unit is built on first use, so
// no other file's static initialiser should ask for the unit.
const Lines3 APPEARANCE_OK = {{"What's wrong with my appearance?", "Everything is in order with it."},
                              {"¿Qué tiene de malo mi apariencia?", "Todo está en orden con ella."},
                              {"我的外貌有什么问题吗？", "它一切正常。"}};
const Lines3 TODAY_LIST_OK = {
    {"Am I not on today's list?", "I think there's an error, I should be on it.",
     "Could you look at the list again?"},
    {"¿No estoy en la lista de hoy?", "Creo que hay un error, debería estar en ella.",
     "¿Podría revisar la lista otra vez?"},
    {"我不在今天的名单上吗？", "我觉得是弄错了，我应该在名单上。", "你能再看一遍名单吗？"}};
// Five variants use these lines in full, and the same five set a photo pair, so there is something
// to compare. The variant without a logo borrows just the Chinese lines.
const Lines3 COMPARE_PHOTOS = {{"What's wrong with my appearance?",
                                "Look carefully at the photos on my papers and compare them well with me."},
                               {"¿Qué tiene de malo mi apariencia?",
                                "Mire con atención las fotos de mis papeles y compárelas bien conmigo."},
                               {"我的外貌有什么问题吗？", "仔细看看我证件上的照片，好好和我比一比。"}};
// The Spanish genuine answer about a shown entry request names the paper its own way.
const std::vector<std::string> ENTRY_REQUEST_OK_SPANISH_OWN = {"¿Mi solicitud de entrada?",
                                                               "Creo que todo está bien con ella."};

ResidentUnit make_albertosky() {
    ResidentUnit u;
    u.key = "Albertosky_Peachman";
    u.list_index = 11;
    u.script = "Albertosky";
    // Two spellings live side by side: Albertosky for the key, script, figure and photos,
    // Albertsky for the two names set here. A rename cannot be one blanket replacement.
    u.killed_entry = "Albertsky Peachman";
    u.entered_head = "Albertsky";
    u.window_spot = {988, 280};

    u.hello = {{"Good afternoon."}, {"Buenas tardes."}, {"下午好。"}};
    u.repeat_answer = {
        {"I already answered that question."}, {"Ya respondí esa pregunta."}, {"这个问题我已经回答过了。"}};
    u.all_in_order = {{"Is everything in order?", "Can you open the door for me?"},
                      {"¿Está todo en orden?", "¿Me puede abrir la puerta?"},
                      {"一切都没问题吧？", "可以给我开门吗？"}};
    u.id_apology = {{"Oh yes, sorry, I forgot to show you my ID."},
                    {"Ah sí, perdón, olvidé mostrarle mi identificación."},
                    {"啊对，抱歉，我忘了给你看我的身份证。"}};
    u.entry_apology = {{"Oh yes, sorry, I forgot to show you my entry request."},
                       {"Ah sí, perdón, olvidé mostrarle mi solicitud de ingreso."},
                       {"啊对，抱歉，我忘了给你看我的入场请求。"}};
    u.answers_english = {{"id_ok", {"My ID?", "I don't see anything wrong with it."}},
                         {"appearance_ok", APPEARANCE_OK.en},
                         {"entry_request_ok", {"My entry request?", "I think everything is fine with it."}},
                         {"today_list_ok", TODAY_LIST_OK.en}};
    // The same four keys appear in each language list, so a new answer needs an entry in all
    // three. The Spanish entry request here says "ingreso", while the constant given to the answer
    // hook near the end says "entrada".
    u.answers_spanish = {
        {"id_ok", {"¿Mi identificación?", "No veo nada malo en ella."}},
        {"appearance_ok", APPEARANCE_OK.es},
        {"entry_request_ok", {"¿Mi solicitud de ingreso?", "Creo que todo está bien con ella."}},
        {"today_list_ok", TODAY_LIST_OK.es}};
    u.answers_chinese = {{"id_ok", {"我的身份证？", "我看不出它有什么问题。"}},
                         {"appearance_ok", APPEARANCE_OK.zh},
                         {"entry_request_ok", {"我的入场请求？", "我觉得它一切都好。"}},
                         {"today_list_ok", TODAY_LIST_OK.zh}};
    // The flat comes first as text, then the floor as a number: "02" and 1 stand for F01-02.
    u.reason_1 = flat_reason("02", 1);
    u.reason_2 = job_reason({"shoemaker", "zapatero", "鞋匠"});
    // The banker contradicts the shoemaker's job in reason_2, so the player can catch it by
    // knowing his trade.
    u.doppel_reasons = {
        job_reason({"banker", "banquero", "银行家"}),
        not_a_doppelganger_reason(),
        misspelt_home_reason(),
        eat_humans_reason(),
    };

    u.fakes.name = {"Robertsky", "Alberrtsky", "Allbertsky"};
    u.fakes.last_name = {"Dadurudu", "Peachmann", "Pecchman"};
    u.fakes.id = {"114652289730", "1146512986354", "1465129863354"};
    u.fakes.date = {"16/1974", "10/1944", "10/1894"};
    // The English and Spanish lists match entry by entry and differ just in the first letter,
    // F10-02 beside P10-02. Change them together.
    u.fakes.apartment_english = {"F10-02", "F03-02", "F01-01"};
    u.fakes.apartment_spanish = {"P10-02", "P03-02", "P01-01"};

    u.visible_first = 0;
    // Both ends of a range count: 0 to 3 gives four visible variants and 4 to 10 gives seven
    // subtle ones, which together make the eleven in the list below. Adding a variant means moving
    // these bounds.
    u.visible_last = 3;
    u.subtle_first = 4;
    u.subtle_last = 10;
    u.tripo_replace = {{1, 2}};  // no worms with the trypophobia option: the cyclops comes instead
    // Variants 0, 1 and 2 are left out, and they are the ones given their own excuses for not
    // showing the ID and the entry request. Variant 3 is in the visible range yet hands its papers
    // over, so its forged document can be seen.
    u.id_handover = u.entry_handover = {3, 4, 5, 6, 7, 8, 9, 10};
    // The same two numbers, no mustache and wrong nose, get the hungrier_for_you lines below.
    // Moving an unmasking to another variant means moving those lines as well.
    u.unmasking = {3, 6};
    u.unmasking_code = 4;
    // The two changes belong together: with just the second, both sets of eyes would be on show.
    u.unmask_face = {hide("Head/Eyes"), show("Head/Doppel_Eyes")};

    // Photo pairs have their own numbering, which does not follow the variants: variant 3 takes
    // pair 1, 5 takes 4, 6 takes 2, 7 takes 3 and 8 takes 5.
    auto photos = [](int pair) { return doppel_photos("Albertosky", pair); };

    // The variant starts from the shared texts and replaces three of them. Unlike the worms and
    // the cyclops it leaves the answer about today's list as papers_only_texts gives it.
    Variant brain = variant(0, {"Brain", "Cerebro", "大脑"}, papers_only_texts());
    brain.face = {hide("Head/Hair"), show("Head/Brain"), show("Head/Brain_Blood")};
    brain.texts.dont_show_id = says(
        {{"My ID?", "I lost it."}, {"¿Mi identificación?", "La perdí."}, {"我的身份证？", "我弄丢了。"}});
    brain.texts.appearance = says({{"My head?", "That's because I cut my hair."},
                                   {"¿Mi cabeza?", "Es porque me corté el pelo."},
                                   {"我的头？", "那是因为我剪了头发。"}});
    brain.texts.dont_show_entry =
        says({{"Is the entry request necessary?", "We are neighbours, you know me.",
               "I don't need an entry request to get into my home."},
              {"¿Es necesaria la solicitud de ingreso?", "Somos vecinos, usted me conoce.",
               "No necesito una solicitud de ingreso para entrar a mi casa."},
              {"入场请求是必须的吗？", "我们是邻居，你认识我的。", "我回自己家不需要入场请求。"}});

    Variant worms = variant(1, {"Worms", "Gusanos", "蠕虫"}, papers_only_texts());
    // This flag and the pair {1, 2} in tripo_replace describe the same variant, so renumbering the
    // worms means changing both.
    worms.trypophobic = true;
    worms.face = {show("Head/Worms")};
    // The names are spelled out because the first has no digit: the paths run from
    // Head/Worms/Worm_Hole/Worm to Head/Worms/Worm_Hole7/Worm. The loop appends to the face, so it
    // has to follow the assignment above, which would wipe earlier entries.
    for (const char* hole :
         {"Worm_Hole", "Worm_Hole2", "Worm_Hole3", "Worm_Hole4", "Worm_Hole5", "Worm_Hole6", "Worm_Hole7"})
        worms.face.push_back(play(std::string("Head/Worms/") + hole + "/Worm", "IDLE"));
    // Shared by the worms and the cyclops, so a new wording changes both.
    const Lines3 lost_entry = {{"My entry request?", "I think I lost it."},
                               {"¿Mi solicitud de ingreso?", "Creo que la perdí."},
                               {"我的入场请求？", "我想我把它弄丢了。"}};
    worms.texts.dont_show_id = says({{"My ID?", "I think I lost it."},
                                     {"¿Mi identificación?", "Creo que la perdí."},
                                     {"我的身份证？", "我想我把它弄丢了。"}});
    worms.texts.appearance = says({{"Do you mean the worms?", "They are not worms.", "They are pimples."},
                                   {"¿Se refiere a los gusanos?", "No son gusanos.", "Son granos."},
                                   {"你是说这些虫子吗？", "它们不是虫子。", "是青春痘。"}});
    worms.texts.dont_show_entry = says(lost_entry);
    worms.texts.not_today_list = own(Own::TodayListOk);

    // The clip "Moving" under Head/One_Eye/Animation belongs to the player that the callback at
    // the end of this function adds. Path and clip name must stay equal in both places, or the
    // eye's sway is not found.
    Variant cyclops = variant(2, {"Cyclops", "Cíclope", "独眼巨人"}, papers_only_texts());
    // The one eye sits high, clear of his big nose.
    cyclops.face = {hide("Head/Eyes"), hide("Head/Eyebrows"), move_by("Head/One_Eye", {0, -22}),
                    play("Head/One_Eye", "Moving"), play("Head/One_Eye/Animation", "Moving")};
    // The Chinese answer has one line where the others have two. The languages need not be equally
    // long, so a line count taken from one does not hold for another.
    cyclops.texts.dont_show_id =
        says({{"My ID?", "What is that?"}, {"¿Mi identificación?", "¿Qué es eso?"}, {"身份证是什么？"}});
    cyclops.texts.appearance =
        says({{"My appearance?", "I don't see anything strange about it.",
               "I can see it very well with my one eye."},
              {"¿Mi apariencia?", "No le veo nada extraño.", "La veo muy bien con mi único ojo."},
              {"我的外貌？", "我看不出有什么奇怪的。", "我用我这只眼睛看得很清楚。"}});
    cyclops.texts.dont_show_entry = says(lost_entry);
    cyclops.texts.not_today_list = own(Own::TodayListOk);

    // The subtle half, and the visible one with doctored papers, answer like him; a few point at
    // the photos, and the two that unmask confess when caught off today's list.
    Variant no_mustache = variant(3, {"No mustache", "Sin bigote", "没有胡子"}, papers_only_texts());
    no_mustache.face = {hide("Head/Mustache")};
    no_mustache.photos = photos(1);
    // This variant can be caught in two ways, by the bare lip and by the forged paper.
    no_mustache.papers = PaperChange::FakeDocuments;
    no_mustache.forged_field = 0;  // the ID number alone
    no_mustache.texts.appearance = says(COMPARE_PHOTOS);
    no_mustache.texts.not_today_list = says(hungrier_for_you());

    Variant fake = fake_documents_variant(4);

    // The genuine part is hidden and its double shown in the same step. The wrong nose and the
    // wrong eyebrows follow this pattern, while the mole is simply added to an unchanged face.
    Variant wrong_head = variant(5, {"Wrong head", "Cabeza falsa", "假头"}, papers_only_texts());
    wrong_head.face = {hide("Head/Head"), show("Head/Doppel_Head")};
    wrong_head.photos = photos(4);
    wrong_head.texts.appearance = says(COMPARE_PHOTOS);

    Variant wrong_nose = variant(6, {"Wrong nose", "Nariz falsa", "错误的鼻子"}, papers_only_texts());
    wrong_nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    wrong_nose.photos = photos(2);
    wrong_nose.texts.appearance = says(COMPARE_PHOTOS);
    wrong_nose.texts.not_today_list = says(hungrier_for_you());

    // Off the list these two insist like him in English and Spanish, and excuse themselves in Chinese.
    const Lines3 insists = {TODAY_LIST_OK.en, TODAY_LIST_OK.es, work_emergency_excuse().zh};
    Variant mole = variant(7, {"Mole", "Lunar", "痣"}, papers_only_texts());
    mole.face = {show("Head/Mole")};
    mole.photos = photos(3);
    mole.texts.appearance = says(COMPARE_PHOTOS);
    mole.texts.not_today_list = says(insists);

    Variant wrong_brows = variant(8, {"Wrong eyebrows", "Cejas falsas", "错误的眉毛"}, papers_only_texts());
    wrong_brows.face = {hide("Head/Eyebrows"), show("Head/Doppel_Eyebrows")};
    wrong_brows.photos = photos(5);
    wrong_brows.texts.appearance = says(COMPARE_PHOTOS);
    wrong_brows.texts.not_today_list = says(insists);

    Variant no_logo = no_logo_variant(9);
    // A mix by language: the genuine reply in English and Spanish, the invitation to compare
    // photos in Chinese.
    no_logo.texts.appearance = says({APPEARANCE_OK.en, APPEARANCE_OK.es, COMPARE_PHOTOS.zh});

    Variant no_date = no_date_variant(10);

    // The list follows the numbers given above, from brain at 0 to no_date at 10. The variants are
    // copied in here, so a change made to one of the local variables after this line would be
    // lost.
    u.variants = {brain,      worms, cyclops,     no_mustache, fake,   wrong_head,
                  wrong_nose, mole,  wrong_brows, no_logo,     no_date};

    // A genuine Albertsky asked in Spanish about the entry request on the desk answers in his own words.
    u.answer = own_spanish_entry_answer(ENTRY_REQUEST_OK_SPANISH_OWN);

    // Head/One_Eye is one of the extras of the figure passed in the same call, and the callback
    // hangs the player "Animation" on it.
    attach_figure(u, albertosky_figure(), [](engine::Node2D& root) {
        add_sway_player(root, "Head/One_Eye", "Animation", "Moving", 1.6, 6.0);
    });
    return u;
}

}  // namespace

// The unit is built on the first call, and later calls return the same object. The reference stays
// valid until static objects are destroyed at exit, and callers share it read-only.
const ResidentUnit& Albertosky_unit() {
    static const ResidentUnit unit = make_albertosky();
    return unit;
}

}  // namespace game
