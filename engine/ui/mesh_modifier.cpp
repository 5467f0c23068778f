/*
 * Enabling or disabling a mesh effect marks the vertices of its object's graphic dirty; with no
 * graphic there, nothing happens.
 */
#include "engine/ui/mesh_modifier.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return gameObject().GetComponent<Graphic>(); }

void BaseMeshEffect::DirtyGraphic() const {
    if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { DirtyGraphic(); }
void BaseMeshEffect::OnDisable() { DirtyGraphic(); }

}  // namespace engine
