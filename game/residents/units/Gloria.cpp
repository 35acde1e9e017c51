// Gloria Schmicht, F02-01, the banker who shares her flat with her husband Arnold. Round face,
// short hair, a round nose and a mole on her right cheek; she dresses to match him.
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

// Two mirrored pairs and one point in the middle above them, so the extra eyes lie evenly on both
// sides of the face.
const std::vector<engine::Vec2> CLUSTER = {{-62, -78}, {62, -78}, {0, -108}, {-92, 34}, {92, 34}};

// Starts from the look shared through schmicht_look() and overrides only what is her own; a change
// to that look reaches her wherever no line here replaces it. The eye cluster comes in from
// make_gloria, because the parts added here and the face of the many-eyes disguise must come from
// the same cluster.
art::FigureDescription gloria_figure(const EyeCluster& eyes) {
    art::FigureDescription f = schmicht_look();
    f.name = "Gloria";
    f.hair_color = pal::HAIR_CHESTNUT;
    f.mole = {true, art::Side::Right, 1.5};
    f.eyes.shape = art::EyeShape::Almond;
    f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_GREEN;
    f.eyebrows = {art::BrowShape::Arched, 1.0, 2, std::nullopt};
    f.mouth.lip_color = art::Color::hex(0xa8323e);
    f.clothes = {art::ClothesStyle::Blouse, art::Color::hex(0x6e2f36), art::Color::hex(0xd8cfb4), false};
    f.mouth_animations = {"TALK", "CLOSE", "TALK", "CLOSE"};  // one mouth, never unmasked

    // What the doppelgangers get wrong: a long pointed nose, the mole on the left cheek.
    art::FigureDescription other = f;
    other.nose = {art::NoseShape::Pointed, 1.25};
    // Only the cheek changes. The copy keeps size 1.5, so side is the one thing that tells the
    // false mole from hers.
    other.mole.cheek = art::Side::Left;

    art::ExtraPart worm = art::monster("Head/Worms", PartKind::Worms, {0, 0}, 1.1, 1);
    // This name is the middle step of the path Head/Worms/Worm_Hole/Worm, which the worm disguise
    // plays. Rename it and that path no longer leads to the worm.
    worm.names = {"Worm_Hole"};
    art::ExtraPart crowd = art::monster("Head/Lot_of_Eyes/Crowd", PartKind::ManyEyes, {0, 0}, 0.8);
    // Turned on from the start because the cluster's own face list is made without knowing of this
    // part; it hangs below Head/Lot_of_Eyes and is meant to appear along with it.
    crowd.visible = true;
    f.extras = {
        art::alternate("Head/Doppel_Nose", PartKind::Nose, other),
        art::alternate("Head/Doppel_Mole", PartKind::Mole, other),
        worm,
        art::monster("Head/Tripo", PartKind::Holes, {0, 30}, 1.4, 26),
    };
    // The parts are copied, so the cluster stays whole for make_gloria. The crowd goes in after
    // them, as its path extends theirs.
    f.extras.insert(f.extras.end(), eyes.parts.begin(), eyes.parts.end());
    f.extras.push_back(crowd);
    return f;
}

// The eye cluster is made before the disguises and the figure, since all of them draw on it: its
// face goes to the many-eyes disguise, its parts to the figure and its eye paths to the sway
// players.
ResidentUnit make_gloria() {
    ResidentUnit u;
    u.key = "Gloria_Schmicht";
    u.list_index = 9;
    u.script = "Gloria";
    u.killed_entry = "Gloria Schmicht";
    u.entered_head = "Gloria";
    u.window_spot = {995, 240};

    u.hello = good_afternoon();
    u.repeat_answer = already_answered();
    u.all_in_order = {{"So, is everything in order?", "Can you open the door for me?"},
                      {"Entonces, ¿está todo en orden?", "¿Me puede abrir la puerta?"},
                      {"那么，一切都没问题吧？", "可以给我开门吗？"}};
    u.id_apology = forgot_id();
    u.entry_apology = forgot_entry_here_it_is();
    give_answers(u, id_seen_fine(), appearance_in_order(), entry_seen_fine(), list_must_be_wrong());
    // Flat first, floor second: ("01", 2) is her F02-01. The last doppelganger reason, ("02", 1),
    // has the two numbers swapped.
    u.reason_1 = flat_reason("01", 2);
    u.reason_2 = job_reason({"banker", "banquera", "银行家"});
    u.doppel_reasons = {job_reason({"teacher", "maestra", "老师"}), not_a_doppelganger_reason(),
                        flat_reason("02", 1)};

    u.fakes.id = {"778566219322", "69852341150", "698522381150"};
    u.fakes.name = {"Glooria", "Kloria", "Gloriia"};
    u.fakes.last_name = {"Schmiht", "Dadurudu", "Schmith"};
    u.fakes.date = {"04/1944", "14/1974", "04/1674"};
    // None of these may equal F02-01, or the forged paper would be right. They change the flat,
    // both numbers, then the floor.
    u.fakes.apartment_english = {"F02-02", "F01-02", "F03-01"};
    u.fakes.apartment_spanish = {"P02-02", "P01-02", "P03-01"};

    // With the trypophobia option a draw of her own leaves out the worm and the holes.
    u.visible_first = 0;
    u.visible_last = 3;
    u.subtle_first = 4;
    u.subtle_last = 8;
    // The visible range 0 to 3 without 1 and 3, the two disguises marked trypophobic below.
    // Marking another one means taking it out of here as well.
    u.tripo_draw_from = {0, 2};
    // Leaves out 1, 2 and 3, the worm, the many eyes and the holes, which each have their own
    // lines for not showing either paper.
    u.id_handover = u.entry_handover = {0, 4, 5, 6, 7, 8};
    u.mouth = {"Head/Mouth", "TALK", "CLOSE"};
    // The same clips as the ordinary mouth, matching the repeated pair in gloria_figure, so either
    // set of names finds a clip that exists.
    u.unmasked_talk = "TALK";
    u.unmasked_close = "CLOSE";

    auto photos = [](int pair) { return doppel_photos("Gloria", pair); };
    const EyeCluster eyes = eye_cluster("Head/Lot_of_Eyes", CLUSTER, 0.75, 0.1);

    Variant nose = variant(0, {"Wrong nose", "Nariz falsa", "错误的鼻子"});
    nose.face = {hide("Head/Nose"), show("Head/Doppel_Nose")};
    nose.photos = photos(3);
    nose.texts.appearance = says(compare_photos());

    Variant worm = variant(1, {"Worm", "Gusano", "蠕虫"});
    worm.trypophobic = true;
    // The hole is shown and the worm inside it is set moving by a separate step, since the
    // animation belongs to a part further down the path.
    worm.face = {show("Head/Worms"), play("Head/Worms/Worm_Hole/Worm", "IDLE")};
    worm.texts.dont_show_id = says(id_lost());
    worm.texts.appearance = says({{"Do you mean the worm?", "His name is Wilfred."},
                                  {"¿Se refiere al gusano?", "Se llama Wilfredo."},
                                  {"你是说这条虫子吗？", "它叫威尔弗雷德。"}});
    worm.texts.dont_show_entry = says(neighbours_need_no_request());

    // Shared by the many eyes and the holes. The Chinese has one line where the others have two:
    // the languages need not split a speech alike.
    const Lines3 what_id = {
        {"My ID?", "What is that?"}, {"¿Mi identificación?", "¿Qué es eso?"}, {"身份证是什么？"}};
    Variant many = variant(2, {"Many eyes", "Muchos ojos", "许多眼睛"});
    many.face = eyes.face;
    many.photos = empty_photos();
    many.texts.dont_show_id = says(what_id);
    many.texts.appearance = says({{"My appearance?", "The eyes?", "They are for seeing you better."},
                                  {"¿Mi apariencia?", "¿Los ojos?", "Son para verte mejor."},
                                  {"我的外貌？", "这些眼睛？", "它们是为了更好地看着你。"}});
    many.texts.dont_show_entry = says(what_is_an_entry_request());

    Variant holes = variant(3, {"Holes", "Agujeros", "孔洞"});
    holes.trypophobic = true;
    holes.face = {show("Head/Tripo")};
    holes.texts.dont_show_id = says(what_id);
    holes.texts.appearance = says({{"My appearance?", "My cheeks?", "I have cheese skin."},
                                   {"¿Mi apariencia?", "¿Mis mejillas?", "Tengo piel de queso."},
                                   {"我的外貌？", "我的脸颊？", "我的皮肤像奶酪一样。"}});
    holes.texts.dont_show_entry = says(what_is_an_entry_request());

    Variant mole = variant(5, {"Mole", "Lunar", "痣"});
    // Her own mole goes and the left one comes, so it seems to change cheeks. The next two
    // disguises use half of this swap each: hiding alone leaves no mole, showing alone leaves two.
    mole.face = {hide("Head/Mole"), show("Head/Doppel_Mole")};
    mole.photos = photos(2);
    mole.texts.appearance = says(compare_photos());

    Variant no_mole = variant(6, {"No Mole", "Sin lunar", "没有痣"});
    no_mole.face = {hide("Head/Mole")};
    no_mole.photos = photos(1);

    Variant two_moles = variant(7, {"Two Moles", "Dos lunares", "两个痣"});
    two_moles.face = {show("Head/Doppel_Mole")};

    u.variants = {
        nose, worm, many, holes, fake_documents_variant(4), mole, no_mole, two_moles, no_logo_variant(8)};

    // The eye paths are copied into the callback. The local cluster is gone once make_gloria
    // returns, while the callback may be kept with the unit, so capturing a reference would leave
    // it dangling.
    attach_figure(u, gloria_figure(eyes), [eyes = eyes.eyes](engine::Node2D& root) {
        // The timing value rises by 0.17 with each eye, 1.1 for the first, 1.27 for the second,
        // 1.44 for the third, so no two eyes get the same one and they don't move in step.
        for (size_t i = 0; i < eyes.size(); ++i)
            add_sway_player(root, eyes[i], "Animation", "Moving", 1.1 + 0.17 * static_cast<double>(i), 9.0);
    });
    return u;
}

}  // namespace

// Built on first use and then shared. Building reads CLUSTER, a global of this file, so the first
// call has to come after that vector has been set up.
const ResidentUnit& Gloria_unit() {
    static const ResidentUnit unit = make_gloria();
    return unit;
}

}  // namespace game
