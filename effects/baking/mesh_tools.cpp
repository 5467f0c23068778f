/*
 * Creates a scene object with one baker component, lets the baker turn the given mesh data into an
 * edge mesh, and returns the object's transform while the mesh goes out through the reference
 * parameter.
 */
#include "effects/baking/mesh_tools.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "render/lumo_material_setups.h"

namespace Helixor {

engine::Transform* MeshTools::CreateEdgeMesh(QORMesh::MeshData& data, float extraLineLength, float lineWidth,
                                             float brightness, float power,
                                             Bake_LaserEdgeMesh::LightningCurve curve,
                                             QORRendering::LumoMaterialType materialType,
                                             Bake_LaserEdgeMesh::ColorSet color,
                                             QORMesh::EngineMesh*& outMesh) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("EdgeMesh");
    Bake_LaserEdgeMesh& baker = object->AddComponent<Bake_LaserEdgeMesh>();
    outMesh = baker.InitFromData(data, extraLineLength, curve, color, power,
                                 QORRendering::LumoMaterialSetups::GetMaterialRef(materialType));
    // The power value goes to both InitFromData and Setup, while lineWidth and brightness reach
    // the baker only here.
    baker.Setup(lineWidth, brightness, power);
    return &object->transform();
}

}  // namespace Helixor
