/*
 * Fills in the pieces from which night units are put together. The variant makers each set the
 * flaw, its label and the one group of fields the visitor reads for that flaw. The reason builders
 * put the shared opening before a member's own words, and the line helpers copy whole answers from
 * one unit to another. For the pictures, the face changes of a variant are turned into a still
 * state and registered under the photo names the variant carries, so that papers and window show
 * the same false face.
 */
#include "game/night_residents/NightUnitKit.hpp"

#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightVisitor.hpp"
#include "game/residents/UnitFigure.hpp"

namespace game {

PhotoPair night_photos(const std::string& figure, int n) {
    // The zero is fixed text: "Xezbet" with 1 ends in "_doppel_01".
    const std::string suffix = "_doppel_0" + std::to_string(n);
    return {art::photo_name(figure, art::PhotoKind::Small) + suffix,
            art::photo_name(figure, art::PhotoKind::Long) + suffix};
}

namespace {

// Fields not set here stay empty, which the visitor takes to mean the unit's own mouth and talking
// clip.
NightVariant make(int number, Flaw flaw, Text3 label) {
    NightVariant v;
    v.number = number;
    v.flaw = flaw;
    v.label = std::move(label);
    return v;
}

}  // namespace

// The visitor draws one form; with an empty list the papers would keep the true name.
NightVariant name_variant(int number, std::vector<NameForm> forms) {
    NightVariant v = make(number, Flaw::Name, {"Wrong name", "Nombre falso", "错误的名字"});
    v.names = std::move(forms);
    return v;
}

NightVariant id_number_variant(int number, std::vector<std::string> numbers) {
    NightVariant v =
        make(number, Flaw::IdNumber, {"Wrong ID number", "Número de id falso", "错误的身份证号码"});
    v.numbers = std::move(numbers);
    return v;
}

NightVariant expiry_variant(int number, std::string expiry) {
    NightVariant v = make(number, Flaw::Expiry, {"Expiration date", "Fecha de expiración", "过期日期"});
    v.expiry = std::move(expiry);
    return v;
}

NightVariant reason_variant(int number, Text3 first, Text3 second) {
    NightVariant v = make(number, Flaw::Reason, {"Reason for entry", "Motivo de entrada", "入境原因"});
    v.reasons = {std::move(first), std::move(second)};
    return v;
}

// The changes in `face` are made before those of the drawn choice, so a choice can override them.
NightVariant face_variant(int number, Text3 label, std::vector<FaceOp> face,
                          std::vector<FaceChoice> choices) {
    NightVariant v = make(number, Flaw::Face, std::move(label));
    v.face = std::move(face);
    v.choices = std::move(choices);
    return v;
}

// Only the talking clip is replaced; the mouth still closes with the unit's own clip. An empty
// `clip` would fall back to the ordinary talking clip.
NightVariant talking_variant(int number, Text3 label, std::string clip) {
    NightVariant v = make(number, Flaw::Motion, std::move(label));
    v.talk_clip = std::move(clip);
    return v;
}

// Carries only a label, since the visitor itself draws the logo and the paper it goes on.
NightVariant fake_logo_variant(int number) {
    return make(number, Flaw::FakeLogo, {"Fake DDD logo", "Logo DDD falso", "伪造的DDD标志"});
}

art::ExtraPart night_part(std::string node, art::PartKind kind, int count, bool visible, engine::Vec2 at,
                          double size) {
    // monster() takes the size before the count, the reverse of this function's order; swapped
    // numbers would still compile.
    art::ExtraPart e = art::monster(std::move(node), kind, at, size, count);
    e.visible = visible;
    return e;
}

// Takes over both hooks, so a unit that sets either one afterwards loses that half of the
// behaviour.
void forgets_earrings(NightUnit& u) {
    u.before_data = [](NightVisitor& v) {
        if (v.random().randi_range(0, 3) == 0) v.get<engine::Node2D>("Head/Earrings").visible = false;
    };
    u.appearance_answer = [](NightVisitor& v) {
        static const Lines3 forgotten{
            {"About my appearance, I hope you mean my earrings; I forgot them at home."},
            {"Sobre mi apariencia, espero que te refieras a mis aretes; los olvidé en casa."},
            {"说到我的外貌，希望你指的是我的耳环，我把它们忘在家里了。"}};
        // Judged by whether the node is visible when the question is asked. False sends the
        // visitor on to its ordinary appearance lines.
        if (!v.earrings_hidden()) return false;
        v.append(v.lines(forgotten));
        return true;
    };
}

// The opening takes two lines in English and Spanish but one in Chinese, so a two-line `rest`
// prints as four lines in English.
Text3 astral_reason(const Text3& rest) {
    return {"I am a resident\nof this astral circle.\n" + rest.en,
            "Soy residente\nde este círculo astral.\n" + rest.es, "我是这个星界圈的住户。\n" + rest.zh};
}

Text3 astral_flat_reason(const std::string& room, int floor) {
    static const char* const en[] = {"first", "second", "third"};
    static const char* const es[] = {"primer", "segundo", "tercer"};
    static const char* const zh[] = {"一", "二", "三"};
    // Floors outside 1 to 3 are held to the nearest end, so the index stays within the three
    // words: 0 gives 0, 2 gives 1 and 5 gives 2.
    const auto f = static_cast<size_t>(floor < 1 ? 0 : floor > 3 ? 2 : floor - 1);
    return astral_reason({"My apartment is the " + room + "\non the " + en[f] + " floor.",
                          "Mi apartamento es el " + room + "\ndel " + es[f] + " piso.",
                          std::string("我的公寓是") + zh[f] + "楼的\n" + room + "号。"});
}

art::FigureState night_face_state(const art::FigureDescription& figure, const std::vector<FaceOp>& ops) {
    art::FigureState state = face_state(ops);
    const std::vector<art::FigurePart> parts = art::figure_parts(figure);
    for (const FaceOp& op : ops) {
        // A still photo cannot play a clip, so each played part is replaced by the clip's first
        // frame. A clip the part does not have, or one with no frames, leaves the state as it was.
        if (op.kind != FaceOp::Kind::Play) continue;
        for (const art::FigurePart& part : parts)
            if (part.path == op.node)
                for (const art::FrameAnimation& clip : part.animations)
                    if (clip.name == op.animation && !clip.frames.empty())
                        state.replace(op.node, clip.frames[0]);
    }
    return state;
}

Text3 planet_reason(const Text3& astral) {
    static const std::string ASTRAL = "我是这个星界圈的住户。\n";
    Text3 t = astral;
    // Replaces the opening only where it stands at the very start; other Chinese text, like the
    // English and Spanish, comes back unchanged. The constant must match the opening in
    // astral_reason() to the byte, or nothing is replaced.
    if (t.zh.rfind(ASTRAL, 0) == 0) t.zh = "我是这个星球、这个星座的住户。\n" + t.zh.substr(ASTRAL.size());
    return t;
}

void add_night_unit_figures(art::FigureRegistry& registry, const NightUnit& unit) {
    registry.add(unit.figure);
    for (const NightVariant& v : unit.variants) {
        for (const FaceChoice& c : v.choices) {
            // A choice without photos leaves the genuine ones on the papers, so there is no
            // picture to register.
            if (!c.photos) continue;
            std::vector<FaceOp> all = v.face;
            // Shared changes first, then the choice's own, the same order in which the visitor
            // applies them at the window.
            all.insert(all.end(), c.face.begin(), c.face.end());
            registry.add_photo_pair(unit.figure.name, night_face_state(unit.figure, all), c.photos->id_photo,
                                    c.photos->entry_photo);
        }
    }
}

// Overwrites these five answers, so a member's own wording for one of them must be set after the
// call.
void abducius_common_lines(NightUnit& u) {
    const NightUnit& abducius = Abducius_unit();
    u.hello = abducius.hello;
    u.id_not_show = abducius.id_not_show;
    u.entry_not_show = abducius.entry_not_show;
    u.exit = abducius.exit;
    u.repeat = abducius.repeat;
}

// Reasons, excuses and variants stay as they are in `u`; an answer that differs from the other
// tenant's must be set afterwards.
void same_answers_as(NightUnit& u, const NightUnit& other) {
    u.hello = other.hello;
    u.id_text = other.id_text;
    u.id_not_show = other.id_not_show;
    u.entry_not_show = other.entry_not_show;
    u.entry_text = other.entry_text;
    u.appearance = other.appearance;
    u.today_list = other.today_list;
    u.exit = other.exit;
    u.repeat = other.repeat;
}

void third_floor_lines(NightUnit& u, const Text3& errand, const std::string& room, Lines3 emergency) {
    const NightUnit& abducius = Abducius_unit();
    abducius_common_lines(u);
    u.entry_text = abducius.entry_text;
    u.appearance = abducius.appearance;
    u.today_list = abducius.today_list;
    u.id_text = {{"My ID is perfect."}, {"Mi identificación es perfecta."}, {"我的身份证完美无缺。"}};
    // Reason and excuse are drawn separately, so the errand on the paper may come with either
    // excuse.
    u.reasons = {astral_reason(errand), astral_flat_reason(room, 3)};
    u.excuses = {std::move(emergency), Lines3{{"There must be an error; I should indeed be on the list."},
                                              {"Debe haber un error; sin duda debería estar en la lista."},
                                              {"一定是弄错了，我确实应该在名单上。"}}};
}

}  // namespace game
