/*
 * Stores the agent's three speeches, each in three languages, and returns them by reference. Every
 * getter keeps its own static array, built on its first call, and leaves the choice of language to
 * pick(), which also covers unknown codes. DDD_Agent::change_current_text() copies the chosen list
 * into the visitor's current text, so the stored lines stay unchanged.
 */
#include <array>

#include "game/Language.hpp"
#include "game/visitors/DDD_Agent.hpp"

namespace game {

namespace {

using Lines = std::vector<std::string>;

// The result refers into the array passed in, so that array must outlive the call. The getters
// meet this with static arrays; a temporary would leave a dangling reference.
const Lines& pick(const std::array<Lines, 3>& by_language, int language) {
    // Static because a reference to it is returned; all unknown languages share this one empty
    // list.
    static const Lines none;
    return known_language(language) ? by_language[static_cast<size_t>(language)] : none;
}

}  // namespace

const std::vector<std::string>& agent_cleaning_lines(int language) {
    // The order of the entries is the language code: 0 English, 1 Spanish, 2 Chinese.
    static const std::array<Lines, 3> text_3312{{
        {"Cleaning protocol completed.", "You can continue your job."},
        {"Protocolo de limpieza completado.", "Puede continuar con su trabajo."},
        {"清洁程序已完成。", "您可以继续您的工作了。"},
    }};
    return pick(text_3312, language);
}

const std::vector<std::string>& agent_briefing_lines(int language) {
    // Neighbouring literals without a comma between them join into one line, as in the second
    // English entry. Each language therefore has nine lines, and a comma added at such a break
    // would split a sentence into two.
    static const std::array<Lines, 3> text_tutorial{{
        {
            "Welcome, and congratulations on your new job.",
            "As the introductory film showed you, your job is to check the entry of the building's "
            "residents.",
            "Every day you will have a list of the individuals who will ask to enter.",
            "Some individuals may ask to enter without being on the list.",
            "In that case, mark on the checklist that they are not on the list and question them.",
            "Their ID and entry request must be correct and carry the D.D.D. logo.",
            "Also check the expiry date on the IDs, written as month and year (mm/yyyy).",
            "Remember that it is February 1955.",
            "Good luck.",
        },
        {
            "Bienvenido, y felicidades por su nuevo trabajo.",
            "Como le mostró el video de introducción, su trabajo es controlar la entrada de los residentes "
            "del edificio.",
            "Cada día tendrá una lista de los individuos que pedirán entrar.",
            "Algunos individuos pueden pedir entrar sin estar en la lista.",
            "En ese caso, marque en la lista de verificación que no están en la lista e interróguelos.",
            "Su identificación y su solicitud de ingreso deben ser correctas y llevar el logo del D.D.D.",
            "Revise también la fecha de vencimiento de las identificaciones, escrita como mes y año "
            "(mm/aaaa).",
            "Recuerde que estamos en febrero de 1955.",
            "Buena suerte.",
        },
        {
            "欢迎，恭喜您获得新工作。",
            "正如介绍影片所示，您的工作是检查大楼住户的进入。",
            "每天您都会有一份将要求进入的人员名单。",
            "有些人可能不在名单上也要求进入。",
            "这时，请在检查清单上标记他们不在名单上，并询问他们。",
            "他们的身份证和入场申请必须正确，并带有D.D.D.标志。",
            "还要检查身份证上的有效期，写法为月份和年份\n(月,年)",
            "请记住，现在是1955年2月。",
            "祝您好运。",
        },
    }};
    return pick(text_tutorial, language);
}

const std::vector<std::string>& agent_night_briefing_lines(int language) {
    // One line per language, still wrapped in a list so that the night briefing can replace the
    // daytime one without special handling.
    static const std::array<Lines, 3> text_tutorial_nigthmare{{
        {"You know the drill."},
        {"Ya sabe que hacer."},
        {"你知道该怎么做了。"},
    }};
    return pick(text_tutorial_nigthmare, language);
}

}  // namespace game
