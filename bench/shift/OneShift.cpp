#include "bench/shift/OneShift.hpp"

#include <mutex>
#include <set>
#include <sstream>

#include "game/art/GameArt.hpp"
#include "game/sound/GameSounds.hpp"
#include "tools/sim/Runner.hpp"

namespace bench {

namespace {

// Names from any thread, each kept once.
class NameList {
public:
    void add(const std::string& name) {
        const std::lock_guard lock(mutex_);
        if (seen_.insert(name).second) names_.push_back(name);
    }
    std::vector<std::string> take() { return std::move(names_); }

private:
    std::mutex mutex_;
    std::set<std::string> seen_;
    std::vector<std::string> names_;
};

}  // namespace

const ShiftMade& one_shift_made() {
    static const ShiftMade made = [] {
        NameList pictures, sounds;
        game::art::set_drawn_picture_recorder([&](const std::string& name) { pictures.add(name); });
        game::set_made_sound_recorder([&](const std::string& name) { sounds.add(name); });
        sim::RunOptions options;
        options.draw = true;
        std::ostringstream report;
        sim::run(options, report);
        game::art::set_drawn_picture_recorder({});
        game::set_made_sound_recorder({});
        return ShiftMade{pictures.take(), sounds.take()};
    }();
    return made;
}

}  // namespace bench
