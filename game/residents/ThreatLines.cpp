/*
 * Holds the threatening lines in one table, built on the first call and then handed out by const
 * reference. Groups are filled by position, so their order has to follow the members of
 * ThreatLines; inside each, the languages go English, Spanish, Chinese.
 */
#include "game/residents/ThreatLines.hpp"

namespace game {

const ThreatLines& threat_lines() {
    // Each language of a group has the same number of lines, four in all three versions of the
    // first, so a line added to one needs its partner in the other two.
    static const ThreatLines lines{
        {{"How much do you really care about your neighbours?",
          "They don't even know your name, and you risk your life for them every day.", "Let me in.",
          "You know you want to."},
         {"¿Cuánto te importan de verdad tus vecinos?",
          "Ni siquiera saben tu nombre, y tú arriesgas tu vida por ellos cada día.", "Déjame entrar.",
          "Sabes que quieres hacerlo."},
         {"你真的那么在乎你的邻居吗？", "他们连你的名字都不知道，而你每天都在为他们拿命冒险。", "让我进去。",
          "你心里也想这么做。"}},
        {{"Do you want to see my real form?", "Open the door and I will show you."},
         {"¿Quieres ver mi verdadera forma?", "Abre la puerta y te la mostraré."},
         {"你想看看我真正的样子吗？", "打开门，我就让你看。"}},
        {{"Papers, papers and more papers...",
          "I can put an end to all that. You only have to open the door."},
         {"Papeles, papeles y más papeles...", "Puedo acabar con todo eso. Solo tienes que abrir la puerta."},
         {"文件，文件，还是文件……", "我可以让这一切结束。你只需要打开门。"}},
        {{"Are you scared?", "May I visit you tonight, while you sleep?"},
         {"¿Tienes miedo?", "¿Puedo visitarte esta noche, mientras duermes?"},
         {"你害怕了吗？", "今晚等你睡着了，我可以去看看你吗？"}},
        {{"That is the right decision."}, {"Esa es la decisión correcta."}, {"这才是正确的决定。"}},
    };
    return lines;
}

}  // namespace game
