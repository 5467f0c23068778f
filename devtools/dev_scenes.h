#pragma once
// The developer scenes: code-built scenes that show one group of the developer tools each, started by
// name from the command line (--dev NAME) instead of the start-up chain; nothing in the game leads
// there. Each scene carries its own check (dev_scene_check.h), so a run proves the scene works.
//
//   diagnostics     pointer-event log with size markers, finger paths of the native touch ring, the
//                   games service's user, the scanline quad, the native input starter
//   split_screen    split-screen lines dragged by their grab handles
//   launcher        the developer launcher with its one game, "helixor"
//   manual_render   cameras and meshes drawn by hand in layer groups
//   screenshots     frame grabs into textures and the movie capture
//   bake_tools      reflection cube, anisotropy tiles, light plane, normal flattening
//   motion_testers  camera sway, scrollers, rotators, viewport ping-pong
//   effect_testers  flare tester and ticker, laser beam, spiral line
//   title_words     the title word baker and its sentence
//   screen_changes  the screen changes played through and filmed frame by frame (--screenshot DIR)
//
// Main thread only.
#include <string>
#include <vector>

namespace QORxDebugging {

class DevScenes {
public:
    // The names, in the order above.
    static const std::vector<std::string>& Names();
    static bool Has(const std::string& name);
    // Registers every developer scene with the scene manager (beside the game's own scenes).
    static void Register();
    // Registers them, then loads the named scene alone; its check's verdict starts afresh.
    static void Start(const std::string& name);
};

}  // namespace QORxDebugging
