#pragma once
// The source tree as tests that read it find it: HELIXOR_SOURCE_DIR (test_main sets it to the tree the
// build was configured from), else the working directory.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace helixor::testing {

inline std::filesystem::path SourceTree() {
    const char* root = std::getenv("HELIXOR_SOURCE_DIR");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::current_path();
}

// The whole text of a file; empty when it cannot be read.
inline std::string TextOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace helixor::testing
