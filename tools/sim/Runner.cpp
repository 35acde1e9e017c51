/*
 * Builds one game session and steps it frame by frame through the wanted number of shifts, with a
 * policy acting on the desk between frames and the game's state read back after each one.
 * Session::run opens the office, then pairs play_shift, which fills a ShiftRecord, with
 * leave_results, which adds the rank and moves on to the next office. Both step the game through
 * frame(), where timings and logged errors are gathered. VisitorTracker turns movements of the
 * shared Global counters into one outcome per visitor, so it has to be fed after each office
 * frame. A shift that does not end stops the loop, but the summary line is still written.
 */
#include "tools/sim/Runner.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <ostream>

#include "engine/core/LogicStep.hpp"
#include "engine/core/Random.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "game/nightmare/Office_Nightmare.hpp"
#include "game/office/Office.hpp"
#include "game/state/Global.hpp"
#include "tools/sim/Controls.hpp"
#include "tools/sim/Desk.hpp"
#include "tools/sim/FrameStats.hpp"
#include "tools/sim/Hands.hpp"
#include "tools/sim/HeadlessGame.hpp"
#include "tools/sim/Policy.hpp"
#include "tools/sim/RealPlatform.hpp"
#include "tools/sim/Report.hpp"
#include "tools/sim/SlowFrames.hpp"

namespace sim {

namespace {

constexpr int OFFICE_SCENE_NUMBER = 4;
constexpr int NIGHT_OFFICE_SCENE_NUMBER = 7;
// Bounds on the screens between two shifts, in frames.
constexpr int SCENE_CHANGE_FRAMES = 10 * 60;
constexpr int RESULTS_FRAMES = 40 * 60;

// Strips one trailing tag, so "Mia_Stone_Doppel" and "Mia_Stone" share the key "Mia_Stone", the
// form compared with the list of those at home. A code that is nothing but the tag comes back
// whole, and after one tag is cut the rest is not looked at again.
std::string key_of(const std::string& code) {
    for (const char* tail : {"_Doppel", "_Today"}) {
        const std::string t = tail;
        if (code.size() > t.size() && code.compare(code.size() - t.size(), t.size(), t) == 0)
            return code.substr(0, code.size() - t.size());
    }
    return code;
}

// The values are matched to the fields of Counters by position and all are ints, so a changed
// order here or there would still compile and silently swap counts.
Counters read_counters(const game::Global& g) {
    return {g.doppels_on_level, g.doppel_captured_level, g.doppel_entered_level, g.chars_on_level,
            g.chars_killed_level};
}

// Follows the visitors of one office: who came, and what the game counted when each one went.
class VisitorTracker {
public:
    // Settles who has gone, then looks for who has come. A visitor is recognised by its live node
    // and not by its code, so the same code queued twice gets two records.
    void observe(game::OfficeCore& office, const game::Global& g) {
        auto* chars = office.find("Characters");
        if (!chars) return;
        // Departures: the visitor's node is gone.
        for (auto& w : watching_) {
            // This latches, because the door may be locked again before the visitor's node goes,
            // and outcome() runs only after that.
            if (w.node.get() && !g.is_door_locked) w.door_opened = true;
            // The first frame without the node is the one judged. Later counter changes belong to
            // other visitors, so `done` keeps the outcome from being worked out twice.
            if (w.node.get() || w.done) continue;
            w.done = true;
            records_[w.record].outcome = outcome(w, g);
        }
        // A new node is recorded under the code current on this frame. With no code there is
        // nothing to file it under, so it waits for a later call.
        const std::string& code = office.current_char;
        if (code.empty() || code == "DDD_Angent") return;
        const bool ghost = code == "Ghost";
        for (size_t i = 0; i < chars->child_count(); ++i) {
            auto* v = dynamic_cast<game::Visitor*>(chars->child(i));
            // A node queued for deletion can still hang in the tree, and would otherwise risk
            // being recorded under the next visitor's code.
            if (!v || v->is_queued_for_deletion() || v->name_char == "DDD_Angent") continue;
            const bool known = std::any_of(watching_.begin(), watching_.end(),
                                           [v](const Watch& w) { return w.node.get() == v; });
            if (known) continue;
            if (ghost) {
                // The ghost comes between the queue's visitors, never from the queue.
                ++ghost_visits_;
                Watch w;
                w.node = v->weak();
                // The ghost has no record, and its `record` index stays 0. Marking it done at once
                // keeps its departure from overwriting the outcome of the first visitor.
                w.done = true;
                watching_.push_back(w);
                continue;
            }
            VisitorRecord rec;
            rec.code = code;
            rec.doppelganger = v->is_doppelganger;
            records_.push_back(rec);
            const auto& home = g.char_at_home_list;
            Watch w;
            w.node = v->weak();
            w.record = records_.size() - 1;
            // The baseline for outcome(): only what the counters gain from here on is put down to
            // this visitor.
            w.at_arrival = read_counters(g);
            w.key = key_of(code);
            // Asked on arrival, because once the visitor has gone the list can no longer tell a
            // new resident from one who was there before.
            w.was_home = home && game::list_has(*home, w.key);
            watching_.push_back(w);
        }
    }

    // The visitors in queue order, with the codes that never came marked skipped.
    std::vector<VisitorRecord> in_queue_order(const std::vector<std::string>& queue,
                                              std::vector<std::string>& faults) const {
        // One cursor runs over the records in arrival order. With the queue A, B, C and arrivals
        // A, C, the result is A, B skipped, C. With arrivals C, A, both A and B are marked
        // skipped, C matches, and the leftover A is appended with a fault, giving four entries for
        // a queue of three.
        std::vector<VisitorRecord> out;
        size_t next = 0;
        for (const auto& code : queue) {
            if (next < records_.size() && records_[next].code == code)
                out.push_back(records_[next++]);
            else {
                VisitorRecord skipped;
                skipped.code = code;
                skipped.outcome = "skipped";
                out.push_back(skipped);
            }
        }
        for (; next < records_.size(); ++next) {
            faults.push_back(records_[next].code + " came out of the queue's order");
            out.push_back(records_[next]);
        }
        return out;
    }

    int ghost_visits() const { return ghost_visits_; }

private:
    struct Watch {
        engine::WeakRef<engine::Node> node;
        size_t record = 0;
        Counters at_arrival;
        std::string key;
        bool was_home = false;
        bool door_opened = false;  // the door stood open while the visitor was there
        bool done = false;
    };

    // Judges a departed visitor by what changed since its arrival. If captured stood at 2 then and
    // is 3 now, the visitor was captured; if no counter moved, the home list and the door decide.
    static std::string outcome(const Watch& w, const game::Global& g) {
        const Counters now = read_counters(g);
        const int let_in = now.doppel_entered_level - w.at_arrival.doppel_entered_level;
        const int captured = now.doppel_captured_level - w.at_arrival.doppel_captured_level;
        const int killed = now.chars_killed_level - w.at_arrival.chars_killed_level;
        // One visitor can account for one step of one counter. Let_in and killed both up by 1, or
        // killed up by 2, cannot be pinned on a single visitor.
        if ((let_in != 0) + (captured != 0) + (killed != 0) > 1 || let_in > 1 || captured > 1 || killed > 1)
            return "ambiguous";
        if (let_in) return "let_in";
        if (captured) return "captured";
        if (killed) return "killed";
        const auto& home = g.char_at_home_list;
        // A resident who walks in moves in at home; one whose doppelganger went in first is at home
        // already, and then only the open door tells.
        const bool moved_in = home && game::list_has(*home, w.key) && !w.was_home;
        // Someone absent from the list both before and after counts as left even if the door stood
        // open. Someone already on it counts as entered only if the door was open at some time
        // during the visit.
        return moved_in || (w.door_opened && w.was_home) ? "entered" : "left";
    }

    std::vector<VisitorRecord> records_;
    std::vector<Watch> watching_;
    int ghost_visits_ = 0;
};

// For how many frames the visitor at the window has stood still.
struct Stillness {
    // Weak, so a freed visitor reads as null here and not as a dangling pointer.
    engine::WeakRef<engine::Node> who;
    engine::Vec2 at;
    int frames = 0;
    void observe(game::OfficeCore& office) {
        game::Visitor* v = office.current_visitor();
        // A new visitor or the slightest move starts the count again. The first sighting counts 0,
        // so three calls in a row with the same visitor on the same spot leave `frames` at 2.
        if (!v || who.get() != v || v->position != at) {
            who = v ? v->weak() : engine::WeakRef<engine::Node>();
            at = v ? v->position : engine::Vec2{};
            frames = 0;
            return;
        }
        ++frames;
    }
};

// An unknown name falls through to Default without complaint, so names have to be checked before
// they get here, as the command line's parse does.
Renderer renderer_of(const std::string& name) {
    return name == "software"   ? Renderer::Software
           : name == "hardware" ? Renderer::Hardware
                                : Renderer::Default;
}

// The platform a run draws on: none of its own for the headless one.
std::unique_ptr<engine::Platform> platform_for(const RunOptions& o, std::optional<RealPlatform>& real,
                                               engine::SdlPlatform*& sdl) {
    if (o.platform != "sdl") return nullptr;
    real.emplace();
    std::unique_ptr<engine::Platform> p = real->make(renderer_of(o.renderer));
    // A borrowed pointer: ownership leaves with the returned platform. It stays null for a
    // headless run, and the callers take that as having no renderer to measure.
    sdl = dynamic_cast<engine::SdlPlatform*>(p.get());
    return p;
}

class Session {
public:
    // Members are built in the order they are declared, not the order of this list. real_ and sdl_
    // must stay declared before game_, because platform_for fills both while game_ is being built,
    // and an sdl_ declared later would be reset by its own nullptr initializer. hands_ in turn
    // needs the game's tree. The policy's seed is unsigned arithmetic that wraps on overflow; seed
    // 0 gives 7.
    Session(const RunOptions& o, std::ostream& out)
        : options_(o),
          out_(out),
          draw_(o.draw || o.platform == "sdl"),
          game_(o.data_dir, platform_for(o, real_, sdl_)),
          hands_(game_.tree()),
          policy_(make_policy(o.policy, o.seed * 0x2545F4914F6CDD1Dull + 7)) {
        if (o.slow_frame_ms > 0) slow_.emplace(o.slow_frame_ms);
    }

    int run() {
        const auto start = std::chrono::steady_clock::now();
        game::Global& g = game_.global();
        // Straight to the office: no language choice and no warning screen on the way.
        g.is_first_load = false;
        // A negative language leaves the settings alone. Otherwise they are loaded first, so the
        // language is changed on top of what the data folder holds before it is saved back.
        if (options_.language >= 0) {
            g.load_settings();
            g.language = options_.language;
            g.save_settings();
        }
        game_.open_scene(office_scene());
        int ended = 0, faults = 0;
        long long frames = 0;
        double sim_seconds = 0;
        std::map<std::string, int> ranks;
        bool stop = false;
        for (int i = 1; i <= options_.shifts && !stop; ++i) {
            ShiftRecord shift;
            shift.index = i;
            // Reset before the shift and read after leave_results, so errors logged on the results
            // screen count for the shift that led there.
            errors_ = 0;
            try {
                play_shift(shift);
                if (shift.ended) leave_results(shift);
            } catch (const std::exception& e) {
                // What was filled in before the throw is still reported. play_shift sets the
                // visitors and the simulated seconds only after its loop, so a throw inside the
                // loop leaves those empty while the frame count stands.
                shift.faults.push_back(std::string("a scene threw: ") + e.what());
                stop = true;
            }
            // Tested after leave_results, which can take `ended` back when the results screen does
            // not open.
            if (!shift.ended) stop = true;
            shift.game_errors = errors_;
            // Has to run before the line is written and the faults are counted, since it adds to
            // shift.faults.
            check_shift(shift);
            policy_->expect(shift);
            out_ << to_json(shift, options_.seed, options_.policy, language()) << "\n" << std::flush;
            ended += shift.ended;
            faults += static_cast<int>(shift.faults.size());
            frames += shift.frames;
            sim_seconds += shift.sim_seconds;
            if (shift.ended) ++ranks[night() ? shift.ending : shift.rank];
        }
        // The wall time also covers loading and the results screens, while `frames` and
        // `sim_seconds` cover only the loop in play_shift. The rates below are therefore those of
        // the whole run: 2 shifts ended in 4 seconds give 0.5 shifts per second, waits included.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = cpu_seconds();
        out_ << "{\"summary\":true,\"seed\":" << options_.seed << ",\"policy\":\""
             << json_escape(options_.policy) << "\",\"language\":" << language()
             << ",\"shifts\":" << options_.shifts << ",\"ended\":" << ended << ",\"faults\":" << faults
             << (night() ? ",\"endings\":{" : ",\"ranks\":{");
        bool first = true;
        for (const auto& [rank, n] : ranks) {
            out_ << (first ? "" : ",") << "\"" << json_escape(rank) << "\":" << n;
            first = false;
        }
        out_ << "},\"frames\":" << frames << ",\"sim_seconds\":" << sim_seconds
             << ",\"wall_seconds\":" << wall << ",\"shifts_per_second\":" << (wall > 0 ? ended / wall : 0.0)
             << ",\"cpu_seconds\":" << cpu
             << ",\"times_real_time_per_core\":" << (cpu > 0 ? sim_seconds / cpu : 0.0)
             << ",\"frames_per_second\":" << (wall > 0 ? static_cast<double>(frames) / wall : 0.0)
             << ",\"platform\":\"" << json_escape(options_.platform)
             << "\",\"frame_ms\":" << frame_times_.to_json() << ",\"peak_memory_mb\":" << peak_memory_mb()
             << ",\"pictures_held_mb\":" << static_cast<double>(game_.textures().cached_bytes()) / (1 << 20)
             << ",\"sounds_held_mb\":" << static_cast<double>(game_.sounds().cached_bytes()) / (1 << 20)
             << ",\"pictures_made_on_frames\":" << game_.textures().made_when_asked().size()
             << ",\"frames_held\":" << frames_held_ << "}\n"
             << std::flush;
        if (slow_) std::fputs(slow_->report().c_str(), stderr);
        // A run cut short fails here even without a fault, because `ended` then falls below the
        // number asked for.
        return ended == options_.shifts && faults == 0 ? 0 : 1;
    }

private:
    int language() { return game_.global().language; }
    bool night() const { return options_.mode == "night"; }
    int office_scene() const { return night() ? NIGHT_OFFICE_SCENE_NUMBER : OFFICE_SCENE_NUMBER; }

    // The office of this run's mode, when it is the scene.
    game::OfficeCore* office() {
        // The cast gives null for any scene other than this mode's office. The loops rely on that
        // to see both when the office has opened and when it has handed over.
        engine::Node* s = game_.tree().current_scene();
        if (night()) return dynamic_cast<game::Office_Nightmare*>(s);
        return dynamic_cast<game::Office*>(s);
    }
    std::string scene_name() {
        engine::Node* s = game_.tree().current_scene();
        return s ? s->name() : "";
    }

    void frame() {
        // Both waits come before the clock starts, so work finished here is not charged to the
        // frame being timed.
        game_.let_picture_workers_finish();
        if (sdl_) sdl_->renderer().finish_copy();
        const auto start = std::chrono::steady_clock::now();
        hands_.before_frame();
        // Remembered so that note_frame can tell the names added during this frame from the older
        // ones.
        const size_t made_before = game_.textures().made_when_asked().size();
        game_.frame(draw_);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frame_times_.add(seconds);
        if (sdl_ && sdl_->renderer().last_frame().held) ++frames_held_;
        if (slow_) note_frame(seconds, made_before);
        // The lines themselves are on the error output already; the shift line counts them.
        errors_ += static_cast<int>(game_.take_errors().size());
    }

    // Runs after the frame's time is added, so the count used as its number already includes it.
    // Without the sdl platform the draw and present times stay 0, and cause_of then puts the whole
    // time down to the step unless pictures were made.
    void note_frame(double seconds, size_t made_before) {
        FrameCostRecord f;
        f.index = static_cast<long long>(frame_times_.count());
        f.scene = scene_name();
        f.total_ms = seconds * 1000;
        if (sdl_) {
            const engine::SdlRenderer& r = sdl_->renderer();
            const engine::SdlRenderer::FrameCost& c = r.last_frame();
            f.draw_ms = c.draw_seconds * 1000;
            f.present_ms = c.present_seconds * 1000;
            f.changed_pixels = c.changed_pixels;
            f.drawn = r.drawn_count();
            f.sampled_pixels = c.sampled_pixels;
            f.copies_made = c.copies_made;
            f.uploads = c.uploads;
        }
        const std::vector<std::string>& made = game_.textures().made_when_asked();
        // Copies the tail of the list: with 12 names before the frame and 14 after, the last two.
        // This needs the list not to shrink during a frame.
        f.pictures_made.assign(made.begin() + static_cast<std::ptrdiff_t>(made_before), made.end());
        slow_->add(f);
    }

    void play_shift(ShiftRecord& shift) {
        for (int waited = 0; !office(); ++waited) {
            // The limit is tested before each frame, so 601 frames pass before giving up.
            // Returning with `ended` still false makes run() stop.
            if (waited > SCENE_CHANGE_FRAMES) {
                shift.faults.push_back("the office did not open (scene " + scene_name() + ")");
                return;
            }
            frame();
        }
        policy_->new_shift();
        hands_.clear();
        game::OfficeCore* o = office();
        shift.night = night();
        // The queue and the results scene's number are taken now, because both are needed after
        // the office may have gone.
        shift.queue = o->chars_level_list;
        const int results_scene = o->_results_scene();
        VisitorTracker tracker;
        // Minutes times 60 seconds times 60 frames: the default of 30 gives 108000, and the shift
        // is given up on frame 108001.
        const long long bound = static_cast<long long>(options_.max_shift_minutes * 60 * 60);
        game::Global& g = game_.global();
        while (true) {
            // Looked up afresh both here and after the frame, because a frame can change the scene
            // and leave an older pointer dangling. The policy is asked only while the hands are
            // idle, so one action finishes before the next is chosen.
            if (game::OfficeCore* now = office()) {
                if (hands_.idle()) {
                    Desk desk(game_.tree(), *now, hands_, still_.frames);
                    policy_->tick(desk);
                }
            }
            frame();
            ++shift.frames;
            shift.counters = read_counters(g);
            if (game::OfficeCore* now = office()) {
                // Not reached on the frame that hands over, so a visitor whose node goes together
                // with the office keeps the outcome at_window.
                tracker.observe(*now, g);
                still_.observe(*now);
                if (night()) observe_night_end(*now, shift);
                if (options_.trace && shift.frames % 60 == 0) trace(*now, shift.frames);
            } else {
                // The office has handed over: the results screen comes next.
                shift.ended = g.scene == results_scene;
                if (!shift.ended)
                    shift.faults.push_back("the office left for scene " + std::to_string(g.scene));
                break;
            }
            if (shift.frames > bound) {
                shift.faults.push_back("the shift did not end within " +
                                       std::to_string(options_.max_shift_minutes) + " simulated minutes");
                break;
            }
        }
        shift.sim_seconds = static_cast<double>(shift.frames) / engine::STEPS_PER_SECOND;
        shift.visitors = tracker.in_queue_order(shift.queue, shift.faults);
        shift.ghost_visits = tracker.ghost_visits();
    }

    // How the night is ending, read from what the office shows: the entity's face, the black of the
    // clown's kill, the hands, or else the shutter.
    void observe_night_end(game::OfficeCore& office, ShiftRecord& shift) {
        // Called after each office frame, so the last reading before the hand-over stands. The
        // cast to a reference would throw for another type; it holds because office() returns only
        // the nightmare office in night mode.
        auto& night_office = dynamic_cast<game::Office_Nightmare&>(office);
        const game::Global& g = game_.global();
        // Once raised it stays raised in the record, even if the office lowers its own flag.
        shift.game_over_raised = shift.game_over_raised || night_office.is_game_over;
        // Before play begins nothing is written, so a night without a match leaves card_score
        // empty. Afterwards the latest score overwrites the one before.
        if (night_office.card_table().phase() >= game::CardPhase::Playing) {
            const auto& match = night_office.card_table().game();
            shift.card_score = CardScore{match.points, match.clown_points};
        }
        const auto* black = office.find("Camera/Game_Over/Black");
        const auto* hands = office.find("Camera/Game_Over");
        // The order decides. Black sits beneath Game_Over, so with both visible the clown's kill
        // must be tested first or it would pass for a doppelganger let in. The last branch is the
        // fallback, and holds during an ordinary night too.
        if (night_office.strike_started())
            shift.ending = END_ENTITY;
        else if (g.killed_by_clown && black && black->visible)
            shift.ending = END_CARD_GAME;
        else if (hands && hands->visible)
            shift.ending = END_LET_IN;
        else
            shift.ending = END_QUEUE_EMPTY;
    }

    // Once a simulated second with --trace: what the player sees, on the error output.
    void trace(game::OfficeCore& o, long long frames) {
        Desk desk(game_.tree(), o, hands_, still_.frames);
        const game::Global& g = game_.global();
        std::fprintf(
            stderr,
            "trace t=%.0f visitor=%s at_window=%d dialogue=%d door_locked=%d alarm=%d phone=%d digits=%zu "
            "cleaning=%d top_paper=%d checklist=%d/%d complete=%d\n",
            static_cast<double>(frames) / engine::STEPS_PER_SECOND, o.current_char.c_str(),
            desk.visitor_at_window(), desk.dialogue_shown(), g.is_door_locked, desk.alarm_on(),
            desk.phone_up(), o.dial().call_number.size(), desk.cleaning(), desk.top_paper(),
            desk.checklist_shown(), desk.checklist_minimized(), g.checklist_complete);
    }

    // Reads the rank the results screen shows, waits for its summary, and plays again.
    bool in_results() {
        const std::string name = scene_name();
        // A night run accepts either results screen, while a day run accepts only the day's.
        return name == paths::RESULTS_SCENE || (night() && name == paths::NIGHT_RESULTS_SCENE);
    }

    // Reads the rank the results screen shows (by day), waits for its summary, and plays again.
    void leave_results(ShiftRecord& shift) {
        for (int waited = 0; !in_results(); ++waited) {
            if (waited > SCENE_CHANGE_FRAMES) {
                shift.faults.push_back("the results screen did not open");
                shift.ended = false;
                return;
            }
            frame();
        }
        // Not null here: scene_name() gives an empty name without a scene, and in_results() has
        // just matched a real one.
        engine::Node& results = *game_.tree().current_scene();
        auto* rank = night() ? nullptr : results.find_as<engine::Label>(paths::RANK);
        // Read as soon as the screen opens; the wait below only watches for the label to show and
        // does not read it again.
        shift.rank = rank ? rank->text : "";
        engine::Node* again = results.find(paths::PLAY_AGAIN);
        hands_.clear();
        auto summary_shown = [&] {
            const engine::Node* shown = night() ? again : rank;
            return shown && shown->is_visible_in_tree();
        };
        // Running out of the 2400 frames is no fault in itself. A missing node never counts as
        // shown, so it uses up the whole wait before the code goes on.
        for (int waited = 0; !summary_shown() && waited < RESULTS_FRAMES; ++waited) frame();
        // After the last shift nothing follows, so the results screen is left standing: with three
        // shifts, the third returns here.
        if (shift.index == options_.shifts) return;
        if (night() && scene_name() == paths::RESULTS_SCENE) {
            // The day's results screen stands in for the night's: its Play again leads to the day
            // office, so the next night is opened as the night's own Play again does.
            game_.open_scene(office_scene());
            return;
        }
        if (!again) {
            // `ended` stays true, as the shift itself was played out. The fault still makes the
            // run's exit code 1.
            shift.faults.push_back("the results screen has no Play again button");
            return;
        }
        hands_.click(*again);
        // Waits only until the results screen has gone. Waiting for the office to open, and the
        // fault if it does not, belong to the next play_shift.
        for (int waited = 0; in_results() && waited < SCENE_CHANGE_FRAMES; ++waited) frame();
    }

    // Kept by reference, like the stream below, so the caller must keep both alive as long as the
    // session.
    const RunOptions& options_;
    std::ostream& out_;
    bool draw_;
    std::optional<RealPlatform> real_;    // made before the game and gone after it
    engine::SdlPlatform* sdl_ = nullptr;  // the game's drawing platform, when it is the real one
    HeadlessGame game_;
    Hands hands_;
    std::unique_ptr<Policy> policy_;
    Stillness still_;
    FrameStats frame_times_;
    std::optional<SlowFrames> slow_;
    long long frames_held_ = 0;  // frames the renderer kept the one before on screen
    int errors_ = 0;             // error lines the game logged during the shift under way
};

}  // namespace

int run(const RunOptions& options, std::ostream& out) {
    // Must come before the session is built, so that nothing the game creates from then on draws
    // its seed from an earlier source.
    engine::Random::set_seed_source(options.seed);
    Session session(options, out);
    return session.run();
}

}  // namespace sim
