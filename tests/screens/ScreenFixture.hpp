// Scenario helpers for the screens: open a scene straight away, find a control's centre in view
// units (through its scale and the camera) and click it through the real pointer path.
#pragma once

#include <string>

#include "engine/core/Control.hpp"
#include "tests/support/GameFixture.hpp"

namespace screens_test {

class ScreenFixture : public testing_support::GameFixture {
protected:
    // Makes `name` the current scene at the end of one frame.
    engine::Node& open(const std::string& name) {
        tree->change_scene(name);
        frame();
        return *tree->current_scene();
    }
    std::string current() const { return tree->current_scene() ? tree->current_scene()->name() : ""; }

    engine::Vec2 view_center(const engine::Control& c) const {
        const engine::Vec2 s = c.size;
        return tree->view_transform().apply(c.global_transform().apply(s * 0.5));
    }
    void click_on(const std::string& path) {
        click(view_center(tree->current_scene()->get<engine::Control>(path)));
    }
    template <class T = engine::Node>
    T& node(const std::string& path) {
        return tree->current_scene()->get<T>(path);
    }
};

}  // namespace screens_test
