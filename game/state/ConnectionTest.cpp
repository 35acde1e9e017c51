#include "game/state/ConnectionTest.hpp"

#include "engine/core/Log.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/state/CheckNConnection.hpp"
#include "game/state/Global.hpp"

namespace game {

// Scene description: a dark strip with a dim red lamp, like a dead line on the switchboard, low in
// the bottom-right corner of the view, where no screen keeps a control.
ConnectionTest::ConnectionTest() : engine::Node("ConnectionTest") {
    warning = &add<engine::CanvasLayer>("Warning", WARNING_LAYER);
    warning->visible = false;
    auto& strip = warning->add<engine::ColorRect>("Strip", STRIP_SIZE, engine::Color{0.04, 0.03, 0.03, 0.88});
    strip.position = STRIP_POS;
    auto& lamp =
        strip.add<engine::ColorRect>("Lamp", engine::Vec2{20, 20}, engine::Color{0.62, 0.1, 0.08, 1.0});
    lamp.position = {24, 22};
    auto& text = strip.add<engine::Label>("Text", WARNING_TEXT[0]);
    text.position = {60, 0};
    text.size = STRIP_SIZE - engine::Vec2{70, 0};
    text.style.size = 26;
    text.style.color = {0.85, 0.78, 0.7, 1.0};
    text.style.valign = engine::VAlign::Center;
    text.style.box_width = text.size.x;
    text.style.box_height = text.size.y;
    text_ = &text;
}

void ConnectionTest::ready() {
    _set_language();
    auto& check = CheckNConnection::of(*this);
    check.connection_success.connect(*this, [this] { _on_success(); });
    check.error_connection_failed.connect(*this,
                                          [this](int code, const std::string& m) { _on_failure(code, m); });
    check.error_ssl_handshake.connect(*this, [this] { _on_fail_ssl_handshake(); });
}

// The language can change while the overlay lives (the menu's options): the strip follows it.
void ConnectionTest::process(double) {
    if (warning->visible) _set_language();
}

void ConnectionTest::_set_language() {
    const int language = Global::of(*this).language;
    if (language == shown_language_ || language < 0 || language >= static_cast<int>(WARNING_TEXT.size()))
        return;
    shown_language_ = language;
    text_->set_text(WARNING_TEXT[static_cast<size_t>(language)]);
}

void ConnectionTest::_on_success() {
    engine::log_info("Connection Success!!");
    warning->visible = false;
}

void ConnectionTest::_on_failure(int code, const std::string& message) {
    engine::log_info("Connection Failure!!\nCode: " + std::to_string(code) + " Message: " + message);
    _set_language();
    warning->visible = true;
}

void ConnectionTest::_on_fail_ssl_handshake() { engine::log_info("SSL Handshake Error!!"); }

}  // namespace game
