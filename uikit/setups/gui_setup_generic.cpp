/*
 * Loading stops at the reader's null result, so a set-up that Load returns has shape data behind
 * it, and naming and meshing simply forward to that data.
 */
#include "uikit/setups/gui_setup_generic.h"

#include <utility>

#include "engine/scene/world.h"

namespace Helixor {

using QORMaths::QORShape::ShapeCreationInfo;
using QORMaths::QORShape::ShapeRebuildSettings;

// Takes over the data, which must not be null: Name, CreateMesh and data() dereference it
// unchecked.
GUISetup_Generic::GUISetup_Generic(std::unique_ptr<QORMaths::QORShape::ShapeData> data)
    : data_(std::move(data)) {}

std::unique_ptr<GUISetup_Generic> GUISetup_Generic::Load(const std::string& resourcePath) {
    auto data = QORMaths::QORShape::ShapeDataReader::Load(resourcePath);
    if (!data) return nullptr;
    return std::make_unique<GUISetup_Generic>(std::move(data));
}

const std::string& GUISetup_Generic::Name() const { return data_->name(); }

void GUISetup_Generic::SetupMeshCreation(ShapeCreationInfo& /*info*/, const MeshSettings& /*settings*/) {}

bool GUISetup_Generic::CreateMesh(ShapeCreationInfo& info, const ShapeRebuildSettings& settings) {
    return static_cast<bool>(data_->collector().CreateRuntime(info, settings));
}

}  // namespace Helixor
