/*
 * Keeps the clown's lines in a fixed table and hands out one list at a time by pointer. A request
 * names a code and a language: the language is checked first, then the code selects the row and
 * the language the column. The table is built on the first valid request and lives until the
 * program ends, so callers can hold the pointer, and repeated requests share the same strings.
 */
#include "game/visitors/Clownba_lines.hpp"

#include <array>

namespace game::clownba {

namespace {

using Lines = std::vector<std::string>;
// English, Spanish, Chinese.
using Set = std::array<Lines, 3>;

// The first sentence of his agreement is padded before the line break, so it types a little
// longer than it reads.
std::string padded(const char* sentence, int spaces, const char* rest) {
    // The count must not be negative, since the cast would turn it into a huge length. The English
    // agreement has 22 characters and 11 spaces, so 33 characters come before the line break.
    return std::string(sentence) + std::string(static_cast<size_t>(spaces), ' ') + "\n" + rest;
}

// A row's position is its code, so the rows must stay in the order of the constants in the header:
// row 3 holds the rules, row 8 the goodbye. The rules have ten lines and the farewell three in
// every language, matching RULE_LINES and FAREWELL_LINES; nothing checks this at compile time.
const std::array<Set, 9>& table() {
    static const std::array<Set, 9> sets = {{
        {{{"Do you want to play a game?"}, {"¿Quieres jugar un juego?"}, {"你想玩游戏吗？"}}},
        {{{"Cleaning protocol completed.\nBla bla bla ..."},
          {"Protocolo de limpieza completado.\nBla bla bla ..."},
          {"清洁程序已完成。\n布拉布拉布拉..."}}},
        {{{padded("Wonderful, let's play!", 11, "But first, I will clean the table.")},
          {padded("¡Maravilloso, juguemos!", 12, "Pero primero, voy a limpiar la mesa.")},
          {padded("太好了，我们来玩吧！", 9, "不过首先，我要把桌子清理干净。")}}},
        {{{"Listen closely, I will explain the rules only once.",
           "We play with cards, and whoever runs out of cards first wins.",
           "We take turns, one card per turn.",
           "You may only play a card greater than or equal to the card on the table.",
           "Or one of the wildcards J, Q, K and A, which can always be played.", "Any card beats a wildcard.",
           "If you cannot play, you draw a card from the deck.",
           "If the card you drew can be played, you play it.",
           "If not, your turn ends. Six cards is as many as a hand can hold.", "Best of three. Good luck."},
          {"Escucha con atención, solo explicaré las reglas una vez.",
           "Jugamos con cartas, y gana quien se quede sin cartas primero.",
           "Jugamos por turnos, una carta por turno.",
           "Solo puedes jugar una carta mayor o igual que la carta de la mesa.",
           "O uno de los comodines J, Q, K y A, que siempre se pueden jugar.",
           "Cualquier carta le gana a un comodín.", "Si no puedes jugar, robas una carta del mazo.",
           "Si la carta que robaste se puede jugar, la juegas.",
           "Si no, tu turno termina. Una mano puede tener seis cartas como máximo.",
           "Al mejor de tres. Buena suerte."},
          {"仔细听好，规则我只解释一次。", "我们用纸牌来玩，谁先出完手里的牌谁就赢。",
           "我们轮流出牌，每回合出一张。", "你只能出大于或等于桌上那张牌的牌。",
           "或者出万能牌 J、Q、K 和 A，它们随时都可以出。", "任何牌都能压过万能牌。",
           "如果你不能出牌，就从牌堆里摸一张。", "如果摸到的牌能出，就把它出掉。",
           "否则你的回合结束。一手牌最多只能有六张。", "三局两胜。祝你好运。"}}},
        {{{"Next round. I start this round."},
          {"Siguiente ronda. En esta ronda empiezo yo."},
          {"下一轮。在这一回合我先开始。"}}},
        {{{"Game over."}, {"Fin del juego."}, {"游戏结束。"}}},
        {{{"Next round."}, {"Siguiente ronda."}, {"下一轮。"}}},
        {{{"You may have won this time, but there will be another chance.",
           "We will meet again, I am sure of it.", "Next time you may not be so lucky."},
          {"Puede que esta vez hayas ganado, pero habrá otra oportunidad.",
           "Nos volveremos a ver, estoy seguro.", "La próxima vez puede que no tengas tanta suerte."},
          {"这次也许是你赢了，但还会有下一次机会的。", "我们还会再见面的，我敢肯定。",
           "下一次你可能就没这么走运了。"}}},
        {{{"See you later."}, {"Hasta luego."}, {"再见。"}}},
    }};
    return sets;
}

}  // namespace

const std::vector<std::string>* lines(int code, int language) {
    // Unlike an odd code, an odd language has no fallback, so the caller has to test for null
    // before reading the list.
    if (language < 0 || language > 2) return nullptr;
    // Code 8 takes the fallback branch too and still lands on its own row. Codes -1 and 12 also
    // give row 8, so the index never leaves the nine rows.
    const size_t row = code >= QUESTION && code <= FAREWELL ? static_cast<size_t>(code) : GOODBYE;
    return &table()[row][static_cast<size_t>(language)];
}

}  // namespace game::clownba
