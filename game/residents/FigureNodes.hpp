// A figure of the art kit as the visitor scene's nodes: one picture node per part, named by its
// path ("Head/Mouth"), so the variants' face operations act on exactly those pictures.
#pragma once

#include "engine/core/Node2D.hpp"
#include "game/art/Figure.hpp"

namespace game {

void build_figure_nodes(engine::Node2D& root, const art::FigureDescription& figure);

}  // namespace game
