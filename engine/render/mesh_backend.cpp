/*
 * Keeps the one process-wide pointer to the current mesh backend, and gives Material's by-number
 * setters a default that turns the number back into its name and calls the by-name setter.
 */
#include "engine/render/mesh_backend.h"

#include "engine/render/property_names.h"

namespace engine {

namespace {
MeshBackend* currentBackend = nullptr;
}

MeshBackend* MeshBackend::Current() { return currentBackend; }
void MeshBackend::SetCurrent(MeshBackend* backend) { currentBackend = backend; }

void Material::SetTextureByID(int id, Texture* value) { SetTexture(PropertyNames::Name(id), value); }
void Material::SetFloatByID(int id, float value) { SetFloat(PropertyNames::Name(id), value); }
void Material::SetVectorByID(int id, const Vector4& value) { SetVector(PropertyNames::Name(id), value); }

}  // namespace engine
