#include <memory>

#include "game/register_scenes.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/DayVisitor.hpp"

namespace game {

// Every day resident's scene, under the name the office's visitor codes lead to.
void register_residents_scenes(engine::SceneRegistry& registry) {
    for (const ResidentUnit* unit : day_resident_units())
        registry.add("Scenes/" + unit->script, [unit] { return std::make_unique<DayVisitor>(*unit); });
}

}  // namespace game
