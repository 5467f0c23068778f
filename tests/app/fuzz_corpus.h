#pragma once
// The committed corpus of one fuzz target (fuzz/corpus/<target>/), which the app tests replay.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace helixor::testing {

inline std::filesystem::path FuzzCorpus(const std::string& target) {
    // The source folder from the test environment, else from where this file was compiled.
    const char* source = std::getenv("HELIXOR_SOURCE_DIR");
    const std::filesystem::path root =
        source != nullptr ? std::filesystem::path(source)
                          : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return root / "fuzz" / "corpus" / target;
}

}  // namespace helixor::testing
