// A platform that draws, plays and reads input through another one, but answers the game's web
// requests itself: the runner's connectivity check never leaves the machine.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Platform.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"

namespace sim {

// What the connectivity check hears on a machine that is on the network.
inline std::unique_ptr<engine::HttpClient> answered_http_client() {
    engine::HttpResponse ok;
    ok.result = engine::HttpResult::Success;
    ok.status = 200;
    return std::make_unique<engine::ScriptedHttpClient>(ok);
}

class OfflinePlatform final : public engine::Platform {
public:
    explicit OfflinePlatform(std::unique_ptr<engine::Platform> inner) : inner_(std::move(inner)) {}
    engine::Display& display() override { return inner_->display(); }
    engine::AudioOut& audio() override { return inner_->audio(); }
    bool poll_events(std::vector<engine::InputEvent>& out) override { return inner_->poll_events(out); }
    void present(const engine::DrawList& list, engine::TextureLibrary& textures) override {
        inner_->present(list, textures);
    }
    void set_pointer_visible(bool visible) override { inner_->set_pointer_visible(visible); }
    void warp_pointer(engine::Vec2 view_position) override { inner_->warp_pointer(view_position); }
    void set_text_input(bool on) override { inner_->set_text_input(on); }
    bool open_url(const std::string&) override { return false; }
    std::string os_name() const override { return inner_->os_name(); }
    std::unique_ptr<engine::HttpClient> make_http_client() override { return answered_http_client(); }

private:
    std::unique_ptr<engine::Platform> inner_;
};

}  // namespace sim
