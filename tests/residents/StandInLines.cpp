// What every test resident says: plain lines of a tired neighbour coming home at night.
#include "game/residents/ResidentLines.hpp"
#include "tests/residents/StandIn.hpp"

namespace game {

// Fills the spoken and written lines only; key, figure and variants are set by make_stand_in().
// Every text is given in the order English, Spanish, Chinese.
void add_stand_in_lines(ResidentUnit& u) {
    u.hello = {{"Good evening."}, {"Buenas noches."}, {"晚上好。"}};
    u.repeat_answer = {
        {"I already answered that question."}, {"Ya respondí esa pregunta."}, {"这个问题我已经回答过了。"}};
    u.all_in_order = {{"Is everything in order?", "Can you open the door for me?"},
                      {"¿Está todo en orden?", "¿Puedes abrirme la puerta?"},
                      {"一切都没问题吧？", "能给我开门吗？"}};
    // The apologies belong to papers withheld on arrival and brought out when asked for, so each
    // names its own paper.
    u.id_apology = {{"Oh, sorry, I forgot to show you my ID."},
                    {"Ay, perdón, olvidé mostrarte mi identificación."},
                    {"哦，抱歉，我忘了给你看我的身份证。"}};
    u.entry_apology = {{"Sorry, I forgot to show you my entry request."},
                       {"Perdón, olvidé mostrarte mi solicitud de ingreso."},
                       {"抱歉，我忘了给你看我的入场申请。"}};
    // The four keys must be spelled alike in all three languages. Tests look some of them up with
    // at(), which throws on a missing key. The answers are lists of lines, and a test that
    // compares a whole speech depends on how they are split.
    u.answers_english = {
        {"id_ok", {"My ID?", "I don't see anything wrong with it."}},
        {"appearance_ok", {"What's wrong with how I look?", "I look the same as always."}},
        {"entry_request_ok", {"My entry request?", "I think everything is fine with it."}},
        {"today_list_ok",
         {"Am I not on today's list?", "There must be an error, I should be on it.",
          "Please look at the list again."}},
    };
    u.answers_spanish = {
        {"id_ok", {"¿Mi identificación?", "No veo nada malo en ella."}},
        {"appearance_ok", {"¿Qué tiene de malo mi apariencia?", "Me veo igual que siempre."}},
        {"entry_request_ok", {"¿Mi solicitud de ingreso?", "Creo que está todo bien con ella."}},
        {"today_list_ok",
         {"¿No estoy en la lista de hoy?", "Debe haber un error, debería estar en ella.",
          "Por favor, revisa la lista otra vez."}},
    };
    u.answers_chinese = {
        {"id_ok", {"我的身份证？", "我看不出它有什么问题。"}},
        {"appearance_ok", {"我的样子有什么问题吗？", "我和平常一模一样。"}},
        {"entry_request_ok", {"我的入场申请？", "我觉得它没有任何问题。"}},
        {"today_list_ok", {"我不在今天的名单上吗？", "一定是弄错了，我应该在名单上。", "请再看一遍名单。"}},
    };
    // Unlike the spoken answers, a reason is one string with its line breaks inside, because it
    // fills a single field of the entry request.
    u.reason_1 = {"I am a resident of this building.\nI am coming back home.",
                  "Soy residente de este edificio.\nVuelvo a mi casa.", "我是这栋楼的住户。\n我要回家。"};
    u.reason_2 = {"I am a resident of this building.\nI am coming back from work.",
                  "Soy residente de este edificio.\nVengo de mi trabajo.",
                  "我是这栋楼的住户。\n我刚下班回来。"};
    // The third reason is misspelled on purpose in English and Spanish, so a spelling pass must
    // leave it alone. The Chinese one gives itself away by its content instead, a human building
    // and a floor zero. Code that picks a reason by index relies on the order of the entries.
    u.doppel_reasons = {
        {"I am a resident of this building.\nI am coming back from the cemetery.",
         "Soy residente de este edificio.\nVengo del cementerio.", "我是这栋楼的住户。\n我刚从墓地回来。"},
        {"I am not a doppelganger.\nI am a normal human with a normal life.",
         "No soy un doble.\nSoy un humano normal con una vida normal.",
         "我不是二重身。\n我是一个过着正常生活的正常人类。"},
        {"I am a resideent of the bilding.\nMy apartmint is on flor tree.",
         "Soy resydente del edifisio.\nMi apartamiento esta en el pizo tress.",
         "我是这栋人类大楼的住户。\n我住在零层。"},
        {"I am a resident of this building.\nI went out to eat humans.",
         "Soy residente de este edificio.\nSalí a comer humanos.", "我是这栋楼的住户。\n我出去吃人了。"},
    };
}

namespace stand_in {

// The visible doppelganger: it lost its papers, explains its face away, and confesses when it is
// caught off today's list.
DoppelTexts visible_texts() {
    // says() gives the doppelganger lines of its own, own() points to the resident's genuine ones.
    // Each paper has two answers, one for when it was withheld and one for when it is on the desk;
    // only the withheld one betrays anything.
    DoppelTexts t;
    t.dont_show_id = says({{"My ID?", "I think I lost it on the way."},
                           {"¿Mi identificación?", "Creo que la perdí en el camino."},
                           {"我的身份证？", "我好像在路上弄丢了。"}});
    t.id = own(Own::IdOk);
    t.appearance = says({{"My appearance?", "It's nothing, I just had a rough day."},
                         {"¿Mi apariencia?", "No es nada, solo tuve un mal día."},
                         {"我的样子？", "没什么，我只是今天过得很糟。"}});
    t.dont_show_entry = says({{"My entry request?", "What is an entry request?"},
                              {"¿Mi solicitud de ingreso?", "¿Qué es una solicitud de ingreso?"},
                              {"我的入场申请？", "入场申请是什么？"}});
    t.entry = own(Own::EntryRequestOk);
    // This is the confession, so it has to go with variant 0 being listed in the unit's unmasking
    // and with code 4 as the question that triggers it. On the list, the same question gets the
    // genuine answer below.
    t.not_today_list = says({{"Today's list?", "I didn't count on that.",
                              "You are not easy to fool... and that makes me even hungrier."},
                             {"¿La lista de hoy?", "No contaba con eso.",
                              "No eres fácil de engañar... y eso me da todavía más hambre."},
                             {"今天的名单？", "我没想到这一点。", "你可不好骗……这让我更饿了。"}});
    t.today_list = own(Own::TodayListOk);
    t.its_all_ok = own(Own::AllInOrder);
    return t;
}

// The subtle doppelgangers answer like the resident, with a short excuse off today's list.
DoppelTexts subtle_texts() {
    // Starting from the genuine answers means that a change to the resident's lines reaches these
    // variants too. Only the one field set below departs from them.
    DoppelTexts t = own_answers();
    // An excuse and not a confession: variants 1 to 3 are not in the unmasking list, so they stay
    // in disguise when asked about today's list.
    t.not_today_list =
        says({{"I'm not on today's list because I had to leave due to an emergency at work."},
              {"No estoy en la lista de hoy porque tuve que salir por una emergencia en el trabajo."},
              {"我不在今天的名单上，是因为工作上有急事，我不得不离开。"}});
    return t;
}

}  // namespace stand_in
}  // namespace game
