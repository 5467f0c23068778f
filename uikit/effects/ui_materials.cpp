#include "uikit/effects/ui_materials.h"

#include "engine/render/builtin_materials.h"
#include "engine/render/texture_2d.h"

namespace QORUI {

// The toolkit's own answers, not stand-ins of a missing part: they do not report.
engine::Material* UIMaterialNeighbours::GetMaterialRef(LumoMaterialType) {
    return engine::BuiltinMaterials::UIDefault();
}

engine::Texture* UIMaterialNeighbours::GetTextureByColor(QORHelpers::ColorSet, LookupFamily) {
    // Made on first use, and again after the world let it go (a reset between tests).
    static engine::Handle<engine::Texture2D> flat;
    if (!flat) {
        flat = engine::Texture2D::Create(4, 4);
        if (flat) {
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) flat->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
            flat->Apply();
        }
    }
    return flat.Get();
}

}  // namespace QORUI
