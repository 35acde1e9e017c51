// A bare engine on the headless platform, for the engine's own tests.
#pragma once

#include <memory>

#include "engine/core/SceneTree.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"

namespace testing_support {

struct BareTree {
    engine::HeadlessPlatform platform;
    engine::TextureLibrary textures;
    engine::SoundLibrary sounds;
    engine::SceneRegistry registry;
    engine::SceneTree tree{platform, textures, sounds, registry};

    // A scene root added straight under the tree's root.
    engine::Node& scene() {
        if (!scene_) scene_ = &tree.root().add_child(std::make_unique<engine::Node2D>("Scene"));
        return *scene_;
    }
    void step(double seconds, double dt = 1.0 / 60.0) {
        while (seconds > 1e-9) {
            const double d = std::min(dt, seconds);
            tree.step(d);
            seconds -= d;
        }
    }

private:
    engine::Node* scene_ = nullptr;
};

}  // namespace testing_support
