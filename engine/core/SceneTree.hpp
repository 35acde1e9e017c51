// SceneTree: runs the node tree one frame at a time. step(dt) does, in order: input events,
// process, one-shot delays, tweens, pointer hover, then deferred frees and the scene change. Time
// only ever comes in through dt, so tests step exact durations and every timing is deterministic.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DrawList.hpp"
#include "engine/core/Image.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Node2D.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneRegistry.hpp"
#include "engine/core/Sound.hpp"
#include "engine/core/Tween.hpp"

namespace engine {

class Platform;
class Camera2D;
class Control;
class PointerZone;

// The view the scene is drawn into, in scene units.
constexpr double VIEW_WIDTH = 1920.0;
constexpr double VIEW_HEIGHT = 1080.0;

class SceneTree final {
public:
    SceneTree(Platform& platform, TextureLibrary& textures, SoundLibrary& sounds,
              const SceneRegistry& scenes);
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node& root() { return *root_; }
    // Nodes that live outside the current scene and survive scene changes (added before it).
    Node& add_autoload(std::unique_ptr<Node> node);
    template <class T>
    T* autoload(const std::string& name) const {
        return root_->find_as<T>(name);
    }
    Node* current_scene() const { return current_scene_; }

    // Replaces the current scene at the end of this frame. An unknown name logs one line and
    // keeps the current scene.
    void change_scene(const std::string& name);
    void change_scene_to(std::unique_ptr<Node> scene);
    bool has_pending_scene_change() const { return pending_scene_ != nullptr || !pending_name_.empty(); }

    bool paused = false;

    void push_event(const InputEvent& event) { events_.push_back(event); }
    void step(double dt);
    // Walks the tree into a draw list (z_index, then tree order; canvas layers above).
    DrawList build_draw_list();
    // Draws the state the last step left and shows it.
    void draw();

    // --- one-shot delays owned by a node; dropped when the node is freed ---
    int after(Node& owner, double seconds, std::function<void()> fn, bool process_always = false);
    void cancel_delay(int id);
    void cancel_delays_of(const Node& owner);
    size_t pending_delays() const { return delays_.size(); }

    // A tween owned by a node: it stops when the node is freed. The tree runs it until it
    // finishes; keep the pointer to kill it or ask about it later (it stays safe to use).
    std::shared_ptr<Tween> create_tween(Node& owner);
    void kill_tweens_of(const Node& owner);

    // --- input ---
    InputState& input() { return input_; }
    const InputState& input() const { return input_; }
    Vec2 pointer_view_position() const { return input_.pointer; }
    // The pointer in scene (world) units, through the current camera.
    Vec2 global_mouse_position() const;
    // The control that a click at `view` (view units) reaches: the topmost that takes the pointer.
    Control* control_at(Vec2 view);
    void set_pointer_visible(bool visible);
    void warp_pointer(Vec2 view_position);
    Control* focused_control() const;
    void set_focus(Control* control);

    // --- camera ---
    Camera2D* current_camera() const;
    void set_current_camera(Camera2D* camera);
    Transform2D view_transform() const;

    // --- services ---
    Platform& platform() { return platform_; }
    TextureLibrary& textures() { return textures_; }
    SoundLibrary& sounds() { return sounds_; }
    const SceneRegistry& scenes() const { return scenes_; }
    // Each scene owns a Random made here; tests install a factory of scripted ones.
    std::unique_ptr<Random> make_random();
    void set_random_factory(std::function<std::unique_ptr<Random>()> factory) {
        random_factory_ = std::move(factory);
    }

    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    double time() const { return time_; }
    uint64_t frame() const { return frame_; }

    // Called by Node::queue_free.
    void queue_delete(Node& node);
    // Called by Node when a child is added, removed or moved in this tree.
    void note_tree_change() { ++tree_version_; }

private:
    struct Delay {
        int id;
        WeakRef<Node> owner;
        double remaining;
        std::function<void()> fn;
        bool process_always;
    };
    struct CanvasEntry {
        Node2D* node;
        int layer;
        int z;
        size_t order;
        Transform2D to_view;
        Color modulate;
    };
    // What a node's children inherit while the tree is walked into drawing order.
    struct CanvasFrame {
        int layer;
        Transform2D to_view;
        int z;
        Color modulate;
    };
    // What a walk into drawing order lists: everything shown, or only the controls and zones
    // among it, for the pointer (their order, places and draw order are the same in both).
    enum class CanvasItems { All, Pointer };
    static bool takes_pointer_events(const Node& n) {
        return n.is_kind(KIND_CONTROL) || n.is_kind(KIND_POINTER_ZONE);
    }
    void collect_canvas(Node& n, const CanvasFrame& up, CanvasItems items, std::vector<CanvasEntry>& out,
                        size_t& order);
    // Notes on each node whether a control or zone lies in its subtree, so the pointer's walk
    // skips the rest (figures, rooms); done again when the tree's shape changes.
    static bool mark_pointer_subtrees(Node& n);
    struct SortKey {
        int layer;
        int z;
        uint32_t index;
    };
    // What the pointer's hover pass looked at for one control or zone.
    struct HoverInput {
        Node2D* node;
        Transform2D to_view;
        Vec2 size;
        uint64_t shape;
        uint8_t state;
        bool operator==(const HoverInput& o) const;
    };
    static void collect_hover_inputs(const std::vector<CanvasEntry>& order, std::vector<HoverInput>& out);

    // A node of the tree as the last walk found it: `node` serves while the tree keeps that shape
    // (nothing added, removed or moved since, so every node in the list is alive and in place);
    // after a change `ref` tells which of them are gone. `unused_hooks` copies the node's own, so
    // a node with nothing to do in a frame is passed over without being looked at.
    struct LiveNode {
        Node* node;
        WeakRef<Node> ref;
        uint8_t unused_hooks;
    };
    std::vector<LiveNode>& live_nodes();
    Node* alive(const LiveNode& l) const { return live_version_ == tree_version_ ? l.node : l.ref.get(); }
    void dispatch(InputEvent& event);
    void run_process(double dt);
    void run_delays(double dt);
    void run_tweens(double dt);
    void update_hover();
    void flush_frees();
    void apply_scene_change();
    // Canvas items in drawing order, bottom first (the tree's own list, rebuilt by each call).
    const std::vector<CanvasEntry>& canvas_order(CanvasItems items = CanvasItems::All);
    Control* control_at(Vec2 view, const std::vector<CanvasEntry>& order, Control* after = nullptr);

    Platform& platform_;
    TextureLibrary& textures_;
    SoundLibrary& sounds_;
    const SceneRegistry& scenes_;
    std::unique_ptr<Node> root_;
    Node* current_scene_ = nullptr;
    std::unique_ptr<Node> pending_scene_;
    std::string pending_name_;
    std::vector<InputEvent> events_;
    InputState input_;
    std::vector<Delay> delays_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> new_tweens_;
    std::vector<WeakRef<Node>> to_free_;
    WeakRef<Node> camera_;
    WeakRef<Node> focus_;
    WeakRef<Node> pressed_control_;
    std::function<std::unique_ptr<Random>()> random_factory_;
    int next_delay_id_ = 1;
    bool quit_requested_ = false;
    bool was_paused_ = false;
    double time_ = 0;
    uint64_t frame_ = 0;
    // Kept from frame to frame so that a frame allocates nothing for them.
    std::vector<LiveNode> live_;
    uint64_t live_version_ = 0;  // the tree's shape the list was walked from
    bool live_known_ = false;
    std::vector<CanvasEntry> order_;
    std::vector<SortKey> sort_keys_;
    std::vector<CanvasEntry> sorted_;
    DrawList draw_list_;
    // The order the hover pass built, still what the step left (so the drawing can use it).
    bool order_drawable_ = false;
    bool drawn_ = false;  // draw() has been called: the hover pass walks what the drawing needs
    uint64_t pointer_marks_version_ = 0;
    bool pointer_marks_known_ = false;
    uint64_t order_version_ = 0;
    uint64_t tree_version_ = 0;
    // The hover pass's inputs last time it worked, to skip it while they stay the same.
    std::vector<HoverInput> hover_last_, hover_now_;
    Vec2 hover_pointer_;
    bool hover_known_ = false;
};

}  // namespace engine
