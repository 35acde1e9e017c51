/*
 * Puts together the night's telephone replies from a table of rows and picks the one that fits a
 * call. A row joins a speaker, a greeting, a kind of second line and a flat-mate; on first use the
 * rows are expanded into finished lines in three languages, stored by number, case and earrings
 * remark. A lookup sends the agency's number to the day's replies, and for other numbers decides
 * from the visitor at the window whether the remark applies. The finished lines stay in place for
 * the rest of the run, so pointers to them remain valid.
 */
#include "game/nightmare/NightCalls.hpp"

#include <map>
#include <string>
#include <tuple>

#include "game/office/VisitorOps.hpp"
#include "game/office/phone_calls.hpp"
#include "game/state/Global.hpp"

namespace game {

namespace {

using G = Global;

// What the second line of a flat's reply says.
enum class Says { MateOut, BothHome, NoVisitors, MateOutWithoutEarrings };

// One reply: the speaker introduces itself with `greeting` ("{}" is its name), then says `says`
// about `mate`. Everyone is named by the first name of its night record.
struct Reply {
    // The pair that selects a reply. It need not be unique among the rows: a plain row and an
    // earrings row may share it, and `says` then tells them apart.
    int number, call_case;
    const ResidentRecord* speaker;
    Texts greeting;
    Says says;
    // Stays null for Says::NoVisitors, whose text has no "{}" to fill. The other kinds name the
    // flat-mate and need it set, or the braces would be spoken as they are.
    const ResidentRecord* mate = nullptr;
};

// How each speaker introduces itself.
constexpr Texts SPEAKING{"{} speaking.", "Habla {}.", "我是{}。"};
// Every greeting holds exactly one "{}" in each language, because with_name fills only the first
// it finds.
constexpr Texts GOOD_EVENING_SPEAKING{"Good evening, {} speaking.", "Buenas noches, habla {}.",
                                      "晚上好，我是{}。"};
constexpr Texts DRUGIA_GREETING{"Hello, {} speaking.", "Hola, habla {}.", "你好，我是{}。"};
constexpr Texts XEZBET_GREETING{"{} here. Good evening.", "Aquí {}. Buenas noches.", "我是{}。晚上好。"};
constexpr Texts SHUB_GREETING{"{}... speaking...", "Habla... {}...", "我是……{}……"};
constexpr Texts IZANAMI_GREETING{"{} speaking, good evening.", "Habla {}, buenas noches.",
                                 "我是{}，晚上好。"};
constexpr Texts ANAZARETH_GREETING{"Hello, {} here.", "Hola, aquí {}.", "你好，我是{}。"};
constexpr Texts LILITH_GREETING{"Hi, this is {}.", "Hola, soy {}.", "你好，我是{}。"};
constexpr Texts ZOTH_GREETING{"{}. Speak.", "{}. Hable.", "我是{}。说吧。"};
constexpr Texts CHAUGNAR_GREETING{"{}. Who is calling at this hour?", "{}. ¿Quién llama a estas horas?",
                                  "我是{}。这么晚了谁打来的？"};
constexpr Texts EXAEL_GREETING{"Hello? {} here.", "¿Hola? Aquí {}.", "喂？我是{}。"};
constexpr Texts ABDUCIUS_GREETING{"Greetings. {} speaking.", "Saludos. Habla {}.", "你好。我是{}。"};
constexpr Texts ISHTAR_GREETING{"Good evening, this is {}.", "Buenas noches, habla {}.", "晚上好，我是{}。"};
constexpr Texts YOG_GREETING{"{} speaking. I was expecting your call.", "Habla {}. Esperaba su llamada.",
                             "我是{}。我正等着你的电话。"};
constexpr Texts QUACHIL_GREETING{"Hello... {} here.", "Hola... aquí {}.", "你好……我是{}。"};
constexpr Texts TEUTATES_GREETING{"Good evening, {} here.", "Buenas noches, aquí {}.", "晚上好，我是{}。"};

// The case numbers have no common meaning across flats: case 2 finds both at home on 1152, but on
// 4258 that is case 1. Check the flat's own rows before adding or changing one.
const std::vector<Reply>& replies() {
    // The speaker of each case of the building's routing: who is at home in the flat.
    static const std::vector<Reply> rows{
        {1152, 1, &G::DRUGIA_DATA, DRUGIA_GREETING, Says::MateOut, &G::XEZBET_DATA},
        {1152, 2, &G::XEZBET_DATA, XEZBET_GREETING, Says::BothHome, &G::DRUGIA_DATA},
        {1152, 3, &G::XEZBET_DATA, XEZBET_GREETING, Says::MateOut, &G::DRUGIA_DATA},
        {1152, 3, &G::XEZBET_DATA, XEZBET_GREETING, Says::MateOutWithoutEarrings, &G::DRUGIA_DATA},
        {6431, 1, &G::SHUB_DATA, SHUB_GREETING, Says::NoVisitors},
        {4258, 1, &G::DAGDA_DATA, SPEAKING, Says::BothHome, &G::IZANAMI_DATA},
        {4258, 2, &G::DAGDA_DATA, SPEAKING, Says::MateOut, &G::IZANAMI_DATA},
        {4258, 3, &G::IZANAMI_DATA, IZANAMI_GREETING, Says::MateOut, &G::DAGDA_DATA},
        {6996, 1, &G::ANAZARETH_DATA, ANAZARETH_GREETING, Says::MateOut, &G::LILITH_DATA},
        {6996, 1, &G::ANAZARETH_DATA, ANAZARETH_GREETING, Says::MateOutWithoutEarrings, &G::LILITH_DATA},
        {6996, 2, &G::LILITH_DATA, LILITH_GREETING, Says::MateOut, &G::ANAZARETH_DATA},
        {6996, 3, &G::LILITH_DATA, LILITH_GREETING, Says::BothHome, &G::ANAZARETH_DATA},
        {7332, 1, &G::ZOTH_DATA, ZOTH_GREETING, Says::NoVisitors},
        {5123, 1, &G::NYOGTHA_DATA, GOOD_EVENING_SPEAKING, Says::MateOut, &G::CHAUGNAR_DATA},
        {5123, 2, &G::CHAUGNAR_DATA, CHAUGNAR_GREETING, Says::MateOut, &G::NYOGTHA_DATA},
        {5123, 3, &G::CHAUGNAR_DATA, CHAUGNAR_GREETING, Says::BothHome, &G::NYOGTHA_DATA},
        {2668, 1, &G::BARBATOS_DATA, GOOD_EVENING_SPEAKING, Says::MateOut, &G::EXAEL_DATA},
        {2668, 2, &G::EXAEL_DATA, EXAEL_GREETING, Says::MateOut, &G::BARBATOS_DATA},
        {2668, 3, &G::BARBATOS_DATA, GOOD_EVENING_SPEAKING, Says::BothHome, &G::EXAEL_DATA},
        {1425, 1, &G::ORCUS_DATA, SPEAKING, Says::MateOut, &G::YAN_DATA},
        {1425, 2, &G::YAN_DATA, GOOD_EVENING_SPEAKING, Says::MateOut, &G::ORCUS_DATA},
        {1425, 3, &G::YAN_DATA, GOOD_EVENING_SPEAKING, Says::BothHome, &G::ORCUS_DATA},
        {5513, 1, &G::ABDUCIUS_DATA, ABDUCIUS_GREETING, Says::NoVisitors},
        {4122, 1, &G::ISHTAR_DATA, ISHTAR_GREETING, Says::NoVisitors},
        {1346, 1, &G::YOG_DATA, YOG_GREETING, Says::MateOut, &G::QUACHIL_DATA},
        {1346, 2, &G::QUACHIL_DATA, QUACHIL_GREETING, Says::MateOut, &G::YOG_DATA},
        {1346, 3, &G::YOG_DATA, YOG_GREETING, Says::BothHome, &G::QUACHIL_DATA},
        {4242, 1, &G::PUCH_DATA, SPEAKING, Says::MateOut, &G::TEUTATES_DATA},
        {4242, 2, &G::TEUTATES_DATA, TEUTATES_GREETING, Says::MateOut, &G::PUCH_DATA},
        {4242, 3, &G::TEUTATES_DATA, TEUTATES_GREETING, Says::BothHome, &G::PUCH_DATA},
    };
    return rows;
}

// The second line of each kind; "{}" is the flat-mate's name.
Texts second_line(Says says) {
    // A new kind needs its own case here with all three languages; without one it would fall
    // through to the empty texts below.
    switch (says) {
        case Says::MateOut:
            return {"{} is not at home.", "{} no está en casa.", "{}不在家。"};
        case Says::BothHome:
            return {"{} and I are both in the apartment right now.",
                    "{} y yo estamos en el apartamento ahora mismo.", "我和{}现在都在公寓里。"};
        case Says::NoVisitors:
            return {"I am not expecting any visitors today.", "Hoy no espero ninguna visita.",
                    "我今天不等任何访客。"};
        case Says::MateOutWithoutEarrings:
            return {"{} is not at home. She forgot her earrings here, by the way.",
                    "{} no está en casa. Por cierto, olvidó aquí sus aretes.",
                    "{}不在家。对了，她把耳环忘在家里了。"};
    }
    return {"", "", ""};
}

// Works on a copy of the text. "{} is not at home." with a record named Ann would give "Ann is not
// at home."; a text without braces, or a null record, comes back unchanged.
std::string with_name(const char* text, const ResidentRecord* who) {
    std::string line = text;
    const size_t at = line.find("{}");
    if (at != std::string::npos && who) line.replace(at, 2, who->NAME);
    return line;
}

CallLines lines_of(const Reply& r) {
    const Texts second = second_line(r.says);
    // Makes the two lines of one language: the greeting takes the speaker's name, the second line
    // the flat-mate's. It is called once per language below, in the order English, Spanish,
    // Chinese.
    auto in = [&](const char* greeting, const char* said) {
        return std::vector<std::string>{with_name(greeting, r.speaker), with_name(said, r.mate)};
    };
    return {in(r.greeting.en, second.en), in(r.greeting.es, second.es), in(r.greeting.zh, second.zh)};
}

// Key: number, case, and whether it is the flat-mate's remark about the earrings.
using ReplyKey = std::tuple<int, int, bool>;

// Built on the first call and then kept. The names are copied into the lines at that moment, so a
// later change to a record's NAME would not show in them.
const std::map<ReplyKey, CallLines>& book() {
    static const std::map<ReplyKey, CallLines> lines = [] {
        std::map<ReplyKey, CallLines> out;
        // emplace keeps the first entry of a key, so a second row with the same number, case and
        // remark flag would be dropped silently. The flag is what lets both rows of 1152 case 3
        // in.
        for (const Reply& r : replies())
            out.emplace(ReplyKey{r.number, r.call_case, r.says == Says::MateOutWithoutEarrings}, lines_of(r));
        return out;
    }();
    return lines;
}

// The absent flat-mate herself stands at the window, genuine and without her earrings.
bool forgot_earrings(const Visitor* at_window, const ResidentRecord& mate) {
    // The null test comes first, as there may be nobody at the window. All the conditions must
    // hold: a doppelganger without earrings, or the real flat-mate wearing them, gets the plain
    // reply.
    return at_window && at_window->name_char == mate.NAME && at_window->earrings_hidden() &&
           !at_window->is_doppelganger;
}

}  // namespace

// Returns null when no row fits the number and case, so callers must be ready for that. The lines
// belong to the book or to the day's replies, not to the caller.
const CallLines* night_call_reply(int number, int call_case, const Visitor* at_window) {
    // The agency answers as it does by day.
    if (number == DDD_NUMBER) return call_lines(number, call_case);
    // Stays false for every other call, since only the two cases below have an earrings row and a
    // true flag elsewhere would find nothing. With the genuine Drugia at the window without
    // earrings, 1152 case 3 looks up {1152, 3, true} and gets the remark; case 1 still looks up
    // {1152, 1, false}.
    bool remark = false;
    if (number == 1152 && call_case == 3) remark = forgot_earrings(at_window, G::DRUGIA_DATA);
    if (number == 6996 && call_case == 1) remark = forgot_earrings(at_window, G::LILITH_DATA);
    const auto& lines = book();
    // The key's parts must stand in the order used to fill the book: number, case, remark.
    auto it = lines.find({number, call_case, remark});
    return it == lines.end() ? nullptr : &it->second;
}

}  // namespace game
