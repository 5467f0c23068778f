#pragma once
// The shape set-up placed on each GUI shape: it owns the shape's data (collector, groups,
// outlines) and meshes it on request. A GUI shape needs no set-up step before meshing, so
// SetupMeshCreation does nothing here. Main thread only.
#include <memory>
#include <string>

#include "objects/render_services.h"
#include "shapes/mesher/shape_creation_info.h"
#include "shapes/mesher/shape_rebuild_settings.h"
#include "shapes/shape_data_reader.h"

namespace Helixor {

class GUISetup_Generic {
public:
    explicit GUISetup_Generic(std::unique_ptr<QORMaths::QORShape::ShapeData> data);
    virtual ~GUISetup_Generic() = default;
    GUISetup_Generic(const GUISetup_Generic&) = delete;
    GUISetup_Generic& operator=(const GUISetup_Generic&) = delete;

    // Reads the shape from the resource registry; none (the reader logs why) when it cannot.
    static std::unique_ptr<GUISetup_Generic> Load(const std::string& resourcePath);

    // The name of the shape's scene object (its root).
    const std::string& Name() const;

    virtual void SetupMeshCreation(QORMaths::QORShape::ShapeCreationInfo& info, const MeshSettings& settings);
    // Meshes the shape into info; false when no result object was made (a fast-mesh-only build
    // makes none, so callers look at info's lists).
    bool CreateMesh(QORMaths::QORShape::ShapeCreationInfo& info,
                    const QORMaths::QORShape::ShapeRebuildSettings& settings);

    QORMaths::QORShape::ShapeData& data() { return *data_; }

private:
    std::unique_ptr<QORMaths::QORShape::ShapeData> data_;
};

// A marker placed on GUI shapes that carry bevels; it has no behaviour.
struct GUIHelper_Set_Bevels {
    bool dummy = false;
};

}  // namespace Helixor
