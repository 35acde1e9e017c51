// What a day visitor reads and writes of Global: the settings it plays by, the shift's lists and
// counts, the question flags, the achievements and the residents' records. One place, so the
// template never depends on how Global stores a list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.hpp"

namespace game {

enum class Question { Id, Appearance, EntryRequest, TodayList };

class DayShift final {
public:
    // The shift of the tree that `any` belongs to (its Global).
    explicit DayShift(const engine::Node& any);

    // --- settings ---
    int language() const;
    void set_language(int language);
    double sound_level() const;
    void set_sound_level(double db);
    bool tripo() const;
    void set_tripo(bool on);

    // --- the office's state ---
    bool is_door_locked() const;
    void set_door_locked(bool locked);
    bool is_3312_active() const;
    void set_3312_active(bool on);
    bool question_answered(Question q) const;
    void set_question_answered(Question q, bool answered);

    // --- residents ---
    std::string char_list(int index) const;  // the key at that place of CHAR_LIST
    std::string record_field(const std::string& record, const std::string& field) const;
    bool on_today_list(const std::string& key) const;
    bool at_home(const std::string& key) const;
    bool out_of_home(const std::string& key) const;
    // The office's building of a shift: today's list becomes the out-of-home list, its residents leave home.
    void build_shift(const std::vector<std::string>& today);
    // A resident who walked in: at home from now on, and no longer out (nor on today's list).
    void come_home(const std::string& key);

    // --- achievements ---
    int achievement(const std::string& key) const;
    void set_achievement(const std::string& key, int value);

    // --- the shift's counts and results entries ---
    int doppel_captured_level() const;
    int chars_killed_level() const;
    int doppel_entered_level() const;
    void add_doppel_captured();
    void add_char_killed();
    void add_doppel_entered();
    const std::string& doppels_info() const;
    const std::string& neighbors_killed_info() const;
    void append_doppels_info(const std::string& entry);
    void append_neighbors_killed_info(const std::string& entry);

private:
    engine::Node& global_;
};

}  // namespace game
