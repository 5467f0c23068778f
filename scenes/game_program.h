#pragma once
// The program's own start, shared by the game's entry point and the demo driver, so both run the
// same game: Install (before Application::Run) puts in the start-up's hooks, the game's neighbours and
// the renderer; Start (Run's start-up callback) registers the scenes and templates and loads the first
// loader scene; Finish (after Run returned) frees the logics while the pools their level creators return
// to still exist, as the process's static clean-up would not in that order. Main thread only.
namespace helixor_scenes {

class GameProgram {
public:
    static void Install();
    static void Start();
    // Start without loading the first loader: the scenes and templates only (developer runs load a
    // scene of their own, from which the game may still be started).
    static void RegisterScenes();
    static void Finish();
};

}  // namespace helixor_scenes
