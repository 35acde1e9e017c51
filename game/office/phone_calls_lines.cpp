/*
 * Holds what is said on the phone and picks the right speech for a call. day_call_reply looks at
 * the visitor at the window to decide whether a wife should mention her husband's forgotten hat,
 * then call_lines turns number, case and that decision into a key for the table in answers(). The
 * result is a pointer into that table, or null when the key has no entry, which PhoneCalls treats
 * as a number nobody answers. The case numbers come from PhoneCalls::call_case, so the table and
 * the flats listed there have to be changed together.
 */
#include "game/office/phone_calls_lines.hpp"

#include <map>
#include <tuple>

#include "game/office/VisitorOps.hpp"
#include "game/state/Global.hpp"

namespace game {

namespace {

// Key: number, case, and whether it is the wife's answer about the hat left at home.
using AnswerKey = std::tuple<int, int, bool>;

// The table is built on the first call and then shared for the rest of the run. It is never
// changed after that, so pointers to its entries stay valid and callers may keep them without
// owning them.
const std::map<AnswerKey, CallLines>& answers() {
    // Each entry gives the same speech in English, Spanish and Chinese, in that order; swapping
    // two lists would show the wrong language. Each string is one line of the call, shown with a
    // pause before the next. Case 0 exists for 3312 alone: for a flat it means nobody is home, and
    // the absent entry is what makes the call go unanswered. Keys must be unique, because a map
    // built from a list keeps one entry per key and silently drops a repeated one.
    static const std::map<AnswerKey, CallLines> table{
        // The D.D.D. agency.
        {{3312, 0, false},
         {{"D.D.D. here. Do not call this line when there is no emergency in progress."},
          {"Aquí el D.D.D. No llame a esta línea si no hay ninguna emergencia en curso."},
          {"这里是D.D.D.。没有紧急情况时，请不要拨打这条线路。"}}},
        {{3312, 1, false},
         {{"You have reached the D.D.D.", "A group of agents is on its way to your building.",
           "Wait for the cleaning protocol."},
          {"Se ha comunicado con el D.D.D.", "Un grupo de agentes va en camino a su edificio.",
           "Espere el protocolo de limpieza."},
          {"这里是D.D.D.。", "一组特工正在前往您的大楼。", "请等待清洁程序。"}}},

        // F01-01, Roman and Voze Dadurudu.
        {{1152, 1, false},
         {{"Hello, this is Voze Dadurudu.", "My husband is not at home right now.", "Has he come back yet?"},
          {"Hola, habla Voze Dadurudu.", "Mi esposo no está en casa ahora mismo.", "¿Ya ha vuelto?"},
          {"你好，我是Voze Dadurudu。", "我丈夫现在不在家。", "他回来了吗？"}}},
        {{1152, 1, true},
         {{"Hello, this is Voze Dadurudu.", "My husband is not at home right now.",
           "His hat? Yes, he forgot it here this morning.", "It is still hanging by the door."},
          {"Hola, habla Voze Dadurudu.", "Mi esposo no está en casa ahora mismo.",
           "¿Su sombrero? Sí, lo olvidó aquí esta mañana.", "Todavía está colgado junto a la puerta."},
          {"你好，我是Voze Dadurudu。", "我丈夫现在不在家。", "他的帽子？是的，他今天早上把帽子忘在家里了。",
           "帽子还挂在门边呢。"}}},
        {{1152, 2, false},
         {{"Hello, Roman Dadurudu speaking.", "My wife and I are both here in the apartment.",
           "We are not expecting any visitors today."},
          {"Hola, habla Roman Dadurudu.", "Mi esposa y yo estamos los dos en el apartamento.",
           "Hoy no esperamos ninguna visita."},
          {"你好，我是Roman Dadurudu。", "我和我妻子都在公寓里。", "我们今天不等任何访客。"}}},
        {{1152, 3, false},
         {{"Hello, Roman Dadurudu speaking.", "My wife is not at home.", "Has she come back yet?"},
          {"Hola, habla Roman Dadurudu.", "Mi esposa no está en casa.", "¿Ya ha vuelto?"},
          {"你好，我是Roman Dadurudu。", "我妻子不在家。", "她回来了吗？"}}},

        // F01-02, the Peachman brothers.
        {{2668, 1, false},
         {{"Robertsky Peachman here.", "My brother is not at home."},
          {"Aquí Robertsky Peachman.", "Mi hermano no está en casa."},
          {"我是Robertsky Peachman。", "我兄弟不在家。"}}},
        {{2668, 2, false},
         {{"Albertsky here.", "My brother is not at home right now."},
          {"Aquí Albertsky.", "Mi hermano no está en casa ahora mismo."},
          {"我是Albertsky。", "我兄弟现在不在家。"}}},
        {{2668, 3, false},
         {{"Robertsky Peachman here.", "My brother and I are both at home.",
           "We are not expecting any visitors."},
          {"Aquí Robertsky Peachman.", "Mi hermano y yo estamos los dos en casa.",
           "No esperamos ninguna visita."},
          {"我是Robertsky Peachman。", "我和我兄弟都在家。", "我们不等任何访客。"}}},

        // F01-03, Angus Ciprianni.
        {{5513, 1, false},
         {{"Ciprianni speaking.", "I am not expecting any visitors."},
          {"Habla Ciprianni.", "No espero ninguna visita."},
          {"我是Ciprianni。", "我不等任何访客。"}}},

        // F01-04, the Sverchzt twins.
        {{6996, 1, false},
         {{"Hi, Selenne Sverchzt here.", "My sister is not at home."},
          {"Hola, aquí Selenne Sverchzt.", "Mi hermana no está en casa."},
          {"你好，我是Selenne Sverchzt。", "我姐妹不在家。"}}},
        {{6996, 2, false},
         {{"Hi, Elenois Sverchzt here.", "My sister is out at the moment."},
          {"Hola, aquí Elenois Sverchzt.", "Mi hermana ha salido en este momento."},
          {"你好，我是Elenois Sverchzt。", "我姐妹现在出去了。"}}},
        {{6996, 3, false},
         {{"Hi, Elenois Sverchzt here.", "My sister and I are both at home.", "We are not expecting anyone."},
          {"Hola, aquí Elenois Sverchzt.", "Mi hermana y yo estamos las dos en casa.",
           "No esperamos a nadie."},
          {"你好，我是Elenois Sverchzt。", "我和我姐妹都在家。", "我们不等任何人。"}}},

        // F02-01, Arnold and Gloria Schmicht.
        {{5123, 1, false},
         {{"Gloria Schmicht speaking.", "My husband is not at home."},
          {"Habla Gloria Schmicht.", "Mi esposo no está en casa."},
          {"我是Gloria Schmicht。", "我丈夫不在家。"}}},
        {{5123, 2, false},
         {{"Arnold Schmicht speaking.", "My wife is not at home.", "Is she back yet?"},
          {"Habla Arnold Schmicht.", "Mi esposa no está en casa.", "¿Ya ha regresado?"},
          {"我是Arnold Schmicht。", "我妻子不在家。", "她回来了吗？"}}},
        {{5123, 3, false},
         {{"Gloria Schmicht speaking.", "My husband and I are both at home.",
           "We are not expecting any visitors."},
          {"Habla Gloria Schmicht.", "Mi esposo y yo estamos los dos en casa.",
           "No esperamos ninguna visita."},
          {"我是Gloria Schmicht。", "我和我丈夫都在家。", "我们不等任何访客。"}}},

        // F02-02, Izaack Gauss.
        {{7332, 1, false},
         {{"Izaack here.", "I am not expecting any visitors."},
          {"Aquí Izaack.", "No espero ninguna visita."},
          {"我是Izaack。", "我不等任何访客。"}}},

        // F02-03, Margarette Bubbles.
        {{6431, 1, false},
         {{"Margarette speaking, dear.", "I am not expecting any visitors."},
          {"Habla Margarette, querido.", "No espero ninguna visita."},
          {"亲爱的，我是Margarette。", "我不等任何访客。"}}},

        // F02-04, Nacha Mikaelys and her daughter Anastacha.
        {{1346, 1, false},
         {{"Nacha speaking.", "My daughter is not at home.", "Has she come back?"},
          {"Habla Nacha.", "Mi hija no está en casa.", "¿Ha vuelto?"},
          {"我是Nacha。", "我女儿不在家。", "她回来了吗？"}}},
        {{1346, 2, false},
         {{"Mmh... hello...?", "My mom isn't home...", "Whatever."},
          {"Mmm... ¿hola...?", "Mi mamá no está en casa...", "Como sea."},
          {"嗯……喂……？", "我妈妈不在家……", "随便吧。"}}},
        {{1346, 3, false},
         {{"Nacha speaking.", "My daughter and I are both at home.", "We are not expecting any visitors."},
          {"Habla Nacha.", "Mi hija y yo estamos las dos en casa.", "No esperamos ninguna visita."},
          {"我是Nacha。", "我和我女儿都在家。", "我们不等任何访客。"}}},

        // F03-01, Mia Stone and Dr. W. Afton.
        {{1425, 1, false},
         {{"Dr. W. Afton speaking.", "My fiancée is not at home.", "Has she come back yet?"},
          {"Habla el Dr. W. Afton.", "Mi prometida no está en casa.", "¿Ya ha vuelto?"},
          {"我是Dr. W. Afton。", "我的未婚妻不在家。", "她回来了吗？"}}},
        {{1425, 2, false},
         {{"Hello, Mia speaking.", "My fiancé is not at home."},
          {"Hola, habla Mia.", "Mi prometido no está en casa."},
          {"你好，我是Mia。", "我的未婚夫不在家。"}}},
        {{1425, 3, false},
         {{"Dr. W. Afton speaking.", "My fiancée and I are both at home.",
           "We are not expecting any visitors."},
          {"Habla el Dr. W. Afton.", "Mi prometida y yo estamos los dos en casa.",
           "No esperamos ninguna visita."},
          {"我是Dr. W. Afton。", "我和我的未婚妻都在家。", "我们不等任何访客。"}}},

        // F03-02, Francis Mosses.
        {{4122, 1, false},
         {{"Mmh... yes... Francis here...", "I'm not expecting any visitors..."},
          {"Mmm... sí... aquí Francis...", "No espero ninguna visita..."},
          {"嗯……是……我是Francis……", "我不等任何访客……"}}},

        // F03-03, Steven Rudboys and his father Mclooy.
        {{4242, 1, false},
         {{"Mclooy Rudboys here.", "My son is not at home.", "Is he back yet?"},
          {"Aquí Mclooy Rudboys.", "Mi hijo no está en casa.", "¿Ya ha vuelto?"},
          {"我是Mclooy Rudboys。", "我儿子不在家。", "他回来了吗？"}}},
        {{4242, 2, false},
         {{"Steven here.", "My father is not at home."},
          {"Aquí Steven.", "Mi padre no está en casa."},
          {"我是Steven。", "我父亲不在家。"}}},
        {{4242, 3, false},
         {{"Steven here.", "My father and I are both at home.", "We are not expecting any visitors."},
          {"Aquí Steven.", "Mi padre y yo estamos los dos en casa.", "No esperamos ninguna visita."},
          {"我是Steven。", "我和我父亲都在家。", "我们不等任何访客。"}}},

        // F03-04, Alf and Rafttellyn Cappuccin.
        {{4258, 1, false},
         {{"Alf speaking.", "My wife and I are both at home.", "We are not expecting any visitors."},
          {"Habla Alf.", "Mi esposa y yo estamos los dos en casa.", "No esperamos ninguna visita."},
          {"我是Alf。", "我和我妻子都在家。", "我们不等任何访客。"}}},
        {{4258, 2, false},
         {{"Alf speaking.", "My wife is not at home.", "Has she come back yet?"},
          {"Habla Alf.", "Mi esposa no está en casa.", "¿Ya ha vuelto?"},
          {"我是Alf。", "我妻子不在家。", "她回来了吗？"}}},
        {{4258, 3, false},
         {{"Rafttellyn speaking.", "My husband is not at home.", "Is he back yet?"},
          {"Habla Rafttellyn.", "Mi esposo no está en casa.", "¿Ya ha regresado?"},
          {"我是Rafttellyn。", "我丈夫不在家。", "他回来了吗？"}}},
        {{4258, 3, true},
         {{"Rafttellyn speaking.", "My husband is not at home.", "His hat? Yes, he left it here at home.",
           "He is always forgetting it."},
          {"Habla Rafttellyn.", "Mi esposo no está en casa.", "¿Su sombrero? Sí, lo dejó aquí en casa.",
           "Siempre se le olvida."},
          {"我是Rafttellyn。", "我丈夫不在家。", "他的帽子？是的，他把帽子留在家里了。", "他总是忘记戴。"}}},
    };
    // Handed out by reference, so no call copies the texts.
    return table;
}

}  // namespace

// Finds the speech for an exact number and case, and returns null if there is none. For example,
// 7332 with case 1 gives Izaack's lines, while 7332 with case 0 has no entry and gives null. The
// caller must check for null before reading the lines.
const CallLines* call_lines(int number, int call_case, bool hat_at_home) {
    // The hat flag goes into the key just for the two calls that have a hat speech. Without this
    // filter, a true flag with 1152 and case 2 would look up a key that does not exist, and a call
    // that should be answered would return null. A new hat speech therefore needs its number and
    // case added here as well as its entry in the table; otherwise the plain answer is found
    // instead.
    const bool hat_answer =
        hat_at_home && ((number == 1152 && call_case == 1) || (number == 4258 && call_case == 3));
    const auto& table = answers();
    // The three parts must all match; there is no fallback from a hat key to the plain one.
    // Looking up with find leaves the table as it is when the key is absent.
    auto it = table.find({number, call_case, hat_answer});
    // The address of the stored entry, not of a temporary, so it outlives this call.
    return it == table.end() ? nullptr : &it->second;
}

// The reply book PhoneCalls uses unless it is given another. It adds to call_lines the one thing
// that depends on the window: a wife who is home alone confirms the hat story when her real
// husband stands there without his hat. In all other calls the visitor makes no difference.
// at_window may be null, which simply means the plain answer.
const CallLines* day_call_reply(int number, int call_case, const Visitor* at_window) {
    // Only the genuine husband leaves his hat at home; a doppelganger without one gets no alibi.
    auto hat_left_at_home = [at_window](const ResidentRecord& husband) {
        // The null test must stay first, since the rest reads the visitor. Then all three must
        // hold: the visitor bears the husband's name, shows no hat, and is not a doppelganger. A
        // doppelganger of Roman without a hat fails the last test, so Voze gives her plain answer
        // and the player hears nothing of a hat.
        return at_window && at_window->name_char == husband.NAME && !at_window->hat_visible() &&
               !at_window->is_doppelganger;
    };
    // Stays false for every number and case other than the two below, including the agency's.
    bool hat = false;
    // Case 1 of 1152 is Voze at home alone. With the real Roman hatless at the window this becomes
    // true, and the key {1152, 1, true} selects the speech in which she says he forgot his hat
    // that morning.
    if (number == 1152 && call_case == 1) hat = hat_left_at_home(Global::ROMAN_STINLSKY_DATA);
    // Here the wife alone is case 3, not 1, because 4258 numbers its cases differently: case 1 is
    // both at home and case 2 is Alf alone. Copying the condition from the line above with just
    // the number changed would test the wrong situation.
    if (number == 4258 && call_case == 3) hat = hat_left_at_home(Global::ALF_CAPPUCCIN_DATA);
    // A null result is passed on unchanged, so PhoneCalls marks the number as busy and plays the
    // dial tone after the ringing.
    return call_lines(number, call_case, hat);
}

}  // namespace game
