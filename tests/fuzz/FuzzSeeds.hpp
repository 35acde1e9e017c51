// The fuzzers make their own starting corpus: when the corpus folder given on the command line is
// empty, a few valid inputs are written into it before the run, so nothing binary is kept in the
// repository.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fuzz {

inline void seed_corpus(int argc, char** argv, const std::vector<std::string>& seeds) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        const std::filesystem::path dir = argv[i];
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec) || !std::filesystem::is_empty(dir, ec)) continue;
        for (size_t n = 0; n < seeds.size(); ++n)
            std::ofstream(dir / ("seed-" + std::to_string(n)), std::ios::binary) << seeds[n];
    }
}

}  // namespace fuzz
