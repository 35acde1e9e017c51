#include "game/night_residents/NightStandIn.hpp"

#include <algorithm>

#include "game/night_residents/NightFigures.hpp"
#include "game/night_residents/NightUnitKit.hpp"
#include "game/nightmare/NightRoster.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

// Only plain small letters are moved or doubled: a capital stays first, an accent stays whole.
bool small_letter(char c) { return c >= 'a' && c <= 'z'; }

// Two neighbouring letters that differ, swapped, searched from `from` on (never the first letter).
std::string swapped(std::string s, size_t from) {
    // The second pass starts over from index 1 when nothing is found from `from` on: "Abcc"
    // searched from 2 meets only the equal pair, then becomes "Acbc".
    for (size_t pass = 0; pass < 2; ++pass)
        for (size_t i = pass == 0 ? std::max<size_t>(from, 1) : 1; i + 1 < s.size(); ++i)
            if (small_letter(s[i]) && small_letter(s[i + 1]) && s[i] != s[i + 1]) {
                std::swap(s[i], s[i + 1]);
                return s;
            }
    // With no pair to swap, an added letter still makes the name wrong: "Yo" becomes "Yoh".
    return s + "h";
}

// The last plain letter written twice.
std::string doubled_letter(const std::string& s) {
    // The test comes before the decrement, so index 0 is not reached and an empty string skips the
    // loop. "Yan" stops at index 2 and gives "Yan" + "n".
    for (size_t i = s.size(); i-- > 1;)
        if (small_letter(s[i])) return s.substr(0, i + 1) + s.substr(i);
    return s + "e";
}

// Two neighbouring digits that differ, swapped, searched from `from` on.
std::string digits_swapped(std::string s, size_t from) {
    // Unlike the name version, this does not start over from the front: "12345678" from 3 gives
    // "12354678", but from 7 there is no pair left and a 1 is added.
    for (size_t i = from; i + 1 < s.size(); ++i)
        if (s[i] != s[i + 1]) {
            std::swap(s[i], s[i + 1]);
            return s;
        }
    return s + "1";
}

// Null for a scene that is not in the roster; the caller then uses defaults.
const RosterRow* row_of(const std::string& script) {
    for (const RosterRow& row : NIGHT_ROSTER)
        if (row.scene == script) return &row;
    return nullptr;
}

// The record's look with a nose no one could take for its own, for the face flaw.
art::FigureDescription stand_in_figure(int slot) {
    // A copy, so the shared list keeps the plain figure; at() throws on a slot outside the list.
    art::FigureDescription f = night_figures().at(static_cast<size_t>(slot));
    // The talking flaw plays TALK_DOPPEL, so the mouth needs that clip besides its ordinary ones.
    f.mouth_animations = {"TALK", "CLOSE", "TALK_DOPPEL", "CLOSE_DOPPEL"};
    art::FigureDescription other = f;
    // A long nose turns round and the rest turn long, so the false nose differs from the true one
    // in shape.
    other.nose = {f.nose.shape == art::NoseShape::Long ? art::NoseShape::Round : art::NoseShape::Long, 1.4};
    // The face variant below hides "Head/Nose" and shows this node by its path, so the two names
    // must stay the same.
    f.extras.push_back(art::alternate("Head/Nose_doppel", art::PartKind::Nose, other));
    return f;
}

}  // namespace

NightUnit make_night_stand_in(const std::string& script) {
    NightUnit u;
    u.script = script;
    const RosterRow* row = row_of(script);
    const int slot = row ? Global::char_slot(row->key) : 0;
    const ResidentRecord& r = Global::night_record_at(slot);
    // The visitor looks up its record again through this key and books the member at home under
    // it.
    u.name_alter = row ? std::string(row->key) : std::string();
    u.results_name = r.NAME;
    const std::string room = "0" + std::to_string(row ? row->room : 1);
    const int floor = row ? row->floor : 1;

    u.hello = {{"Good evening, mortal."}, {"Buenas noches, mortal."}, {"晚上好，凡人。"}};
    u.id_text = {{"My ID is in order, mortal; look closer."},
                 {"Mi identificación está en orden, mortal; mira mejor."},
                 {"我的身份证没有问题，凡人，看仔细点。"}};
    u.id_not_show = {{"Here is my ID."}, {"Aquí tienes mi identificación."}, {"这是我的身份证。"}};
    u.entry_text = {{"My entry request says all you need to know."},
                    {"Mi solicitud de ingreso dice todo lo que necesitas saber."},
                    {"我的入场申请已经说明了一切。"}};
    u.entry_not_show = {
        {"Here is my entry request."}, {"Aquí tienes mi solicitud de ingreso."}, {"这是我的入场申请。"}};
    u.appearance = {{"I look exactly as I always have."},
                    {"Me veo exactamente como siempre."},
                    {"我看起来和往常一模一样。"}};
    u.today_list = {{"Look again, mortal; I am on the list."},
                    {"Mira otra vez, mortal; estoy en la lista."},
                    {"再看看，凡人，我就在名单上。"}};
    u.exit = {{"Open."}, {"Abre."}, {"开门。"}};
    u.repeat = {{"I have already answered that, mortal."},
                {"Ya te respondí eso, mortal."},
                {"这个我已经回答过了，凡人。"}};
    u.reasons = {astral_reason({"I went out\nto hunt.", "Salí\na cazar.", "我出去狩猎了。"}),
                 astral_flat_reason(room, floor)};
    u.excuses = {Lines3{{"I was called away to the other side."},
                        {"Me llamaron desde el otro lado."},
                        {"我被召唤到了另一边。"}},
                 Lines3{{"I should be on the list; someone will pay for this mistake."},
                        {"Debería estar en la lista; alguien pagará por este error."},
                        {"我应该在名单上，会有人为这个错误付出代价。"}}};

    // Every kind of flaw once, each findable: on the papers, on the face, or in the mouth.
    const std::string month = std::to_string(13 + slot % 5);
    // Skips the month and the slash, so "05/1990" keeps "1990" and slot 7's false date is
    // "15/1990".
    const std::string year = r.ID_EXPIRATION.size() > 3 ? r.ID_EXPIRATION.substr(3) : "1970";
    // Two of the false numbers repeat the character at index 5 or drop the one at index 6:
    // "12345678" gives "123456678" and "1234568". The number needs at least seven characters,
    // since substr throws when it starts past the end.
    const std::string& id = r.ID_NUMBER;
    // The two digits trade places, "03" becoming "30", while the floor in the false reason stays
    // true.
    const std::string wrong_room = std::string(1, room.back()) + "0";
    // The doppelganger draw runs from 0 to this number, so it must match the highest variant
    // number in the table.
    u.last_variant = 6;
    u.variants = {
        name_variant(0, {first_name_form(swapped(r.NAME, 1)), last_name_form(doubled_letter(r.LAST_NAME)),
                         first_name_form(doubled_letter(r.NAME)), last_name_form(swapped(r.LAST_NAME, 2))}),
        id_number_variant(1, {digits_swapped(id, 3), digits_swapped(id, 7), id.substr(0, 6) + id.substr(5),
                              id.substr(0, 6) + id.substr(7)}),
        expiry_variant(2, month + "/" + year),
        reason_variant(3,
                       astral_reason({"I went out\nto do good deeds.", "Salí\na hacer buenas obras.",
                                      "我出去做善事了。"}),
                       astral_flat_reason(wrong_room, floor)),
        face_variant(4, {"Wrong nose", "Nariz falsa", "错误的鼻子"},
                     {hide("Head/Nose"), show("Head/Nose_doppel")}, {{{}, night_photos(script, 1)}}),
        talking_variant(5, {"Wrong teeth", "Dientes falsos", "错误的牙齿"}),
        fake_logo_variant(6),
    };

    u.figure = stand_in_figure(slot);
    return u;
}

}  // namespace game
