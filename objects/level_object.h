#pragma once
// LevelObject: the pooled concrete level object. It poses itself on its mover's Finished event, tests
// the player on CollisionTestWithPlayer and dies whole when its main cursor is lost. A second recycle
// of an object already in the pool is refused with a log line, so the pool never holds it twice.
#include "objects/level_object_base.h"

namespace Helixor {

class LevelObject : public LevelObjectBase {
public:
    enum class EvaluationMode : std::int32_t { Default_AutoLerped = 0, FreeFlyers = 1, Parented = 2 };

    std::int32_t customValue_StarIndex = -1;

    void Recycle() override;
    void recycle() override;
    void CallFinished(Locator_Mover* myMover, float tick) override;
    void CallCollisionCheckPlayer(Locator_Mover* myMover, float tick) override;
    void CallLerperKilled(Locator_Mover* myMover, float tick) override;

    // Takes an object from the pool, gives it a mesh instance and a locator; null when the mesh pool
    // has no mesh of that name (the object is back in the pool then and nothing else changed).
    static LevelObject* GetNew(const std::string& refMeshName, EnemySetup* enemySetup, const Lerper* atLerper,
                               CollisionMode collisionMode, MeshSettings meshSettings,
                               VisualSettings visSettings, EvaluationMode mode);
    void SetHealthByDifficulty(int difficulty);
    // Fills the pool with that many idle objects and builds the lists that creation and recycling use.
    static void Warmup(int elementsCount);
    static int PooledCount();

private:
    friend class LevelObjectBase;
    void init(const Lerper* loc2, EvaluationMode mode);
    static LevelObject* createAnyItem(const std::string& itemRefName, Logic_Base* creatingLogic,
                                      MeshSettings meshSettings, VisualSettings visSettings,
                                      EvaluationMode mode);
    static LevelObject* createEnemyAndAI(const std::string& enemyName, MeshSettings meshSettings,
                                         VisualSettings visSettings, EvaluationMode mode);

public:
    // The pool's hooks.
    static void poolGetEvent(LevelObject* obj);
    static void poolRelease(LevelObject* obj);
};

}  // namespace Helixor
