/*
 * Turns the counters of a shift into points, the points into a rank, and the rank into its letter
 * or its saved counter in Global.
 */
#include "game/state/ShiftRank.hpp"

#include "game/state/Global.hpp"

namespace game {

double shift_points(const ShiftCounts& c) {
    // Keeps both divisions from a zero divisor; the 0 points then rank as S.
    if (c.doppels_on_level == 0 || c.residents_on_level == 0) return 0.0;
    return static_cast<double>(c.doppels_entered) / static_cast<double>(c.doppels_on_level) +
           static_cast<double>(c.residents_killed) / static_cast<double>(c.residents_on_level);
}

// Each bound belongs to the worse rank: 2 of 3 doppelgangers let in and nobody killed is about
// 0.667, still B, while exactly 1.0 is D.
Rank rank_for_points(double points) {
    if (points == 0.0) return Rank::S;
    if (points < 0.34) return Rank::A;
    if (points < 0.67) return Rank::B;
    if (points < 1.0) return Rank::C;
    if (points < 1.34) return Rank::D;
    if (points < 1.67) return Rank::E;
    return Rank::F;
}

const char* rank_letter(Rank rank) {
    static const char* const letters[] = {"S", "A", "B", "C", "D", "E", "F"};
    // The rank's value is the index, so the letters must keep the enum's order.
    return letters[static_cast<int>(rank)];
}

// The reference points into g, so a caller can raise the count in place.
int& rank_record(Global& g, Rank rank) {
    switch (rank) {
        case Rank::S:
            return g.S_rank_record;
        case Rank::A:
            return g.A_rank_record;
        case Rank::B:
            return g.B_rank_record;
        case Rank::C:
            return g.C_rank_record;
        case Rank::D:
            return g.D_rank_record;
        case Rank::E:
            return g.E_rank_record;
        case Rank::F:
            break;
    }
    return g.F_rank_record;
}

}  // namespace game
