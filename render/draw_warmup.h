#pragma once
// Warm-up draws of what a scene will show: every look drawn once, folded onto one point, before the
// frames that show it (engine::RenderPipeline::WarmUpDraws), so the GPU driver's first-draw work (a
// software GPU compiles a shader variant per program, state, target, vertex layout and kind of texture)
// is done then and not inside a frame of play. Only looks not drawn yet cost a draw (engine::DrawVariants).
//
//   WarmGraphics     every UI graphic under a root, shown or not, with the material and texture its canvas
//                    draws it with, on its own mesh or, while that is still empty, on a mesh of the same
//                    layout; and every mesh renderer under the root.
//   WarmDrawables    every drawable the renderer has registered (mesh renderers, canvases with all their
//                    entries, transparent ones too, and their attached renderers), whatever camera shows it.
//
// Nothing happens without a running graphics device. Main thread only.

namespace engine {
class GameObject;
}

namespace Helixor {

class DrawWarmup {
public:
    // Both return the number of warm-up draws made.
    static int WarmGraphics(const engine::GameObject& root);
    static int WarmDrawables();
};

}  // namespace Helixor
