// The forty residents of the building: twenty by day and the twenty who take their apartments in
// the nightmare. Appearance texts are one line: a heading, then each feature opened by "-* ", so the
// folder pages can break the line at every hyphen.
#include <stdexcept>

#include "game/Language.hpp"
#include "game/state/Global.hpp"

namespace game {

// --- day residents ---------------------------------------------------------------------------

const ResidentRecord Global::ROMAN_STINLSKY_DATA{
    "Roman",
    "Dadurudu",
    "483924059684",
    "05/1968",
    "F01-01",
    "P01-01",
    "1152",
    "Accountant",
    "Contador",
    "会计师",
    "Appearance:-* Big nose-* Scar on the right of the chin-* Long face-* A single eyebrow-* Wears a hat",
    "Apariencia:-* Nariz grande-* Cicatriz a la derecha de la barbilla-* Cara alargada-* Una sola ceja-* Usa "
    "sombrero",
    "外貌:-* 大鼻子-* 下巴右侧有疤痕-* 长脸-* 一字眉-* 戴着帽子"};

// The thirteen strings fill the fields of ResidentRecord by position, in the order they are
// declared there. All are text, so two swapped strings still compile, and a missing one moves the
// later values up by a field and leaves APPEARANCE_CHINESE empty. This is slot 1, in the same
// apartment as Roman in slot 0, so F01-01 and 1152 must agree in both.
const ResidentRecord Global::VOZE_STINLSKY_DATA{
    "Voze",
    "Dadurudu",
    "894569723651",
    "10/1969",
    "F01-01",
    "P01-01",
    "1152",
    "She is a housewife",
    "Es ama de casa",
    "她是家庭主妇",
    "Appearance:-* Big lips-* Mole on the left cheek-* Round face-* Short hair",
    "Apariencia:-* Labios grandes-* Lunar en la mejilla izquierda-* Cara redonda-* Cabello corto",
    "外貌:-* 厚嘴唇-* 左脸颊有痣-* 圆脸-* 短发"};

// Slot 2, alone in F02-03. Broken at its hyphens, the English text gives the heading "Appearance:"
// and four features, so a hyphen inside a feature would split that feature as well.
const ResidentRecord Global::MARGARETTE_BUBBLES_DATA{
    "Margarette",
    "Bubbles",
    "103268014590",
    "12/1975",
    "F02-03",
    "P02-03",
    "6431",
    "Seamstress",
    "Costurera",
    "裁缝",
    "Appearance:-* Curly hair-* Left eye turned aside-* Round nose-* Big smile",
    "Apariencia:-* Cabello rizado-* Ojo izquierdo desviado-* Nariz redonda-* Gran sonrisa",
    "外貌:-* 卷发-* 左眼斜视-* 圆鼻子-* 大大的笑容"};

// Slot 3. The other resident of F03-04 is Rafttellyn in slot 7, so neighbouring slots cannot be
// used to find who lives together.
const ResidentRecord Global::ALF_CAPPUCCIN_DATA{
    "Alf",
    "Cappuccin",
    "120548096347",
    "08/1960",
    "F03-04",
    "P03-04",
    "4258",
    "Lawyer",
    "Abogado",
    "律师",
    "Appearance:-* Big nose-* Large moustache-* A monocle-* Wears a hat-* Round face",
    "Apariencia:-* Nariz grande-* Bigote grande-* Un monóculo-* Usa sombrero-* Cara redonda",
    "外貌:-* 大鼻子-* 大胡子-* 单片眼镜-* 戴着帽子-* 圆脸"};

// Slot 4, the twin of slot 5. The two records differ just in first name, ID number and the side of
// the mole, so an edit to any other value here belongs in Selenne's record too.
const ResidentRecord Global::ELENOIS_SVERCHZT_DATA{
    "Elenois",
    "Sverchzt",
    "845323014956",
    "03/1980",
    "F01-04",
    "P01-04",
    "6996",
    "Model",
    "Modelo",
    "模特",
    "Appearance:-* Mole on the left cheek-* Small pointed nose-* Slim-* Long neck-* Has a twin",
    "Apariencia:-* Lunar en la mejilla izquierda-* Nariz pequeña y puntiaguda-* Delgada-* Cuello largo-* "
    "Tiene una gemela",
    "外貌:-* 左脸颊有痣-* 小而尖的鼻子-* 苗条-* 长脖子-* 有一个双胞胎姐妹"};

// Slot 5. The mole is on the right here and on the left for Elenois, in all three languages. The
// Spanish text is two literals joined with nothing between them, so the space after "Tiene" has to
// stay.
const ResidentRecord Global::SELENNE_SVERCHZT_DATA{
    "Selenne",
    "Sverchzt",
    "785613269514",
    "03/1980",
    "F01-04",
    "P01-04",
    "6996",
    "Model",
    "Modelo",
    "模特",
    "Appearance:-* Mole on the right cheek-* Small pointed nose-* Slim-* Long neck-* Has a twin",
    "Apariencia:-* Lunar en la mejilla derecha-* Nariz pequeña y puntiaguda-* Delgada-* Cuello largo-* Tiene "
    "una gemela",
    "外貌:-* 右脸颊有痣-* 小而尖的鼻子-* 苗条-* 长脖子-* 有一个双胞胎姐妹"};

// Slot 6, alone in F02-02. The phone number is text here and the integer 7332 in
// Global::phone_numbers; a change must be made in both for the dial to accept it.
const ResidentRecord Global::IZAACK_GAUSS_DATA{
    "Izaack",
    "Gauss",
    "456985512369",
    "09/1965",
    "F02-02",
    "P02-02",
    "7332",
    "Reporter",
    "Reportero",
    "记者",
    "Appearance:-* Big eyebrows-* Big smile-* Prominent chin-* Big nose",
    "Apariencia:-* Cejas grandes-* Gran sonrisa-* Barbilla prominente-* Nariz grande",
    "外貌:-* 浓眉-* 大大的笑容-* 突出的下巴-* 大鼻子"};

// Slot 7. The apartment codes and the phone number repeat those of Alf in slot 3 and change
// together with them.
const ResidentRecord Global::RAFTTELLYN_CAPPUCCIN_DATA{
    "Rafttellyn",
    "Cappuccin",
    "568554596329",
    "06/1962",
    "F03-04",
    "P03-04",
    "4258",
    "She is a housewife",
    "Es ama de casa",
    "她是家庭主妇",
    "Appearance:-* Long face-* Big nose-* Straight hair-* Wears a headband",
    "Apariencia:-* Cara alargada-* Nariz grande-* Cabello lacio-* Usa una diadema",
    "外貌:-* 长脸-* 大鼻子-* 直发-* 戴着发带"};

// Slot 8, sharing F02-01 and 5123 with Gloria in slot 9.
const ResidentRecord Global::ARNOLD_SCHMICHT_DATA{
    "Arnold",
    "Schmicht",
    "778566219322",
    "10/1971",
    "F02-01",
    "P02-01",
    "5123",
    "Writer",
    "Escritor",
    "作家",
    "Appearance:-* Big eyebrows-* Large moustache-* Wears a hat-* Round face-* Short hair",
    "Apariencia:-* Cejas grandes-* Bigote grande-* Usa sombrero-* Cara redonda-* Cabello corto",
    "外貌:-* 浓眉-* 大胡子-* 戴着帽子-* 圆脸-* 短发"};

// Slot 9. The Spanish occupation is the feminine "Banquera" where English has the neutral
// "Banker", so the translations cannot be reused for another resident without a check.
const ResidentRecord Global::GLORIA_SCHMICHT_DATA{
    "Gloria",
    "Schmicht",
    "698522341150",
    "04/1974",
    "F02-01",
    "P02-01",
    "5123",
    "Banker",
    "Banquera",
    "银行家",
    "Appearance:-* Round face-* Mole on the right cheek-* Short hair-* Round nose",
    "Apariencia:-* Cara redonda-* Lunar en la mejilla derecha-* Cabello corto-* Nariz redonda",
    "外貌:-* 圆脸-* 右脸颊有痣-* 短发-* 圆鼻子"};

// Slot 10. The displayed NAME is "Robertsky", without the "o" that the constant has, so the text
// cannot be derived from the identifier.
const ResidentRecord Global::ROBERTOSKY_PEACHMAN_DATA{
    "Robertsky",
    "Peachman",
    "114652289730",
    "12/1973",
    "F01-02",
    "P01-02",
    "2668",
    "Shoemaker",
    "Zapatero",
    "鞋匠",
    "Appearance:-* Long neck-* No eyebrows-* Big nose-* A goatee",
    "Apariencia:-* Cuello largo-* Sin cejas-* Nariz grande-* Una perilla",
    "外貌:-* 长脖子-* 没有眉毛-* 大鼻子-* 山羊胡"};

// Slot 11. Surname, occupation, apartment and phone equal those of slot 10; first name, ID number,
// expiry and appearance tell the two apart. NAME again lacks the "o" of the constant.
const ResidentRecord Global::ALBERTOSKY_PEACHMAN_DATA{
    "Albertsky",
    "Peachman",
    "146512986354",
    "10/1974",
    "F01-02",
    "P01-02",
    "2668",
    "Shoemaker",
    "Zapatero",
    "鞋匠",
    "Appearance:-* A moustache-* Prominent chin-* Big nose-* Big eyebrows-* Long face",
    "Apariencia:-* Un bigote-* Barbilla prominente-* Nariz grande-* Cejas grandes-* Cara alargada",
    "外貌:-* 小胡子-* 突出的下巴-* 大鼻子-* 浓眉-* 长脸"};

// Slot 12. Shares F03-01 and 1425 with slot 13 under a different surname, so a surname does not
// stand for an apartment.
const ResidentRecord Global::MIA_STONE_DATA{
    "Mia",
    "Stone",
    "789564525115",
    "08/1978",
    "F03-01",
    "P03-01",
    "1425",
    "Teacher",
    "Maestra",
    "教师",
    "Appearance:-* Long hair-* Small round nose-* Freckles-* Oval face-* Thin eyebrows",
    "Apariencia:-* Cabello largo-* Nariz pequeña y redonda-* Pecas-* Cara ovalada-* Cejas finas",
    "外貌:-* 长发-* 小圆鼻子-* 雀斑-* 椭圆脸-* 细眉"};

// Slot 13. NAME itself contains a space, so a full name joined with a space cannot be taken apart
// again at the first one.
const ResidentRecord Global::DR_W_AFTON_DATA{
    "Dr. W.",
    "Afton",
    "250489656214",
    "03/1971",
    "F03-01",
    "P03-01",
    "1425",
    "Physicist",
    "Físico",
    "物理学家",
    "Appearance:-* Thick eyebrows-* Glasses-* Short hair-* Round nose-* Square head",
    "Apariencia:-* Cejas gruesas-* Lentes-* Cabello corto-* Nariz redonda-* Cabeza cuadrada",
    "外貌:-* 粗眉-* 戴眼镜-* 短发-* 圆鼻子-* 方头"};

// Slot 14, alone in F01-03. Its expiry, 05/1968, is also Roman's, so an expiry does not identify a
// resident.
const ResidentRecord Global::ANGUS_CIPRIANNI_DATA{
    "Angus",
    "Ciprianni",
    "565003698845",
    "05/1968",
    "F01-03",
    "P01-03",
    "5513",
    "Businessman",
    "Empresario",
    "商人",
    "Appearance:-* Long neck-* Wears a hat-* A moustache-* Small eyes",
    "Apariencia:-* Cuello largo-* Usa sombrero-* Un bigote-* Ojos pequeños",
    "外貌:-* 长脖子-* 戴着帽子-* 小胡子-* 小眼睛"};

// Slot 15, alone in F03-02. Expiries do not sort by date as text: "09/1964" comes after Angus's
// "05/1968" although it is the earlier month, so the year has to be compared first.
const ResidentRecord Global::FRANCIS_MOSSES_DATA{
    "Francis",
    "Mosses",
    "235569418995",
    "09/1964",
    "F03-02",
    "P03-02",
    "4122",
    "Milkman",
    "Lechero",
    "送奶工",
    "Appearance:-* Long nose-* Thin chin-* Tired eyes-* Short hair-* Wears a hat",
    "Apariencia:-* Nariz larga-* Barbilla delgada-* Ojos cansados-* Cabello corto-* Usa sombrero",
    "外貌:-* 长鼻子-* 尖下巴-* 疲惫的眼睛-* 短发-* 戴着帽子"};

// Slot 16, sharing F02-04 and 1346 with Nacha in slot 17.
const ResidentRecord Global::ANASTACHA_MIKAELYS_DATA{
    "Anastacha",
    "Mikaelys",
    "132698534462",
    "05/1985",
    "F02-04",
    "P02-04",
    "1346",
    "Student",
    "Estudiante",
    "学生",
    "Appearance:-* Tired eyes-* Two ponytails-* Small nose-* Round face",
    "Apariencia:-* Ojos cansados-* Dos coletas-* Nariz pequeña-* Cara redonda",
    "外貌:-* 疲惫的眼睛-* 两条马尾辫-* 小鼻子-* 圆脸"};

// Slot 17. The eye colours depend on the side, right blue and left green, and the three languages
// must keep the same sides.
const ResidentRecord Global::NACHA_MIKAELYS_DATA{
    "Nacha",
    "Mikaelys",
    "789653665413",
    "11/1973",
    "F02-04",
    "P02-04",
    "1346",
    "Chef",
    "Cocinera",
    "厨师",
    "Appearance:-* Right eye blue-* Left eye green-* Curly hair-* Freckles-* Round face",
    "Apariencia:-* Ojo derecho azul-* Ojo izquierdo verde-* Cabello rizado-* Pecas-* Cara redonda",
    "外貌:-* 右眼蓝色-* 左眼绿色-* 卷发-* 雀斑-* 圆脸"};

// Slot 18, sharing F03-03 and 4242 with Mclooy in slot 19.
const ResidentRecord Global::STEVEN_RUDBOYS_DATA{
    "Steven",
    "Rudboys",
    "565845455965",
    "02/1966",
    "F03-03",
    "P03-03",
    "4242",
    "Pilot",
    "Piloto",
    "飞行员",
    "Appearance:-* Big nose-* Glasses-* Short hair-* Small head",
    "Apariencia:-* Nariz grande-* Lentes-* Cabello corto-* Cabeza pequeña",
    "外貌:-* 大鼻子-* 戴眼镜-* 短发-* 小脑袋"};

// Slot 19, the last one the lookups by slot accept. The capitals in "ALWAYS" and "SIEMPRE" are
// part of the text.
const ResidentRecord Global::MCLOOY_RUDBOYS_DATA{
    "Mclooy",
    "Rudboys",
    "964516184611",
    "07/1958",
    "F03-03",
    "P03-03",
    "4242",
    "Retired",
    "Jubilado",
    "退休",
    "Appearance:-* A moustache-* Big nose-* A goatee-* Smokes-* ALWAYS wears a hat",
    "Apariencia:-* Un bigote-* Nariz grande-* Una perilla-* Fuma-* SIEMPRE usa sombrero",
    "外貌:-* 小胡子-* 大鼻子-* 山羊胡-* 抽烟-* 总是戴着帽子"};

// --- nightmare residents -----------------------------------------------------------------------

const ResidentRecord Global::XEZBET_DATA{
    "Xezbet",
    "Xerbeth",
    "332569945968",
    "10/1970",
    "F01-01",
    "P01-01",
    "1152",
    "Soul eater",
    "Devorador de almas",
    "噬魂者",
    "Appearance:-* Scar on the head-* Small nose-* Big smile-* Two tattoos-* Scar on the left cheekbone",
    "Apariencia:-* Cicatriz en la cabeza-* Nariz pequeña-* Gran sonrisa-* Dos tatuajes-* Cicatriz en el "
    "pómulo izquierdo",
    "外貌:-* 头上有疤痕-* 小鼻子-* 大大的笑容-* 两个纹身-* 左颧骨有疤痕"};

// Nightmare slot 1, in place of Voze. The apartment codes and phone number are the day resident's,
// so a call to 1152 concerns the same apartment by day and in the nightmare.
const ResidentRecord Global::DRUGIA_DATA{
    "Drugia",
    "Fleuretty",
    "116682111989",
    "04/1968",
    "F01-01",
    "P01-01",
    "1152",
    "Nightmare Designer",
    "Diseñadora de pesadillas",
    "噩梦设计师",
    "Appearance:-* 24 fingers-* Many eyes-* Small nose-* Earrings-* Hands on the head",
    "Apariencia:-* 24 dedos-* Muchos ojos-* Nariz pequeña-* Aretes-* Manos en la cabeza",
    "外貌:-* 24根手指-* 很多只眼睛-* 小鼻子-* 耳环-* 头上长着手"};

// Nightmare slot 10, in place of Robertsky, although this is the third nightmare record defined.
// The definitions go by apartment; night_records() alone decides the slot.
const ResidentRecord Global::BARBATOS_DATA{
    "Barbatos",
    "Barrabam",
    "896689886989",
    "06/1972",
    "F01-02",
    "P01-02",
    "2668",
    "human hunter",
    "cazador de humanos",
    "人类猎手",
    "Appearance:-* 15 thorns-* Small nose-* Two tattoos-* Big teeth-* Small eyes",
    "Apariencia:-* 15 picos-* Nariz pequeña-* Dos tatuajes-* Dientes grandes-* Ojos pequeños",
    "外貌:-* 15根尖刺-* 小鼻子-* 两个纹身-* 大牙齿-* 小眼睛"};

// Nightmare slot 11, in place of Albertsky, with Barbatos in the same apartment.
const ResidentRecord Global::EXAEL_DATA{
    "Exael",
    "Lanithro",
    "235325968986",
    "11/1976",
    "F01-02",
    "P01-02",
    "2668",
    "Torturer",
    "Torturador",
    "施刑者",
    "Appearance:-* 15 needles-* Dotted eyebrows-* Prominent chin-* Tired eyes-* Sharp teeth",
    "Apariencia:-* 15 agujas-* Cejas punteadas-* Barbilla prominente-* Ojos cansados-* Dientes afilados",
    "外貌:-* 15根针-* 点状眉毛-* 突出的下巴-* 疲惫的眼睛-* 尖牙"};

// Nightmare slot 14, in place of Angus and, like him, alone in F01-03.
const ResidentRecord Global::ABDUCIUS_DATA{
    "Abducius",
    "Morail",
    "763764748675",
    "12/1968",
    "F01-03",
    "P01-03",
    "5513",
    "Mutilator",
    "Mutilador",
    "肢解者",
    "Appearance:-* Scar on the nose-* Piercings-* Stretched eyelids-* Big smile",
    "Apariencia:-* Cicatriz en la nariz-* Perforaciones-* Párpados estirados-* Gran sonrisa",
    "外貌:-* 鼻子上有疤痕-* 穿孔-* 被撑开的眼皮-* 大大的笑容"};

// Nightmare slot 4, in place of Elenois. LAST_NAME is two words. The first piece of the Spanish
// text ends with the opening "-* " of the feature "Colmillos", so the two pieces must stay in this
// order.
const ResidentRecord Global::LILITH_DATA{
    "Lilith",
    "Lilitu Lilit",
    "172535271725",
    "10/1967",
    "F01-04",
    "P01-04",
    "6996",
    "Witch",
    "Bruja",
    "女巫",
    "Appearance:-* Small pointed nose-* Pointed ears-* Earrings-* Five tattooed eyes-* Fangs",
    "Apariencia:-* Nariz pequeña y puntiaguda-* Orejas puntiagudas-* Aretes-* Cinco ojos tatuados-* "
    "Colmillos",
    "外貌:-* 小而尖的鼻子-* 尖耳朵-* 耳环-* 五只纹上的眼睛-* 獠牙"};

// Nightmare slot 5, in place of Selenne. Unlike the day twins of this apartment, this record and
// Lilith's have their own surnames, occupations and expiries.
const ResidentRecord Global::ANAZARETH_DATA{
    "Anazareth",
    "Anazarel",
    "435612349876",
    "03/1969",
    "F01-04",
    "P01-04",
    "6996",
    "Create curses",
    "Crea maldiciones",
    "制造诅咒",
    "Appearance:-* Small pointed nose-* 7 horns-* Earrings-* Three tattoos-* Sharp teeth",
    "Apariencia:-* Nariz pequeña y puntiaguda-* 7 cuernos-* Aretes-* Tres tatuajes-* Dientes afilados",
    "外貌:-* 小而尖的鼻子-* 7只角-* 耳环-* 三个纹身-* 尖牙"};

// Nightmare slot 17, in place of Nacha; Quachil, defined next, has the slot before.
const ResidentRecord Global::YOG_DATA{
    "Yog",
    "Sothoth",
    "689547464823",
    "04/1973",
    "F02-04",
    "P02-04",
    "1346",
    "Vampirism",
    "Vampirismo",
    "吸血",
    "Appearance:-* Long nose with a ring-* Shaded eyes-* Short hair-* Fangs",
    "Apariencia:-* Nariz larga con un arete-* Ojos sombreados-* Cabello corto-* Colmillos",
    "外貌:-* 带环的长鼻子-* 阴影般的眼睛-* 短发-* 獠牙"};

// Nightmare slot 16, in place of Anastacha. Exchanging this record with Yog's in night_records()
// would still match on apartment and phone, so a check of those values would not reveal it.
const ResidentRecord Global::QUACHIL_DATA{
    "Quachil",
    "Uttaus",
    "636463636463",
    "08/1982",
    "F02-04",
    "P02-04",
    "1346",
    "Causes misfortune",
    "Causa desgracias",
    "带来厄运",
    "Appearance:-* Nine eyes-* Levitation-* A halo-* Telepathic speech",
    "Apariencia:-* Nueve ojos-* Levitación-* Un halo-* Habla telepática",
    "外貌:-* 九只眼睛-* 漂浮-* 光环-* 心灵感应说话"};

// Nightmare slot 8, in place of Arnold, sharing F02-01 with Nyogtha.
const ResidentRecord Global::CHAUGNAR_DATA{
    "Chaugnar",
    "Faugn",
    "456989632368",
    "01/1971",
    "F02-01",
    "P02-01",
    "5123",
    "Occultist",
    "Ocultista",
    "神秘学家",
    "Appearance:-* A trunk-* One tattoo-* Two tusks-* Big ears",
    "Apariencia:-* Una trompa-* Un tatuaje-* Dos colmillos de marfil-* Orejas grandes",
    "外貌:-* 象鼻-* 一个纹身-* 两根长牙-* 大耳朵"};

// Nightmare slot 9, in place of Gloria. LAST_NAME has an apostrophe, so names are not limited to
// letters and spaces. "Round nose and head" is a single feature, which makes four in all.
const ResidentRecord Global::NYOGTHA_DATA{
    "Nyogtha",
    "Z'mog",
    "986463213811",
    "02/1965",
    "F02-01",
    "P02-01",
    "5123",
    "Gravedigger",
    "Sepulturero",
    "掘墓人",
    "Appearance:-* Round nose and head-* Several scars-* Curly hair-* Thin eyebrows",
    "Apariencia:-* Nariz y cabeza redondas-* Varias cicatrices-* Cabello rizado-* Cejas finas",
    "外貌:-* 圆鼻子和圆脑袋-* 好几道疤痕-* 卷发-* 细眉"};

// Nightmare slot 6, in place of Izaack and alone in F02-02.
const ResidentRecord Global::ZOTH_DATA{
    "Zoth",
    "Ommog",
    "456325638947",
    "03/1974",
    "F02-02",
    "P02-02",
    "7332",
    "Ritualist",
    "Ritualista",
    "仪式师",
    "Appearance:-* Big smile-* Big nose-* Little hands on the chin-* Pointy head",
    "Apariencia:-* Gran sonrisa-* Nariz grande-* Manitas en la barbilla-* Cabeza puntiaguda",
    "外貌:-* 大大的笑容-* 大鼻子-* 下巴上长着小手-* 尖脑袋"};

// Nightmare slot 2, in place of Margarette and alone in F02-03.
const ResidentRecord Global::SHUB_DATA{
    "Shub",
    "Niggurath",
    "156894755236",
    "12/1981",
    "F02-03",
    "P02-03",
    "6431",
    "Causes famine",
    "Causa hambruna",
    "带来饥荒",
    "Appearance:-* Tattoo on the forehead-* Small nose-* Big smile-* Seven snakes-* Round head",
    "Apariencia:-* Tatuaje en la frente-* Nariz pequeña-* Gran sonrisa-* Siete serpientes-* Cabeza redonda",
    "外貌:-* 额头上有纹身-* 小鼻子-* 大大的笑容-* 七条蛇-* 圆脑袋"};

// The Chinese text has no space after the last star, as the folder page has always shown it.
const ResidentRecord Global::YAN_DATA{
    "Yan Luo",
    "Wang Diyu",
    "798654298466",
    "04/1968",
    "F03-01",
    "P03-01",
    "1425",
    "Princess of Death",
    "Princesa de la Muerte",
    "死亡公主",
    "Appearance:-* Small nose-* Teeth in the cheeks-* Thin eyebrows-* No pupils-* Sharp teeth",
    "Apariencia:-* Nariz pequeña-* Dientes en las mejillas-* Cejas finas-* Sin pupilas-* Dientes afilados",
    "外貌:-* 小鼻子-* 脸颊上长着牙齿-* 细眉-* 没有瞳孔-*尖牙"};

// Nightmare slot 13, in place of Dr. W. Afton, with Yan in slot 12 as the other resident of
// F03-01.
const ResidentRecord Global::ORCUS_DATA{
    "Orcus",
    "Dis Pater",
    "632525984964",
    "11/1967",
    "F03-01",
    "P03-01",
    "1425",
    "Collects skins",
    "Colecciona pieles",
    "收集人皮",
    "Appearance:-* A mask-* Bright eyes-* Long smile-* Dark skin",
    "Apariencia:-* Una máscara-* Ojos brillantes-* Sonrisa alargada-* Piel oscura",
    "外貌:-* 面具-* 明亮的眼睛-* 咧得很长的笑容-* 黝黑的皮肤"};

// Nightmare slot 15, in place of Francis and alone in F03-02.
const ResidentRecord Global::ISHTAR_DATA{
    "Ishtar",
    "Ereskigal",
    "945269858896",
    "04/1966",
    "F03-02",
    "P03-02",
    "4122",
    "Causes pests",
    "Causa plagas",
    "带来虫害",
    "Appearance:-* Long nose-* Long smile-* Round head-* Curly hair-* Big eyes",
    "Apariencia:-* Nariz larga-* Sonrisa alargada-* Cabeza redonda-* Cabello rizado-* Ojos grandes",
    "外貌:-* 长鼻子-* 咧得很长的笑容-* 圆脑袋-* 卷发-* 大眼睛"};

// Nightmare slot 18, in place of Steven, sharing F03-03 with the record after it.
const ResidentRecord Global::TEUTATES_DATA{
    "Teutates",
    "Taranis",
    "789586413294",
    "06/1963",
    "F03-03",
    "P03-03",
    "4242",
    "Annihilator",
    "Aniquilador",
    "毁灭者",
    "Appearance:-* Face tattoos-* Serious gaze-* Long nose-* Sharp teeth-* Long hair",
    "Apariencia:-* Tatuajes en la cara-* Mirada seria-* Nariz larga-* Dientes afilados-* Cabello largo",
    "外貌:-* 脸上有纹身-* 严肃的目光-* 长鼻子-* 尖牙-* 长发"};

// Nightmare slot 19, in place of Mclooy. The surname ends in a letter outside ASCII, which takes
// more than one byte in UTF-8, so its size() is not its number of letters.
const ResidentRecord Global::PUCH_DATA{
    "Ah Puch",
    "Xilbalbá",
    "564895213647",
    "12/1982",
    "F03-03",
    "P03-03",
    "4242",
    "Bone breaker",
    "Rompehuesos",
    "碎骨者",
    "Appearance:-* A mask-* Round head-* Short hair-* Round ears-* Small eyes",
    "Apariencia:-* Una máscara-* Cabeza redonda-* Cabello corto-* Orejas redondas-* Ojos pequeños",
    "外貌:-* 面具-* 圆脑袋-* 短发-* 圆耳朵-* 小眼睛"};

// Nightmare slot 3, in place of Alf. As by day, the other resident of F03-04 is four slots further
// on.
const ResidentRecord Global::DAGDA_DATA{
    "Dagda",
    "Crom Cruach",
    "965845863219",
    "11/1975",
    "F03-04",
    "P03-04",
    "4258",
    "Soul scarecrow",
    "Espantapájaros de almas",
    "灵魂稻草人",
    "Appearance:-* A hat-* Seams on its mouth-* Big head-* A mask",
    "Apariencia:-* Un sombrero-* Costuras en la boca-* Cabeza grande-* Una máscara",
    "外貌:-* 帽子-* 嘴上有缝线-* 大脑袋-* 面具"};

// Nightmare slot 7, in place of Rafttellyn.
const ResidentRecord Global::IZANAMI_DATA{
    "Izanami",
    "Yomi",
    "235689986532",
    "12/1986",
    "F03-04",
    "P03-04",
    "4258",
    "Deforms faces",
    "Deforma rostros",
    "扭曲面容",
    "Appearance:-* Long hair-* Big nose-* Round chin-* Pale face",
    "Apariencia:-* Cabello largo-* Nariz grande-* Barbilla redonda-* Cara pálida",
    "外貌:-* 长发-* 大鼻子-* 圆下巴-* 苍白的脸"};

// --- slot tables and lookups -----------------------------------------------------------------------

const std::array<const ResidentRecord*, 20>& Global::day_records() {
    // The order must be that of DAY_ROSTER, since char_slot() takes its index from there and
    // day_record() uses it here. The table holds addresses, so callers see the records themselves
    // and no copies. With fewer than twenty entries the rest would be null, and day_record_at()
    // would dereference one. The addresses are valid early, but the strings behind them can be
    // read only after this file's static objects have been constructed.
    static const std::array<const ResidentRecord*, 20> table = {
        &ROMAN_STINLSKY_DATA,  &VOZE_STINLSKY_DATA,        &MARGARETTE_BUBBLES_DATA,
        &ALF_CAPPUCCIN_DATA,   &ELENOIS_SVERCHZT_DATA,     &SELENNE_SVERCHZT_DATA,
        &IZAACK_GAUSS_DATA,    &RAFTTELLYN_CAPPUCCIN_DATA, &ARNOLD_SCHMICHT_DATA,
        &GLORIA_SCHMICHT_DATA, &ROBERTOSKY_PEACHMAN_DATA,  &ALBERTOSKY_PEACHMAN_DATA,
        &MIA_STONE_DATA,       &DR_W_AFTON_DATA,           &ANGUS_CIPRIANNI_DATA,
        &FRANCIS_MOSSES_DATA,  &ANASTACHA_MIKAELYS_DATA,   &NACHA_MIKAELYS_DATA,
        &STEVEN_RUDBOYS_DATA,  &MCLOOY_RUDBOYS_DATA};
    return table;
}

// Lines the nightmare residents up with the day slots: entry i has the apartment and phone number
// of entry i in day_records(). For example, slot 3 is Dagda and Alf, both F03-04 and 4258.
const std::array<const ResidentRecord*, 20>& Global::night_records() {
    static const std::array<const ResidentRecord*, 20> table = {
        &XEZBET_DATA,    &DRUGIA_DATA,  &SHUB_DATA,    &DAGDA_DATA,    &LILITH_DATA,
        &ANAZARETH_DATA, &ZOTH_DATA,    &IZANAMI_DATA, &CHAUGNAR_DATA, &NYOGTHA_DATA,
        &BARBATOS_DATA,  &EXAEL_DATA,   &YAN_DATA,     &ORCUS_DATA,    &ABDUCIUS_DATA,
        &ISHTAR_DATA,    &QUACHIL_DATA, &YOG_DATA,     &TEUTATES_DATA, &PUCH_DATA};
    // The table is static, so the returned reference stays valid after the call.
    return table;
}

// Searches the same roster that CHAR_LIST is built from, so a slot found here also indexes
// CHAR_LIST.
int Global::char_slot(std::string_view key) { return roster_slot(DAY_ROSTER, key); }

// Goes from key to slot to record. The pointer refers to a static record, so the caller must not
// free it, and has to test it for null before use.
const ResidentRecord* Global::day_record(std::string_view key) {
    const int slot = char_slot(key);
    // The sign is tested before the cast because -1 as size_t would be a huge index, and
    // operator[] of std::array need not check it.
    return slot < 0 ? nullptr : day_records()[static_cast<size_t>(slot)];
}

// For callers that already have a slot. A bad slot is an exception here, where day_record()
// answers an unknown key with null.
const ResidentRecord& Global::day_record_at(int slot) {
    // The 20 is the size of the table. Slot 19 gives Mclooy; -1, the "none" result of char_slot(),
    // and 20 both throw, so a failed lookup passed on unchecked stops here.
    if (slot < 0 || slot >= 20) throw std::out_of_range("no resident in slot " + std::to_string(slot));
    return *day_records()[static_cast<size_t>(slot)];
}

// Takes the same slot as day_record_at(), so one number serves for both versions of a resident: 16
// gives Anastacha there and Quachil here.
const ResidentRecord& Global::night_record_at(int slot) {
    if (slot < 0 || slot >= 20)
        throw std::out_of_range("no nightmare resident in slot " + std::to_string(slot));
    // The range test above makes the cast and the unchecked index valid.
    return *night_records()[static_cast<size_t>(slot)];
}

// --- record fields by key --------------------------------------------------------------------------

const std::string* ResidentRecord::field(std::string_view key) const {
    // Must list the members in the order of RECORD_KEYS, because the position of the key picks the
    // pointer. "PHONE_NUMBER" is key 6, so fields[6] has to be &PHONE_NUMBER. The array is local
    // since the addresses belong to this one record; the pointer returned leads into the record,
    // not into the array, and is good for as long as the record lives.
    const std::string* fields[] = {&NAME,
                                   &LAST_NAME,
                                   &ID_NUMBER,
                                   &ID_EXPIRATION,
                                   &APARTMENT_NUMBER_ENGLISH,
                                   &APARTMENT_NUMBER_SPANISH,
                                   &PHONE_NUMBER,
                                   &OCCUPATION_ENGLISH,
                                   &OCCUPATION_SPANISH,
                                   &OCCUPATION_CHINESE,
                                   &APPEARANCE_ENGLISH,
                                   &APPEARANCE_SPANISH,
                                   &APPEARANCE_CHINESE};
    // The bound comes from RECORD_KEYS, so a key added there needs a pointer above as well, or the
    // index runs past the end of the array. The comparison is exact, including case: "name" does
    // not match "NAME".
    for (size_t i = 0; i < RECORD_KEYS.size(); ++i)
        if (RECORD_KEYS[i] == key) return fields[i];
    // Reached when no key matched, an empty key included, so callers have to handle null.
    return nullptr;
}

// Returns a reference to the member, so the text is not copied and must not outlive the record.
const std::string& ResidentRecord::occupation(int language) const {
    // All three branches are members of the same type, which lets the reference bind to a member.
    // A string literal as one branch would make the result a temporary, and the reference would
    // dangle. A language outside the known values, such as -1, ends in the Chinese branch without
    // an error.
    return language == ENGLISH_VALUE   ? OCCUPATION_ENGLISH
           : language == SPANISH_VALUE ? OCCUPATION_SPANISH
                                       : OCCUPATION_CHINESE;
}

// Picks the language as occupation() does, so both texts of a record agree for any value. The
// result is the whole line with its heading; breaking it into features is left to the caller.
const std::string& ResidentRecord::appearance(int language) const {
    return language == ENGLISH_VALUE   ? APPEARANCE_ENGLISH
           : language == SPANISH_VALUE ? APPEARANCE_SPANISH
                                       : APPEARANCE_CHINESE;
}

// Here the fallback is the English form, not the Chinese one, as a record has two apartment codes
// only. For Roman and language 2, occupation() gives the Chinese text while this gives "F01-01";
// language 1 gives "P01-01".
const std::string& ResidentRecord::apartment(int language) const {
    return language == SPANISH_VALUE ? APARTMENT_NUMBER_SPANISH : APARTMENT_NUMBER_ENGLISH;
}

}  // namespace game
