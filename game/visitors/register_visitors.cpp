/*
 * Ties each visitor's scene name to a function that makes a new object when called, so registering
 * builds no visitor.
 */
#include <memory>

#include "game/register_scenes.hpp"
#include "game/visitors/Chester.hpp"
#include "game/visitors/Clown.hpp"
#include "game/visitors/Clownba.hpp"
#include "game/visitors/DDD_Agent.hpp"
#include "game/visitors/Ghost.hpp"
#include "game/visitors/SecretVisitor.hpp"

namespace game {

// Scenes of game/visitors, by name (for example "Scenes/Office").
void register_visitors_scenes(engine::SceneRegistry& registry) {
    registry.add("Scenes/DDD_Agent", [] { return std::make_unique<DDD_Agent>(); });
    registry.add("Scenes/Clown", [] { return std::make_unique<Clown>(); });
    registry.add("Scenes/Chester", [] { return std::make_unique<Chester>(); });
    registry.add("Scenes/Clownba", [] { return std::make_unique<Clownba>(); });
    registry.add("Scenes/Ghost", [] { return std::make_unique<Ghost>(); });
    // One scene serves all the secret guests; it comes out undressed, and select_visitor() has to
    // choose the guest afterwards.
    registry.add("Scenes/Visitor", [] { return std::make_unique<SecretVisitor>(); });
}

}  // namespace game
