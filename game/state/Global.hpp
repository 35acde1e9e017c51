// Global: the one process-wide state object of the game (settings, records, achievements, the
// shift under way, the residents' constant data, the advertisement and review handles). It lives
// as an autoload node named "Global", outside the current scene, for the whole run.
#pragma once

#include "engine/core/Node.hpp"
#include "engine/core/SceneTree.hpp"

namespace game {

class Global final : public engine::Node {
public:
    Global() : engine::Node("Global") {}

    // The Global of the tree that `any` belongs to. Throws engine::NodeError when there is none.
    static Global& of(const engine::Node& any) {
        return any.tree()->root().get<Global>("Global");
    }

    int language = 0;
    int scene = 0;
};

}  // namespace game
