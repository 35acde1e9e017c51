/*
 * Provides two plain visitors drawn from rectangles: an agent who speaks and leaves, and a
 * resident who goes through a whole visit. The resident walks to the window, hands over papers,
 * greets, answers questions and walks in once the door is unlocked. Its process method steps
 * through this with arrived_, speak_flag_ and leaving_, while tweens and delayed calls do the
 * moving and waiting. Both visitors check office() for null before using it, and the resident
 * reads the door and cleaning flags from Global and writes its result there.
 */
#include "game/office/OfficeStandIns.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "game/office/Office.hpp"
#include "game/office/OfficeLook.hpp"

namespace game {

namespace {

using Lines = std::vector<std::string>;

Lines pick(int language, const Lines& en, const Lines& es, const Lines& zh) {
    return language == 1 ? es : language == 2 ? zh : en;
}

// A plain figure: body, head, eyes.
void figure(engine::Node2D& who, engine::Color coat, engine::Color skin) {
    // The body starts at 60 and the head ends at -130 + 200 = 70, so they overlap by 10 and leave
    // no gap.
    look::rect(who, "Body", {-150, 60}, {300, 420}, coat);
    look::rect(who, "Head", {-85, -130}, {170, 200}, skin);
    look::rect(who, "Eye_L", {-50, -70}, {26, 20}, look::INK);
    look::rect(who, "Eye_R", {24, -70}, {26, 20}, look::INK);
    look::rect(who, "Mouth", {-35, 10}, {70, 12}, {0.4, 0.15, 0.12, 1});
}

}  // namespace

// --- the agent ---

StandInAgent::StandInAgent() : Visitor("DDD_Agent") { name_char = "DDD_Angent"; }

void StandInAgent::ready() {
    figure(*this, {0.12, 0.14, 0.13, 1}, {0.78, 0.68, 0.55, 1});
    look::rect(*this, "Hat", {-100, -160}, {200, 50}, {0.1, 0.1, 0.1, 1});
}

// Code 0 is the speech after a cleaning and code 1 the briefing. The lines replace the old ones;
// another code leaves the old ones in place.
void StandInAgent::change_current_text(int code) {
    const int lang = Global::of(*this).language;
    if (code == 0)
        current_text = pick(lang,
                            {"The cleaning protocol is complete.", "You may carry on with your work."},
                            {"El protocolo de limpieza ha terminado.", "Puede continuar con su trabajo."},
                            {"清理程序已完成。", "你可以继续工作了。"});
    else if (code == 1)
        current_text = pick(
            lang,
            {"Welcome to your new job at the D.D.D.",
             "The film showed you the work: you check every neighbour who wants to come in.",
             "Each day you get a list of the people who will ask to enter.",
             "Some may ask to come in without being on the list.",
             "When something is wrong, mark it on the checklist and question them.",
             "The ID and the entry request must be correct and carry the D.D.D. logo.",
             "Check the expiry date on every ID too: month and year.",
             "Remember: today is February 1955.", "Good luck."},
            {"Bienvenido a su nuevo trabajo en el D.D.D.",
             "La película le mostró su labor: revisar a cada vecino que quiera entrar.",
             "Cada día recibirá una lista de las personas que pedirán entrar.",
             "Algunas pueden pedir entrar sin estar en la lista.",
             "Si algo no cuadra, márquelo en la lista de verificación e interróguelas.",
             "La identificación y la solicitud deben ser correctas y llevar el logo del D.D.D.",
             "Revise también la fecha de vencimiento de cada identificación: mes y año.",
             "Recuerde: hoy es febrero de 1955.", "Buena suerte."},
            {"欢迎来到D.D.D.的新工作。", "影片已经告诉你工作内容：检查每一位想进来的邻居。",
             "每天你会拿到一份将要申请进入的人员名单。", "有些人可能不在名单上也要求进入。",
             "如果有问题，就在检查清单上标记并询问他们。", "身份证和入场申请必须正确，并带有D.D.D.标志。",
             "还要检查每张身份证的有效期：月份和年份。", "记住：今天是1955年2月。", "祝你好运。"});
}

void StandInAgent::play_random_sfx() {}

void StandInAgent::delete_visitor(bool skip_ad) {
    auto tween = tree()->create_tween(*this);
    tween->tween_property(*this, "position", Office::CHAR_AT_SPAWN_POS, 1.5);
    if (!skip_ad) Global::of(*this).Show_Intertitial();
    // The delay equals the length of the walk, so the wait for the next visitor starts, and the
    // node goes, only when the agent is back at the spawn point.
    tree()->after(*this, 1.5, [this] {
        if (auto* o = office()) o->start_time_between_char();
        queue_free();
    });
}

// --- a resident at the window ---

StandInResident::StandInResident(int slot) : Visitor("Resident"), slot_(slot) {
    // The slot must be valid in both CHAR_LIST and the day records and mean the same resident in
    // each: key_ goes into the home lists, while the record fills the papers.
    key_ = Global::CHAR_LIST[static_cast<size_t>(slot)];
    const ResidentRecord& r = Global::day_record_at(slot);
    name_char = r.NAME;
    last_name_char = r.LAST_NAME;
    number_id_ = r.ID_NUMBER;
    id_exp_date_ = r.ID_EXPIRATION;
    apartment_en_ = r.APARTMENT_NUMBER_ENGLISH;
    apartment_es_ = r.APARTMENT_NUMBER_SPANISH;
    // The three language tables need the same four keys, because change_current_text looks them up
    // with at() and has no fallback.
    question_answers_english = {{"id_ok", {"My ID?", "There is nothing wrong with it."}},
                                {"appearance_ok", {"My appearance?", "I look like I always do."}},
                                {"entry_request_ok", {"My entry request?", "It is filled in properly."}},
                                {"today_list_ok", {"Today's list?", "There must be an error.", "Look at the list again."}}};
    question_answers_spanish = {{"id_ok", {"¿Mi identificación?", "No tiene nada de malo."}},
                                {"appearance_ok", {"¿Mi apariencia?", "Me veo como siempre."}},
                                {"entry_request_ok", {"¿Mi solicitud?", "Está bien llenada."}},
                                {"today_list_ok", {"¿La lista de hoy?", "Debe haber un error.", "Revise la lista otra vez."}}};
    question_answers_chinese = {{"id_ok", {"我的身份证？", "它没有任何问题。"}},
                                {"appearance_ok", {"我的外表？", "我和平时一样。"}},
                                {"entry_request_ok", {"我的入场申请？", "填写得很正确。"}},
                                {"today_list_ok", {"今天的名单？", "一定是弄错了。", "请再看一遍名单。"}}};
}

void StandInResident::ready() {
    const int lang = Global::of(*this).language;
    reason_ = lang == 1 ? "Soy residente del edificio.\nVivo en el " + apartment_es_ + "."
              : lang == 2 ? "我是这栋楼的住户。\n我住在" + apartment_en_ + "。"
                          : "I'm a resident of the building.\nI live in " + apartment_en_ + ".";
    // Varies the coat by slot: slot 0 gets red 0.2 and blue 0.4, slot 10 red 0.5 and blue 0.25.
    const double hue = 0.2 + 0.03 * slot_;
    figure(*this, {hue, 0.3, 0.5 - hue / 2, 1}, {0.86, 0.74, 0.6, 1});
    // arrived_ turns true only at the end of the walk. Until then process does nothing, even if
    // the door is already unlocked.
    tree()->create_tween(*this)->tween_property(*this, "position", Office::CHAR_AT_CENTER_WINDOW_POS, 1.5).tween_callback(
        [this] { arrived_ = true; });
}

void StandInResident::process(double) {
    if (!arrived_ || leaving_) return;
    auto& g = Global::of(*this);
    // The door is checked first, so a resident let in before the greeting walks in without
    // speaking or handing over papers.
    if (!g.is_door_locked) _walk_in();
    else if (speak_flag_) _first_words();
}

void StandInResident::_first_words() {
    // Cleared first, since process calls this on each frame while the flag is set and the door is
    // locked.
    speak_flag_ = false;
    OfficeOps* o = office();
    if (!o) return;
    const bool spanish = Global::of(*this).language == 1;
    o->set_id(name_char, last_name_char, number_id_, id_exp_date_, "Char_" + name_char + "_Small_Photo");
    o->set_entry_request(name_char, last_name_char, spanish ? apartment_es_ : apartment_en_, reason_,
                         "Char_" + name_char + "_Long_Photo");
    tree()->after(*this, 0.5, [this] {
        change_current_text(0);
        if (auto* off = office()) off->text_selection();
    });
}

// Call this after ready(), which makes the eye: earlier, the lookup finds nothing and the face
// stays ordinary. The hide_date_id(false) set here is turned to true again by _record_update.
void StandInResident::make_doppelganger() {
    is_doppelganger = true;
    if (auto* o = office()) o->hide_date_id(false);
    if (auto* eye = find_as<engine::ColorRect>("Eye_L")) eye->color = {0.8, 0.1, 0.1, 1};
}

void StandInResident::change_current_text(int code) {
    auto& g = Global::of(*this);
    const AnswerTable& t = g.language == 1 ? question_answers_spanish
                           : g.language == 2 ? question_answers_chinese
                                             : question_answers_english;
    const Lines repeat = pick(g.language, {"I already answered that."}, {"Ya le respondí eso."}, {"我已经回答过了。"});
    // Answers are appended, so one speech can cover several questions: from an empty list, the ID
    // and today's list give 2 + 3 = 5 lines. The flag lives in Global, and once it is set that
    // question adds only the single repeat line.
    auto answer = [&](bool& asked, const char* key) {
        const Lines& lines = asked ? repeat : t.at(key);
        current_text.insert(current_text.end(), lines.begin(), lines.end());
        asked = true;
    };
    switch (code) {
        case 0:
            current_text = pick(g.language, {"Good evening."}, {"Buenas noches."}, {"晚上好。"});
            break;
        case 1: answer(g.is_id_wrong_answer, "id_ok"); break;
        case 2: answer(g.is_appearance_wrong_answer, "appearance_ok"); break;
        case 3: answer(g.is_entry_request_wrong_answer, "entry_request_ok"); break;
        case 4: answer(g.is_today_list_wrong_answer, "today_list_ok"); break;
        case 5:
            current_text = pick(g.language, {"Everything is in order.", "Please open the door."},
                                {"Todo está en orden.", "Por favor, abra la puerta."}, {"一切正常。", "请开门。"});
            break;
        case -1: current_text = repeat; break;
        default: current_text.clear(); break;
    }
}

void StandInResident::play_random_sfx() {}

void StandInResident::_walk_in() {
    // Set at once, or process would start another walk on the next frame while the door is
    // unlocked.
    leaving_ = true;
    tree()->create_tween(*this)->tween_property(*this, "position", engine::Vec2{1900, position.y}, 1.5);
    if (auto* o = office()) o->on_neighbor_gone();
    // Runs 1.5 seconds after the 1.5-second walk has ended. The outcome is recorded here, so what
    // counts is whether a cleaning is active now, not when the door was opened.
    tree()->after(*this, 3.0, [this] {
        if (auto* o = office()) o->start_time_between_char();
        delete_free();
    });
}

void StandInResident::delete_free() {
    if (recorded_) return;
    recorded_ = true;
    // Drops a greeting or an end of walk still pending, so neither runs for a resident already
    // recorded.
    tree()->cancel_delays_of(*this);
    _record_update();
    queue_free();
}

void StandInResident::_record_update() {
    auto& g = Global::of(*this);
    if (auto* o = office()) o->hide_date_id(true);
    // In a cleaning nobody gets in: a doppelganger counts as captured, a real resident as killed
    // and is named in the summary. The return leaves both home lists as they were.
    if (g.is_3312_active) {
        if (is_doppelganger) ++g.doppel_captured_level;
        else {
            ++g.chars_killed_level;
            g.neighbors_killed_info += "*" + name_char + " " + last_name_char + "\n";
        }
        return;
    }
    // A doppelganger enters under the resident's key, so it too moves that resident from the out
    // list to the home list. The check keeps a key from being listed twice.
    if (!list_has(*g.char_at_home_list, key_)) {
        g.char_at_home_list->push_back(key_);
        list_erase(*g.char_out_home_list, key_);
    }
    if (is_doppelganger) {
        ++g.doppel_entered_level;
        g.doppels_info += "*" + name_char + ": ?\n";
    }
}

}  // namespace game
