#pragma once
// Drills its boolean group's cutting loops into every graphic of that group while it is enabled. It
// listens to the group through the UIBooleanManager; each time a grouped graphic generates its mesh,
// the loops are placed into the graphic's space (the creator's space read as units of this handler's
// rect, BooleanGUIScale UI units each: M = own local-to-world × uniform BooleanGUIScale) and cut out
// with the mesh library's triangle cutter. The graphic's buffer is rewritten as a triangle stream of
// default vertices carrying position, colour and first UV only.
//
// Enabling and disabling mark every graphic collected under booleanRootPanel (once, at the first
// enable: inactive ones included, the panel itself excluded) for regeneration, so the group is redrawn
// with or without its holes at the next canvas update. A grouped graphic outside the panel is cut
// too (the listener is per group) but is not redrawn by enabling or disabling. Groups outside 1..8
// cut nothing (one log line). The vertex list and the triangle group of the cut are shared by all
// handlers and dropped when a handler is disabled. Main thread only.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_vertex.h"
#include "engine/ui/vertex_helper.h"
#include "uikit/booleans/ui_boolean_manager.h"

namespace QORMesh::QORGeometry {
class TriangleGroup;
}

namespace QORUI {

class UIBooleanHandler : public engine::Component {
public:
    static constexpr int MaxGroups = 10;

    float BooleanGUIScale = 500.0f;
    engine::RectTransform* booleanRootPanel = nullptr;
    int myBooleanGroup = 1;

    UIBooleanHandler() = default;
    UIBooleanHandler(const UIBooleanHandler&) = delete;
    UIBooleanHandler& operator=(const UIBooleanHandler&) = delete;
    ~UIBooleanHandler() override;

    void OnEnable() override { init(true); }
    void OnDisable() override { init(false); }

    // Marks every collected graphic for regeneration (for animations that move the outlines).
    void UpdateAnimation() { dirtyAllMeshes(); }
    // The group listener: cuts the mesh while cutting is on.
    void onMeshGeneration(const UIBooleanCreator::Loops& loops, const UIBooleanCreator::TForms& tforms,
                          engine::RectTransform& who, engine::VertexHelper& vh);

    bool enableBoolean() const { return _enableBoolean; }
    bool initialized() const { return initialized_; }
    // The graphics collected for a group (empty before the first enable).
    const std::vector<engine::Handle<engine::Graphic>>& FoundGraphics(int group) const;
    // Whether the shared cut buffers exist (tests).
    static bool HasSharedCutBuffers() { return uiVerts() != nullptr || booleanMesh() != nullptr; }

private:
    void init(bool activate);
    void collectGraphics();
    void dirtyAllMeshes();
    void modifyMesh(const UIBooleanCreator::Loops& loops, const UIBooleanCreator::TForms& tforms,
                    engine::RectTransform& who, engine::VertexHelper& vh);
    static void dropSharedCutBuffers();

    static std::unique_ptr<std::vector<engine::UIVertex>>& uiVerts();
    static std::unique_ptr<QORMesh::QORGeometry::TriangleGroup>& booleanMesh();

    std::vector<std::vector<engine::Handle<engine::Graphic>>> foundGraphics;
    engine::RectTransform* myRTform = nullptr;
    bool _enableBoolean = false;
    bool initialized_ = false;
    UIBooleanManager::onMeshUpdate::Token listenerToken = 0;
};

}  // namespace QORUI
