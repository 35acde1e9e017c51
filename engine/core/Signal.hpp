// Typed signals. Each connection names the node that owns the handler; the connection ends when that
// node is freed (the signal itself lives in its emitter, so it ends with the emitter too).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.hpp"

namespace engine {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Connects a handler owned by a node: never called once that node is gone. Returns an id.
    int connect(const Node& owner, Handler handler) {
        slots_.push_back({next_id_, owner.alive_token(), true, std::move(handler), false});
        return next_id_++;
    }
    // A handler with no owner (tests, tools): lives as long as the signal.
    int connect(Handler handler) {
        slots_.push_back({next_id_, {}, false, std::move(handler), false});
        return next_id_++;
    }
    // Called once, then disconnected.
    int connect_once(const Node& owner, Handler handler) {
        int id = connect(owner, std::move(handler));
        slots_.back().once = true;
        return id;
    }
    void disconnect(int id) {
        for (auto& s : slots_)
            if (s.id == id) s.handler = nullptr;
    }
    void disconnect_all() { slots_.clear(); }
    size_t connection_count() const {
        size_t n = 0;
        for (const auto& s : slots_)
            if (s.handler && (!s.owned || !s.owner.expired())) ++n;
        return n;
    }

    void emit(Args... args) {
        // Handlers may connect, disconnect or free nodes while we run, so walk a snapshot of ids.
        std::vector<int> ids;
        ids.reserve(slots_.size());
        for (const auto& s : slots_) ids.push_back(s.id);
        std::weak_ptr<const bool> self = guard_;
        for (int id : ids) {
            if (self.expired()) return;  // the signal's emitter was destroyed by a handler
            Slot* slot = find(id);
            if (!slot || !slot->handler) continue;
            if (slot->owned && slot->owner.expired()) continue;
            Handler h = slot->handler;
            if (slot->once) slot->handler = nullptr;
            h(args...);
        }
        if (!self.expired()) prune();
    }

private:
    struct Slot {
        int id;
        std::weak_ptr<const bool> owner;
        bool owned;
        Handler handler;
        bool once;
    };
    Slot* find(int id) {
        for (auto& s : slots_)
            if (s.id == id) return &s;
        return nullptr;
    }
    void prune() {
        std::erase_if(slots_, [](const Slot& s) { return !s.handler || (s.owned && s.owner.expired()); });
    }

    std::vector<Slot> slots_;
    int next_id_ = 1;
    std::shared_ptr<const bool> guard_ = std::make_shared<const bool>(true);
};

}  // namespace engine
