#pragma once
// Mesh modifiers: components on a graphic's object that rewrite its mesh after the graphic filled it,
// in component order. Enabling or disabling one marks the graphic's vertices dirty, so the mesh is
// rebuilt with or without it.
#include "engine/scene/component.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Graphic;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

class BaseMeshEffect : public Component, public IMeshModifier {
public:
    // The graphic on the same object, or null.
    Graphic* graphic() const;
    void OnEnable() override;
    void OnDisable() override;
    void ModifyMesh(VertexHelper& vh) override = 0;

private:
    void DirtyGraphic() const;
};

}  // namespace engine
