#include "engine/core/SceneTree.hpp"

#include <algorithm>

#include "engine/core/Camera.hpp"
#include "engine/core/Control.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"

namespace engine {
namespace {

// Pre-order walk; the callback returns false to skip a node's subtree.
template <class F>
void walk(Node& n, F&& f) {
    if (!f(n)) return;
    for (size_t i = 0; i < n.child_count(); ++i) walk(*n.child(i), f);
}

// A node that is still in the tree, not on its way out, and not frozen by the pause.
bool runnable(const Node* n) {
    return n && n->is_inside_tree() && !n->is_queued_for_deletion() && n->can_process();
}

}  // namespace

// Every node in tree order, with weak handles: callbacks may free nodes while we walk the list.
// The list is the tree's own, walked again only when the tree's shape changed since; the caller
// walks it before the next call.
std::vector<SceneTree::LiveNode>& SceneTree::live_nodes() {
    if (live_known_ && live_version_ == tree_version_) return live_;
    live_.clear();
    walk(*root_, [&](Node& n) {
        live_.push_back({&n, n.weak(), n.unused_hooks_});
        return true;
    });
    live_version_ = tree_version_;
    live_known_ = true;
    return live_;
}

SceneTree::SceneTree(Platform& platform, TextureLibrary& textures, SoundLibrary& sounds,
                     const SceneRegistry& scenes)
    : platform_(platform),
      textures_(textures),
      sounds_(sounds),
      scenes_(scenes),
      root_(std::make_unique<Node>("root")) {
    root_->process_mode = ProcessMode::Pausable;
    root_->set_tree_recursive(this);
    root_->is_ready_ = true;
}

SceneTree::~SceneTree() {
    tweens_.clear();
    new_tweens_.clear();
    delays_.clear();
    root_.reset();
}

Node& SceneTree::add_autoload(std::unique_ptr<Node> node) {
    Node& ref = root_->add_child(std::move(node));
    if (current_scene_) root_->move_child(ref, current_scene_->index_in_parent());
    return ref;
}

void SceneTree::change_scene(const std::string& name) {
    if (!scenes_.has(name)) {
        log_error("no scene named '" + name + "' is registered");
        return;
    }
    pending_scene_.reset();
    pending_name_ = name;
}

void SceneTree::change_scene_to(std::unique_ptr<Node> scene) {
    pending_name_.clear();
    pending_scene_ = std::move(scene);
}

void SceneTree::apply_scene_change() {
    if (!pending_scene_ && pending_name_.empty()) return;
    std::unique_ptr<Node> next = std::move(pending_scene_);
    if (!pending_name_.empty()) next = scenes_.create(pending_name_);
    pending_name_.clear();
    if (current_scene_) {
        Node* old = current_scene_;
        current_scene_ = nullptr;
        root_->remove_child(*old);  // destroyed here; its delays and tweens die with it
    }
    if (!next) return;
    current_scene_ = next.get();
    root_->add_child(std::move(next));
}

void SceneTree::queue_delete(Node& node) { to_free_.push_back(node.weak()); }

void SceneTree::flush_frees() {
    while (!to_free_.empty()) {
        auto batch = std::move(to_free_);
        to_free_.clear();
        for (auto& ref : batch) {
            Node* n = ref.get();
            if (!n || !n->parent()) continue;
            if (n == current_scene_) current_scene_ = nullptr;
            n->parent()->remove_child(*n);
        }
    }
}

int SceneTree::after(Node& owner, double seconds, std::function<void()> fn, bool process_always) {
    const int id = next_delay_id_++;
    delays_.push_back({id, owner.weak(), seconds, std::move(fn), process_always});
    return id;
}

void SceneTree::cancel_delay(int id) {
    std::erase_if(delays_, [id](const Delay& d) { return d.id == id; });
}

void SceneTree::cancel_delays_of(const Node& owner) {
    std::erase_if(delays_, [&](const Delay& d) { return d.owner.get() == &owner; });
}

std::shared_ptr<Tween> SceneTree::create_tween(Node& owner) {
    new_tweens_.push_back(std::make_shared<Tween>(owner));
    return new_tweens_.back();
}

void SceneTree::kill_tweens_of(const Node& owner) {
    auto owned_by = [&](const std::shared_ptr<Tween>& t) {
        auto tok = t->owner_token().lock();
        return tok && tok == owner.alive_token().lock();
    };
    for (auto& t : tweens_)
        if (owned_by(t)) t->kill();
    for (auto& t : new_tweens_)
        if (owned_by(t)) t->kill();
}

std::unique_ptr<Random> SceneTree::make_random() {
    if (random_factory_) return random_factory_();
    auto r = std::make_unique<Random>(Random::next_seed());
    return r;
}

Camera2D* SceneTree::current_camera() const { return static_cast<Camera2D*>(camera_.get()); }

void SceneTree::set_current_camera(Camera2D* camera) { camera_ = camera ? camera->weak() : WeakRef<Node>(); }

Transform2D SceneTree::view_transform() const {
    Camera2D* cam = current_camera();
    if (!cam || !cam->is_inside_tree()) return {};
    const Vec2 c = cam->global_position();
    // view = (world - camera) * zoom + half view
    return {cam->zoom.x,
            0,
            0,
            cam->zoom.y,
            VIEW_WIDTH / 2 - c.x * cam->zoom.x,
            VIEW_HEIGHT / 2 - c.y * cam->zoom.y};
}

Vec2 SceneTree::global_mouse_position() const { return view_transform().inverse().apply(input_.pointer); }

void SceneTree::set_pointer_visible(bool visible) { platform_.set_pointer_visible(visible); }

void SceneTree::warp_pointer(Vec2 view_position) {
    platform_.warp_pointer(view_position);
    input_.pointer = view_position;
}

Control* SceneTree::focused_control() const { return as_control(focus_.get()); }

void SceneTree::set_focus(Control* control) {
    const bool was = focused_control() != nullptr;
    focus_ = control ? control->weak() : WeakRef<Node>();
    const bool now = control != nullptr && control->wants_focus();
    if (was != now) platform_.set_text_input(now);
}

// One walk carries each node's transform, draw order and colour down to its children, so the
// whole tree costs one pass instead of a climb to the root for every node. The frame goes down by
// reference, built field by field: copied whole at every level, it cost more than the rest.
void SceneTree::collect_canvas(Node& n, const CanvasFrame& up, CanvasItems items,
                               std::vector<CanvasEntry>& out, size_t& order) {
    if (!n.visible || (items == CanvasItems::Pointer && !n.pointer_below_)) return;
    const CanvasFrame* f = &up;
    CanvasFrame own;
    if (is_canvas_layer(&n)) {
        const auto& layer = static_cast<const CanvasLayer&>(n);
        own = {layer.layer, layer.transform(), 0, Color{}};
        f = &own;
    } else if (Node2D* n2 = as_node2d(&n)) {
        own = {up.layer, up.to_view * n2->local_transform(),
               n2->z_as_relative ? up.z + n2->z_index : n2->z_index, n2->modulate * up.modulate};
        if (items == CanvasItems::All || takes_pointer_events(n))
            out.push_back(
                {n2, own.layer, own.z, order++, own.to_view, n2->modulate * n2->self_modulate * up.modulate});
        f = &own;
    }
    for (const auto& child : n.children()) collect_canvas(*child, *f, items, out, order);
}

bool SceneTree::mark_pointer_subtrees(Node& n) {
    bool below = takes_pointer_events(n);
    for (const auto& child : n.children()) below = mark_pointer_subtrees(*child) || below;
    n.pointer_below_ = below;
    return below;
}

const std::vector<SceneTree::CanvasEntry>& SceneTree::canvas_order(CanvasItems items) {
    if (items == CanvasItems::Pointer && (!pointer_marks_known_ || pointer_marks_version_ != tree_version_)) {
        mark_pointer_subtrees(*root_);
        pointer_marks_version_ = tree_version_;
        pointer_marks_known_ = true;
    }
    order_.clear();
    size_t order = 0;
    collect_canvas(*root_, {0, view_transform(), 0, Color{}}, items, order_, order);
    // By layer, then z, then tree order: the keys alone are sorted (tree order makes each one
    // unique, so the result is the stable sort's), and the entries moved once, when out of order.
    sort_keys_.clear();
    for (size_t i = 0; i < order_.size(); ++i)
        sort_keys_.push_back({order_[i].layer, order_[i].z, static_cast<uint32_t>(i)});
    auto before = [](const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.z != b.z) return a.z < b.z;
        return a.index < b.index;
    };
    if (!std::is_sorted(sort_keys_.begin(), sort_keys_.end(), before)) {
        std::sort(sort_keys_.begin(), sort_keys_.end(), before);
        sorted_.clear();
        for (const SortKey& k : sort_keys_) sorted_.push_back(order_[k.index]);
        std::swap(order_, sorted_);
    }
    order_drawable_ = false;
    return order_;
}

DrawList SceneTree::build_draw_list() {
    DrawList list;
    for (const CanvasEntry& e : canvas_order()) e.node->draw(list, e.to_view, e.modulate);
    return list;
}

// The frame drawn is the state the step left: the order the pointer's hover pass walked serves the
// drawing too, unless the tree changed since (frees, a new scene, or a hover handler at work).
void SceneTree::draw() {
    drawn_ = true;
    if (!order_drawable_ || order_version_ != tree_version_) canvas_order();
    draw_list_.clear();
    for (const CanvasEntry& e : order_) e.node->draw(draw_list_, e.to_view, e.modulate);
    platform_.present(draw_list_, textures_);
}

Control* SceneTree::control_at(Vec2 view) { return control_at(view, canvas_order(CanvasItems::Pointer)); }

Control* SceneTree::control_at(Vec2 view, const std::vector<CanvasEntry>& order, Control* after) {
    bool skipping = after != nullptr;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = as_control(it->node);
        if (!c) continue;
        if (skipping) {
            if (c == after) skipping = false;
            continue;
        }
        if (c->mouse_filter == MouseFilter::Ignore || !c->can_process()) continue;
        if (c->has_point(it->to_view.inverse().apply(view))) return c;
    }
    return nullptr;
}

void SceneTree::dispatch(InputEvent& event) {
    input_.feed(event);
    // 1. Scripts' input() in tree order.
    for (LiveNode& l : live_nodes()) {
        if (l.unused_hooks & Node::HOOK_INPUT) continue;
        Node* n = alive(l);
        if (!runnable(n)) continue;
        n->input(event);
        if ((n = alive(l)) != nullptr) l.unused_hooks = n->unused_hooks_;
        if (event.handled) return;
    }
    const bool pointer =
        event.type == InputEvent::Type::PointerMotion || event.type == InputEvent::Type::PointerButton;
    if (!pointer) {
        if (Control* f = focused_control(); f && f->is_visible_in_tree() && f->can_process())
            f->focused_input(event);
        return;
    }
    // 2. Controls: a control that took a press keeps the pointer until the release.
    const std::vector<CanvasEntry>& order = canvas_order(CanvasItems::Pointer);
    bool blocked = false;
    if (Control* captured = as_control(pressed_control_.get())) {
        auto local = captured->global_transform();
        for (const auto& e : order)
            if (e.node == captured) local = e.to_view;
        captured->gui_input(event, local.inverse().apply(event.position));
        captured->gui_input_signal.emit(event);
        blocked = true;
        if (event.type == InputEvent::Type::PointerButton && !event.pressed) pressed_control_.reset();
    } else {
        Control* c = control_at(event.position, order);
        if (event.type == InputEvent::Type::PointerButton && event.pressed) {
            Control* f = c && c->wants_focus() ? c : nullptr;
            if (f != focused_control()) set_focus(f);
        }
        while (c) {
            Transform2D to_view = c->global_transform();
            for (const auto& e : order)
                if (e.node == c) to_view = e.to_view;
            WeakRef<Node> keep = c->weak();
            if (event.type == InputEvent::Type::PointerButton && event.pressed &&
                c->mouse_filter == MouseFilter::Stop)
                pressed_control_ = c->weak();
            c->gui_input(event, to_view.inverse().apply(event.position));
            if (!keep) return;
            c->gui_input_signal.emit(event);
            if (!keep) return;
            if (c->mouse_filter == MouseFilter::Stop) {
                blocked = true;
                break;
            }
            c = control_at(event.position, order, c);
        }
    }
    if (blocked || event.handled) return;
    // 3. Pointer zones under the pointer, topmost first, until one takes the event.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        PointerZone* z = as_zone(it->node);
        if (!z || !z->takes_pointer()) continue;
        if (!z->contains_local(it->to_view.inverse().apply(event.position))) continue;
        z->input_event.emit(event);
        if (event.handled) return;
    }
}

bool SceneTree::HoverInput::operator==(const HoverInput& o) const {
    const Transform2D &a = to_view, &b = o.to_view;
    return node == o.node && a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx &&
           a.ty == b.ty && size == o.size && shape == o.shape && state == o.state;
}

// What the hover depends on: each control's and zone's place, size or shape, and state, in order.
// Everything in the drawing order is shown, so a zone takes the pointer unless disabled or frozen.
void SceneTree::collect_hover_inputs(const std::vector<CanvasEntry>& order, std::vector<HoverInput>& out) {
    out.clear();
    for (const CanvasEntry& e : order) {
        if (Control* c = as_control(e.node))
            out.push_back({c, e.to_view, c->hit_size(), 0,
                           static_cast<uint8_t>(static_cast<int>(c->mouse_filter) | (c->can_process() << 2) |
                                                (c->is_hovered() << 3))});
        else if (PointerZone* z = as_zone(e.node))
            out.push_back(
                {z,
                 e.to_view,
                 {},
                 z->shape_version(),
                 static_cast<uint8_t>((!z->disabled && z->can_process()) | (z->is_hovered() << 1) | 0x80)});
    }
}

void SceneTree::update_hover() {
    // A tree that is drawn walks everything shown, and the drawing takes that order over.
    const std::vector<CanvasEntry>& order = canvas_order(drawn_ ? CanvasItems::All : CanvasItems::Pointer);
    order_drawable_ = drawn_;
    order_version_ = tree_version_;
    // Worked out again only when the pointer moved or something it could be over changed.
    const Vec2 p = input_.pointer;
    collect_hover_inputs(order, hover_now_);
    if (hover_known_ && p == hover_pointer_ && hover_now_ == hover_last_) return;
    hover_known_ = true;
    hover_pointer_ = p;
    std::swap(hover_last_, hover_now_);

    Control* top = control_at(p, order);
    bool stop_under = false;
    for (Control* c = top; c; c = control_at(p, order, c))
        if (c->mouse_filter == MouseFilter::Stop) {
            stop_under = true;
            break;
        }
    // Only zones that are drawn can hold the pointer; hidden ones count as left.
    std::vector<PointerZone*> inside;
    if (!stop_under)
        for (const auto& e : order)
            if (PointerZone* z = as_zone(e.node);
                z && z->takes_pointer() && z->contains_local(e.to_view.inverse().apply(p)))
                inside.push_back(z);
    auto is_inside = [&](PointerZone* z) {
        return std::find(inside.begin(), inside.end(), z) != inside.end();
    };
    // Leaving first, then entering, so a handler sees a consistent state. Handlers may change what
    // is drawn, so the order is walked again for the drawing when any of them ran.
    std::vector<WeakRef<Node>> leave_controls, leave_zones, enter;
    walk(*root_, [&](Node& n) {
        if (Control* c = as_control(&n)) {
            if (c != top && c->is_hovered()) leave_controls.push_back(c->weak());
        } else if (PointerZone* z = as_zone(&n)) {
            if (z->is_hovered() && !is_inside(z)) leave_zones.push_back(z->weak());
        }
        return true;
    });
    for (PointerZone* z : inside)
        if (!z->is_hovered()) enter.push_back(z->weak());
    if (top && !top->is_hovered()) enter.insert(enter.begin(), top->weak());
    if (leave_controls.empty() && leave_zones.empty() && enter.empty()) return;
    order_drawable_ = false;
    hover_known_ = false;  // the handlers' changes are looked at next frame
    for (auto& ref : leave_controls)
        if (Control* c = as_control(ref.get()); c && c->is_hovered()) c->set_hovered(false);
    for (auto& ref : leave_zones)
        if (PointerZone* z = as_zone(ref.get()); z && z->is_hovered()) z->set_hovered(false);
    for (auto& ref : enter) {
        if (Control* c = as_control(ref.get()); c && !c->is_hovered()) c->set_hovered(true);
        if (PointerZone* z = as_zone(ref.get()); z && !z->is_hovered()) z->set_hovered(true);
    }
}

void SceneTree::run_process(double dt) {
    constexpr uint8_t idle = Node::HOOK_PROCESS | Node::HOOK_INTERNAL_PROCESS;
    for (LiveNode& l : live_nodes()) {
        if ((l.unused_hooks & idle) == idle) continue;
        Node* n = alive(l);
        if (!runnable(n)) continue;
        if (!(l.unused_hooks & Node::HOOK_INTERNAL_PROCESS)) n->internal_process(dt);
        if ((n = alive(l)) == nullptr) continue;
        if (!(l.unused_hooks & Node::HOOK_PROCESS)) n->process(dt);
        if ((n = alive(l)) != nullptr) l.unused_hooks = n->unused_hooks_;
    }
}

void SceneTree::run_delays(double dt) {
    std::vector<int> ids;
    for (const auto& d : delays_) ids.push_back(d.id);
    for (int id : ids) {
        auto it = std::find_if(delays_.begin(), delays_.end(), [id](const Delay& d) { return d.id == id; });
        if (it == delays_.end()) continue;
        Node* owner = it->owner.get();
        if (!owner || !owner->is_inside_tree()) {
            delays_.erase(it);
            continue;
        }
        if (!it->process_always && !owner->can_process()) continue;
        it->remaining -= dt;
        if (it->remaining > 1e-9) continue;
        auto fn = std::move(it->fn);
        delays_.erase(it);
        if (fn) fn();
    }
}

void SceneTree::run_tweens(double dt) {
    for (auto& t : new_tweens_) tweens_.push_back(std::move(t));
    new_tweens_.clear();
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];  // a callback may drop the caller's last handle
        if (!t->is_valid()) continue;
        if (!t->processes_while_paused() && !t->owner_can_process()) continue;
        t->step(dt);
    }
    std::erase_if(tweens_,
                  [](const std::shared_ptr<Tween>& t) { return !t->is_valid() || !t->is_running(); });
}

void SceneTree::step(double dt) {
    order_drawable_ = false;
    if (paused != was_paused_) {
        was_paused_ = paused;
        walk(*root_, [](Node& n) {
            n.pause_state_changed(!n.can_process());
            return true;
        });
    }
    input_.begin_frame();
    auto events = std::move(events_);
    events_.clear();
    for (auto& e : events) dispatch(e);
    run_process(dt);
    run_delays(dt);
    run_tweens(dt);
    update_hover();
    flush_frees();
    apply_scene_change();
    flush_frees();
    time_ += dt;
    ++frame_;
}

bool is_safe_web_url(const std::string& url) {
    const bool scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!scheme || url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    return true;
}

}  // namespace engine
