#include "game/visitors/WindowVisitor.hpp"

#include "engine/core/SceneTree.hpp"
#include "game/state/Global.hpp"

namespace game {

void WindowVisitor::ready() {
    random_ = tree()->make_random();
    random_->randomize();
    set_sfx_volume();
    walk_in([] {});
}

void WindowVisitor::process(double) {
    if (stage() != Stage::AtWindow && stage() != Stage::Speaking) return;
    // Found open, the door takes it in at once, whether it has spoken or not.
    if (!global().is_door_locked) {
        delete_visitor();
        return;
    }
    if (speak_flag) _first_words();
}

void WindowVisitor::play_random_sfx() {
    OfficeOps* o = office();
    if ((o ? o->text_visible_ratio() : VISIBLE_RATIO) != VISIBLE_RATIO) {
        _voice(random_->randi_range(0, 3));
        _talking(true);
        return;
    }
    _talking(false);
}

}  // namespace game
