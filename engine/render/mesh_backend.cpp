#include "engine/render/mesh_backend.h"

namespace engine {

namespace {
MeshBackend* currentBackend = nullptr;
}

MeshBackend* MeshBackend::Current() { return currentBackend; }
void MeshBackend::SetCurrent(MeshBackend* backend) { currentBackend = backend; }

}  // namespace engine
