/*
 * Checks a finished or broken-off shift against itself and writes it out as JSON. check_shift
 * compares the level's counters with the queue and with what became of each visitor, then judges a
 * day by its rank and a night by its ending. Contradictions are added to the record's faults as
 * text and do not stop the checks. to_json only prints what the record holds, so the checks have
 * to run before it for their faults to appear.
 */
#include "tools/sim/Report.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>

#include "game/state/Global.hpp"
#include "game/state/ShiftRank.hpp"

namespace sim {

namespace {

bool ends_with(const std::string& s, const std::string& tail) {
    // The length test comes first because the unsigned subtraction would wrap around for a string
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// Specials count neither as doppelgangers nor as residents in the totals of a level.
bool is_special(const std::string& code) {
    const auto& s = game::Global::SPECIAL_LIST;
    return std::find(s.begin(), s.end(), code) != s.end() || code == "Clownba";
}
// The night's secret visitors stand on tonight's list (they count as residents of the level) but
// book their visit their own way.
bool is_secret_visitor(const std::string& code) {
    return code == "42_Visitor" || code == "Peach_Visitor" || code == "Nurse_Visitor";
}

void check_night_end(const ShiftRecord& s, const std::function<void(const std::string&)>& fault) {
    const Counters& c = s.counters;
    if (c.chars_killed_level > 2) fault("more than two residents removed in one night");
    // Checked in both directions: this ending with one resident removed is a fault, and so is any
    // other ending with two.
    if ((s.ending == END_ENTITY) != (c.chars_killed_level >= 2))
        fault("the night ended by " + s.ending + " with " + std::to_string(c.chars_killed_level) +
              " residents removed");
    if (s.ending == END_LET_IN && c.doppel_entered_level == 0)
        fault("the night ended by a doppelganger let in, but none was");
    if (s.ending == END_QUEUE_EMPTY && c.doppel_entered_level > 0)
        fault("the night ran to its end with a doppelganger let in");
    // A night resident let in raises the game over: the night ends at the next change of visitor.
    if (s.game_over_raised) {
        // Relies on the visitors being in order of arrival. The flag is raised after the test, so
        // the one let in is not blamed: for let_in, skipped, entered only the third is a fault.
        bool after = false;
        for (const auto& v : s.visitors) {
            if (after && v.outcome != "skipped") fault(v.code + " came after a doppelganger was let in");
            after = after || v.outcome == "let_in";
        }
    }
}

}  // namespace

std::string expected_rank(const Counters& c) {
    // The counters are passed by position, so doppelgangers entered and present, then residents
    // killed and present, must keep this order.
    return game::rank_letter(game::shift_rank(
        {c.doppel_entered_level, c.doppels_on_level, c.chars_killed_level, c.chars_on_level}));
}

void check_shift(ShiftRecord& s) {
    auto fault = [&](const std::string& what) { s.faults.push_back(what); };
    const Counters& c = s.counters;
    int doppels_queued = 0, residents_queued = 0;
    for (const auto& code : s.queue) {
        // The suffix is tested first, so a code that ends in it counts as a doppelganger before
        // the special list is looked at.
        if (ends_with(code, "_Doppel"))
            ++doppels_queued;
        else if (!is_special(code))
            ++residents_queued;
    }
    if (c.doppels_on_level != doppels_queued)
        fault("doppels_on_level " + std::to_string(c.doppels_on_level) + " but " +
              std::to_string(doppels_queued) + " doppelgangers in the queue");
    if (c.chars_on_level != residents_queued)
        fault("chars_on_level " + std::to_string(c.chars_on_level) + " but " +
              std::to_string(residents_queued) + " residents in the queue");
    // A smaller sum is fine, as a doppelganger may be skipped or still be at the window.
    if (c.doppel_entered_level + c.doppel_captured_level > c.doppels_on_level)
        fault("more doppelgangers let in and captured than on the level");
    if (c.chars_killed_level > c.chars_on_level) fault("more residents killed than on the level");

    int let_in = 0, captured = 0, killed = 0;
    for (const auto& v : s.visitors) {
        const std::string& o = v.outcome;
        // Each comparison adds 0 or 1. The tallies come before the skip below, so secret visitors
        // still count towards the totals compared at the end.
        let_in += o == "let_in";
        captured += o == "captured";
        killed += o == "killed";
        const bool doppel_code = ends_with(v.code, "_Doppel");
        if (o == "skipped" || o == "at_window" || is_secret_visitor(v.code)) continue;
        if (doppel_code != v.doppelganger)
            fault(v.code + ": the visitor's doppelganger flag does not match its code");
        if (v.doppelganger && o != "let_in" && o != "captured") fault(v.code + ": a doppelganger " + o);
        if (!v.doppelganger && !is_special(v.code) && o != "entered" && o != "killed")
            fault(v.code + ": a resident " + o);
        // For a special visitor this is the only test that reports such an outcome, since the two
        // above leave specials out.
        if (o == "ambiguous") fault(v.code + ": one departure moved several counters");
    }
    // The outcome tallies, the rank and the ending are compared only for a shift that ended; the
    // queue checks above apply to every shift.
    if (s.ended) {
        if (let_in != c.doppel_entered_level)
            fault("doppel_entered_level does not match the doppelgangers let in");
        if (captured != c.doppel_captured_level)
            fault("doppel_captured_level does not match the doppelgangers captured");
        if (killed != c.chars_killed_level) fault("chars_killed_level does not match the residents removed");
        // The entity's strike and the clown's kill end a night with someone at the window.
        const bool cut_short = s.night && (s.ending == END_ENTITY || s.ending == END_CARD_GAME);
        for (const auto& v : s.visitors)
            if (v.outcome == "at_window" && !cut_short)
                fault(v.code + ": still at the window when the shift ended");
        if (s.night)
            check_night_end(s, fault);
        else if (s.rank != expected_rank(c))
            fault("rank " + s.rank + " but the counters give " + expected_rank(c));
    }
}

std::string json_escape(const std::string& s) {
    std::string out;
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and fall
    // under the 0x20 test; they are copied unchanged.
    for (unsigned char ch : s) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    return out;
}

// Gives one object on a single line without a newline at its end; line breaks inside strings are
// escaped.
std::string to_json(const ShiftRecord& s, unsigned long long seed, const std::string& policy, int language) {
    std::ostringstream o;
    auto str = [](const std::string& v) { return "\"" + json_escape(v) + "\""; };
    o << "{\"shift\":" << s.index << ",\"seed\":" << seed << ",\"policy\":" << str(policy)
      << ",\"language\":" << language << ",\"queue\":[";
    for (size_t i = 0; i < s.queue.size(); ++i) o << (i ? "," : "") << str(s.queue[i]);
    o << "],\"visitors\":[";
    for (size_t i = 0; i < s.visitors.size(); ++i) {
        const auto& v = s.visitors[i];
        o << (i ? "," : "") << "{\"code\":" << str(v.code)
          << ",\"doppelganger\":" << (v.doppelganger ? "true" : "false") << ",\"outcome\":" << str(v.outcome)
          << "}";
    }
    const Counters& c = s.counters;
    o << "],\"counters\":{\"doppels_on_level\":" << c.doppels_on_level
      << ",\"doppel_captured_level\":" << c.doppel_captured_level
      << ",\"doppel_entered_level\":" << c.doppel_entered_level << ",\"chars_on_level\":" << c.chars_on_level
      << ",\"chars_killed_level\":" << c.chars_killed_level << "},\"rank\":" << str(s.rank)
      << ",\"ended\":" << (s.ended ? "true" : "false");
    // The mode, ending, ghost visits and card score appear for nights only, so a reader must not
    // expect these keys on a day. A night without a card score has null there.
    if (s.night) {
        o << ",\"mode\":\"night\",\"ending\":" << str(s.ending) << ",\"ghost_visits\":" << s.ghost_visits
          << ",\"card_score\":";
        if (s.card_score)
            o << "{\"player\":" << s.card_score->player << ",\"clown\":" << s.card_score->clown << "}";
        else
            o << "null";
    }
    char secs[32];
    // Three fixed decimals: 1234.5678 is written as 1234.568, where the stream's default six
    // digits would give 1234.57.
    std::snprintf(secs, sizeof secs, "%.3f", s.sim_seconds);
    o << ",\"sim_seconds\":" << secs << ",\"frames\":" << s.frames << ",\"game_errors\":" << s.game_errors
      << ",\"faults\":[";
    for (size_t i = 0; i < s.faults.size(); ++i) o << (i ? "," : "") << str(s.faults[i]);
    o << "]}";
    return o.str();
}

}  // namespace sim
