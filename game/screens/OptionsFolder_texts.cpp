// Every text of the options folder, in English, Spanish and Simplified Chinese, and the credits.
#include "engine/nodes/Label.hpp"
#include "game/screens/OptionsFolder.hpp"

namespace game::screens {

namespace {

// The entries stand in the order English, Spanish, Simplified Chinese, and Texts::in picks one by
// language number. Swapping two entries would show the wrong language without any compile error.
const Texts LABEL_SOUND{"Sound", "Sonido", "声音"};
const Texts LABEL_MUSIC{"Music", "Música", "音乐"};
const Texts LABEL_FULLSCREEN{"Fullscreen", "Pantalla completa", "全屏"};
// The line breaks are placed by hand to fit the label beside a check box; a longer translation
// needs its own break.
const Texts LABEL_SOUND_TEXT{"Text for \nsounds", "Texto para\nsonidos ", "重要音效的文字"};
const Texts LABEL_COLOR_TEXT{"Text for\ncolors", "Texto para\ncolores ", "显示重要颜色的文本"};
const Texts LABEL_SMALL_TEXT{"Small dialog text", "Diálogo pequeño", "小对话文字"};
const Texts LABEL_TRIPO_TEXT{"Trypophobia", "Tripofobia", "密集恐惧症"};
const Texts LABEL_EPILEPSY{"Turn off flashing\nlights", "Apagar luces\nintermitentes", "关闭闪烁灯"};

// Each language is one long string made of neighbouring literals, which the compiler joins. Only
// the comma after a block's last line separates the languages: with one missing, two languages
// would merge into a single text and the later one would move up a place.
const Texts CREDITS{
    "DOORWATCH\n\n"
    "Made by the Doorwatch team.\n\n"
    "Engine: the Doorwatch team's own small 2D engine.\n\n"
    "Music\n"
    "* Intro film: \"Night Shift Briefing\", composed by the Doorwatch team and played by the game's own "
    "synthesiser.\n\n"
    "* Menu: \"Tired Tube\", composed by the Doorwatch team: a slow, dark ambient hum.",
    "DOORWATCH\n\n"
    "Hecho por el equipo de Doorwatch.\n\n"
    "Motor: el pequeño motor 2D propio del equipo de Doorwatch.\n\n"
    "Música\n"
    "* Película de introducción: \"Night Shift Briefing\", compuesta por el equipo de Doorwatch y tocada por "
    "el "
    "sintetizador del propio juego.\n\n"
    "* Menú: \"Tired Tube\", compuesta por el equipo de Doorwatch: un zumbido ambiental lento y oscuro.",
    "DOORWATCH\n\n"
    "由 Doorwatch 团队制作。\n\n"
    "引擎：Doorwatch 团队自己的小型 2D 引擎。\n\n"
    "音乐\n"
    "* 开场影片：《Night Shift Briefing》，由 Doorwatch 团队作曲，由游戏自带的合成器演奏。\n\n"
    "* 主菜单：《Tired Tube》，由 Doorwatch 团队作曲：缓慢而阴暗的氛围低鸣。",
};
// The second credits page, reached with Next. It follows the same comma rule as CREDITS, and its
// lines should be kept matching across the three languages.
const Texts CREDITS_2{
    "Character designs\n\n"
    "* The Doorwatch team: the residents of the first floor.\n\n"
    "* The Doorwatch team: the residents of the second floor.\n\n"
    "* The Doorwatch team: the residents of the third floor.\n\n"
    "* The Doorwatch team: the residents of the night.\n\n"
    "* The Doorwatch team: the D.D.D. agent, Chester and the clown.\n\n"
    "* The Doorwatch team: the ghost and the secret visitors.",
    "Diseño de personajes\n\n"
    "* El equipo de Doorwatch: los residentes del primer piso.\n\n"
    "* El equipo de Doorwatch: los residentes del segundo piso.\n\n"
    "* El equipo de Doorwatch: los residentes del tercer piso.\n\n"
    "* El equipo de Doorwatch: los residentes de la noche.\n\n"
    "* El equipo de Doorwatch: el agente del D.D.D., Chester y el payaso.\n\n"
    "* El equipo de Doorwatch: el fantasma y los visitantes secretos.",
    "角色设计\n\n"
    "* Doorwatch 团队：一楼的住户。\n\n"
    "* Doorwatch 团队：二楼的住户。\n\n"
    "* Doorwatch 团队：三楼的住户。\n\n"
    "* Doorwatch 团队：夜晚的住户。\n\n"
    "* Doorwatch 团队：D.D.D. 特工、切斯特和小丑。\n\n"
    "* Doorwatch 团队：幽灵和神秘访客。",
};

}  // namespace

void OptionsFolder::set_language(int language) {
    // Pairs each label that changes with the language with its texts, by pointer so that the long
    // credits are not copied. A new translated label must be added here or it keeps its old text.
    // Tab signs, pixel sizes and the language names are missing on purpose, as they are the same
    // in every language.
    const std::pair<const char*, const Texts*> labels[] = {{"Label_Sound", &LABEL_SOUND},
                                                           {"Label_Music", &LABEL_MUSIC},
                                                           {"Label_Fullscreen", &LABEL_FULLSCREEN},
                                                           {"Label_Sound_Text", &LABEL_SOUND_TEXT},
                                                           {"Label_Color_Text", &LABEL_COLOR_TEXT},
                                                           {"Label_Small_Text", &LABEL_SMALL_TEXT},
                                                           {"Label_Tripo_Text", &LABEL_TRIPO_TEXT},
                                                           {"Label_epilepsy", &LABEL_EPILEPSY},
                                                           {"Label_Credits", &CREDITS},
                                                           {"Label_Credits2", &CREDITS_2}};
    // Hidden labels are updated as well, so changing pages later needs no new translation pass.
    for (const auto& [name, texts] : labels) get<engine::Label>(name).text = texts->in(language);
    // The Spanish credits are the longest: a smaller size keeps both pages inside their box.
    for (const char* name : {"Label_Credits", "Label_Credits2"})
        get<engine::Label>(name).style.size = language == 1 ? 24 : 28;
    // This reads the language from Global, not from the parameter. Global must already hold the
    // same number when set_language is called, or the texts and the outlined button would
    // disagree.
    refresh_language_outlines();
}

}  // namespace game::screens
