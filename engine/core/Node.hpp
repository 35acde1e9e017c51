// Node: the unit of every scene. A node owns its children, has a name, is found by path, and gets
// the engine's callbacks (ready, process, input). Freed nodes leave at the end of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Variant.hpp"

namespace engine {

class SceneTree;
struct InputEvent;

// How a node behaves while the tree is paused. Inherit takes the parent's mode (the root is pausable).
enum class ProcessMode { Inherit, Pausable, Always };

class NodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A handle that turns null when its node is destroyed, instead of dangling.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::weak_ptr<const bool> alive, T* ptr) : alive_(std::move(alive)), ptr_(ptr) {}
    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        alive_.reset();
        ptr_ = nullptr;
    }

private:
    std::weak_ptr<const bool> alive_;
    T* ptr_ = nullptr;
};

// What the engine's own walks need to know of a node, as bits set by the built-in kinds' constructors:
// the drawing order and the pointer visit every node every frame, too often for a type test each.
enum NodeKind : uint8_t {
    KIND_NODE2D = 1,
    KIND_CANVAS_LAYER = 2,
    KIND_CONTROL = 4,
    KIND_POINTER_ZONE = 8,
};

class Node {
public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- identity and tree ---
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }

    // Adds an owned child at the end (drawn last among siblings of equal z).
    Node& add_child(std::unique_ptr<Node> child);
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        add_child(std::move(owned));
        return ref;
    }
    // Detaches and returns the child (it leaves the tree at once).
    std::unique_ptr<Node> remove_child(Node& child);
    void move_child(Node& child, size_t index);
    size_t index_in_parent() const;
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t child_count() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }

    // Path lookup: "A/B/C" from this node, ".." for the parent. find() returns null when missing;
    // get<T>() throws NodeError naming the path and what was wrong.
    Node* find(std::string_view path) const;
    template <class T = Node>
    T& get(std::string_view path) const {
        Node* n = find(path);
        if (!n) throw NodeError("node '" + std::string(path) + "' not found under '" + path_string() + "'");
        T* t = dynamic_cast<T*>(n);
        if (!t)
            throw NodeError("node '" + std::string(path) + "' under '" + path_string() + "' is not a " +
                            typeid(T).name());
        return *t;
    }
    template <class T = Node>
    T* find_as(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    std::string path_string() const;

    // Frees this node (and its subtree) at the end of the frame. Until then it stays in place.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }

    bool is_kind(NodeKind kind) const { return (kinds_ & kind) != 0; }

    // --- visibility and processing ---
    bool visible = true;
    bool is_visible_in_tree() const;
    ProcessMode process_mode = ProcessMode::Inherit;
    // True when this node gets process() and its timers, tweens and delays run this frame.
    bool can_process() const;

    // --- properties moved by tweens and animations ---
    virtual bool set_property(std::string_view name, const PropertyValue& value);
    virtual bool get_property(std::string_view name, PropertyValue& out) const;

    template <class T>
    WeakRef<T> weak_as() {
        return WeakRef<T>(alive_, dynamic_cast<T*>(this));
    }
    WeakRef<Node> weak() { return WeakRef<Node>(alive_, this); }
    std::weak_ptr<const bool> alive_token() const { return alive_; }

    // --- callbacks (override in scripts) ---
    // Once, when first entering a tree, after the children's ready().
    virtual void ready() {}
    // The three per-frame hooks below do nothing here but note that they were reached, so the
    // tree stops calling a hook that no class of the node overrides. An override never calls up
    // to these (there is nothing to call up to).
    virtual void process(double dt) { unused_hooks_ |= HOOK_PROCESS; }
    // The engine's own per-frame work of built-in node kinds (timers, animations, audio), run before
    // process(), so a script that overrides process() never has to call up to its base.
    virtual void internal_process(double dt) { unused_hooks_ |= HOOK_INTERNAL_PROCESS; }
    // Every input event, before the controls see it.
    virtual void input(const InputEvent& event) { unused_hooks_ |= HOOK_INPUT; }
    // When the tree's pause starts or ends, with whether this node is now frozen.
    virtual void pause_state_changed(bool frozen) {}
    virtual void entered_tree() {}
    virtual void exiting_tree() {}

protected:
    void add_kind(NodeKind kind) { kinds_ = static_cast<uint8_t>(kinds_ | kind); }

private:
    friend class SceneTree;
    enum : uint8_t { HOOK_PROCESS = 1, HOOK_INTERNAL_PROCESS = 2, HOOK_INPUT = 4 };
    void set_tree_recursive(SceneTree* tree);
    void ready_recursive();

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    bool queued_free_ = false;
    bool is_ready_ = false;
    uint8_t kinds_ = 0;
    bool pointer_below_ = false;  // the tree's note: a control or zone is in this subtree
    uint8_t unused_hooks_ = 0;    // the hooks of Node's own this node has reached
};

}  // namespace engine
