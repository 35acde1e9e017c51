/*
 * Holds both question sets in three languages and the conversion that makes typed answers
 * comparable with them. An answer is passed through _convert_string() and then compared for
 * equality with each accepted string, so an entry that the conversion would change can never
 * match. Callers take questions by index, so their order here is the order of asking.
 */
#include "game/visitors/Chester_quiz.hpp"

#include <utf8proc.h>

namespace game::chester {

const std::array<Question, 6>& questions() {
    // Each entry is the text in three languages, then the accepted answers for English, Spanish
    // and Chinese. The letter riddle differs by language: EPPS with each letter moved back is
    // DOOR, while QVFSUB is PUERTA, so text and list must change together.
    static const std::array<Question, 6> q{{
        {{"How many months are there in a year?", "¿Cuántos meses tiene un año?", "一年有几个月？"},
         {"12", "TWELVE", "ADOZEN"},
         {"12", "DOCE"},
         {"12", "十二", "TWELVE", "ADOZEN"}},
        {{"What is the scientific name of the human being?", "¿Cuál es el nombre científico del ser humano?",
          "人类的学名是什么？"},
         {"HOMOSAPIENS"},
         {"HOMOSAPIENS"},
         {"HOMOSAPIENS", "智人", "晚期智人", "现代智人", "智慧人", "人属智人种"}},
        {{"Which sport is played on the grass courts of Wimbledon?",
          "¿Qué deporte se juega en las pistas de hierba de Wimbledon?",
          "在温布尔登的草地球场上进行的是什么运动？"},
         {"TENNIS"},
         {"TENIS", "TENNIS", "TENISDECAMPO", "TENISSOBREHIERBA", "TENISDEHIERBA"},
         {"TENNIS", "网球"}},
        {{"How many sides does a hexagon have?", "¿Cuántos lados tiene un hexágono?", "六边形有几条边？"},
         {"6", "SIX", "HALFADOZEN"},
         {"6", "SEIS"},
         {"6", "SIX", "HALFADOZEN", "六"}},
        {{"Every letter took one step forward. Read it: EPPS",
          "Cada letra dio un paso adelante. Léelo: QVFSUB", "每个字母都向前走了一步。读出来：EPPS"},
         {"DOOR", "THEDOOR"},
         {"PUERTA", "LAPUERTA"},
         {"DOOR", "THEDOOR", "门"}},
        {{"Complete the saying: curiosity killed the...", "Completa el dicho: la curiosidad mató al...",
          "补全这句话：好奇心害死……"},
         {"CAT"},
         {"GATO"},
         {"CAT", "猫"}},
    }};
    return q;
}

const std::array<EvilQuestion, 6>& evil_questions() {
    // One list serves all languages. Full stops survive the conversion, so the agency's code name
    // is listed both as DDD and as D.D.D.
    static const std::array<EvilQuestion, 6> q{{
        {{"What is the last name of the man who lives in F01-02?",
          "¿Cuál es el apellido del hombre que vive en P01-02?", "住在F01-02的那个男人姓什么？"},
         {"PEACHMAN"}},
        {{"Write the agency's number, 3312, in Roman numerals.",
          "Escribe el número de la agencia, 3312, en números romanos.", "用罗马数字写出机构的号码3312。"},
         {"MMMCCCXII"}},
        {{"What was the name of the doorman of the month?", "¿Cómo se llamaba el portero del mes?",
          "本月最佳门卫叫什么名字？"},
         {"HENRY"}},
        {{"Which continent is the coldest on Earth?", "¿Cuál es el continente más frío de la Tierra?",
          "地球上最冷的大陆是哪一个？"},
         {"ANTARCTICA"}},
        {{"What is the code name of the agency that takes us away?",
          "¿Cuál es el nombre en clave de la agencia que nos lleva?", "把我们带走的那个机构，代号是什么？"},
         {"DDD", "D.D.D."}},
        {{"How many residents live in this building?", "¿Cuántos residentes viven en este edificio?",
          "这栋楼里住着多少住户？"},
         {"20"}},
    }};
    return q;
}

// Works on whole characters, as a change of case byte by byte would miss accented letters: "a
// dozen" gives "ADOZEN" and "é" gives "É".
std::string _convert_string(const std::string& answer) {
    std::string out;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(answer.data());
    utf8proc_ssize_t at = 0;
    const auto size = static_cast<utf8proc_ssize_t>(answer.size());
    while (at < size) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
        if (n <= 0) {  // a broken byte: keep it as it is
            out.push_back(answer[static_cast<size_t>(at)]);
            ++at;
            continue;
        }
        at += n;
        if (cp == ' ' || cp == '\n' || cp == '\r') continue;
        // Four bytes hold the longest UTF-8 character. The upper-case form may differ in length
        // from the original, so w is used below, not n.
        utf8proc_uint8_t buf[4];
        const utf8proc_ssize_t w = utf8proc_encode_char(utf8proc_toupper(cp), buf);
        out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(w));
    }
    return out;
}

}  // namespace game::chester
