// WindowVisitor: a special visitor that stands at the window like a resident (the ghost, the
// secret visitors). It walks up when it is added, goes in the moment it finds the door open, and
// otherwise says its first words once; its voice runs clip after clip while the line is typed.
#pragma once

#include <memory>

#include "engine/core/Random.hpp"
#include "game/residents/ResidentVisitor.hpp"

namespace game {

class WindowVisitor : public ResidentVisitor {
public:
    static constexpr double VISIBLE_RATIO = 1.0;

    void ready() override;
    void play_random_sfx() override;

protected:
    using ResidentVisitor::ResidentVisitor;

    // One of its four voices, 0..3.
    virtual void _voice(int n) = 0;
    // Its talking animations start, or stop with the mouth closed.
    virtual void _talking(bool on) = 0;
    void on_voice_finished() override { play_random_sfx(); }

    std::unique_ptr<engine::Random> random_;
};

}  // namespace game
