#pragma once
// A level object stand-in for behaviour tests: every answer is a plain field the test sets, every
// effect is recorded. It owns the behaviour attached to it and hands it back on destruction.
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
    int leftRight = 1;
    int upDown = 1;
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
    float AIWorldDistance2Player(float valueWhenUnknown) override {
        return worldDistance < 0.0f ? valueWhenUnknown : worldDistance;
    }
    float AIMeterDistance2Player(float valueWhenUnknown) override {
        return meterDistance < 0.0f ? valueWhenUnknown : meterDistance;
    }
    int GetLeftRightSide2Player() override { return leftRight; }
    int GetUpDownSide2Player() override { return upDown; }
    TunnelSize AIFirstLocatorTunnelSize() override { return tunnelSize; }
    engine::Vector2 AIFirstLocatorUV() override { return locatorUV; }
    engine::Vector3 AIEyeSightPosition(engine::Quaternion& rot) override {
        rot = eyeRotation;
        return eyePosition;
    }
    engine::Vector3 AIMassCenterPosition(engine::Quaternion& rot) override {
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
    engine::Vector2 ClampUV2TunnelByOOBB(engine::Vector2 curUV) override {
        return clampAnswers ? clampTo : curUV;
    }
    bool IsAnyMyChildrenAlive(int) override { return myChildrenAlive; }
    bool IsAnyCousinOrMyChildrenAlive(int) override { return cousinChildrenAlive; }
    void AIGetAliveStructure(int, std::vector<IAIObject*>& into) override {
        into.clear();
        for (IAIObject* o : structure) into.push_back(o);
    }
    void MarkLocatorsDead() override { locatorsDead = true; }
    void AIShowVolumeLaser(engine::Vector3 p0, engine::Vector3 p1) override {
        ++laserCalls;
        laser0 = p0;
        laser1 = p1;
    }
};

// Compares rotations as rotations (q and -q are the same turn).
inline bool SameRotation(engine::Quaternion a, engine::Quaternion b, float tolerance = 1e-4f) {
    const float d = engine::Quaternion::Dot(a, b);
    return (d < 0.0f ? -d : d) > 1.0f - tolerance;
}

}  // namespace Helixor::testing
