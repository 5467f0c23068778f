#pragma once
// The check every benchmark makes before it measures: the assets folder must hold what the start-up
// reads (QORGame::StartupAssets), or the figures are of a game without its data (no shapes, meshes
// built in play) and look fine while meaning nothing. The folder is found as the program finds it:
// $HELIXOR_ASSETS_DIR, else ./assets, else $HELIXOR_SOURCE_DIR/assets (tools/run-benchmarks.sh sets
// the source folder, so the benchmarks run from any working folder).
namespace helixor_bench {

// True when the assets serve; else prints one line naming the benchmark, the folder and what is
// wrong, and the caller ends with exit code 2.
bool AssetsServe(const char* program);

}  // namespace helixor_bench
