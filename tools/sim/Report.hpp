// What a shift did: the queue, each visitor's outcome as the game counted it, the shift counters
// and the rank, checked against each other; written as one JSON line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// The shift counters of Global, copied while the office runs (the results screen clears them).
struct Counters {
    int doppels_on_level = 0;
    int doppel_captured_level = 0;
    int doppel_entered_level = 0;
    int chars_on_level = 0;
    int chars_killed_level = 0;
    bool operator==(const Counters&) const = default;
};

struct VisitorRecord {
    std::string code;           // the queue code ("Mia_Stone", "Mia_Stone_Doppel", "Clown")
    bool doppelganger = false;  // the visitor's own truth
    // entered, let_in (a doppelganger walked in), captured, killed, left (went away), skipped
    // (never came), or at_window (still there when the shift stopped).
    std::string outcome = "at_window";
};

// How a night ended, as the office showed it.
inline constexpr const char* END_QUEUE_EMPTY = "queue_empty";     // the shutter came down
inline constexpr const char* END_LET_IN = "doppelganger_let_in";  // the hands and the bite
inline constexpr const char* END_ENTITY = "entity";               // the entity's face, then black
inline constexpr const char* END_CARD_GAME = "card_game";         // the card-game clown's kill

// The card match with the clown, rounds taken by each side.
struct CardScore {
    int player = 0, clown = 0;
};

struct ShiftRecord {
    int index = 0;
    bool night = false;  // a night of the nightmare office (its own checks, no rank)
    std::vector<std::string> queue;
    std::vector<VisitorRecord> visitors;
    Counters counters;
    std::string rank;        // as the results screen shows it
    bool ended = false;      // handed over to the results screen
    double sim_seconds = 0;  // from the office's start to the hand-over
    long long frames = 0;
    int game_errors = 0;  // error lines the game logged (they do not fail the shift)
    // Nights only: how it ended, whether a resident raised the game over, the ghost's visits.
    std::string ending;
    bool game_over_raised = false;
    int ghost_visits = 0;
    std::optional<CardScore> card_score;  // as it stood at the end; none: no card was dealt
    std::vector<std::string> faults;
};

// Adds to `faults` every way the counters, the outcomes, the queue and the rank (by day) or the way
// the night ended (at night) contradict each other.
void check_shift(ShiftRecord& shift);

// The rank the counters give (the same rule as the results screen).
std::string expected_rank(const Counters& c);

std::string json_escape(const std::string& s);
std::string to_json(const ShiftRecord& shift, unsigned long long seed, const std::string& policy,
                    int language);

}  // namespace sim
