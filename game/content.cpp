#include "game/content.hpp"

#include <algorithm>
#include <set>

#include "game/art/GameArt.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/UnitFigure.hpp"
#include "game/screens/ResultsSheet.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/loading_screen.hpp"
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

std::vector<std::string> opening_pictures(int scene) {
    if (scene == scene_number::RESULTS || scene == scene_number::NIGHT_RESULTS)
        return ResultsSheet::opening_pictures();
    const bool night = scene == scene_number::NIGHT_OFFICE;
    if (scene != scene_number::OFFICE && !night) return {};
    std::vector<std::string> out = art::office_scene_pictures(night);
    // Today's list and the folders show the residents' smallest photos; the agent briefs the
    // player at the start of every shift.
    if (night) {
        for (const NightUnit* unit : night_resident_units())
            out.push_back(art::photo_name(unit->figure.name, art::PhotoKind::Smallest));
        for (const SecretGuest& guest : secret_guests()) out.push_back(guest.list_photo);
    } else
        for (const ResidentUnit* unit : day_resident_units())
            out.push_back(art::photo_name(unit->figure.name, art::PhotoKind::Smallest));
    for (std::string& name : game_figures().picture_names_of(DDD_Agent::figure().name)) out.push_back(name);
    return out;
}

namespace {

// The figure a visitor scene shows: most are named as their scene, but a day resident's scene is
// named by its full name ("Voze_Dadurudu") and its figure by the first ("Voze").
std::string figure_of_scene(const std::string& script) {
    for (const ResidentUnit* unit : day_resident_units())
        if (unit->script == script) return unit->figure.name;
    return script;
}

std::vector<std::string> visitor_pictures(const std::string& visitor_scene) {
    constexpr std::string_view prefix = "Scenes/";
    if (visitor_scene.rfind(prefix, 0) != 0) return {};
    return game_figures().picture_names_of(figure_of_scene(visitor_scene.substr(prefix.size())));
}

}  // namespace

void make_visitor_pictures_ahead(engine::TextureLibrary& textures, const std::string& visitor_scene,
                                 const std::string& gone_scene) {
    const std::vector<std::string> next = visitor_pictures(visitor_scene);
    if (!gone_scene.empty() && gone_scene != visitor_scene) {
        // Photos stay: the list and the folders show them whoever is at the window.
        const std::vector<std::string> photos = game_figures().photo_names();
        const std::set<std::string> kept(photos.begin(), photos.end());
        std::vector<std::string> gone = visitor_pictures(gone_scene);
        std::erase_if(gone, [&](const std::string& name) {
            return kept.count(name) || std::ranges::find(next, name) != next.end();
        });
        textures.let_go_unasked(gone);
    }
    for (const std::string& name : next) textures.make_ahead(name);
}

}  // namespace game
