// Putting the screens' pictures into a scene: a picture as a plain sprite by its top-left corner,
// a button's looks, and the pieces of a menu folder's tab.
#pragma once

#include <string>
#include <string_view>

#include "engine/nodes/Button.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/art/ScreenPictures.hpp"

namespace game::art {

// A screen picture with its top-left corner at `top_left` in the parent's space.
engine::Sprite& add_screen_picture(engine::Node& parent, const std::string& node,
                                   const screen_pictures::Picture& picture, engine::Vec2 top_left);
// The picture's normal, hover and pressed looks on the button, stretched to the button's size.
// A disabled button keeps its normal look: the engine fades its caption.
void set_button_pictures(engine::Button& button, const screen_pictures::Picture& picture);
// A menu folder's tab (as the screens' kit builds it, with its back and its divider line): its
// looks on the tab button, and the divider moved over the button's foot.
void dress_folder_tab(engine::Node& folder, engine::Button& tab, const std::string& divider);

}  // namespace game::art
