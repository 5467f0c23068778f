#pragma once
// Hands the UI toolkit its materials and lookup textures from this subsystem: the store's material of
// each UI kind, the glow and maths lookup textures of a colour set, and the shapes' lighting textures
// (the lightning family, by curve number). Installed once at start-up; Install may be called again
// (tests) and replaces what was there.
namespace helixor_scenes {

class UIMaterialInstall {
public:
    static void Install();
};

}  // namespace helixor_scenes
