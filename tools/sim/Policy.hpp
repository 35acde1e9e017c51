// How the automatic player plays: a policy looks at the desk whenever the hands are free and makes
// at most one move. `perfect` reads the visitor's truth and plays right, `careless` opens the door
// for everyone, `random` clicks, drags and types anywhere for a while and then settles the visitor.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "tools/sim/CardPlayers.hpp"
#include "tools/sim/Desk.hpp"
#include "tools/sim/Report.hpp"

namespace sim {

class Policy {
public:
    explicit Policy(uint64_t seed) : rng(seed) {}
    virtual ~Policy() = default;
    // A new shift has begun (a new office).
    virtual void new_shift() {}
    // The hands are free and the office is the scene: make at most one move.
    virtual void tick(Desk& desk) = 0;
    // What this policy's shifts must show, added to the shift's faults.
    virtual void expect(ShiftRecord&) const {}

protected:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool coin() { return uniform(0, 1) == 1; }
    // Moves every policy makes alike: the clown's flyer, the quiz, the badge, the briefing.
    bool serve_specials(Desk& desk);
    // Whether this player knows the quiz's answers (the others guess).
    virtual bool knows_answers() const { return false; }
    // How this player lays its cards against the card-game clown.
    virtual CardStyle card_style() const { return CardStyle::Random; }
    // The clown's card game: Yes to his question, then one move of the match on the player's turn.
    // True while he stands at the window (the desk is his table then).
    bool serve_card_table(Desk& desk);
    std::mt19937_64 rng;
};

// Known names: perfect, careless, random. Null for an unknown name.
std::unique_ptr<Policy> make_policy(const std::string& name, uint64_t seed);

}  // namespace sim
