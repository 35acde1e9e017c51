/*
 * Looks up a scene's factory by name and runs it per call, caching nothing.
 */
#include "engine/core/SceneRegistry.hpp"

#include "engine/core/Node.hpp"

namespace engine {

std::unique_ptr<Node> SceneRegistry::create(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine
