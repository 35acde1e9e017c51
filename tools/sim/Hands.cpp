/*
 * Turns clicks, drags and keys into a queue of small steps and plays them as input events, one
 * frame at a time. Moves on a node begin with an aim step, which looks up where the node can be
 * reached on screen and corrects the pointer over several frames before the press. The lookup
 * weighs what is drawn on top, so a half-covered control is clicked where it shows. The steps of
 * such a move share a group number, so that all of them can be dropped if the node goes away.
 */
#include "tools/sim/Hands.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/Control.hpp"
#include "engine/nodes/Button.hpp"

namespace sim {

namespace {

// The pointer counts as on its target within this many view units.
constexpr double AIM_TOLERANCE = 0.75;
constexpr int AIM_TRIES = 8;

// The result is in the node's own coordinates. For a zone it is the average of the polygon's
// corners; an empty polygon gives the origin, which also avoids dividing by zero.
engine::Vec2 local_centre(const engine::Node& node) {
    if (auto* b = dynamic_cast<const engine::Button*>(&node)) return b->effective_size() / 2;
    if (auto* c = dynamic_cast<const engine::Control*>(&node)) return c->size / 2;
    if (auto* z = dynamic_cast<const engine::PointerZone*>(&node)) {
        const auto& poly = z->polygon();
        engine::Vec2 sum;
        for (const auto& p : poly) sum += p;
        return poly.empty() ? sum : sum / static_cast<double>(poly.size());
    }
    return {};
}

}  // namespace

Hands::Step Hands::make(Kind kind, engine::WeakRef<engine::Node> target, engine::Vec2 at, int frames, int of,
                        std::string text, int group) {
    Step s;
    s.kind = kind;
    s.target = std::move(target);
    s.at = at;
    s.frames = frames;
    s.of = of;
    s.text = std::move(text);
    s.group = group;
    return s;
}

static engine::Transform2D to_view(engine::SceneTree& tree, const engine::Node2D& node) {
    // Below a canvas layer the camera does not move things; elsewhere it does.
    engine::Transform2D base = tree.view_transform();
    // The nearest canvas layer above the node wins, so the walk stops at the first one found.
    for (engine::Node* p = node.parent(); p; p = p->parent())
        if (auto* layer = dynamic_cast<engine::CanvasLayer*>(p)) {
            base = layer->transform();
            break;
        }
    return base * node.global_transform();
}

std::optional<engine::Vec2> view_position(engine::SceneTree& tree, engine::Node& node) {
    if (!node.is_inside_tree() || !node.is_visible_in_tree()) return std::nullopt;
    auto* n2 = dynamic_cast<engine::Node2D*>(&node);
    if (!n2) return std::nullopt;
    return to_view(tree, *n2).apply(local_centre(node));
}

engine::Control* control_on_top(engine::SceneTree& tree, engine::Vec2 view) {
    // The controls that take the pointer, in drawing order (canvas layer, z, tree order), as the
    // engine hands out pointer events.
    struct Entry {
        engine::Control* control;
        int layer, z;
        size_t order;
    };
    std::vector<Entry> entries;
    size_t order = 0;
    std::function<void(engine::Node&, int)> visit = [&](engine::Node& n, int layer) {
        // Leaving here skips the whole subtree, so children of a hidden node are not considered
        // even if their own flag is set.
        if (!n.visible) return;
        // layer is passed by value, so the new number holds for this node and what lies below it,
        // not for its siblings.
        if (auto* l = dynamic_cast<engine::CanvasLayer*>(&n)) layer = l->layer;
        if (auto* n2 = dynamic_cast<engine::Node2D*>(&n)) {
            ++order;
            auto* c = dynamic_cast<engine::Control*>(n2);
            if (c && c->mouse_filter != engine::MouseFilter::Ignore && c->can_process())
                entries.push_back({c, layer, c->effective_z(), order});
        }
        for (size_t i = 0; i < n.child_count(); ++i) visit(*n.child(i), layer);
    };
    visit(tree.root(), 0);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    // Walks from the topmost entry down. has_point works in the control's own coordinates, so the
    // view position goes through the inverse transform first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->control->has_point(to_view(tree, *it->control).inverse().apply(view))) return it->control;
    return nullptr;
}

std::optional<engine::Vec2> reachable_position(engine::SceneTree& tree, engine::Node& node) {
    const auto centre = view_position(tree, node);
    if (!centre) return centre;
    auto* control = dynamic_cast<engine::Control*>(&node);
    auto* zone = dynamic_cast<engine::PointerZone*>(&node);
    auto reaches = [&](engine::Vec2 view) {
        engine::Control* top = control_on_top(tree, view);
        if (control) return top == control;
        return !top || top->mouse_filter != engine::MouseFilter::Stop;  // a zone gets what no control stops
    };
    if (!control && !zone) return centre;
    if (reaches(*centre)) return centre;
    engine::Control* over = control_on_top(tree, *centre);
    // Part of it lies under something else: a player clicks the part that shows, nearest the middle.
    auto* n2 = static_cast<engine::Node2D*>(&node);
    const engine::Transform2D t = to_view(tree, *n2);
    std::vector<engine::Vec2> candidates;
    const engine::Vec2 mid = local_centre(node);
    // For a control the local centre is half its size, so 2 * half below is the full size.
    const engine::Vec2 half = control ? mid : engine::Vec2{};
    if (control) {
        constexpr int STEPS = 6;
        // A grid of 5 by 5 inner points that leaves out the edges: a control 120 by 60 is tried at
        // x 20, 40 up to 100 and y 10, 20 up to 50.
        for (int i = 1; i < STEPS; ++i)
            for (int j = 1; j < STEPS; ++j)
                candidates.push_back({2 * half.x * i / STEPS, 2 * half.y * j / STEPS});
    } else {
        // Each corner is drawn in towards the middle: one 10 units away is tried at 6, which keeps
        // the point off the outline.
        for (const auto& p : zone->polygon()) candidates.push_back(mid + (p - mid) * 0.6);
    }
    // Nearest to the middle first, so the first candidate that passes is the one to click.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](engine::Vec2 a, engine::Vec2 b) { return (a - mid).length() < (b - mid).length(); });
    for (const auto& local : candidates) {
        if (control && !control->has_point(local)) continue;
        const engine::Vec2 view = t.apply(local);
        if (!reaches(view)) continue;
        // Once a run for each half-covered control, so a layout fault shows in the error output. (A
        // control wholly under another, like the danger button under its closed glass case, is
        // the game's own design.)
        static std::set<std::string> told;
        const std::string over_name = over ? over->name() : std::string("another control");
        if (told.insert(node.name() + "/" + over_name).second)
            std::fprintf(stderr,
                         "doorwatch-sim: the middle of %s lies under %s; clicking the part that shows\n",
                         node.name().c_str(), over_name.c_str());
        return view;
    }
    return centre;  // wholly covered: the click lands on whatever lies on top, as it would for a player
}

// The node is held by a weak reference, as it may be gone by the time the queue reaches the aim.
// The shared group lets aim drop the press and release too.
void Hands::click(engine::Node& target) {
    const int g = next_group_++;
    steps_.push_back(make(Kind::Aim, target.weak(), {}, AIM_TRIES, 1, {}, g));
    steps_.push_back(make(Kind::Press, {}, {}, 1, 1, {}, g));
    steps_.push_back(make(Kind::Release, {}, {}, 1, 1, {}, g));
}

void Hands::click_at(engine::Vec2 view) {
    move_to(view);
    steps_.push_back(make(Kind::Press));
    steps_.push_back(make(Kind::Release));
}

void Hands::drag_from(engine::Node& target, engine::Vec2 offset, int frames) {
    const int g = next_group_++;
    steps_.push_back(make(Kind::Aim, target.weak(), {}, AIM_TRIES, 1, {}, g));
    steps_.push_back(make(Kind::Press, {}, {}, 1, 1, {}, g));
    steps_.push_back(make(Kind::Pull, {}, offset, frames, frames, {}, g));
    steps_.push_back(make(Kind::Release, {}, {}, 1, 1, {}, g));
}

// Pull stores an offset from the press and not an end point, hence to - from. No node is aimed at,
// so the steps keep group 0.
void Hands::drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    move_to(from);
    steps_.push_back(make(Kind::Press));
    steps_.push_back(make(Kind::Pull, {}, to - from, frames, frames));
    steps_.push_back(make(Kind::Release));
}

void Hands::drag_path(engine::Node& target, const std::vector<engine::Vec2>& path) {
    const int g = next_group_++;
    steps_.push_back(make(Kind::Aim, target.weak(), {}, AIM_TRIES, 1, {}, g));
    steps_.push_back(make(Kind::Press, {}, {}, 1, 1, {}, g));
    for (const auto& p : path) steps_.push_back(make(Kind::Move, {}, p, 1, 1, {}, g));
    steps_.push_back(make(Kind::Release, {}, {}, 1, 1, {}, g));
}

void Hands::move_to(engine::Vec2 view) { steps_.push_back(make(Kind::Move, {}, view)); }

void Hands::key(const std::string& name) { steps_.push_back(make(Kind::Key, {}, {}, 1, 1, name)); }

void Hands::type(const std::string& text) { steps_.push_back(make(Kind::Text, {}, {}, 1, 1, text)); }

void Hands::wait(int frames) {
    if (frames > 0) steps_.push_back(make(Kind::Wait, {}, {}, frames));
}

bool Hands::aim(Step& s) {
    engine::Node* target = s.target.get();
    const auto shown = target ? reachable_position(tree_, *target) : std::nullopt;
    // The group number is copied before popping, because s is the front step itself and dies with
    // the first pop. Steps of later groups stay queued.
    if (!shown) {
        // Gone or hidden: the click is dropped as a player's would miss.
        const int g = s.group;
        while (!steps_.empty() && steps_.front().group == g) steps_.pop_front();
        last_aim_.reset();
        return false;
    }
    const engine::Vec2 t = *shown;
    const engine::Vec2 off = t - pointer_;
    // last_aim_ is set once a try has moved the pointer, so a first try sends a motion even if the
    // pointer is already in place.
    if (std::abs(off.x) <= AIM_TOLERANCE && std::abs(off.y) <= AIM_TOLERANCE && last_aim_) {
        steps_.pop_front();  // on target and held still for a frame
        last_aim_.reset();
        return false;
    }
    // Where the target shows may follow the pointer (a camera that follows it): solve
    // pointer = target(pointer) per axis by a secant step from the last try.
    engine::Vec2 next = t;
    // Say the target showed at 100 with the pointer at 0, and at 80 with the pointer at 100. The
    // slope is -0.2 and the next try is (80 + 20) / 1.2 = 83.3, just where the target will then
    // show.
    if (last_aim_) {
        const auto [p0, t0] = *last_aim_;
        auto solve = [](double p0a, double t0a, double p1a, double t1a) {
            // No movement on this axis gives no slope to work from, so the target's present place
            // is used.
            if (std::abs(p1a - p0a) < 1e-9) return t1a;
            const double slope = (t1a - t0a) / (p1a - p0a);
            // A target that moves as far as the pointer has no meeting point, and the division
            // below would be by nearly zero.
            if (std::abs(1 - slope) < 1e-6) return t1a;
            return (t1a - slope * p1a) / (1 - slope);
        };
        next = {solve(p0.x, t0.x, pointer_.x, t.x), solve(p0.y, t0.y, pointer_.y, t.y)};
    }
    // Must come before pointer_ changes: the pair ties the place seen this frame to the pointer
    // that produced it.
    last_aim_ = {pointer_, t};
    // The last try still sends its motion below, so the press follows on the next frame. s is no
    // longer valid after the pop.
    if (--s.frames <= 0) {
        steps_.pop_front();  // close enough after every try
        last_aim_.reset();
    }
    pointer_ = next;
    tree_.push_event(engine::InputEvent::motion(pointer_));
    return true;
}

// Cases that break are finished and popped at the end; a pull or wait with frames left returns
// early and stays in front. When aim returns false it has already removed its step, so the
// repeated call works on a shorter queue.
void Hands::before_frame() {
    if (steps_.empty()) return;
    Step& s = steps_.front();
    switch (s.kind) {
        case Kind::Aim:
            // An aim that ends without a move hands the frame to the next step (the press).
            if (!aim(s)) before_frame();
            return;
        case Kind::Move:
            pointer_ = s.at;
            tree_.push_event(engine::InputEvent::motion(pointer_));
            break;
        case Kind::Press:
            // Remembered because a following Pull measures its offset from the press, not from the
            // moving pointer.
            press_at_ = pointer_;
            tree_.push_event(engine::InputEvent::button_event(pointer_, true));
            break;
        case Kind::Release:
            tree_.push_event(engine::InputEvent::button_event(pointer_, false));
            break;
        case Kind::Pull: {
            // With of = 4 the shares are 1/4, 2/4, 3/4 and 1, so the last frame lands on the full
            // offset. of is the divisor and must be at least 1.
            const double done = static_cast<double>(s.of - s.frames + 1) / static_cast<double>(s.of);
            const engine::Vec2 at = press_at_ + s.at * done;
            // The event carries the movement since the last one, so pointer_ is updated only
            // afterwards.
            tree_.push_event(engine::InputEvent::motion(at, at - pointer_));
            pointer_ = at;
            if (--s.frames > 0) return;
            break;
        }
        case Kind::Key:
            tree_.push_event(engine::InputEvent::key_event(s.text, true));
            tree_.push_event(engine::InputEvent::key_event(s.text, false));
            break;
        case Kind::Text:
            tree_.push_event(engine::InputEvent::text_event(s.text));
            break;
        case Kind::Wait:
            // A wait of 3 takes up three frames without events; the next step plays on the fourth.
            if (--s.frames > 0) return;
            break;
    }
    steps_.pop_front();
}

}  // namespace sim
