#pragma once
// MeshTools::CreateEdgeMesh: bakes the unique edges of a MeshData into an edge-laser mesh on a new scene
// object (Bake_LaserEdgeMesh with the registered material of the given kind; a kind without one falls back
// to EdgeLaser) and sets its width, brightness and power. Nothing in the game calls it.
#include "effects/lasers/bake_laser_edge_mesh.h"
#include "game/decoration/lumo_material_type.h"

namespace engine {
class Transform;
}

namespace Helixor {

class MeshTools {
public:
    // The new object's transform (its baker holds the mesh, handed out through outMesh: none for a mesh
    // without vertices).
    static engine::Transform* CreateEdgeMesh(QORMesh::MeshData& data, float extraLineLength, float lineWidth,
                                             float brightness, float power,
                                             Bake_LaserEdgeMesh::LightningCurve curve,
                                             QORRendering::LumoMaterialType materialType,
                                             Bake_LaserEdgeMesh::ColorSet color,
                                             QORMesh::EngineMesh*& outMesh);
};

}  // namespace Helixor
