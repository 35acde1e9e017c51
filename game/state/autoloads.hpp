// The nodes that live for the whole run outside the current scene, in the order they are added.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.hpp"

namespace game {

std::vector<std::unique_ptr<engine::Node>> make_autoloads();

}  // namespace game
