// doorwatch-sound-export OUTDIR: synthesises every sound of the game and writes each as
// OUTDIR/<name>.wav (names with a slash become subfolders), with one line per sound: name, length.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Sound.hpp"
#include "game/sound/GameSounds.hpp"
#include "tools/sound_export/WavFile.hpp"

int main(int argc, char** argv) {
    // An option where the folder belongs ("--help") would otherwise become a folder of that name.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    engine::SoundLibrary library;
    game::install_game_sounds(library);
    int failures = 0;
    for (const std::string& name : game::game_sound_names()) {
        const auto start = std::chrono::steady_clock::now();
        const auto sound = library.get(name);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const std::filesystem::path path = root / (name + ".wav");
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec || !sound_export::write_wav(path, *sound)) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            ++failures;
            continue;
        }
        std::printf("%-32s %7.3f s  (%.1f ms)\n", name.c_str(), sound->duration(), ms);
    }
    return failures == 0 ? 0 : 1;
}
