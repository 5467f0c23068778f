#pragma once
// BoneLaserHelper: the one skinned mesh every volume laser draws, built and uploaded once for the run.
// Two half-disc caps of radius 1 in the local YZ plane joined by a flat band: cap 0 (vertices 0..9,
// bone 0) bulges backwards (-Z) behind the start bone, cap 1 (vertices 10..19, bone 1) forwards (+Z)
// beyond the end bone; each cap's centre has UV (1, 1), its rim UV (1, 0) (brightness 1 in u, the
// lookup profile across the beam in v). Both bind poses are the identity, so a bone's pose is where its
// cap is drawn: placing, turning and scaling the two bones draws a beam of any length and width.
// Main thread only.
#include "engine/render/mesh_backend.h"

namespace QORMesh {
class MeshData;
}

namespace Helixor {

class BoneLaserHelper {
public:
    static constexpr int circlePoints = 9;

    // The shared mesh's buffers, built on first use.
    static const QORMesh::MeshData& LaserData();
    // The shared engine mesh, built and uploaded on first use; none without a mesh backend.
    static engine::Mesh* InstanceMesh();
    // Destroys the mesh and forgets it (tests, before the World's reset).
    static void ResetForTests();
};

}  // namespace Helixor
