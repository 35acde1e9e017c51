#include "game/content.hpp"

#include <algorithm>

#include "engine/nodes/AnimatedSprite.hpp"
#include "game/Language.hpp"
#include "game/art/GameArt.hpp"
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightUnitKit.hpp"
#include "game/office/VisitorOps.hpp"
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

std::vector<std::string> opening_pictures(int scene, int language) {
    if (scene == scene_number::RESULTS || scene == scene_number::NIGHT_RESULTS)
        return ResultsSheet::opening_pictures();
    const bool night = scene == scene_number::NIGHT_OFFICE;
    if (scene != scene_number::OFFICE && !night) return {};
    std::vector<std::string> out = art::office_scene_pictures(night, language == SPANISH_VALUE);
    // The agent briefs the player at the start of every shift. The residents' photos are made as
    // they are put on today's list, and as a folder's page first shows them.
    for (std::string& name : game_figures().first_picture_names_of(DDD_Agent::figure().name))
        out.push_back(name);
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

// The figure's name, empty for a scene that is not a visitor's.
std::string visitor_figure(const std::string& visitor_scene) {
    constexpr std::string_view prefix = "Scenes/";
    if (visitor_scene.rfind(prefix, 0) != 0) return {};
    return figure_of_scene(visitor_scene.substr(prefix.size()));
}

// What a part shows: a sprite's picture and the frames of an animation (the one it is set to
// unless named; those it plays later were made with its figure, or are made when first shown).
void add_part_pictures(const engine::Node& node, std::vector<std::string>& out,
                       const std::string& animation = {}) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (!sprite) return;
    if (!sprite->texture.empty()) out.push_back(sprite->texture);
    if (const auto* animated = dynamic_cast<const engine::AnimatedSprite*>(sprite)) {
        const std::string& playing = animation.empty() ? animated->animation() : animation;
        if (auto it = animated->animations.find(playing); it != animated->animations.end())
            out.insert(out.end(), it->second.frames.begin(), it->second.frames.end());
    }
}

// The pictures of a part and of everything shown under it.
void add_shown_pictures(const engine::Node& part, std::vector<std::string>& out,
                        const std::string& animation = {}) {
    add_part_pictures(part, out, animation);
    for (size_t i = 0; i < part.child_count(); ++i)
        if (const engine::Node* child = part.child(i); child->visible) add_shown_pictures(*child, out);
}

}  // namespace

void make_visitor_pictures_ahead(engine::TextureLibrary& textures, const std::string& visitor_scene,
                                 const std::string& gone_scene) {
    const std::string figure = visitor_figure(visitor_scene);
    std::vector<std::string> next;
    if (!figure.empty()) next = game_figures().first_picture_names_of(figure);
    if (!gone_scene.empty() && gone_scene != visitor_scene) {
        // Photos stay: the list and the folders show them whoever is at the window.
        const std::string gone_figure = visitor_figure(gone_scene);
        std::vector<std::string> gone;
        if (!gone_figure.empty()) gone = game_figures().part_picture_names_of(gone_figure);
        std::erase_if(gone,
                      [&](const std::string& name) { return std::ranges::find(next, name) != next.end(); });
        textures.let_go_unasked(gone);
    }
    for (const std::string& name : next) textures.make_ahead(name);
}

void make_shown_pictures_ahead(engine::TextureLibrary& textures, const engine::Node& visitor) {
    std::vector<std::string> names;
    if (visitor.visible) add_shown_pictures(visitor, names);
    if (const auto* v = dynamic_cast<const Visitor*>(&visitor))
        for (const Visitor::LaterPart& later : v->parts_shown_later())
            if (const engine::Node* part = visitor.find(later.node))
                add_shown_pictures(*part, names, later.animation);
    for (const std::string& name : names) textures.make_ahead(name);
}

}  // namespace game
