// A resident unit's own figure, and its entry in the game's figure registry together with the
// photo pair of every doppelganger variant that has one (drawn from the variant's face changes,
// so a photo never disagrees with the face at the window).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node2D.hpp"
#include "game/art/Figure.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/residents/ResidentUnit.hpp"

namespace game {

// The figure state a list of face changes leaves behind (shown, hidden, moved, scaled parts).
art::FigureState face_state(const std::vector<FaceOp>& ops);

// The doppelganger photo pair n of a figure: Char_<name>_Small_Photo_Doppel_0n and its long photo.
PhotoPair doppel_photos(const std::string& figure, int n);

// Gives the unit its figure: its photo names and its doppelganger photo pairs.
// `more_nodes` adds what the figure kit does not draw (animation players of doppelganger parts).
void attach_figure(ResidentUnit& unit, const art::FigureDescription& figure,
                   std::function<void(engine::Node2D& root)> more_nodes = {});

// Registers the unit's figure and the photo pair of each of its variants that has one.
void add_unit_figures(art::FigureRegistry& registry, const ResidentUnit& unit);

// An animation player named `name` under the node at `path`, with one looping animation whose
// track sways that node's rotation (eyes that look about, a mouth that chews on its own).
void add_sway_player(engine::Node2D& root, const std::string& path, const std::string& name,
                     const std::string& animation, double seconds, double degrees);

}  // namespace game
