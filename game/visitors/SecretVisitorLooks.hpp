// How the secret visitors look: 42 is Roman's face wound into a spiral, Peach is Robertosky with a
// peach for a head, the nurse a figure of her own. Each guest's figure is built under the scene's
// Head and Body as Head/<node> and Body/<node>, hidden until the scene is dressed.
#pragma once

#include <string>

#include "engine/core/Node2D.hpp"
#include "game/art/Figure.hpp"

namespace engine {
class AnimatedSprite;
}

namespace game {

// The guest's mouth, if it has one that talks.
struct GuestLook {
    engine::AnimatedSprite* mouth = nullptr;
    std::string talk, close;
};

GuestLook build_guest_look(const std::string& node, engine::Node2D& body, engine::Node2D& head);

// The nurse's figure.
const art::FigureDescription& nurse_figure();

}  // namespace game
