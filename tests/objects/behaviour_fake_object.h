#pragma once
// A level object stand-in for behaviour tests: every answer is a plain field the test sets, every
// effect is recorded. It owns the behaviour attached to it and hands it back on destruction.
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "objects/behaviours/ai_object.h"
#include "objects/behaviours/ai_setup.h"

namespace Helixor::testing {

class FakeAIObject : public IAIObject {
public:
    // Answers.
    bool positionInitialized = true;
    float meterDistance = 0.0f;  // < 0: unknown (the caller's fail value is answered)
    float worldDistance = 0.0f;  // < 0: unknown
    float leftRight = 1.0f;
    float upDown = 1.0f;
    TunnelSize tunnelSize = TunnelSize::radial_10();
    engine::Vector2 locatorUV;
    engine::Vector3 eyePosition;
    engine::Quaternion eyeRotation = engine::Quaternion::identity();
    engine::Vector3 massCenter;
    engine::Quaternion massRotation = engine::Quaternion::identity();
    engine::Quaternion baseRot = engine::Quaternion::identity();
    bool myChildrenAlive = false;
    bool cousinChildrenAlive = false;
    std::vector<IAIObject*> structure;  // what GetAliveStructure answers (for any id)
    engine::Vector2 clampTo;
    bool clampAnswers = false;

    // Records.
    AISetup* ai = nullptr;
    int attachCalls = 0;
    int explodeCalls = 0;
    std::vector<std::pair<std::string, int>> events;
    engine::Vector3 parentedBasePos;
    engine::Vector3 summedInertia;
    bool freeTransformSet = false;
    engine::Vector3 freePos;
    engine::Quaternion freeRot;
    bool locatorsDead = false;
    int laserCalls = 0;
    engine::Vector3 laser0, laser1;

    FakeAIObject() = default;
    FakeAIObject(const FakeAIObject&) = delete;
    FakeAIObject& operator=(const FakeAIObject&) = delete;
    ~FakeAIObject() override {
        if (ai != nullptr) ai->Recycle();
    }

    AISetup* debugGetAI() override { return ai; }
    void AttachAI(AISetup* ai_recycled) override {
        ++attachCalls;
        if (ai == nullptr) ai = ai_recycled;
    }
    void ForceExplodeAllItemsBOSS() override { ++explodeCalls; }
    void TriggerOwnerLogicEvent(const std::string& eventID, int eventState) override {
        events.emplace_back(eventID, eventState);
    }
    bool IsPositionInitialized() const override { return positionInitialized; }
    float AIWorldDistance2Player(bool infiniteWhenUnknown) const override {
        return worldDistance >= 0.0f ? worldDistance : Unknown(infiniteWhenUnknown);
    }
    float AIMeterDistance2Player(bool infiniteWhenUnknown) const override {
        return meterDistance >= 0.0f ? meterDistance : Unknown(infiniteWhenUnknown);
    }
    float GetLeftRightSide2Player() const override { return leftRight; }
    float GetUpDownSide2Player() const override { return upDown; }
    TunnelSize AIFirstLocatorTunnelSize() const override { return tunnelSize; }
    engine::Vector2 GetPosUV() const override { return locatorUV; }
    engine::Vector3 AIEyeSightPosition(engine::Quaternion& rot) const override {
        rot = eyeRotation;
        return eyePosition;
    }
    engine::Vector3 AIMassCenterPosition(engine::Quaternion& rot) const override {
        rot = massRotation;
        return massCenter;
    }
    engine::Quaternion BaseRot() const override { return baseRot; }
    void SetParentedBasePos(engine::Vector3 localPos) override { parentedBasePos = localPos; }
    void SetFreeTransform(engine::Vector3 wpos, engine::Quaternion rot) override {
        freeTransformSet = true;
        freePos = wpos;
        freeRot = rot;
    }
    void AIAddSummedInertia(engine::Vector3 delta) override { summedInertia = summedInertia + delta; }
    engine::Vector2 AIClampUV2TunnelByOOBB(engine::Vector2 curUV) const override {
        return clampAnswers ? clampTo : curUV;
    }
    bool IsAnyMyChildrenAlive(int) const override { return myChildrenAlive; }
    bool AIIsAnyCousinOrMyChildrenAlive(int) const override { return cousinChildrenAlive; }
    void AIGetAliveStructure(int, std::vector<IAIObject*>& into) const override {
        into.clear();
        for (IAIObject* o : structure) into.push_back(o);
    }
    void AIMarkLocatorsDead() override { locatorsDead = true; }
    void AIShowVolumeLaser(engine::Vector3 p0, engine::Vector3 p1) override {
        ++laserCalls;
        laser0 = p0;
        laser1 = p1;
    }

private:
    static float Unknown(bool infinite) { return infinite ? std::numeric_limits<float>::max() : 0.0f; }
};

// The behaviours' neighbours for the life of a test, restoring what was installed afterwards, so a test
// neither sees nor clobbers what other parts of the binary installed. Each answer comes from the
// function the test sets; one left null answers as a missing part does (structure 0, no player, no
// flare).
class ScopedAIServices final : public AINeighbours {
public:
    ScopedAIServices() : previous_(&AINeighbours::Get()) { AINeighbours::Install(this); }
    ~ScopedAIServices() override { AINeighbours::Install(previous_); }
    ScopedAIServices(const ScopedAIServices&) = delete;
    ScopedAIServices& operator=(const ScopedAIServices&) = delete;

    int (*currentStructureCreationID)() = nullptr;
    engine::Vector3 (*playerPosition)() = nullptr;
    bool (*flareGetIDOrUpdate)(int& id, const Flares::FlareUpdateSettings& settings) = nullptr;
    void (*flareReleaseID)(int& id, bool killImmediately) = nullptr;

    int CurrentStructureCreationID() override {
        return currentStructureCreationID != nullptr ? currentStructureCreationID() : 0;
    }
    bool TryPlayerPosition(engine::Vector3& out) override {
        if (playerPosition == nullptr) return false;
        out = playerPosition();
        return true;
    }
    bool FlareGetIDOrUpdate(int& id, const Flares::FlareUpdateSettings& settings) override {
        return flareGetIDOrUpdate != nullptr && flareGetIDOrUpdate(id, settings);
    }
    void FlareReleaseID(int& id, bool killImmediately) override {
        if (flareReleaseID != nullptr) flareReleaseID(id, killImmediately);
    }

private:
    AINeighbours* previous_;
};

// Compares rotations as rotations (q and -q are the same turn).
inline bool SameRotation(engine::Quaternion a, engine::Quaternion b, float tolerance = 1e-4f) {
    const float d = engine::Quaternion::Dot(a, b);
    return (d < 0.0f ? -d : d) > 1.0f - tolerance;
}

}  // namespace Helixor::testing
