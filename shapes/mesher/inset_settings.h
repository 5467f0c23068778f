#pragma once
// The inset effect: every face the selection rules pick is replaced by rings stepped inward
// (scaled towards the face centre, or offset along the corner mitres) and pushed along the
// face normal, joined by quads and closed by a cap. New geometry is appended to the working
// mesh, so face positions picked before stay valid.
#include <vector>

#include "engine/math/vector3.h"
#include "mesh/mesher_helper.h"

namespace QORMaths::QORShape {

class ShapeCollector_SingleMesh;

class InsetSettings {
public:
    enum class AlignMode { Scaling2Center = 0, Absolute = 1 };
    enum class ExtrusionValueMode { AbsoluteFromStart = 0, RelativeToPrevious = 1 };
    struct InsetStepValues {
        float extrudeOffset = 0.0f;
        float insetOffset = 0.0f;
        int loopMode = 0;
    };

    std::vector<InsetStepValues> insetSettings;
    AlignMode alignMode = AlignMode::Scaling2Center;
    ExtrusionValueMode extrusionValueMode = ExtrusionValueMode::AbsoluteFromStart;
    ExtrusionValueMode insetValueMode = ExtrusionValueMode::AbsoluteFromStart;
    int ideaSegmentCount = 4;
    float hackInsetScaleAspect = 1.0f;
    float hackZShift = 0.0f;

    // Insets every face the collector's selection rules pick (nothing without rules).
    void DoEffect(QORMesh::MesherHelper& builder, const ShapeCollector_SingleMesh& collector);

private:
    void startInsetting(int face);
    void doOneLoop(std::vector<int>& loop, const std::vector<engine::Vector3>& start, engine::Vector3 centre,
                   float inset, engine::Vector3 extrusion, float lengthLerp, float hackZ);
    void closeTheExtrudedTube(int kind, const std::vector<int>& loop);

    QORMesh::MesherHelper* meshHelper = nullptr;
    const ShapeCollector_SingleMesh* myMesh = nullptr;
};

}  // namespace QORMaths::QORShape
