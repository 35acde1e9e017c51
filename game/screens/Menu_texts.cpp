// Every text of the main menu and its game-mode folder, in English, Spanish and Simplified Chinese.
#include "game/screens/Menu.hpp"
#include "game/screens/OptionsFolder.hpp"
#include "game/state/Global.hpp"

namespace game::screens {

namespace {

// The strings stand in the order English, Spanish, Chinese. This one serves three buttons: the
// main Play and the Play of both mode panels.
const Texts PLAY{"Play", "Jugar", "玩"};
const Texts RECORD{"Record", "Registro", "记录"};
const Texts OPTIONS{"Options", "Opciones", "设置"};
const Texts QUIT{"Quit", "Salir", "退出游戏"};
const Texts CLICK{"   Click to continue", "Click para continuar", "        点击继续"};
const Texts ARCADE_TITLE{"Arcade Mode", "Modo Arcade", "街机模式"};
const Texts NIGHTMARE_TITLE{"Nightmare Mode", "Modo Pesadilla", "噩梦模式"};
// Panel titles do not wrap, so the line break has to be written into the text; a longer title
// needs its own \n.
const Texts NEXT_TITLE{"The D.D.D. is working \non it!", "¡El D.D.D. está trabajando \nen ello!",
                       "D.D.D. 正在努力中！"};
const Texts MENU{"Menu", "Menú", "主菜单"};

// Adjacent literals join into one string, and only a comma starts the next language. A stray comma
// between two pieces would push the rest of the text into the wrong language. The \n breaks are
// set by hand to fit the panel's Context label, so check the longest line against its width after
// an edit.
const Texts ARCADE_CONTEXT{
    "* The doppelgangers you let in don't\nkill you immediately but at the end\nof the run.\n\n"
    "* Get a score rank at the end of the \nrun according to your performance.\n\n"
    "* Possibility to find and complete the\nchester's quiz.",
    "* Los doppelgangers que dejas \nentrar no te asesinan inmediatamente \nsino hasta el final de la "
    "partida.\n\n"
    "* Obtén un rango al final de la partida \nde acuerdo a tu desempeño.\n\n"
    "* Posibilidad de encontrar y completar el\ncuestionario de Chester.",
    "* 你允许进入建筑物的伪人不会立即杀死你\n但会在游戏结束时。\n\n"
    "* 在游戏结束时\n根据你的表现获得一个得分排名。\n\n"
    "* 有可能找到并完成切斯特的问答。",
};
const Texts NIGHTMARE_CONTEXT{
    "* Not recommended for new\nplayers.\n\n* The doppelgangers kill you \nimmediately after you let them "
    "in.\n\n"
    "* Wait, something if wrong with\nthe neighbors.\n\n* Chester is back and it's evil.",
    "* No recomendado para jugadores\nnuevos.\n\n* Los doppelgangers te\nasesinan inmediatamente después de\n"
    "dejarlos entrar.\n\n* Espera, hay algo raro con los vecinos.\n\n* Chester ha vuelto y es malvado.",
    "* 不推荐给新手玩家。\n\n* 让伪人进来后\n他们立即杀死你。\n\n* 等等，邻居们出了些问题。\n\n* "
    "切斯特回来了，而且是邪恶的。",
};
const Texts NEXT_CONTEXT{
    "Coming soon there will be \nmore game modes, but it may take \nsome time so please be patient. \n\n"
    "Thank you for your understanding.",
    "Próximamente habrá más modos \nde juego, pero puede llevar algún \ntiempo así que porfavor se "
    "paciente.\n\n"
    "Gracias por su comprensión.",
    "即将推出更多游戏模式\n但可能需要一些时间，请耐心等待。\n\n感谢您的理解。",
};

}  // namespace

// Replaces every text in place and can be called again while the menu is open. It needs the
// finished tree, because the buttons and panel labels are found by name. A new text needs both its
// constant above and an entry here, or its label stays empty.
void Menu::_set_language() {
    const int language = Global::of(*this).language;
    const std::pair<const char*, const Texts*> main[] = {
        {"Play", &PLAY}, {"Record", &RECORD}, {"Options", &OPTIONS}, {"Quit", &QUIT}};
    // The name finds the node and never changes; only the text shown on it follows the language.
    for (const auto& [name, texts] : main) stage_->get<engine::Button>(name).text = texts->in(language);
    click_->text = CLICK.in(language);

    // Each path names a panel and then its child, starting from the game-mode folder. The table
    // holds pointers to the constants, so no text is copied to build it.
    const std::pair<const char*, const Texts*> labels[] = {{"Arcade_mode/Title", &ARCADE_TITLE},
                                                           {"Nightmare_mode/Title", &NIGHTMARE_TITLE},
                                                           {"Next_modes/Title", &NEXT_TITLE},
                                                           {"Arcade_mode/Context", &ARCADE_CONTEXT},
                                                           {"Nightmare_mode/Context", &NIGHTMARE_CONTEXT},
                                                           {"Next_modes/Context", &NEXT_CONTEXT}};
    for (const auto& [path, texts] : labels) game_mode_->get<engine::Label>(path).text = texts->in(language);
    // Next_modes is left out because it was built without Play and Menu buttons.
    for (const char* panel : {"Arcade_mode", "Nightmare_mode"}) {
        game_mode_->get<engine::Button>(std::string(panel) + "/Play").text = PLAY.in(language);
        game_mode_->get<engine::Button>(std::string(panel) + "/Menu").text = MENU.in(language);
    }
    // The options folder looks after its own texts and is handed the same language, so both
    // folders change together.
    options_->set_language(language);
}

}  // namespace game::screens
