#pragma once
// A 3D object mesh of the pool shown inside a UI rectangle: fitted to the rect's height (times
// areaGapScale twice, so 0.81 of it by default), spun slowly and grown in or shrunk out.
// Replacing one model by another shrinks the old one first. The component needs its two child
// nodes (orientation, then pivot); without them, or for a name the pool lacks, it shows nothing
// and logs once. The model is drawn by the UI's cameras. The owning screen ticks it; spin follows the
// tick argument, growth the unpaused frame delta. Main thread only.
#include <cstdint>
#include <string>

#include "core/plain_behavior.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "objects/render_services.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace QORUI::Components {

class UI_3DObject : public QORCore::PlainBehavior {
public:
    enum class AligningMode : std::int32_t { Item = 0, Mainmenu = 1, TopBar = 2, Ignore = 3 };

    float areaGapScale = 0.9f;
    float fadeInSpeed2 = 0.15f;
    float fadeOutSpeed2 = 0.15f;
    float _fadeInSpeed = 0.0f;
    float _fadeOutSpeed = 0.0f;
    engine::Vector3 rotationSpeed{0.0f, 100.0f, 0.0f};
    bool initWithRandomRotation = false;
    AligningMode aligningMode = AligningMode::Item;
    engine::Quaternion meshRotSpeed = engine::Quaternion::identity();
    float tickMultiplier = 1.0f;
    engine::RectTransform* location3D = nullptr;
    engine::Transform* orientation3D = nullptr;
    engine::Transform* pivot3D = nullptr;
    float curLerp = 0.0f;
    float direction = 0.0f;
    engine::Vector3 curMeshFitScale{0.0f, 0.0f, 0.0f};
    Helixor::MeshSettings meshSettings = Helixor::MeshSettings::empty();
    Helixor::VisualSettings visSettings = Helixor::VisualSettings::red();
    Helixor::ClonedMeshInfo* refClonedMeshInfo = nullptr;
    std::string nextRefToShow;
    std::string lastCreatedMeshRef;
    bool isMeshSetupped = false;

    void Awake() override;
    void Start() override;
    // The model goes back to the pool with its material clones, which would otherwise stay registered
    // for per-frame updates after the screen is gone.
    void OnDestroy() override { recycleMesh(); }

    void SetupNewMesh(const std::string& refname, Helixor::ColorSet main, Helixor::ColorSet edge,
                      float showDelay);
    void OnTick(float tick);
    void ClosingOwnerPanel();
    bool IsMeshVisible() const { return isMeshSetupped; }
    void recycleMesh();

private:
    void createMesh(const std::string& name);
    void sizeUpdate();
    bool hasNodes() const { return pivot3D != nullptr && location3D != nullptr; }
};

}  // namespace QORUI::Components
