#pragma once
// The loop builder of one boolean group: a grid of outline objects (children named after the flare
// whose outline they carry), optionally turning (a ZRotator each) and pulsing (a PiingPongScaler each),
// plus rectangular blockers that close whole sides of the area. init builds, once, the group's cutting
// loops and the transforms that place them (parallel lists: loop i is placed by transform i); the
// manager reads both lists after it. The loops are in each object's own space, so they follow the
// objects as these move.
//
// The grid: column c of n sits at lerp(Left, Right, c / (n − 1)) (the middle for one column), row r
// likewise from Bot to Top, and each object is pushed right by smallOffset × the sum of (c + k) over
// k = 0..r, so no two outlines coincide. Its size k is 2·LerpRange(horizontalLerpedValue) across the
// columns times 2·LerpRange(verticalLerpedValue) across the rows; an object below minSize is parked at
// HIDDEN_LOCATION. Start angles and turning speeds come from the engine's random generator.
// An object whose name names no flare is destroyed and left out. Blockers follow the grid, in the
// order Left, Right, Top, Bot. With isStaticLoop every loop is also merged into joinedLoop, which the
// cut-outs do not use.
//
// The corners come from the creator's own markers when leftBot is set, else from its manager.
// The creator owns its loops; debugClear drops them and its children so that init builds anew.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "shapes/looptools/strip_group_transform.h"

namespace QORUI {

class UIBooleanManager;

class UIBooleanCreator : public QORCore::PlainBehavior {
public:
    using Loops = std::vector<QORMaths::QORLoopTools::StripGroupTransform*>;
    using TForms = std::vector<engine::Transform*>;

    // Bits of closingSideMode.
    enum class ClosingSide : std::int32_t { Left = 1, Right = 2, Top = 4, Bot = 8 };

    static inline const engine::Vector3 HIDDEN_LOCATION{100000.0f, 100000.0f, 0.0f};
    static constexpr float minSize = 0.1f;

    UIBooleanManager* myManager = nullptr;
    engine::Transform* leftBot = nullptr;
    engine::Transform* rightTop = nullptr;
    std::int32_t closingSideMode = 0;
    int columns = 10;
    int rows = 5;
    std::string flareNameToUse;
    bool isStaticLoop = false;
    engine::Vector2 horizontalLerpedValue{0.1f, 2.0f};
    engine::Vector2 verticalLerpedValue{0.1f, 2.0f};
    bool addRotator = false;
    engine::Vector2 initialRandomZRotation{0.0f, 0.0f};
    engine::Vector2 RandomRotationSpeed{0.0f, 0.0f};
    bool addScalePingPong = false;
    float scalePingSpeed = 0.8f;
    engine::Vector2 scaleRange{0.2f, 4.0f};
    float scaleX = 1.0f;
    engine::Vector2 horizontalScaleY{1.0f, 1.0f};
    float smallOffset = 0.001f;

    UIBooleanCreator() = default;
    UIBooleanCreator(const UIBooleanCreator&) = delete;
    UIBooleanCreator& operator=(const UIBooleanCreator&) = delete;
    ~UIBooleanCreator() override;

    // Builds the loops unless they exist (a fixture may replace the builder).
    virtual void init();
    const Loops& edgeLoops() const { return edgeLoops_; }
    const TForms& edgeTForms() const { return edgeTForms_; }
    const Loops& GetEdgeLoop();
    const TForms& GetEdgeTforms();
    // The merged loop of isStaticLoop and its placing transform; none until built.
    QORMaths::QORLoopTools::StripGroupTransform* joinedLoop() const { return joinedLoop_.get(); }
    engine::Transform* joinedTform() const { return joinedTform_; }
    // Drops the loops and transforms and destroys every child, so that a later init rebuilds.
    void debugClear();
    bool hasFlag(ClosingSide flag) const {
        return (closingSideMode & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
    }
    // A "blocker" of scale (20, 20, 1) whose loop is the square (−1, 1) .. (1, −1); nothing calls it.
    void createBox(TForms& tforms, Loops& loops);

    engine::Vector2 LeftBot() const;
    engine::Vector2 LeftTop() const;
    engine::Vector2 RightTop() const;
    engine::Vector2 RightBot() const;
    float Left() const { return LeftBot().x; }
    float Bot() const { return LeftBot().y; }
    float Right() const { return RightTop().x; }
    float Top() const { return RightTop().y; }

    void OnDestroy() override;

protected:
    Loops edgeLoops_;
    TForms edgeTForms_;
    bool built_ = false;

private:
    void clearBuilt();
    void createGrid();
    void collectOutlines(engine::Transform& from, std::vector<engine::Transform*>& doomed);
    void addBlocker(ClosingSide side);
    QORMaths::QORLoopTools::StripGroupTransform& newLoop();
    void buildJoinedLoop();
    UIBooleanManager* manager() const;

    std::vector<std::unique_ptr<QORMaths::QORLoopTools::StripGroupTransform>> ownedLoops_;
    std::unique_ptr<QORMaths::QORLoopTools::StripGroupTransform> joinedLoop_;
    engine::Transform* joinedTform_ = nullptr;
};

}  // namespace QORUI
