/*
 * Shows a pooled 3D mesh inside a UI rectangle, turning it and scaling it in and out. Start finds
 * the nodes and computes the speeds that SetupNewMesh relies on. SetupNewMesh either creates the
 * mesh at once or queues its name and starts a fade-out; OnTick advances the fade and swaps in the
 * queued mesh when the old one is gone. curLerp is the fade state (below 0 waiting, 1 fully
 * shown), and direction holds its signed speed, 0 when at rest.
 */
#include "uikit/objects3d/ui_3d_object.h"

#include <algorithm>

#include "core/tick.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/extensions_quaternion.h"
#include "helpers/engine/extensions_rect_transforms.h"
#include "helpers/engine/extensions_transform.h"

namespace QORUI::Components {

using engine::Vector3;
namespace Q = QORHelpers::ExtensionsQuaternion;

void UI_3DObject::Awake() { location3D = dynamic_cast<engine::RectTransform*>(&transform()); }

void UI_3DObject::Start() {
    isMeshSetupped = false;
    _fadeInSpeed = 1.0f / fadeInSpeed2;
    // Negative, so the sign of direction alone tells a fade-out from a fade-in. A duration of 0.5
    // gives a speed of -2 per second.
    _fadeOutSpeed = 1.0f / (-fadeOutSpeed2);
    const auto firstChild = [](engine::Transform* t) {
        return t != nullptr && t->childCount() > 0 ? t->GetChild(0) : nullptr;
    };
    // Expects a chain of first children: rectangle, orientation, pivot. A missing link makes the
    // rest null, which hasNodes and the null checks elsewhere catch.
    orientation3D = firstChild(location3D);
    pivot3D = firstChild(orientation3D);
    if (!hasNodes()) {
        engine::Log::WarningOnce(engine::LogChannel::Ui, "UI 3D object: '" + gameObject().name() +
                                                             "' lacks its orientation and pivot nodes");
        return;
    }
    float tilt = 0.0f;
    switch (aligningMode) {
        case AligningMode::Item:
            tilt = -29.0f;
            break;
        case AligningMode::Mainmenu:
            tilt = -11.0f;
            break;
        case AligningMode::TopBar:
            tilt = 8.0f;
            break;
        case AligningMode::Ignore:
            break;
    }
    if (aligningMode != AligningMode::Ignore)
        orientation3D->SetLocalRotation(engine::Quaternion::Euler(tilt, 0.0f, 0.0f));
    meshRotSpeed = Q::Rotation4EulerSpeed(rotationSpeed, tickMultiplier);
}

void UI_3DObject::SetupNewMesh(const std::string& refname, Helixor::ColorSet main, Helixor::ColorSet edge,
                               float showDelay) {
    isMeshSetupped = true;
    visSettings.mainColor = main;
    visSettings.laserEdgeColor = edge;
    // Zero means that nothing is showing, so the mesh can be created now. Otherwise a different
    // name waits for the fade-out, and the same name keeps its mesh.
    if (curLerp == 0.0f) {
        createMesh(refname);
        // Starts below zero to hold the mesh back: at a fade-in speed of 2 and a delay of 0.5 it
        // starts at -1 and takes half a second to reach 0.
        curLerp = -(_fadeInSpeed * showDelay);
        direction = _fadeInSpeed;
    } else if (refname != lastCreatedMeshRef) {
        nextRefToShow = refname;
        direction = _fadeOutSpeed;
    }
    // Turns the pivot by a random amount of time, so objects with the same speed do not spin in
    // step.
    if (initWithRandomRotation && pivot3D != nullptr)
        pivot3D->SetLocalRotation(Q::RotateByDeltaTime(pivot3D->localRotation(), meshRotSpeed,
                                                       engine::Random::Range(-123.0f, 17234.0f)));
}

void UI_3DObject::recycleMesh() {
    if (refClonedMeshInfo != nullptr) refClonedMeshInfo->Recycle();
    // Cleared so that OnTick stops turning and fading, and the same mesh is not recycled twice.
    refClonedMeshInfo = nullptr;
}

void UI_3DObject::createMesh(const std::string& name) {
    lastCreatedMeshRef = name;
    recycleMesh();
    if (!hasNodes()) return;
    refClonedMeshInfo = Helixor::MeshPoolNeighbours::Get().GetFromAllMeshes(name, meshSettings, visSettings);
    if (refClonedMeshInfo == nullptr) {
        // Once per name, and a name already reported costs nothing: a kill list cycles its names.
        static engine::LogOncePerName missing;
        if (missing.First(name))
            engine::Log::Warning(engine::LogChannel::Ui, "UI 3D object: no mesh named '" + name + "'");
        return;
    }
    refClonedMeshInfo->UseUIRendering();
    pivot3D->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    if (engine::Transform* model = refClonedMeshInfo->transform()) {
        QORHelpers::ExtensionsTransform::AddChild(*pivot3D, *model, false);
        // Puts the centre of mass on the pivot, so the model turns about it and does not swing
        // around its own origin.
        model->SetLocalPosition(-refClonedMeshInfo->centerOfMass());
        model->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    }
    curMeshFitScale = QORHelpers::ExtensionsRectTransforms::CalcMeshScale2MatchRectangleHeight(
                          *location3D, refClonedMeshInfo->fullMeshOOBB()) *
                      areaGapScale;
    // curLerp is 0 or below when a mesh is created, so it starts at scale 0 and grows in OnTick.
    sizeUpdate();
}

void UI_3DObject::sizeUpdate() {
    // The clamp keeps the mesh at zero size during the delay; a negative scale would show it
    // mirrored.
    if (pivot3D != nullptr) pivot3D->SetLocalScale(curMeshFitScale * std::max(curLerp, 0.0f) * areaGapScale);
}

void UI_3DObject::OnTick(float tick) {
    if (refClonedMeshInfo == nullptr || pivot3D == nullptr) return;
    if (engine::Transform* model = refClonedMeshInfo->transform(); model == nullptr) return;
    pivot3D->SetLocalRotation(
        Q::RotateByDeltaTime(pivot3D->localRotation(), meshRotSpeed, tickMultiplier * tick));
    if (direction == 0.0f) return;
    // The fade runs on the unpaused tick, whereas the rotation above uses the tick passed in.
    curLerp += QORCore::Tick::fDeltaUnpausedTick() * direction;
    // The direction test matters: during a show delay curLerp is also below 0, but it is rising
    // and must not end here.
    if (curLerp < 0.0f && direction < 0.0f) {
        curLerp = 0.0f;
        direction = 0.0f;
        recycleMesh();
        if (!nextRefToShow.empty()) {
            createMesh(nextRefToShow);
            direction = _fadeInSpeed;
            // Cleared only after createMesh, which receives this string by reference.
            nextRefToShow.clear();
        }
    } else if (curLerp >= 1.0f) {
        curLerp = 1.0f;
        direction = 0.0f;
    }
    sizeUpdate();
}

// Starts the fade-out with nothing queued behind it. Forgetting the last name makes SetupNewMesh
// treat the same mesh as new if the panel reopens mid-fade, so it is queued and shown again.
void UI_3DObject::ClosingOwnerPanel() {
    direction = _fadeOutSpeed;
    nextRefToShow.clear();
    lastCreatedMeshRef.clear();
    isMeshSetupped = false;
}

}  // namespace QORUI::Components
