/*
 * Builds the nodes that outlive every scene, Global first and CheckNConnection second, and hands
 * their ownership to the caller.
 */
#include "game/state/autoloads.hpp"

#include "game/state/CheckNConnection.hpp"
#include "game/state/Global.hpp"

namespace game {

std::vector<std::unique_ptr<engine::Node>> make_autoloads() {
    std::vector<std::unique_ptr<engine::Node>> out;
    out.push_back(std::make_unique<Global>());
    out.push_back(std::make_unique<CheckNConnection>());
    return out;
}

}  // namespace game
