/*
 * Plays shifts in one of three ways, picked by name, with every choice drawn from the policy's own
 * seeded dice. Each tick first gives way to the card game, then deals with the briefing, and only
 * then looks at who is at the window. Between visitors the door is locked again and the special
 * cases shared by all players are served. Perfect and RandomPlay keep choices per visitor and use
 * VisitorWatch to tell when to draw new ones; Careless keeps none. After a shift, Perfect and
 * Careless add a fault for each result that their way of playing rules out.
 */
#include "tools/sim/Policy.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/nightmare/Office_Nightmare.hpp"
#include "game/state/Global.hpp"
#include "game/visitors/Chester.hpp"
#include "game/visitors/Chester_quiz.hpp"
#include "tools/sim/Controls.hpp"

namespace sim {

namespace {

// Frames a player takes to look at a visitor who has just reached the window.
constexpr int LOOK_FRAMES = 60;
// Frames the clown's flyer stays open before the player puts it down.
constexpr int READ_FLYER_FRAMES = 90;

// Remembers which visitor a plan belongs to.
class VisitorWatch {
public:
    // True when the visitor at the window is not the one seen last time.
    bool is_new(game::Visitor* v) {
        // Compared by identity. A null visitor clears the memory, so someone seen again after a
        // gap counts as new, and a true result means v is not null.
        if (v && seen_.get() == v) return false;
        seen_ = v ? v->weak() : engine::WeakRef<engine::Node>();
        return v != nullptr;
    }

private:
    engine::WeakRef<engine::Node> seen_;
};

// Works through one Plan per visitor: look, cross some checklist rows, wait for the answers, then
// decide. A doppelganger then gets the cleaning call; a resident gets a checklist without crosses
// and the door.
class Perfect final : public Policy {
public:
    using Policy::Policy;
    bool knows_answers() const override { return true; }
    CardStyle card_style() const override { return CardStyle::Perfect; }
    // One shift in four hears the whole briefing, so both ways through it get played.
    void new_shift() override { listen_to_briefing_ = uniform(0, 3) == 0; }

    void tick(Desk& desk) override {
        if (serve_card_table(desk)) return;
        if (desk.briefing()) {
            if (!listen_to_briefing_) desk.skip();
            return;
        }
        if (!desk.cleaning() && !desk.visitor_at_window()) {
            if (desk.lock()) return;  // a resident went in: the next one stops at the window
            serve_specials(desk);
            return;
        }
        game::Visitor* v = desk.visitor();
        // During cleaning the watch is given null, which forgets the visitor and keeps a plan from
        // being started for one who is being removed. start may use its pointer unchecked because
        // is_new is false for null.
        if (watch_.is_new(desk.cleaning() ? nullptr : v)) start(v);
        if (desk.cleaning() || plan_.doppelganger) {
            // Once cleaning has begun it is carried on whatever stage the plan had reached; before
            // that, a doppelganger is questioned just like a resident.
            if (plan_.stage >= Stage::Decide || desk.cleaning())
                desk.call_cleaning(plan_.skip_wait);
            else
                question(desk);
            return;
        }
        if (plan_.stage < Stage::Decide) {
            question(desk);
            return;
        }
        // The crosses made while questioning have served their purpose, so the sheet is filled in
        // again with none. This repeats tick after tick until the game reports the checklist
        // complete, and only then is the door considered.
        if (!game::Global::of(desk.office()).checklist_complete) {
            desk.fill_checklist({false, false, false, false});
            return;
        }
        if (!desk.dialogue_shown()) desk.settle_by_door();
    }

    // A shift that did not end is not judged, since its counters and rank are not final. The
    // ending is checked for nights only and the rank for days only.
    void expect(ShiftRecord& s) const override {
        if (!s.ended) return;
        if (s.counters.doppel_entered_level != 0) s.faults.push_back("perfect play let a doppelganger in");
        if (s.counters.chars_killed_level != 0) s.faults.push_back("perfect play had a resident removed");
        // A perfect night is survived to its end (the card game aside: the clown may win it).
        if (s.night && s.ending != END_QUEUE_EMPTY && s.ending != END_CARD_GAME)
            s.faults.push_back("perfect play's night ended by " + s.ending);
        if (!s.night && s.rank != "S") s.faults.push_back("perfect play ranked " + s.rank);
    }

private:
    // The order matters: tick compares stages with Decide, so anything that belongs to the
    // questioning has to stand before it.
    enum class Stage { Look, Question, Answer, Decide };
    struct Plan {
        Stage stage = Stage::Look;
        bool doppelganger = false;
        bool skip_wait = false;
        std::vector<bool> crosses;
        int waited = 0;
    };

    // Replaces the whole plan, so the stage, the waiting count and the crosses of the previous
    // visitor cannot carry over.
    void start(game::Visitor* v) {
        plan_ = {};
        plan_.doppelganger = v->is_doppelganger;
        plan_.skip_wait = coin();
        // Question one to four points, chosen by the player's own dice.
        plan_.crosses = {false, false, false, false};
        // This row makes sure that at least one is crossed; the loop then adds each row with a
        // chance of one in four. If 2 is drawn here and the loop hits rows 0 and 2, the crosses
        // are {true, false, true, false}, two questions in all.
        plan_.crosses[static_cast<size_t>(uniform(0, 3))] = true;
        for (int row = 0; row < 4; ++row)
            if (uniform(0, 3) == 0) plan_.crosses[static_cast<size_t>(row)] = true;
    }

    // Takes one step per call and is called again on later ticks; moving on to the next stage uses
    // up a tick without touching the desk.
    void question(Desk& desk) {
        switch (plan_.stage) {
            case Stage::Look:
                // The count goes up even while dialogue is showing, so a long greeting uses up the
                // look time and the stage changes as soon as the text is gone.
                if (++plan_.waited >= LOOK_FRAMES && !desk.dialogue_shown()) plan_.stage = Stage::Question;
                return;
            case Stage::Question: {
                // Asking is finished only when the checklist is minimized and each planned cross
                // can be seen on it; otherwise fill_checklist is called again next tick. Desk
                // counts rows from 1, the plan from 0.
                bool asked = desk.checklist_minimized();
                for (int row = 1; row <= 4 && asked; ++row)
                    if (plan_.crosses[static_cast<size_t>(row - 1)] && !desk.mark_shown(true, row))
                        asked = false;
                if (asked)
                    plan_.stage = Stage::Answer;
                else
                    desk.fill_checklist(plan_.crosses);
                return;
            }
            case Stage::Answer:
                if (!desk.dialogue_shown()) plan_.stage = Stage::Decide;
                return;
            case Stage::Decide:
                return;
        }
    }

    bool listen_to_briefing_ = false;
    VisitorWatch watch_;
    Plan plan_;
};

// Never looks at whether the visitor is a doppelganger, so it needs no plan: whoever is at the
// window is settled by the door.
class Careless final : public Policy {
public:
    using Policy::Policy;
    CardStyle card_style() const override { return CardStyle::Careless; }
    void tick(Desk& desk) override {
        if (serve_card_table(desk)) return;
        if (desk.briefing()) {
            desk.skip();
            return;
        }
        if (desk.visitor_at_window()) {
            desk.settle_by_door();
            return;
        }
        if (!desk.cleaning() && desk.lock()) return;
        serve_specials(desk);
    }
    void expect(ShiftRecord& s) const override {
        if (!s.ended) return;
        // This player makes no cleaning call, so a single capture or removal means the counters or
        // the desk went wrong.
        if (s.counters.doppel_captured_level != 0 || s.counters.chars_killed_level != 0)
            s.faults.push_back("careless play removed a visitor");
        if (s.night) {
            // The night ends at the first doppelganger let in: the hands take the player.
            const bool met_one =
                std::any_of(s.visitors.begin(), s.visitors.end(),
                            [](const VisitorRecord& v) { return v.doppelganger && v.outcome != "skipped"; });
            if (met_one && s.ending != END_LET_IN)
                s.faults.push_back("careless play let a doppelganger in and the night ended by " + s.ending);
        } else if (s.counters.doppel_entered_level != s.counters.doppels_on_level) {
            s.faults.push_back("careless play kept a doppelganger out");
        }
    }
};

// Spends a random budget of frames on random moves for each visitor, then settles the visitor in a
// way drawn beforehand, so a shift keeps moving however useless the moves were.
class RandomPlay final : public Policy {
public:
    using Policy::Policy;
    void new_shift() override { skip_briefing_ = coin(); }

    void tick(Desk& desk) override {
        if (serve_card_table(desk)) return;
        // Paused (the flyer's link opens the pause panel): a player carries on with Continue.
        if (desk.paused()) {
            // If Continue could not be used on this tick, ten frames pass before the next try.
            if (!desk.resume()) desk.hands().wait(10);
            return;
        }
        // Random moves made during the briefing lower budget_ too, which does not matter because
        // each new visitor draws it afresh.
        if (desk.briefing()) {
            if (skip_briefing_)
                desk.skip();
            else
                play(desk);
            return;
        }
        if (!desk.cleaning() && !desk.visitor_at_window()) {
            if (serve_specials(desk)) return;
            // Mostly the door is locked again; sometimes it is left open, and the next visitor walks
            // straight in.
            if (relock_ && desk.lock()) return;
            desk.hands().wait(uniform(1, 20));
            return;
        }
        game::Visitor* v = desk.visitor();
        if (watch_.is_new(desk.cleaning() ? nullptr : v)) {
            // Between 180 and 2400 frames, which is 3 to 40 simulated seconds.
            budget_ = uniform(3 * 60, 40 * 60);
            by_door_ = coin();
            skip_wait_ = coin();
            // Three times in four the door will be locked after this visitor; the choice holds
            // until the next one is noticed.
            relock_ = uniform(0, 3) != 0;
        }
        if (budget_ > 0 && !desk.cleaning()) {
            play(desk);
            return;
        }
        // Once cleaning is under way it has to be seen through, even if the door had been chosen.
        // When no move could be made, one frame passes before the next attempt.
        const bool moved =
            by_door_ && !desk.cleaning() ? desk.settle_by_door() : desk.call_cleaning(skip_wait_);
        if (!moved) desk.hands().wait(1);
    }

private:
    // One random thing: a click or a drag anywhere but the pause button, a key, text, or a wait.
    void play(Desk& desk) {
        Hands& hands = desk.hands();
        // The bands give clicks 45 in 100, desk controls 20, drags 10, keys 7, text 3 and waits
        // 15.
        const int roll = uniform(0, 99);
        // An estimate of the frames the move takes, charged to budget_ at the end; keys and text
        // keep this 1. The budget may drop below zero, which tick treats as spent.
        int used = 1;
        if (roll < 45) {
            hands.click_at(point(desk));
            used = 3;
        } else if (roll < 65) {
            // Aimed at one of the desk's controls, so the papers, checklist, door, alarm and dial get used.
            static const char* const targets[] = {paths::CHECKLIST_DESK,
                                                  paths::CHECKLIST_COMPLETE,
                                                  paths::CHECKLIST_MINIMIZE,
                                                  paths::UNLOCK,
                                                  paths::LOCK,
                                                  paths::CASE,
                                                  paths::DANGER,
                                                  paths::CALL_BUTTON,
                                                  paths::HANG_UP,
                                                  paths::SKIP,
                                                  "Background/Work_Area/ID/ID_Button",
                                                  "Background/Work_Area/Entry_Request/Button",
                                                  "Background/Work_Area/Today_list/Today_List_Button",
                                                  "Background/Folder_A",
                                                  "Background/Folder_B",
                                                  "Background/Folder_C",
                                                  paths::MORVASCO_DESK};
            // Odds, in picks: each control of the table one, a checklist mark 8, a paper's close
            // control 8, a pull of the dial 4.
            constexpr int MARKS = 8, EXITS = 8, DIAL = 4;
            const int table = static_cast<int>(std::size(targets));
            // With the 17 controls listed there are 37 picks: 0 to 16 the table, 17 to 24 a mark,
            // 25 to 32 a paper's close control, 33 to 36 the dial. A control added to the list
            // shifts these bounds by itself.
            const int pick = uniform(0, table + MARKS + EXITS + DIAL - 1);
            std::string path;
            if (pick < table)
                path = targets[pick];
            else if (pick < table + MARKS) {
                const int row = uniform(1, 4);
                path = coin() ? paths::check_row(row) : paths::cross_row(row);
            } else if (pick < table + MARKS + EXITS) {
                path = paths::paper_exit(uniform(0, game::PAPER_COUNT - 1));
            } else {
                // The dial is not a click on a path, so this case charges its own frames and
                // returns before the shared click below.
                if (!desk.dial_digit(uniform(1, 9))) hands.wait(1);
                budget_ -= 20;
                return;
            }
            if (!desk.click(path)) hands.wait(1);
            used = 12;
        } else if (roll < 75) {
            const engine::Vec2 from = point(desk), to = point(desk);
            const int frames = uniform(2, 30);
            hands.drag(from, to, frames);
            used = frames + 3;
        } else if (roll < 82) {
            static const char* const keys[] = {"Enter", "A", "Backspace", "Left", "Right", "Space", "7"};
            hands.key(keys[uniform(0, static_cast<int>(std::size(keys)) - 1)]);
        } else if (roll < 85) {
            hands.type(uniform(0, 1) ? "42" : "hello");
        } else {
            used = uniform(1, 90);
            hands.wait(used);
        }
        budget_ -= used;
    }

    engine::Vec2 point(Desk& desk) {
        while (true) {
            // Braces evaluate from left to right, so x is drawn before y. A point on the pause
            // button is thrown away and both are drawn again.
            const engine::Vec2 p{static_cast<double>(uniform(0, 1919)),
                                 static_cast<double>(uniform(0, 1079))};
            if (!on_pause_button(desk, p)) return p;
        }
    }

    static bool on_pause_button(Desk& desk, engine::Vec2 p) {
        // A margin around the button: its place moves with the camera and the camera mode.
        constexpr double MARGIN = 40;
        auto* b = dynamic_cast<engine::Button*>(desk.node(paths::PAUSE_BUTTON));
        // With no button, or none with a place in the view, there is nothing to avoid and the
        // point is accepted.
        if (!b) return false;
        const auto at = view_position(*b->tree(), *b);
        if (!at) return false;
        // Half the size plus the margin, measured from the middle: a button of 80 by 60 rules out
        // points within 80 across and 70 up or down.
        const engine::Vec2 half = b->effective_size() / 2 + engine::Vec2{MARGIN, MARGIN};
        return std::abs(p.x - at->x) <= half.x && std::abs(p.y - at->y) <= half.y;
    }

    bool skip_briefing_ = false;
    VisitorWatch watch_;
    int budget_ = 0;
    bool by_door_ = true;
    bool skip_wait_ = false;
    bool relock_ = true;
};

}  // namespace

bool Policy::serve_card_table(Desk& desk) {
    auto* night = dynamic_cast<game::Office_Nightmare*>(&desk.office());
    if (!night || night->current_char != game::Office_Nightmare::CLOWNBA) return false;
    if (desk.click(paths::CLOWN_YES)) return true;
    const game::CardTable& table = night->card_table();
    // When no match is being played, or it is the clown's turn, the tick is used up without a move
    // so that the caller does not go on to the ordinary desk.
    if (table.phase() != game::CardPhase::Playing || table.game().clown_turn) return true;
    if (desk.shown(paths::CARD_HAND)) {
        // A negative slot means no card is to be laid, so the player turns to the table, where the
        // deck is tried on a later tick.
        const int slot = choose_card(table.game(), card_style(), rng);
        if (slot >= 0) return desk.click(paths::hand_card(slot));
        return desk.click(paths::SEE_TABLE);
    }
    // The deck comes before going back to the hand. The final true uses up the tick even if
    // neither can be clicked.
    return desk.click(paths::CARD_DECK) || desk.click(paths::SEE_CARDS) || true;
}

// Serves the first special that applies and returns true; false leaves the tick to the caller,
// which may then lock the door or wait.
bool Policy::serve_specials(Desk& desk) {
    if (desk.click(paths::BADGE_OK)) return true;
    if (desk.shown(paths::QUESTION_FIELD)) {
        // The quiz: an answer and Enter. The perfect player knows the first accepted answer.
        desk.click(paths::QUESTION_FIELD);
        // The guess is drawn for every player, even when the known answer replaces it, so the dice
        // advance equally.
        std::string answer = uniform(0, 1) ? "42" : "A";
        if (auto* chester = dynamic_cast<game::Chester*>(desk.office().current_visitor());
            chester && knows_answers()) {
            const int q = chester->get_current_text_number();
            const int lang = game::Global::of(*chester).language;
            // Question numbers run from 1 and the list from 0; outside 1 to 6 the guess stands.
            if (q >= 1 && q <= 6)
                answer = game::chester::questions()[static_cast<size_t>(q - 1)].accepted(lang).front();
        }
        desk.hands().type(answer);
        desk.hands().key("Enter");
        return true;
    }
    if (desk.top_paper() == 7) {
        desk.hands().wait(READ_FLYER_FRAMES);
        desk.close_top_paper();
        return true;
    }
    return desk.office().current_char == "Clown" && desk.click(paths::MORVASCO_DESK);
}

// The name has to match exactly; the caller has to handle null before using the result.
std::unique_ptr<Policy> make_policy(const std::string& name, uint64_t seed) {
    if (name == "perfect") return std::make_unique<Perfect>(seed);
    if (name == "careless") return std::make_unique<Careless>(seed);
    if (name == "random") return std::make_unique<RandomPlay>(seed);
    return nullptr;
}

}  // namespace sim
