#include <memory>

#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightVisitor.hpp"
#include "game/register_scenes.hpp"

namespace game {

// Every night resident's scene, under its own name ("Scenes/Abducius"); the night office leads its
// day counterpart's codes there.
void register_night_residents_scenes(engine::SceneRegistry& registry) {
    for (const NightUnit* unit : night_resident_units())
        registry.add("Scenes/" + unit->script, [unit] { return std::make_unique<NightVisitor>(*unit); });
}

}  // namespace game
