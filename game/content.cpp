#include "game/content.hpp"

#include "game/art/GameArt.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/UnitFigure.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/visitors/Chester.hpp"
#include "game/visitors/Clown.hpp"
#include "game/visitors/Clownba.hpp"
#include "game/visitors/DDD_Agent.hpp"
#include "game/visitors/Ghost.hpp"
#include "game/visitors/SecretVisitor.hpp"

namespace game {

art::FigureRegistry& game_figures() {
    static art::FigureRegistry registry;
    static const bool filled = [] {
        for (const ResidentUnit* unit : day_resident_units()) add_unit_figures(registry, *unit);
        registry.add(clown_figure());
        registry.add(chester_figure());
        registry.add(clownba_figure());
        registry.add(DDD_Agent::figure());
        registry.add(ghost_figure());
        add_secret_visitor_figures(registry);
        for (const NightUnit* unit : night_resident_units()) add_night_unit_figures(registry, *unit);
        return true;
    }();
    (void)filled;
    return registry;
}

void install_content(engine::TextureLibrary& textures, engine::SoundLibrary& sounds) {
    art::install_game_art(textures, game_figures());
    install_game_sounds(sounds);
}

}  // namespace game
