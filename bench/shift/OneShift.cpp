#include "bench/shift/OneShift.hpp"

#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>

#include "game/art/GameArt.hpp"
#include "game/sound/GameSounds.hpp"
#include "tools/sim/Runner.hpp"

namespace bench {

namespace {

// Names from any thread: each name once, and how many times it was made.
class NameList {
public:
    void add(const std::string& name) {
        const std::lock_guard lock(mutex_);
        if (seen_.insert(name).second) names_.push_back(name);
        ++made_;
    }
    std::vector<std::string> take() { return std::move(names_); }
    size_t made() const { return made_; }

private:
    std::mutex mutex_;
    std::set<std::string> seen_;
    std::vector<std::string> names_;
    size_t made_ = 0;
};

}  // namespace

const ShiftMade& one_shift_made() {
    static const ShiftMade made = [] {
        // The game's own window and renderer, with SDL's stand-in drivers unless told otherwise:
        // the renderer asks for a picture only once it shows on screen.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        NameList pictures, sounds;
        game::art::set_drawn_picture_recorder([&](const std::string& name) { pictures.add(name); });
        game::set_made_sound_recorder([&](const std::string& name) { sounds.add(name); });
        sim::RunOptions options;
        options.platform = "sdl";
        options.renderer = "software";
        std::ostringstream report;
        sim::run(options, report);
        game::art::set_drawn_picture_recorder({});
        game::set_made_sound_recorder({});
        return ShiftMade{pictures.take(), sounds.take(), pictures.made(), sounds.made()};
    }();
    return made;
}

}  // namespace bench
