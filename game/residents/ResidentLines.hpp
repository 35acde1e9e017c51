// Lines and answer sets several residents share word for word.
#pragma once

#include <string>

#include "game/residents/ResidentUnit.hpp"

namespace game {

// Off today's list: the same sentence the office gives a resident who had to leave for work.
inline Lines3 work_emergency_excuse() {
    return {{"I'm not on today's list because I had to leave due to an emergency at work."},
            {"No estoy en la lista de hoy porque tuve que salir por una emergencia en el trabajo."},
            {"我不在今天的名单上，因为工作上有急事，我不得不出去。"}};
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

// Entry reasons as printed on the entry request, in short lines,: the flat on its floor (1 to 3), or the way
// home in the residents' usual words: the flat on its floor (1 to 3), or the way home from a job
// ("shoemaker", "zapatero", "鞋匠").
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

}  // namespace game
