// The day visitor's doppelganger: the draw of its variant, the disguise, the unmasking and the
// threats that follow it.
#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "game/residents/DayVisitor.hpp"
#include "game/residents/ThreatLines.hpp"
#include "game/state/Global.hpp"

namespace game {

// A variant's line in the current language; a list it leaves unsaid keeps its one empty line.
std::vector<std::string> DayVisitor::say(const Say& s) const {
    // Own::None takes the variant's own lines; any other value borrows a genuine answer of the
    // resident, so a variant with Own::IdOk answers about its ID word for word as the resident
    // would.
    std::vector<std::string> out;
    switch (s.own) {
        case Own::None:
            out = lines(s.lines);
            break;
        case Own::IdOk:
            out = answer("id_ok");
            break;
        case Own::AppearanceOk:
            out = answer("appearance_ok");
            break;
        case Own::EntryRequestOk:
            out = answer("entry_request_ok");
            break;
        case Own::TodayListOk:
            out = answer("today_list_ok");
            break;
        case Own::IdApology:
            out = lines(unit_.id_apology);
            break;
        case Own::EntryApology:
            out = lines(unit_.entry_apology);
            break;
        case Own::AllInOrder:
            out = lines(unit_.all_in_order);
            break;
    }
    if (out.empty()) out = {""};
    return out;
}

void DayVisitor::make_doppelganger() {
    // A second call must not get through: it would draw another variant and lay its changes over
    // those of the first.
    if (is_doppelganger) return;
    is_doppelganger = true;
    const bool tripo = global().tripo;
    const int easy_doppel = random_->randi_range(0, 1);  // 0 the visible half, 1 the subtle half
    int n = 0;
    // The second coin is tossed only if the first gave 0 and the unit names a coin variant. That
    // variant therefore comes up in 1/2 x 1/2 = 1/4 of the disguises, plus its share of the draw
    // below if it is in that too. The trypophobia option does not alter this pick or the subtle
    // half.
    if (easy_doppel == 0 && unit_.visible_coin_variant && random_->randi_range(0, 1) == 0) {
        n = *unit_.visible_coin_variant;
    } else if (easy_doppel == 0) {
        if (tripo && !unit_.tripo_draw_from.empty()) {
            n = unit_.tripo_draw_from[static_cast<size_t>(
                random_->randi_range(0, static_cast<int>(unit_.tripo_draw_from.size()) - 1))];
        } else {
            // Both bounds are included. With a range of 1 to 4 and tripo_replace {3: 7}, a draw of
            // 3 becomes 7 under the trypophobia option, and a draw of 1 stays 1.
            n = random_->randi_range(unit_.visible_first, unit_.visible_last);
            if (tripo) {
                auto it = unit_.tripo_replace.find(n);
                if (it != unit_.tripo_replace.end()) n = it->second;
            }
        }
    } else {
        n = random_->randi_range(unit_.subtle_first, unit_.subtle_last);
    }
    // Set before the papers are changed, because forge_papers() finds the variant through this
    // number.
    doppel_number = n;

    const Variant* v = unit_.variant(n);
    // On this path the visitor stays marked as a doppelganger, but its face and papers are
    // untouched and after_disguise does not run.
    if (!v) {
        engine::log_error(unit_.script + ": no variant " + std::to_string(n));
        return;
    }
    doppel_dont_show_id_text = say(v->texts.dont_show_id);
    doppel_id_text = say(v->texts.id);
    doppel_appearance_text = say(v->texts.appearance);
    doppel_dont_show_entry_text = say(v->texts.dont_show_entry);
    doppel_entry_text = say(v->texts.entry);
    doppel_not_today_list_text = say(v->texts.not_today_list);
    doppel_today_list_text = say(v->texts.today_list);
    doppel_its_all_ok_text = say(v->texts.its_all_ok);
    doppel_appearance_no_hat_text = say(v->texts.appearance_no_hat);
    for (const auto& op : v->face) {
        // The lambda holds its own copy of op for the delayed call. An op with delay 2 is applied
        // two seconds from now, one with delay 0 before this loop moves on.
        if (op.delay > 0)
            after(op.delay, [this, op] { apply(op); });
        else
            apply(op);
    }
    if (v->photos) {
        id_photo = v->photos->id_photo;
        entry_photo = v->photos->entry_photo;
    }
    // Without an office the logo and date changes are skipped; forged papers need none, as they
    // are written into this object's own fields.
    auto* o = office();
    switch (v->papers) {
        case PaperChange::None:
            break;
        case PaperChange::FakeDocuments:
            forge_papers();
            break;
        case PaperChange::NoLogo:
            if (o) o->hide_ddd_logo_entry(false);
            break;
        case PaperChange::NoDate:
            if (o) o->hide_date_id(false);
            break;
    }
    // Runs before the optional greeting, repeat answer and paper hold below, so those win: a
    // wordless variant with its own hello greets with that and babbles the rest.
    if (v->wordless) make_wordless();
    if (v->monster_voice) switch_to_monster_voices();
    if (v->hello) {
        hello_text_english = v->hello->en;
        hello_text_spanish = v->hello->es;
        hello_text_chinese = v->hello->zh;
    }
    if (v->repeat_answer) {
        repeat_answer_english = v->repeat_answer->en;
        repeat_answer_spanish = v->repeat_answer->es;
        repeat_answer_chinese = v->repeat_answer->zh;
    }
    // Both flags get one value, true for Withheld and false for Shown. AsDrawn leaves them as they
    // stand, which after make_wordless() means both withheld.
    if (v->held != PaperHold::AsDrawn)
        dont_show_id = dont_show_entry_request = v->held == PaperHold::Withheld;
    // Comes after forge_papers(), so these values overwrite a forged field. The reason is fixed in
    // the language in force now, while the apartment goes into both of its language forms.
    if (v->paper_values) {
        const PaperValues& p = *v->paper_values;
        name_char = p.name;
        last_name_char = p.last_name;
        number_id = p.id;
        id_exp_date = p.date;
        apart_number_english = apart_number_spanish = p.apartment;
        entry_request_reason = p.reason.in(language());
    }
    // Kept last, so the resident's hook sees the finished disguise and can still change any of it.
    if (unit_.after_disguise) unit_.after_disguise(*this);
}

// One field of the papers, forged with one of the resident's fakes.
void DayVisitor::forge_papers() {
    const Variant* v = variant();
    // A variant that names its field spends no random draw here; otherwise each of the six fields,
    // 0 to 5, can come up.
    const int field = v && v->forged_field ? *v->forged_field : random_->randi_range(0, 5);
    // The reasons are drawn apart because their number differs between units, while every other
    // field has exactly three fakes.
    if (field == 5) {
        if (unit_.doppel_reasons.empty()) return;
        const int r = random_->randi_range(0, static_cast<int>(unit_.doppel_reasons.size()) - 1);
        entry_request_reason = unit_.doppel_reasons[static_cast<size_t>(r)].in(language());
        return;
    }
    // One index serves whichever field was chosen: k = 1 takes the second fake. The apartment uses
    // it for both language forms, so the two stay a matching pair.
    const auto k = static_cast<size_t>(random_->randi_range(0, 2));
    const Fakes& f = unit_.fakes;
    switch (field) {
        case 0:
            number_id = f.id[k];
            break;
        case 1:
            name_char = f.name[k];
            break;
        case 2:
            last_name_char = f.last_name[k];
            break;
        case 3:
            id_exp_date = f.date[k];
            break;
        default:
            apart_number_english = f.apartment_english[k];
            apart_number_spanish = f.apartment_spanish[k];
            break;
    }
}

// Not one word in any language, the monster voices from the first line, and no papers.
void DayVisitor::make_wordless() {
    switch_to_monster_voices();
    hello_text_english = hello_text_spanish = hello_text_chinese = {BABBLE_SHORT};
    const std::vector<std::string> babble{BABBLE_LONG};
    for (auto* list :
         {&doppel_dont_show_id_text, &doppel_id_text, &doppel_appearance_text, &doppel_dont_show_entry_text,
          &doppel_entry_text, &doppel_not_today_list_text, &doppel_today_list_text, &doppel_its_all_ok_text,
          &repeat_answer_english, &repeat_answer_spanish, &repeat_answer_chinese})
        *list = babble;
    dont_show_id = true;
    dont_show_entry_request = true;
}

void DayVisitor::change_voice() {
    // Voices and face change on the first call only; the flag set at the end makes a later
    // unmasking in the same visit do nothing.
    if (!doppel_reveal_flag) {
        switch_to_monster_voices();
        for (const auto& op : unit_.unmask_face) apply(op);
        // Earned once for all time: a later unmasking shows no toast.
        int& caught = global().achievements["CATCH_DOPPEL"];
        if (caught == 0) {
            caught = 1;
            if (auto* o = office()) o->_show_unlock_achievement("CATCH_DOPPEL");
        }
    }
    doppel_reveal_flag = true;
}

// A doppelganger's later looks: the variant's delayed changes (eyes that open one by one). Its
// unmasking, which many visits never reach, is made as it first shows.
std::vector<Visitor::LaterPart> DayVisitor::parts_shown_later() const {
    // Hide, Move and Scale are left out even when delayed, since they start no new picture or
    // animation: a Show at 3 seconds is listed, a Hide at 3 seconds is not. A visitor without a
    // variant gives an empty list.
    std::vector<LaterPart> out;
    if (const Variant* v = variant())
        for (const FaceOp& op : v->face)
            if (op.delay > 0 && (op.kind == FaceOp::Kind::Show || op.kind == FaceOp::Kind::Play))
                out.push_back({op.node, op.animation});
    return out;
}

void DayVisitor::change_texts() {
    const ThreatLines& t = threat_lines();
    const int lang = language();
    doppel_dont_show_id_text = doppel_id_text = doppel_today_list_text = t.neighbours.in(lang);
    // Every list it holds, the hatless answer included: an unmasked doppelganger only threatens.
    doppel_appearance_text = doppel_appearance_no_hat_text = t.real_form.in(lang);
    doppel_its_all_ok_text = t.right_decision.in(lang);
    // Spanish deals the same three threats to these questions in another order: for a withheld
    // entry request it says real_form where the other languages say papers. Merging the branches
    // would change which threat answers which question.
    if (lang == SPANISH_VALUE) {
        doppel_dont_show_entry_text = t.real_form.in(lang);
        doppel_entry_text = t.papers.in(lang);
        doppel_not_today_list_text = t.scared.in(lang);
    } else {
        doppel_dont_show_entry_text = t.papers.in(lang);
        doppel_entry_text = t.scared.in(lang);
        doppel_not_today_list_text = t.real_form.in(lang);
    }
    repeat_answer() = t.real_form.in(lang);
}

}  // namespace game
