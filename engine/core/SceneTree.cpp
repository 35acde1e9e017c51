#include "engine/core/SceneTree.hpp"

#include <algorithm>
#include <set>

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

// Every node in tree order, as weak handles: callbacks may free nodes while we walk the list.
std::vector<WeakRef<Node>> SceneTree::live_nodes() {
    std::vector<WeakRef<Node>> nodes;
    walk(*root_, [&](Node& n) {
        nodes.push_back(n.weak());
        return true;
    });
    return nodes;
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

Camera2D* SceneTree::current_camera() const { return dynamic_cast<Camera2D*>(camera_.get()); }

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

Control* SceneTree::focused_control() const { return dynamic_cast<Control*>(focus_.get()); }

void SceneTree::set_focus(Control* control) {
    const bool was = focused_control() != nullptr;
    focus_ = control ? control->weak() : WeakRef<Node>();
    const bool now = control != nullptr && control->wants_focus();
    if (was != now) platform_.set_text_input(now);
}

// One walk carries each node's transform, draw order and colour down to its children, so the
// whole tree costs one pass instead of a climb to the root for every node.
void SceneTree::collect_canvas(Node& n, CanvasFrame f, std::vector<CanvasEntry>& out, size_t& order) {
    if (!n.visible) return;
    if (auto* layer = dynamic_cast<CanvasLayer*>(&n)) {
        f = {layer->layer, layer->transform(), 0, Color{}};
    } else if (auto* n2 = dynamic_cast<Node2D*>(&n)) {
        f.to_view = f.to_view * n2->local_transform();
        f.z = n2->z_as_relative ? f.z + n2->z_index : n2->z_index;
        out.push_back({n2, f.layer, f.z, order++, f.to_view, n2->modulate * n2->self_modulate * f.modulate});
        f.modulate = n2->modulate * f.modulate;
    }
    for (size_t i = 0; i < n.child_count(); ++i) collect_canvas(*n.child(i), f, out, order);
}

std::vector<SceneTree::CanvasEntry> SceneTree::canvas_order() {
    std::vector<CanvasEntry> out;
    size_t order = 0;
    collect_canvas(*root_, {0, view_transform(), 0, Color{}}, out, order);
    std::stable_sort(out.begin(), out.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    return out;
}

DrawList SceneTree::build_draw_list() {
    DrawList list;
    for (const CanvasEntry& e : canvas_order()) e.node->draw(list, e.to_view, e.modulate);
    return list;
}

void SceneTree::draw() { platform_.present(build_draw_list(), textures_); }

Control* SceneTree::control_at(Vec2 view) { return control_at(view, canvas_order()); }

Control* SceneTree::control_at(Vec2 view, const std::vector<CanvasEntry>& order, Control* after) {
    bool skipping = after != nullptr;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* c = dynamic_cast<Control*>(it->node);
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
    for (auto& ref : live_nodes()) {
        Node* n = ref.get();
        if (!runnable(n)) continue;
        n->input(event);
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
    auto order = canvas_order();
    bool blocked = false;
    if (auto* captured = dynamic_cast<Control*>(pressed_control_.get())) {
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
        auto* z = dynamic_cast<PointerZone*>(it->node);
        if (!z || !z->takes_pointer()) continue;
        if (!z->contains_local(it->to_view.inverse().apply(event.position))) continue;
        z->input_event.emit(event);
        if (event.handled) return;
    }
}

void SceneTree::update_hover() {
    auto order = canvas_order();
    const Vec2 p = input_.pointer;
    Control* top = control_at(p, order);
    bool stop_under = false;
    for (Control* c = top; c; c = control_at(p, order, c))
        if (c->mouse_filter == MouseFilter::Stop) {
            stop_under = true;
            break;
        }
    std::vector<Control*> controls;
    std::vector<PointerZone*> zones;
    walk(*root_, [&](Node& n) {
        if (auto* c = dynamic_cast<Control*>(&n))
            controls.push_back(c);
        else if (auto* z = dynamic_cast<PointerZone*>(&n))
            zones.push_back(z);
        return true;
    });
    // Only zones that are drawn can hold the pointer; hidden ones count as left.
    std::set<PointerZone*> inside;
    if (!stop_under)
        for (const auto& e : order)
            if (auto* z = dynamic_cast<PointerZone*>(e.node);
                z && z->takes_pointer() && z->contains_local(e.to_view.inverse().apply(p)))
                inside.insert(z);
    // Leaving first, then entering, so a handler sees a consistent state.
    std::vector<WeakRef<Node>> enter;
    for (Control* c : controls)
        if (c != top && c->is_hovered()) c->set_hovered(false);
    for (PointerZone* z : zones)
        if (!inside.count(z) && z->is_hovered()) z->set_hovered(false);
    if (top && !top->is_hovered()) top->set_hovered(true);
    for (PointerZone* z : zones)
        if (inside.count(z)) enter.push_back(z->weak());
    for (auto& ref : enter)
        if (auto* z = dynamic_cast<PointerZone*>(ref.get()); z && !z->is_hovered()) z->set_hovered(true);
}

void SceneTree::run_process(double dt) {
    for (auto& ref : live_nodes()) {
        Node* n = ref.get();
        if (!runnable(n)) continue;
        n->internal_process(dt);
        if ((n = ref.get()) != nullptr) n->process(dt);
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
