#include "tools/sim/HeadlessGame.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.hpp"
#include "game/content.hpp"
#include "game/register_scenes.hpp"
#include "game/state/Global.hpp"
#include "game/state/autoloads.hpp"
#include "tools/sim/OfflinePlatform.hpp"

namespace sim {

namespace {

std::filesystem::path fresh_temp_dir() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    auto dir = std::filesystem::temp_directory_path() /
               ("doorwatch-sim-" + std::to_string(::getpid()) + "-" + std::to_string(stamp));
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

void print_game_line(engine::LogStream stream, const std::string& line) {
    std::fprintf(stderr, "%s%s\n",
                 stream == engine::LogStream::Err ? "game error: " : "game: ", line.c_str());
}

HeadlessGame::HeadlessGame(const std::filesystem::path& data_dir, std::unique_ptr<engine::Platform> real) {
    if (data_dir.empty()) {
        data_dir_ = fresh_temp_dir();
        own_dir_ = true;
    } else {
        data_dir_ = data_dir;
        std::filesystem::create_directories(data_dir_);
    }
    // The game finds its data folder through this variable, as under the tests.
    ::setenv("DOORWATCH_DATA_DIR", data_dir_.c_str(), 1);
    // Standard output carries the runner's report only; the game's own lines go to the error output.
    engine::set_log_hook([this](engine::LogStream stream, const std::string& line) {
        print_game_line(stream, line);
        if (stream == engine::LogStream::Err) errors_.push_back(line);
    });
    // A machine on the network: the connectivity check is answered at once, so its warning stays down.
    if (real) {
        real_ = true;
        platform_ = std::make_unique<OfflinePlatform>(std::move(real));
        // As in the game: music and the next scene's pictures are made on workers while the
        // loading screen shows, and a sound no one claims any more is let go.
        textures_.set_make_ahead(true);
        sounds_.set_make_ahead(true);
        sounds_.set_let_go_unclaimed(true);
    } else {
        auto headless = std::make_unique<engine::HeadlessPlatform>();
        headless->http_factory = answered_http_client;
        platform_ = std::move(headless);
    }
    game::install_content(textures_, sounds_);
    game::register_game_scenes(registry_);
    tree_ = std::make_unique<engine::SceneTree>(*platform_, textures_, sounds_, registry_);
    for (auto& node : game::make_autoloads()) tree_->add_autoload(std::move(node));
}

HeadlessGame::~HeadlessGame() {
    tree_.reset();
    engine::set_log_hook({});
    if (own_dir_) {
        std::error_code ec;
        std::filesystem::remove_all(data_dir_, ec);
    }
}

game::Global& HeadlessGame::global() { return game::Global::of(tree_->root()); }

void HeadlessGame::frame(bool draw) {
    // A real window's own events are read and dropped: the automatic player's hands are the input.
    if (real_) {
        ignored_events_.clear();
        platform_->poll_events(ignored_events_);
    }
    tree_->step(FRAME);
    if (draw) tree_->draw();
}

void HeadlessGame::let_picture_workers_finish() {
    while (textures_.making_ahead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HeadlessGame::open_scene(int scene) {
    global().scene = scene;
    tree_->change_scene("Scenes/Loading_screen");
}

std::vector<std::string> HeadlessGame::take_errors() { return std::exchange(errors_, {}); }

}  // namespace sim
