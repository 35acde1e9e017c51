// The typed-file reader on any bytes: it never fails, what it reads is exactly the start of the
// input, and what it reads, written back and read again, is the same.
#include <cstdint>
#include <cstdlib>

#include "engine/storage/TypedFile.hpp"
#include "tests/fuzz/FuzzSeeds.hpp"

using engine::TypedValue;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::seed_corpus(*argc, *argv,
                      {engine::encode_typed_values({int64_t{2}, -13.6, -12.0, int64_t{3}, false, true}),
                       engine::encode_typed_values({true, false, true, int64_t{0}, int64_t{1'000'000'000}}),
                       engine::encode_typed_values({int64_t{-1}, 0.0}) + "\x02\x01"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    engine::ReadResult first;
    engine::parse_typed_values(input, first);
    const std::string written = engine::encode_typed_values(first.values);
    // The values read are the input up to the first damage, byte for byte.
    if (input.substr(0, written.size()) != written) std::abort();
    if (first.complete != (written.size() == input.size())) std::abort();
    if (first.complete != first.problem.empty()) std::abort();
    engine::ReadResult again;
    engine::parse_typed_values(written, again);
    // Compared as bytes: a NaN real is not equal to itself but must survive unchanged.
    if (!again.complete || again.values.size() != first.values.size() ||
        engine::encode_typed_values(again.values) != written)
        std::abort();
    return 0;
}
