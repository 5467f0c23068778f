#pragma once
// What the rendering subsystem installs into the layers below it at start-up: the mesh library's render
// manager hooks (renderer defaults, forced material refresh), the shape modeller's upload, linker, edge-laser
// bake and explosion-template hooks, the tunnel's rim groups and uploads (the tunnel neighbours' defaults
// reach them directly), and the object mesh pool. Install is idempotent; tests and tools call it after making
// a World.
namespace QORRendering {

class RenderHooks {
public:
    static void Install();
    // Back to the layers' own do-nothing defaults (tests).
    static void Uninstall();
};

}  // namespace QORRendering
