/*
 * Answers sound names with buffers through sources added to the engine's library. One source looks
 * the name up in a recipe table, built once on first use; one more per cast member hands the name
 * to that speaker's voice set. They share recorded(), which reports each non-null result to an
 * optional callback guarded by a mutex.
 */
#include "game/sound/GameSounds.hpp"

#include <map>
#include <memory>
#include <mutex>

#include "game/sound/Recipes.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/sound/VoiceCast.hpp"
#include "game/sound/Voices.hpp"

namespace game {

namespace {

using RecipeTable = std::map<std::string, std::function<synth::Samples()>, std::less<>>;

// emplace keeps the first recipe under a name, so on a duplicate the earlier group wins.
RecipeTable make_table() {
    RecipeTable table;
    for (auto* group :
         {&synth::desk_recipes, &synth::dial_recipes, &synth::event_recipes, &synth::music_recipes})
        for (synth::NamedRecipe& recipe : group())
            table.emplace(std::move(recipe.name), std::move(recipe.make));
    return table;
}

const RecipeTable& recipes() {
    static const RecipeTable table = make_table();
    return table;
}

std::mutex recorder_mutex;
std::function<void(const std::string&)> recorder;

// The callback runs with recorder_mutex held, and that mutex is not recursive: a callback that
// sets the recorder or makes another sound here would lock it twice.
std::shared_ptr<const engine::SoundBuffer> recorded(const std::string& name,
                                                    std::shared_ptr<const engine::SoundBuffer> made) {
    if (made) {
        const std::lock_guard lock(recorder_mutex);
        if (recorder) recorder(name);
    }
    return made;
}

}  // namespace

void set_made_sound_recorder(std::function<void(const std::string&)> r) {
    const std::lock_guard lock(recorder_mutex);
    recorder = std::move(r);
}

void install_game_sounds(engine::SoundLibrary& library) {
    library.add_source([](const std::string& name) -> std::shared_ptr<const engine::SoundBuffer> {
        const auto it = recipes().find(name);
        if (it == recipes().end()) return nullptr;
        return recorded(name, synth::to_buffer(it->second()));
    });
    for (const CastMember& member : voice_cast())
        library.add_source(
            [speaker = std::string(member.speaker), voice = member.voice](const std::string& name) {
                return recorded(name, voice_set_sound(speaker, voice, name));
            });
}

// Recipe names come first, in sorted order, then eight per cast member: voice clips 1 to 4, then
// monster_voice clips 1 to 4.
std::vector<std::string> game_sound_names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes()) names.push_back(name);
    for (const CastMember& member : voice_cast()) {
        for (int clip = 1; clip <= 4; ++clip) names.push_back(sound_names::voice(member.speaker, clip));
        for (int clip = 1; clip <= 4; ++clip)
            names.push_back(sound_names::monster_voice(member.speaker, clip));
    }
    return names;
}

}  // namespace game
