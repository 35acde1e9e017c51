// The nineteen lines of the D.D.D.'s instruction film for new doormen, in the three languages.
#pragma once

#include <array>

#include "game/Language.hpp"

namespace game::tutorial_lines {

using Line = game::Texts;

// Each entry holds English, Spanish and Chinese in that order, and its place is its line number,
// counted from 1. day_step ties those numbers to pictures, so moving a line also means moving its
// case. Adding one means changing the size here, the step ranges in day_step, and text_panel_until
// and end_step in DAY_FILM. With too few entries the rest would be empty texts; too many would not
// compile. Length sets the timing: "This is your office." has 20 characters and types in 0.6 s,
// and a line break counts as a character.
inline constexpr std::array<Line, 19> TEXT_LINES{{
    {"The Department of Doppelganger Defence presents: an educational film for building staff.",
     "El Departamento de Defensa contra Doppelgangers presenta: una película educativa para el personal de "
     "edificios.",
     "替身防卫局出品：大楼工作人员教育影片。"},
    {"Welcome!\nYou are the new doorman of this building.",
     "¡Bienvenido!\nEres el nuevo portero de este edificio.", "欢迎！\n你是这栋大楼的新门卫。"},
    {"Your job is simple: decide whether the person who wants to come in is a doppelganger.",
     "Tu trabajo es sencillo: decidir si la persona que quiere entrar es un doppelganger.",
     "你的工作很简单：判断想要进来的人是不是替身。"},
    {"Doppelgangers can turn themselves into another person.",
     "Los doppelgangers pueden convertirse en otra persona.", "替身能把自己变成另一个人。"},
    {"But some of them are bad at it, and they leave imperfections.",
     "Pero algunos lo hacen mal y dejan imperfecciones.", "但有些替身变得很拙劣，会留下破绽。"},
    {"Watch your neighbours' appearance closely.", "Observa con atención la apariencia de tus vecinos.",
     "仔细观察邻居们的外貌。"},
    {"Fill in the checklist for every neighbour who comes to the window.",
     "Rellena la lista de control de cada vecino que llegue a la ventanilla.",
     "每位来到窗口的邻居，都要填写检查清单。"},
    {"A single missed detail can mean death. Yours, and everyone's.",
     "Un solo detalle que se te escape puede significar la muerte. La tuya y la de todos.",
     "漏掉一个细节就可能意味着死亡。你的，和所有人的。"},
    {"This is your office.", "Esta es tu oficina.", "这是你的办公室。"},
    {"Visitors come to the security window, one at a time.",
     "Los visitantes llegan a la ventanilla de seguridad, de uno en uno.",
     "访客会一个接一个来到安全窗口前。"},
    {"On the right are the residents' folders, one for each floor.",
     "A la derecha están las carpetas de los residentes, una por cada piso.",
     "右边是住户档案夹，每层楼一个。"},
    {"Take one of the checklists and question the visitor.",
     "Toma una de las listas de control e interroga al visitante.", "拿一张检查清单，询问访客。"},
    {"The documents come in through the hatch.", "Los documentos entran por la trampilla.",
     "证件会从递物口送进来。"},
    {"If the visitor is genuine, let them in with the door buttons.",
     "Si el visitante es auténtico, déjalo pasar con los botones de la puerta.",
     "如果访客是真的，用门的按钮放他们进来。"},
    {"If not, press the emergency button and call 3312.",
     "Si no, pulsa el botón de emergencia y llama al 3312.", "如果不是，按下紧急按钮并拨打3312。"},
    {"The telephone reaches the D.D.D. and every apartment in the building.",
     "El teléfono llega al D.D.D. y a todos los apartamentos del edificio.",
     "电话可以打给D.D.D.和楼里的每一户。"},
    {"Your job is important. Never forget it.", "Tu trabajo es importante. Nunca lo olvides.",
     "你的工作很重要。永远不要忘记。"},
    {"This is Henry, doorman of the month.", "Este es Henry, el portero del mes.",
     "这是亨利，本月最佳门卫。"},
    {"Why? He is the only doorman in the area the doppelgangers did not kill.",
     "¿Por qué? Es el único portero de la zona al que los doppelgangers no mataron.",
     "为什么？因为他是这一带唯一没有被替身杀死的门卫。"},
}};

}  // namespace game::tutorial_lines
