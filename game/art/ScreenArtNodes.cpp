#include "game/art/ScreenArtNodes.hpp"

namespace game::art {

namespace sp = screen_pictures;

engine::Sprite& add_screen_picture(engine::Node& parent, const std::string& node, const sp::Picture& picture,
                                   engine::Vec2 top_left) {
    auto& s = parent.add<engine::Sprite>(node, std::string(picture.name));
    s.centered = false;
    s.position = top_left;
    s.size_hint = picture.size();
    return s;
}

void set_button_pictures(engine::Button& button, const sp::Picture& picture) {
    button.texture_normal = std::string(picture.name);
    button.texture_hover = pictures::look(picture.name, pictures::HOVER);
    button.texture_pressed = pictures::look(picture.name, pictures::PRESSED);
}

void dress_folder_tab(engine::Node& folder, engine::Button& tab, const std::string& divider) {
    set_button_pictures(tab, sp::FOLDER_TAB);
    // The flat back would show at the picture's rounded corners.
    folder.get<engine::Node2D>(tab.name() + "_Back").visible = false;
    // The divider is drawn over the tab's foot, so a closed tab still reads as closed.
    engine::Node& line = folder.get(divider);
    folder.move_child(line, folder.child_count() - 1);
}

}  // namespace game::art
