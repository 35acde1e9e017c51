/*
 * Supplies what the screens share: builders that add paper shapes, text buttons, labels and folder
 * tabs to a parent and return the new node, a numbered sound table, and a guard on leaving a
 * scene. The guard keeps one flag for a way out that was chosen and another for one that has run,
 * so that an immediate exit can still replace a delayed one.
 */
#include "game/screens/ScreenKit.hpp"

#include "engine/core/SceneTree.hpp"
#include "game/state/Global.hpp"

namespace game::screens {

// `pos` and `size` describe the fill, and the outline grows outwards: 380 by 70 with an outline of
// 8 gives an edge of 396 by 86, set 8 further up and left. The edge is returned and is the fill's
// parent, so moving it moves both.
engine::ColorRect& add_paper(engine::Node& parent, const std::string& name, Vec2 pos, Vec2 size, Color fill,
                             double outline) {
    auto& edge = parent.add<engine::ColorRect>(name, size + Vec2{outline * 2, outline * 2}, look::OUTLINE);
    edge.position = pos - Vec2{outline, outline};
    auto& body = edge.add<engine::ColorRect>("Fill", size, fill);
    body.position = {outline, outline};
    return edge;
}

engine::Button& add_text_button(engine::Node& parent, const std::string& name, Vec2 pos, Vec2 size,
                                int font_size, Color text) {
    auto& b = parent.add<engine::Button>(name);
    b.position = pos;
    b.size = size;
    b.text_style.size = font_size;
    b.text_style.color = text;
    b.text_style.outline_color = look::OUTLINE_REST;
    b.text_style.outline_size = look::OUTLINE_SIZE;
    b.text_style.wrap = false;
    return b;
}

engine::Label& add_label(engine::Node& parent, const std::string& name, Vec2 pos, Vec2 size, int font_size,
                         Color colour, engine::HAlign align) {
    auto& l = parent.add<engine::Label>(name);
    l.position = pos;
    l.size = size;
    l.style.size = font_size;
    l.style.color = colour;
    l.style.align = align;
    return l;
}

void set_outline(engine::Button& button, Color colour) { button.text_style.outline_color = colour; }

engine::Button& add_folder_tab(engine::Node& folder, const std::string& name, const std::string& divider,
                               const std::string& mark, int index) {
    using namespace folder_look;
    // Tab 2 starts at x 975 + 20 + 330 = 1325 and y -410 - 70 = -480, so its lower edge meets the
    // body's top.
    const Vec2 at{BODY_POS.x + 20 + index * TAB_STEP, BODY_POS.y - TAB_SIZE.y};
    add_paper(folder, name + "_Back", at, TAB_SIZE, look::FOLDER_MANILA);
    // Covers the body's top edge under the tab, so only the divider separates the two.
    auto& join = folder.add<engine::ColorRect>(name + "_Join", Vec2{TAB_SIZE.x, 12}, look::FOLDER_MANILA);
    // The strip is 12 high and starts 6 above that edge, so it overlaps tab and body equally.
    join.position = at + Vec2{0, TAB_SIZE.y - 6};
    auto& line = folder.add<engine::ColorRect>(divider, Vec2{TAB_SIZE.x + 8, 6}, look::OUTLINE);
    line.position = at + Vec2{-4, TAB_SIZE.y - 6};
    auto& tab = add_text_button(folder, name, at, TAB_SIZE, 40);
    tab.text = mark;
    tab.disabled = true;
    return tab;
}

engine::AudioPlayer& SfxTable::add(engine::Node& parent, const std::string& name, std::string_view sound) {
    auto& p = parent.add<engine::AudioPlayer>(name, std::string(sound));
    players_.push_back(&p);
    return p;
}

void SfxTable::play(int n) const {
    if (auto* p = at(n)) p->play();
}

void SfxTable::set_volume_db(double db) const {
    for (auto* p : players_) p->set_volume_db(db);
}

// A number out of range gives null, which play() turns into silence.
engine::AudioPlayer* SfxTable::at(int n) const {
    if (n < 0 || static_cast<size_t>(n) >= players_.size()) return nullptr;
    return players_[static_cast<size_t>(n)];
}

bool SceneExit::leave_after(engine::Node& scene, double seconds, std::function<void()> go) {
    if (taken_) return false;
    // Set at once, while `left_` waits until `go` runs. The callback uses this object, so it must
    // still exist when the delay ends.
    taken_ = true;
    tree_ = scene.tree();
    pending_ = tree_->after(scene, seconds, [this, go = std::move(go)] {
        pending_ = 0;
        if (left_) return;
        left_ = true;
        go();
    });
    return true;
}

bool SceneExit::leave_now(std::function<void()> go) {
    if (left_) return false;
    // A delayed exit has been taken but has not left, so it is cancelled and this one goes
    // instead.
    if (pending_ != 0 && tree_) tree_->cancel_delay(pending_);
    pending_ = 0;
    taken_ = true;
    // Set before go(), so a further attempt made from inside it is refused.
    left_ = true;
    go();
    return true;
}

void open_scene(engine::Node& from, int scene_number) {
    // Written first, so the number is in place when the loading screen is requested.
    Global::of(from).scene = scene_number;
    from.tree()->change_scene("Scenes/Loading_screen");
}

}  // namespace game::screens
