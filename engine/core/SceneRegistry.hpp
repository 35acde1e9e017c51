// Scenes by name ("Scenes/Office"): the loading screen and the office create scenes through it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class SceneRegistry final {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    bool has(const std::string& name) const { return factories_.count(name) != 0; }
    // Null when no scene of that name is registered.
    std::unique_ptr<Node> create(const std::string& name) const;
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [k, v] : factories_) out.push_back(k);
        return out;
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
