#include "game/office/ShiftPlan.hpp"

#include "game/state/Global.hpp"

namespace game {

namespace {

const std::string& any_of(engine::Random& draws, const KeyList& keys) {
    return keys[static_cast<size_t>(draws.randi_range(0, static_cast<int>(keys.size()) - 1))];
}

}  // namespace

ShiftRoster day_shift_roster() {
    static const std::vector<NotTodayRow> rows = not_today_rows(DAY_ROSTER);
    return {Global::CHAR_LIST, rows, Global::SPECIAL_LIST};
}

ShiftPlan plan_shift(engine::Random& draws, const OfficeConfig& rules, const ShiftRoster& roster,
                     KeyList at_home, KeyList not_today_left, bool with_secret_visitor) {
    ShiftPlan plan;
    const int residents = draws.randi_range(rules.residents.min, rules.residents.max);
    const int specials = draws.randi_range(rules.specials.min, rules.specials.max);
    const int doppelgangers = draws.randi_range(rules.doppelgangers.min, rules.doppelgangers.max);

    // Today's list: distinct residents; a repeated draw is drawn again. A secret visitor takes the
    // first pick.
    if (with_secret_visitor && roster.secret_visitors && !roster.secret_visitors->empty() && residents > 0) {
        plan.secret_visitor = any_of(draws, *roster.secret_visitors);
        plan.residents.push_back(plan.secret_visitor);
    }
    while (static_cast<int>(plan.residents.size()) < residents) {
        const std::string& key = any_of(draws, roster.residents);
        if (!list_has(plan.residents, key)) plan.residents.push_back(key);
    }
    plan.out_home = plan.residents;
    if (!plan.secret_visitor.empty()) list_erase(plan.out_home, plan.secret_visitor);
    for (const auto& key : plan.out_home) {
        list_erase(at_home, key);
        list_erase(not_today_left, key);
    }

    // Not-today visits: the draw picks a row of the fixed table, bounded by the shrinking list; a
    // resident (or flatmate) who is out already makes the attempt come to nothing.
    const int attempts = draws.randi_range(rules.not_today_attempts.min, rules.not_today_attempts.max);
    for (int i = 0; i < attempts && !not_today_left.empty(); ++i) {
        const NotTodayRow& row = roster.not_today[static_cast<size_t>(
            draws.randi_range(0, static_cast<int>(not_today_left.size()) - 1))];
        const std::string& key = roster.residents[static_cast<size_t>(row.slot)];
        if (!list_has(at_home, key)) continue;
        if (row.flatmate >= 0 && !list_has(at_home, roster.residents[static_cast<size_t>(row.flatmate)]))
            continue;
        plan.not_today.push_back(key + "_Today");
        plan.out_home.push_back(key);
        list_erase(at_home, key);
        list_erase(not_today_left, key);
    }

    while (static_cast<int>(plan.specials.size()) < specials) {
        const std::string& name = any_of(draws, roster.specials);
        if (!list_has(plan.specials, name)) plan.specials.push_back(name);
    }

    // A doppelganger wears, one time in three (always, where the rules say so), the face of someone
    // out of the building.
    for (int i = 0; i < doppelgangers; ++i) {
        const bool of_someone_out =
            !plan.out_home.empty() && (rules.doppelgangers_of_those_out || draws.randi_range(0, 2) == 0);
        const std::string& key =
            of_someone_out ? any_of(draws, plan.out_home) : any_of(draws, roster.residents);
        plan.doppelgangers.push_back(key + "_Doppel");
    }

    KeyList pool = plan.residents;
    pool.insert(pool.end(), plan.specials.begin(), plan.specials.end());
    pool.insert(pool.end(), plan.doppelgangers.begin(), plan.doppelgangers.end());
    pool.insert(pool.end(), plan.not_today.begin(), plan.not_today.end());
    while (!pool.empty()) {
        const int i = draws.randi_range(0, static_cast<int>(pool.size()) - 1);
        plan.queue.push_back(pool[static_cast<size_t>(i)]);
        pool.erase(pool.begin() + i);
    }
    plan.at_home = std::move(at_home);
    plan.not_today_left = std::move(not_today_left);
    return plan;
}

}  // namespace game
