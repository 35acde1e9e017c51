/*
 * Keeps the ownership tree of nodes and carries tree membership down it. Adding a subtree under a
 * node inside a tree sets the tree pointer throughout the subtree before running ready(), so a
 * ready() can rely on tree(). Adding, removing or moving a child is reported to the SceneTree,
 * which also receives the nodes queued for deletion. Lookup, visibility and pause checks walk the
 * links afresh on each call.
 */
#include "engine/core/Node.hpp"

#include <algorithm>

#include "engine/core/SceneTree.hpp"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children go first, so their handles die before ours and nothing sees a half-destroyed parent.
    children_.clear();
}

Node& Node::add_child(std::unique_ptr<Node> child) {
    Node& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    if (tree_) {
        tree_->note_tree_change();
        ref.set_tree_recursive(tree_);
        ref.ready_recursive();
    }
    return ref;
}

std::unique_ptr<Node> Node::remove_child(Node& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) throw NodeError("'" + child.name() + "' is not a child of '" + name_ + "'");
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    if (tree_) tree_->note_tree_change();
    // The parent link is cut only after this, so exiting_tree() can still reach the old parent,
    // though its child list no longer holds the node.
    if (owned->tree_) owned->set_tree_recursive(nullptr);
    owned->parent_ = nullptr;
    return owned;
}

void Node::move_child(Node& child, size_t index) {
    // Reordering stays inside the tree: the child neither leaves nor enters it (its sounds go on).
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) throw NodeError("'" + child.name() + "' is not a child of '" + name_ + "'");
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // The index counts the list without the child: in [A, B, C], moving A to 1 gives [B, A, C],
    // and 9 puts it last.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<long>(index), std::move(owned));
    if (tree_) tree_->note_tree_change();
}

size_t Node::index_in_parent() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

// Empty parts are skipped, so a leading slash still starts at this node and an empty path returns
// it. Among children of equal name the first wins; going above the root gives null.
Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<Node*>(cur);
}

std::string Node::path_string() const {
    if (!parent_) return "/" + name_;
    return parent_->path_string() + "/" + name_;
}

void Node::queue_free() {
    if (queued_free_) return;
    queued_free_ = true;
    if (tree_) tree_->queue_delete(*this);
}

bool Node::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible) return false;
    return true;
}

// While paused, the nearest node that does not inherit decides: Inherit under Always runs, and a
// chain of Inherit up to the root does not.
bool Node::can_process() const {
    if (!tree_ || !tree_->paused) return true;
    for (const Node* n = this; n; n = n->parent_) {
        if (n->process_mode == ProcessMode::Always) return true;
        if (n->process_mode == ProcessMode::Pausable) return false;
    }
    return false;
}

bool Node::set_property(std::string_view name, const PropertyValue& value) {
    if (name == "visible") {
        if (auto* d = std::get_if<double>(&value)) visible = *d >= 0.5;
        return true;
    }
    return false;
}

bool Node::get_property(std::string_view name, PropertyValue& out) const {
    if (name == "visible") {
        out = visible ? 1.0 : 0.0;
        return true;
    }
    return false;
}

void Node::set_tree_recursive(SceneTree* tree) {
    if (tree_ == tree) {
        for (auto& c : children_) c->set_tree_recursive(tree);
        return;
    }
    // exiting_tree() runs parent first with tree_ still set; entered_tree() runs children first.
    if (tree_ && !tree) exiting_tree();
    tree_ = tree;
    // A node queued while outside a tree had nowhere to register, so it does so on entry.
    if (tree_ && queued_free_) tree_->queue_delete(*this);
    for (auto& c : children_) c->set_tree_recursive(tree);
    if (tree_) entered_tree();
}

void Node::ready_recursive() {
    // Children may be added by a parent's ready(); those get their own ready() from add_child.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ready_recursive();
    if (!is_ready_ && tree_) {
        // Not cleared when the node leaves the tree, so re-entry does not run ready() again.
        is_ready_ = true;
        ready();
    }
}

}  // namespace engine
