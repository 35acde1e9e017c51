// All the game's pictures and sounds, made by our own code, installed into the engine's libraries.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Image.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Sound.hpp"
#include "game/art/FigureRegistry.hpp"

namespace game {

// The game's figures, built once on first use from every day resident's unit (its figure and its
// doppelganger photo pairs) and the special visitors; nothing else writes to it.
art::FigureRegistry& game_figures();

// Installs the pictures (figures and photos from game_figures()) and the sounds.
void install_content(engine::TextureLibrary& textures, engine::SoundLibrary& sounds);

// The pictures a scene (by its loading-screen number) shows from its first frame, to be made
// ahead while the loading screen shows; none for a scene whose pictures are quick to make.
std::vector<std::string> opening_pictures(int scene, int language);

// Starts making ahead the pictures the visitor a scene brings shows as it comes (its figure before
// any look changes it: a doppelganger's disguise is drawn as it comes), so the frame it walks in on
// does not wait for them. Nothing for a scene with no figure. The pictures made ahead for the
// visitor who has gone (`gone_scene`) that nothing ever asked for (faces it never made) are let go
// of, but for those the next one shares.
void make_visitor_pictures_ahead(engine::TextureLibrary& textures, const std::string& visitor_scene,
                                 const std::string& gone_scene = {});

// Once the visitor has come and been dressed (its disguise drawn): starts making ahead the
// pictures it shows now (every shown part, with the frames of the animation each is set to) and
// those of the parts it says it will show later (a disguise's eyes that open later). What it may
// show besides (an unmasking) is made when first shown.
void make_shown_pictures_ahead(engine::TextureLibrary& textures, const engine::Node& visitor);

}  // namespace game
