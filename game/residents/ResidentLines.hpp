// Lines and answer sets several residents share word for word.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/residents/ResidentUnit.hpp"

namespace game {

// Off today's list: the same sentence the office gives a resident who had to leave for work.
inline Lines3 work_emergency_excuse() {
    return {{"I'm not on today's list because I had to leave due to an emergency at work."},
            {"No estoy en la lista de hoy porque tuve que salir por una emergencia en el trabajo."},
            {"我不在今天的名单上，因为工作上有急事，我不得不出去。"}};
}

// Caught off today's list, a doppelganger confesses, dares the guard to call the D.D.D. and boasts
// that its kind will reach its goal.
inline Lines3 caught_call_the_ddd() {
    return {{"Today's list?", "I hadn't counted on that, you caught me.", "Go on, call your D.D.D. friends.",
             "Our kind will never be finished off, and in the end we will reach our goal."},
            {"¿La lista de hoy?", "No contaba con eso, me atrapó.", "Adelante, llame a sus amigos del D.D.D.",
             "A los nuestros nunca nos acabarán, y al final lograremos nuestro objetivo."},
            {"今天的名单？", "我没算到这一点，被你抓到了。", "去啊，叫你那些D.D.D.的朋友来。",
             "我们这一族永远不会被消灭，最终我们会达成目标。"}};
}

// Caught off today's list, a doppelganger owns it did not reckon with the list and hungers all the
// more for a guard so hard to fool (in Chinese without the opening question).
inline Lines3 hungrier_for_you() {
    return {{"Today's list?", "I didn't take that into account.", "You are not easy to fool.",
             "That makes me want to devour you even more."},
            {"¿La lista de hoy?", "No lo tuve en cuenta.", "No eres fácil de engañar.",
             "Eso hace que quiera devorarte aún más."},
            {"我没把这个考虑进去。", "你可不好骗。", "这让我更想把你吞掉了。"}};
}

// A doppelganger that answers every question like the resident, with the resident's apologies.
inline DoppelTexts own_answers() {
    DoppelTexts t;
    t.dont_show_id = own(Own::IdApology);
    t.id = own(Own::IdOk);
    t.appearance = own(Own::AppearanceOk);
    t.dont_show_entry = own(Own::EntryApology);
    t.entry = own(Own::EntryRequestOk);
    t.not_today_list = own(Own::TodayListOk);
    t.today_list = own(Own::TodayListOk);
    t.its_all_ok = own(Own::AllInOrder);
    return t;
}

inline Variant variant(int number, Text3 label, DoppelTexts texts = own_answers()) {
    Variant v;
    v.number = number;
    v.label = std::move(label);
    v.texts = std::move(texts);
    return v;
}

// Entry reasons as printed on the entry request, in short lines, in the residents' usual words: the
// flat on its floor (1 to 3), or the way home from a job ("shoemaker", "zapatero", "鞋匠").
inline Text3 flat_reason(const std::string& flat, int floor) {
    static const char* const en[] = {"first", "second", "third"};
    static const char* const es[] = {"primer", "segundo", "tercer"};
    static const char* const zh[] = {"一", "二", "三"};
    const auto f = static_cast<size_t>(floor < 1 ? 0 : floor > 3 ? 2 : floor - 1);
    return {
        "I am a resident\nof the building.\nMy apartment is the " + flat + "\non the " + en[f] + " floor.",
        "Soy residente\ndel edificio.\nMi apartamento es el " + flat + "\ndel " + es[f] + " piso.",
        std::string("我是这栋楼的住户。\n我的公寓是") + zh[f] + "楼的\n" + flat + "号。"};
}
inline Text3 job_reason(const Text3& job) {
    return {"I am a resident\nof the building.\nI am coming back from\nmy job as a " + job.en + ".",
            "Soy residente\ndel edificio.\nVengo de mi trabajo\nde " + job.es + ".",
            "我是这栋楼的住户。\n我刚从" + job.zh + "的工作\n回来。"};
}
inline Text3 not_a_doppelganger_reason() {
    return {
        "I am not a doppelganger.\nI am a normal human\nwith normal behaviour.\nLet me in to do my\nnormal "
        "human activities.",
        "No soy un doble.\nSoy un humano normal, de\ncomportamiento normal.\nDéjeme entrar a hacer "
        "mis\nactividades humanas.",
        "我不是二重身。\n我是一个行为正常的\n正常人类。让我进去\n做我正常的人类活动。"};
}

// The template's repeat answer.
inline Lines3 already_answered() {
    return {{"I already answered your question."}, {"Ya respondí su pregunta."}, {"我已经回答了你的问题。"}};
}

// The same lines in every language (babble, peach words, "42").
inline Lines3 same_lines(std::vector<std::string> lines) { return {lines, lines, lines}; }

// Every doppelganger list, the hatless one included, says these lines.
inline DoppelTexts every_list(const Lines3& lines) {
    DoppelTexts t;
    for (Say* s : {&t.dont_show_id, &t.id, &t.appearance, &t.dont_show_entry, &t.entry, &t.not_today_list,
                   &t.today_list, &t.its_all_ok, &t.appearance_no_hat})
        *s = says(lines);
    return t;
}

// Answers like the resident, with the apologies; off today's list, the work-emergency excuse.
inline DoppelTexts papers_only_texts() {
    DoppelTexts t = own_answers();
    t.not_today_list = says(work_emergency_excuse());
    return t;
}

// The three subtle variants whose tell is on the papers alone, with their usual labels.
inline Variant fake_documents_variant(int number, DoppelTexts texts = papers_only_texts()) {
    Variant v = variant(number, {"Fake documents", "Documentos falsos", "假文件"}, std::move(texts));
    v.papers = PaperChange::FakeDocuments;
    return v;
}
inline Variant no_logo_variant(int number, DoppelTexts texts = papers_only_texts()) {
    Variant v = variant(number, {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, std::move(texts));
    v.papers = PaperChange::NoLogo;
    return v;
}
inline Variant no_date_variant(int number, DoppelTexts texts = papers_only_texts()) {
    Variant v = variant(number, {"No date on ID", "Sin fecha en id", "身份证上没有日期"}, std::move(texts));
    v.papers = PaperChange::NoDate;
    return v;
}

// Doppelganger entry reasons several residents share ("maestra": the resident is a woman).
inline Text3 human_food_reason() {
    return {
        "I have not come to eat\nanyone. I only eat human\nfood like everyone else.\nLet me in to make "
        "my\nnormal human meals.",
        "No vine a comerme a nadie.\nSolo como comida humana,\ncomo todo el mundo. Déjeme\nentrar a "
        "preparar mis\ncomidas humanas normales.",
        "我不是来吃人的。\n我和大家一样只吃\n人类的食物。\n让我进去做我\n正常的人类饭菜。"};
}
inline Text3 neighbour_reason() {
    return {"I am your neighbour,\nofficer. So you will\nlet me in and ask\nme nothing.",
            "Soy su vecina, oficial.\nAsí que me dejará\nentrar sin preguntarme\nnada.",
            "警官，我是你的邻居。\n所以你会让我进去，\n什么也不问。"};
}
inline Text3 human_activities_reason() {
    return {"I am a resident\nof the building.\nI went out to do\nhuman activities.",
            "Soy residente\ndel edificio.\nSalí a hacer\nactividades humanas.",
            "我是这栋楼的住户。\n我出去做了些\n人类的活动。"};
}
inline Text3 eat_humans_reason() {
    return {"I am a resident\nof the building.\nI went out to\neat humans.",
            "Soy residente\ndel edificio.\nSalí a comer\nhumanos.", "我是这栋楼的住户。\n我出去吃人类了。"};
}
// A broken claim to a flat on the second floor (in Chinese, flat 04 of the human building).
inline Text3 misspelt_home_reason() {
    return {"I am a rezident\nof the bilding.\nI liv on flor too,\napartmint wun.",
            "Soy rezidente\ndel edifisio.\nBivo en el pizo dos,\napartamiento huno.",
            "我是一楼的住户。\n我住在人类大楼的\n04号公寓。"};
}

// A broken, misspelt claim to flat 03 of the third floor (in Chinese, a garbled first-floor home
// and flat 05 of the human building).
inline Text3 misspelt_third_floor_reason() {
    return {"I am a rezident\nof the bilding.\nI liv on the therd flor,\napartmint tree.",
            "Soy rezidente\ndel edifisio.\nBivo en el terser pizo,\napartamiento tress.",
            "我是一楼住户，\n住在人类大楼\n的05号公寓。"};
}

// Says only `lines` wherever it speaks: its greeting, every list and its repeat answer, in every
// language (babble, puffs, moans).
inline void says_only(Variant& v, const Lines3& lines) {
    v.texts = every_list(lines);
    v.hello = v.repeat_answer = lines;
}

// A genuine resident whose hat can be missing, asked about his appearance without it: he sends
// the guard to his wife by phone when she is at home (her key at `wife_slot` of CHAR_LIST in the
// at-home list), else asks to be trusted. For ResidentUnit::answer; false when it does not apply.
bool hatless_answer(DayVisitor& v, int code, int wife_slot, const Lines3& call_wife, const Lines3& trust_me);

// A genuine resident asked in Spanish about the entry request on the desk answers with its own
// pair instead of the table's (the table's is what its doppelgangers say). For ResidentUnit::answer.
std::function<bool(DayVisitor&, int code)> own_spanish_entry_answer(std::vector<std::string> lines);

}  // namespace game
