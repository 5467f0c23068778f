/*
 * Asks the start-up asset check for a problem and turns a non-empty answer into one stderr line
 * and false.
 */
#include "bench/support/bench_assets.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/startup/startup_assets.h"

namespace helixor_bench {

bool AssetsServe(const char* program) {
    const std::string problem = QORGame::StartupAssets::Problem();
    if (problem.empty()) return true;
    // A path such as out/bin/bench_ui prints as bench_ui; a null program prints as bench.
    const std::string name =
        program != nullptr ? std::filesystem::path(program).filename().string() : "bench";
    std::fprintf(stderr, "%s: %s; run it from the source folder or set HELIXOR_SOURCE_DIR to it\n",
                 name.c_str(), problem.c_str());
    return false;
}

}  // namespace helixor_bench
