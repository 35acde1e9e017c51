// The figure as scene nodes: one node per part, named as the part's path, so that a visitor's
// "show, hide, move, scale" act on exactly the pictures its photos are made of.
#pragma once

#include "engine/core/Node2D.hpp"
#include "game/art/Figure.hpp"

namespace game::art {

// Adds the figure's parts under root: a Sprite (an AnimatedSprite when the part has frame
// animations) for each part with a picture, a plain Node2D for each group. Node names are the
// last segment of each path ("Head/Mouth" is the child "Mouth" of the child "Head"). A part whose
// parent node already exists under root is added to it.
void build_figure(engine::Node2D& root, const FigureDescription& description);

// Puts the nodes built by build_figure into a state: visibility, picture, offset and scale of each
// changed part; parts the state does not name go back to their default. On an animated part a
// replaced picture is its still picture: it shows while no animation has been set on the sprite.
void apply_figure_state(engine::Node2D& root, const FigureDescription& description, const FigureState& state);

}  // namespace game::art
