#pragma once
// The program's own start, shared by the game's entry point and the demo driver, so both run the
// same game: Install (before Application::Run) puts in the start-up's hooks, the game's neighbours and
// the renderer; Start (Run's start-up callback) registers the scenes and templates and loads the first
// loader scene. Main thread only.
namespace helixor_scenes {

class GameProgram {
public:
    static void Install();
    static void Start();
};

}  // namespace helixor_scenes
