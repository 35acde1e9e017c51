// The rank of a finished shift, from the share of doppelgangers let in and residents killed. The day
// results screen and the runner score with it; the night results reuse it.
#pragma once

namespace game {

class Global;

enum class Rank { S, A, B, C, D, E, F };

// The counters of one shift the rank is made of.
struct ShiftCounts {
    long long doppels_entered = 0, doppels_on_level = 0, residents_killed = 0, residents_on_level = 0;
};

// Points are the let-in share plus the killed share (0 to 2); both shares are 0 when either count
// on the level is 0.
double shift_points(const ShiftCounts& counts);

// The bounds are the decimals 0.34, 0.67, 1.34 and 1.67, not thirds; only 0 points is S.
Rank rank_for_points(double points);

inline Rank shift_rank(const ShiftCounts& counts) { return rank_for_points(shift_points(counts)); }

// "S" … "F", as the results screen shows it.
const char* rank_letter(Rank rank);

// The saved count of shifts that ended with this rank.
int& rank_record(Global& g, Rank rank);

}  // namespace game
