// ConnectionTest (scene "Scenes/ConnectionTest"): the overlay that the menu and the offices place
// in themselves. Its warning layer shows while the connectivity poll fails and hides when a poll
// succeeds; it changes nothing else.
#pragma once

#include <array>
#include <string>

#include "engine/core/Node2D.hpp"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class ConnectionTest final : public engine::Node {
public:
    static constexpr int WARNING_LAYER = 90;  // above the scene and its panels, below an ad
    static constexpr std::array<const char*, 3> WARNING_TEXT = {"No network connection",
                                                                "Sin conexión a la red", "没有网络连接"};

    // The strip's top-left corner in the view.
    static constexpr engine::Vec2 STRIP_POS{1460, 1004};
    static constexpr engine::Vec2 STRIP_SIZE{440, 60};

    ConnectionTest();
    void ready() override;
    void process(double dt) override;

    void _on_success();
    void _on_failure(int code, const std::string& message);
    void _on_fail_ssl_handshake();

    // The warning layer; hidden until the first failed poll.
    engine::CanvasLayer* warning = nullptr;

private:
    void _set_language();
    engine::Label* text_ = nullptr;
    int shown_language_ = -1;
};

}  // namespace game
