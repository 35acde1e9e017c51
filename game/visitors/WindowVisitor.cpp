/*
 * Walks the visitor up once its random source and volume are set, and keeps its voice going while
 * the line is typed.
 */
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

void WindowVisitor::play_random_sfx() {
    OfficeOps* o = office();
    // With no office the line counts as fully shown, so the talking stops.
    if ((o ? o->text_visible_ratio() : VISIBLE_RATIO) != VISIBLE_RATIO) {
        _voice(random_->randi_range(0, 3));
        _talking(true);
        return;
    }
    _talking(false);
}

}  // namespace game
