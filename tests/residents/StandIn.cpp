/*
 * Builds a complete resident for tests out of a short spec, so that nothing depends on a real
 * unit's variant table. The resident's day record, when there is one, supplies the names and the
 * values that are slightly altered into fakes; the figure kit supplies the body, to which a
 * monster part and a second pair of eyes are added. Node names link these pieces: the parts added
 * to the figure must be the ones the face changes show. Lines come from StandInLines.cpp, and four
 * variants tie texts, papers and photos together.
 */
#include "tests/residents/StandIn.hpp"

#include "game/art/FigureRegistry.hpp"
#include "game/art/SampleFigures.hpp"
#include "game/residents/UnitFigure.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

struct MonsterLook {
    std::string node;
    std::vector<FaceOp> extra;  // besides showing the node
    Text3 label;
};

// Part kinds without a case of their own, SecondHead among them, get the second head's node and
// label. Brain and WeirdArms must also hide the hair or the usual arms, which would otherwise show
// along with the new part.
MonsterLook monster_look(art::PartKind m) {
    using K = art::PartKind;
    switch (m) {
        case K::LongNeckHead:
            return {"Doppel_Long_Neck", {}, {"Long neck", "Cuello largo", "长脖子"}};
        case K::Blood:
            return {"Head/Doppel_Blood", {}, {"Blood", "Sangre", "血"}};
        case K::Skull:
            return {"Head/Doppel_Skull", {}, {"Skull", "Calavera", "骷髅"}};
        case K::Brain:
            return {"Head/Brain", {hide("Head/Hair")}, {"Brain", "Cerebro", "大脑"}};
        case K::Fur:
            return {"Head/Doppel_Fur", {}, {"Fur", "Pelaje", "毛发"}};
        case K::ExtraMouth:
            return {"Head/Doppel_Mouth", {}, {"Extra mouth", "Boca extra", "多一张嘴"}};
        case K::Horns:
            return {"Head/Doppel_Horns", {}, {"Horns", "Cuernos", "角"}};
        case K::Stitches:
            return {"Head/Doppel_Stitches", {}, {"Stitches", "Puntadas", "缝线"}};
        case K::WeirdArms:
            return {"Doppel_Arms", {hide("Body/Arms")}, {"Weird arms", "Brazos extraños", "奇怪的手臂"}};
        default:
            break;
    }
    return {"Doppel_Second_Head", {}, {"Second head", "Segunda cabeza", "第二个头"}};
}

// One letter doubled at `at` (counted from the start, or from the end when negative).
std::string doubled(const std::string& s, int at) {
    if (s.empty()) return "X";
    // The index is clamped to the string at both ends. For "Roman", 1 gives "Rooman" and -1 gives
    // "Romann"; an index past the end doubles the last letter, one too far before the start the
    // first.
    const size_t i = at >= 0 ? std::min<size_t>(static_cast<size_t>(at), s.size() - 1)
                             : s.size() - std::min<size_t>(static_cast<size_t>(-at), s.size());
    return s.substr(0, i + 1) + s.substr(i);
}

// The first vowel changed for another.
std::string vowel_swapped(const std::string& s) {
    const std::string vowels = "aeiou";
    // The search starts at the second character, so the initial stays. Each vowel turns into the
    // next of aeiou, with u going back to a: "Roman" becomes "Ruman". If no lowercase vowel is
    // found, an e is appended.
    for (size_t i = 1; i < s.size(); ++i) {
        auto v = vowels.find(s[i]);
        if (v != std::string::npos) return s.substr(0, i) + vowels[(v + 1) % vowels.size()] + s.substr(i + 1);
    }
    return s + "e";
}

std::string with_digit(std::string s, size_t i) {
    // A 9 wraps to 0, which keeps the length. An index outside the string or a character that is
    // not a digit leaves it unchanged.
    if (i < s.size() && s[i] >= '0' && s[i] <= '9') s[i] = static_cast<char>('0' + (s[i] - '0' + 1) % 10);
    return s;
}

}  // namespace

Fakes stand_in_fakes(const std::string& key) {
    static const ResidentRecord none;
    const ResidentRecord* found = Global::day_record(key);
    const ResidentRecord& r = found ? *found : none;
    const std::string name = r.NAME, last = r.LAST_NAME, id = r.ID_NUMBER;
    const std::string date = r.ID_EXPIRATION, apt = r.APARTMENT_NUMBER_ENGLISH;
    Fakes f;
    f.name = {doubled(name, 1), vowel_swapped(name), doubled(name, -1)};
    f.last_name = {doubled(last, 1), vowel_swapped(last), doubled(last, -1)};
    // A thirteenth digit, the last digit off by one, the first digit off by one.
    f.id = {id + id.substr(id.empty() ? 0 : id.size() - 1), with_digit(id, id.empty() ? 0 : id.size() - 1),
            with_digit(id, 0)};
    // A month that does not exist, and the year moved back and forward.
    const std::string month = date.substr(0, 2), year = date.size() >= 7 ? date.substr(3, 4) : "1970";
    const int m = month.empty() ? 1 : std::stoi(month);
    const int y = std::stoi(year);
    // 03/1980 gives 15/1980, 03/1950 and 03/1880.
    f.date = {std::to_string(m + 12) + "/" + year, month + "/" + std::to_string(y - 30),
              month + "/" + std::to_string(y - 100)};
    // A floor the building does not have, a flat it does not have, and another floor.
    const std::string floor = apt.size() >= 3 ? apt.substr(1, 2) : "01",
                      flat = apt.size() >= 6 ? apt.substr(4, 2) : "01";
    const std::string other_floor = floor == "03" ? "01" : (floor == "01" ? "02" : "03");
    // From F03-02 come 10-02, 03-05 and 01-02. Both languages use the same codes and differ only
    // in the F or P in front.
    const std::array<std::string, 3> codes = {"10-" + flat, floor + "-05", other_floor + "-" + flat};
    for (size_t k = 0; k < 3; ++k) {
        f.apartment_english[k] = "F" + codes[k];
        f.apartment_spanish[k] = "P" + codes[k];
    }
    return f;
}

ResidentUnit make_stand_in(const StandInSpec& spec, const std::string& figure_name) {
    ResidentUnit u;
    u.key = spec.key;
    u.list_index = spec.list_index;
    u.script = spec.script;
    const ResidentRecord* record = Global::day_record(spec.key);
    u.killed_entry = record ? record->NAME + " " + record->LAST_NAME : spec.key;
    u.entered_head = !spec.entered_head.empty() ? spec.entered_head : record ? record->NAME : spec.key;
    u.window_spot = spec.window_spot;
    add_stand_in_lines(u);
    u.fakes = stand_in_fakes(spec.key);

    // The resident's figure from the kit, with the monster part and the unmasked eyes added.
    const art::FigureDescription* sample = art::sample_figure(spec.key);
    // A copy, so the parts added below do not end up in the shared sample.
    art::FigureDescription figure = sample ? *sample : art::FigureDescription{};
    if (!sample) figure.name = spec.script;
    // The name must be final before the photos are named further down, since both photo names are
    // built from it.
    if (!figure_name.empty()) figure.name = figure_name;
    const MonsterLook look = monster_look(spec.monster);
    figure.extras.push_back(art::monster(look.node, spec.monster));
    figure.extras.push_back(art::monster("Head/Doppel_Eyes", art::PartKind::MonsterEyes));
    u.photos = {art::photo_name(figure.name, art::PhotoKind::Small),
                art::photo_name(figure.name, art::PhotoKind::Long)};
    u.unmask_face = {hide("Head/Eyes"), show("Head/Doppel_Eyes")};

    Variant monster;
    monster.number = 0;
    monster.label = look.label;
    monster.texts = stand_in::visible_texts();
    monster.face = look.extra;
    // The show operation goes in front of the extra ones, so the part appears before anything is
    // hidden for it.
    monster.face.insert(monster.face.begin(), show(look.node));
    monster.photos = PhotoPair{u.photos.id_photo + "_Doppel_01", u.photos.entry_photo + "_Doppel_01"};

    Variant fake;
    fake.number = 1;
    fake.label = {"Fake documents", "Documentos falsos", "假文件"};
    fake.texts = stand_in::subtle_texts();
    fake.papers = PaperChange::FakeDocuments;
    // Copied from the fake documents variant, so it keeps the subtle texts; only number, label and
    // papers change.
    Variant no_logo = fake;
    no_logo.number = 2;
    no_logo.label = {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"};
    no_logo.papers = PaperChange::NoLogo;
    Variant no_date = fake;
    no_date.number = 3;
    no_date.label = {"No date on ID", "Sin fecha en id", "身份证上没有日期"};
    no_date.papers = PaperChange::NoDate;
    // Each variant sits at the index equal to its number, and the ranges below include both ends:
    // 0 to 0 visible, 1 to 3 subtle.
    u.variants = {monster, fake, no_logo, no_date};

    u.visible_first = u.visible_last = 0;
    u.subtle_first = 1;
    u.subtle_last = 3;
    // Only the subtle variants hand over a withheld paper; the monster's texts say it lost its ID.
    // Code 4 is the question about today's list, on which variant 0 confesses.
    u.id_handover = u.entry_handover = {1, 2, 3};
    u.unmasking = {0};
    u.unmasking_code = 4;

    u.figure = std::move(figure);
    return u;
}

}  // namespace game
