#pragma once
// FlareGroup: one lens-flare look, a list of elements (FlareAnimation) drawn and updated in order.
// Templates are plain groups built in code by the catalogue (flare_group_templates.cpp) and live for the
// run, owning their unpooled elements. The groups made for callers come from a pool (GetGroup copies a
// template: its name, noise and one pooled element per template element); recycling one hands its kill
// mode to every element, gives them back and marks its registry entry dead (FlareGroups). Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/memory/object_pool.h"
#include "core/memory/recyclable.h"
#include "effects/flares/flare_animation.h"
#include "effects/flares/flare_live.h"
#include "engine/math/vector2.h"

namespace engine {
class Camera;
}

namespace Helixor::Flares {

struct FlareUpdateSettings;

class FlareGroup final : public QORCore::Recyclable {
public:
    static constexpr int PRESIZED_ARRAYS = 10;
    enum class GroupRandomEffect : std::int32_t { None = 0, BrightnessNoise = 1 };

    FlareGroup();
    ~FlareGroup() override;

    // Handed to the elements when the group is recycled; instantiation leaves it as it was.
    KillMode killMode = KillMode::Immediate;
    std::string groupName;
    int lastFrameWeGotUpdated = 0;  // the flare manager's tick counter at the last refresh
    bool isAlive = false;
    float timeLerp = 0.0f;   // not read
    float lerpSpeed = 0.1f;  // copied; not read
    GroupRandomEffect randomEffect = GroupRandomEffect::None;
    engine::Vector2 randomRange{0.0f, 0.0f};
    std::vector<std::string> groupFlareRefNames;
    std::vector<FlareAnimation*> usedFlareAnimations;
    // The registry id of a group made for a caller (0 for a template).
    int registeredID = 0;

    // A pooled group instantiating the template.
    static FlareGroup* GetGroup(const FlareGroup& from);
    static int PooledCount();

    // Template building: appends a new, unpooled element of that mesh (lightType Laser2, EffectOnly).
    FlareAnimation& AddPreSetFlare(std::string_view refname);
    FlareAnimation* GetFlareData(int index);
    void SetPreset_BrightnessNoise();
    // Stamps the refresh and runs every element's frame computation.
    void UpdateGroupThisFrame(const FlareUpdateSettings& settings, const engine::Camera& camera);
    void KillMe(KillMode mode);
    void Recycle() override;

private:
    static QORCore::ObjectPool<FlareGroup>& pooled();
    static void recycle(FlareGroup* group);
    void init(const FlareGroup& from);
    // The elements a template owns.
    std::vector<std::unique_ptr<FlareAnimation>> ownedTemplateElements_;
};

}  // namespace Helixor::Flares
