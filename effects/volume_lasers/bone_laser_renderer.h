#pragma once
// BoneLaserRenderer: one volume laser's renderer: a skinned renderer over the shared laser mesh
// (BoneLaserHelper) on the laser's object, its two bone objects (children of that object) and its
// lookup textures. Init sets it up again every time its laser is taken from the pool: the renderer and
// its material clones are kept while the material is unchanged, the two bones are kept while they are
// the object's only children, and the textures are set anew ("_LaserTex" the laser's colour, "_LaserTex2"
// a colour drawn from the engine's random generator). Main thread only.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "helpers/engine/color_set.h"
#include "mesh/engine_mesh_component.h"

namespace Helixor {

class BoneLaserRenderer {
public:
    engine::Handle<engine::Transform> boneStart;
    engine::Handle<engine::Transform> boneEnd;

    void Init(engine::GameObject& obj, QORHelpers::ColorSet color);
    // Local positions and rotations of the start and end bones.
    void UpdateBones(engine::Vector3 w0, engine::Vector3 w1, engine::Quaternion r0, engine::Quaternion r1);
    void FastShow();
    void FastHide();
    bool IsShown() const;
    QORHelpers::ColorSet Color() const { return myColor; }
    // Frees the renderer's material clones, removes its components and forgets it.
    void forceClear();
    // The renderer's mesh object, or none before Init or once its object is gone.
    QORMesh::EngineMesh* Mesh() const;
    engine::GameObject* Object() const { return myobj.Get(); }

private:
    void initMesh();
    void createBoneObjects();

    engine::Handle<engine::GameObject> myobj;
    engine::Handle<QORMesh::EngineMeshComponent> umesh;
    QORHelpers::ColorSet myColor = QORHelpers::ColorSet::Brown;
};

}  // namespace Helixor
