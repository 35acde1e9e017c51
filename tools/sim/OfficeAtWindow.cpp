/*
 * Opens the office scene and steps it without drawing, using a Desk and Hands to get past the
 * briefing, until one visitor has kept its place at the window long enough.
 */
#include "tools/sim/OfficeAtWindow.hpp"

#include "game/state/Global.hpp"
#include "tools/sim/Desk.hpp"
#include "tools/sim/Hands.hpp"

namespace sim {
namespace {

constexpr int OFFICE = 4;
// Simulated seconds a shift may take to bring its first visitor.
constexpr int FIRST_VISITOR_FRAMES = 120 * 60;

}  // namespace

game::Office* office_of(HeadlessGame& game) {
    return dynamic_cast<game::Office*>(game.tree().current_scene());
}

game::Office* office_with_visitor(HeadlessGame& game) {
    game.global().is_first_load = false;
    game.open_scene(OFFICE);
    Hands hands(game.tree());
    engine::WeakRef<engine::Node> seen;
    engine::Vec2 at;
    int still = 0;
    for (int f = 0; f < FIRST_VISITOR_FRAMES; ++f) {
        // Asked for anew here and after the frame, because a step can change the scene; it is null
        // while the scene is not an office.
        game::Office* o = office_of(game);
        if (o && hands.idle()) {
            Desk desk(game.tree(), *o, hands, still);
            if (desk.briefing())
                desk.skip();
            else if (desk.visitor_at_window() && still > 60)
                return o;
        }
        hands.before_frame();
        game.let_picture_workers_finish();
        game.frame(false);
        if ((o = office_of(game)) != nullptr) {
            game::Visitor* v = o->current_visitor();
            // A different visitor or any movement starts the count again, so 61 unmoved frames in
            // a row are needed.
            if (v && seen.get() == v && v->position == at)
                ++still;
            else
                still = 0;
            seen = v ? v->weak() : engine::WeakRef<engine::Node>();
            at = v ? v->position : engine::Vec2{};
        }
    }
    return nullptr;
}

}  // namespace sim
