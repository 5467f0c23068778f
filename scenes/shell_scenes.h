#pragma once
// The scenes of the shell until the game's own scene chain exists: one empty "Shell" scene that the
// program loads first.
namespace helixor_scenes {

inline constexpr const char* kShellScene = "Shell";

// Registers the shell's scenes with the engine's scene manager.
void RegisterShellScenes();

}  // namespace helixor_scenes
