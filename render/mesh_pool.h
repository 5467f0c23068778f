#pragma once
// The object mesh pool: every wall, coin, star and trigger is a placed copy of a master mesh built once
// from the mesh set-up families (enemies, items, walls, asked in that order) and kept hidden for the run.
// A request names the catalogue entry (the kind's lower-case mesh name) and passes the MeshSettings that
// build it and the VisualSettings that colour the copy. "event" gives a box-only trigger without a mesh.
//
// Masters are found by key (the name's own id plus CalcUniqueID x 65536) and then by the whole record:
// two requests share a master only when name and every MeshSettings field agree, so settings that give
// the same id (or differ in effect index, bevel or subdivisions) still get their own mesh. A name no
// family knows gets no copy and one log line.
//
// Copies are recycled per master: Recycle frees the copy's material clones and hides it, and the next
// request of that master shows it again with new clones, so play places objects without making scene
// objects. The pool owns its masters, copies and their bookkeeping for the whole run. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "objects/render_services.h"
#include "shapes/mesher/shape_creation_info.h"

namespace QORRendering {
class MeshRendererLinker;
}

namespace Helixor {

class AnimRotateBonus;
class MeshPoolObject;

// One placed copy.
class PooledMeshCopy final : public ClonedMeshInfo {
public:
    engine::Handle<engine::GameObject> clonedGO;
    engine::Transform* cachedTform = nullptr;
    engine::Handle<QORRendering::MeshRendererLinker> refMeshLinker;
    // A bonus pick-up's spinner (on its model, under the root); none for other kinds. It turns the model
    // in play and idles while a UI view shows the copy, which turns it itself: each request and each
    // switch to the UI starts the model at rest, as the template holds it.
    engine::Handle<AnimRotateBonus> refSpinner;
    const QORMaths::QORShape::ShapeCreationInfo* refCreationInfo = nullptr;
    MeshPoolObject* owner = nullptr;
    bool live = false;

    engine::Vector3 LocalPosition() const override;
    void SetLocalPosition(engine::Vector3 p) override;
    engine::Quaternion LocalRotation() const override;
    void SetLocalRotation(engine::Quaternion q) override;
    const QORMaths::OOBB_3D_Thin& fullMeshOOBB() const override { return refCreationInfo->origFullOOOBB; }
    QORMaths::OOBB_2D_Thin fullStripOOBB() const { return refCreationInfo->origStripOOOBB; }
    engine::Vector3 centerOfMass() const override { return refCreationInfo->centerOfMass; }
    engine::Vector3 OOBBTargetCenterLocalPos() const override;
    bool IsLocalLineShapeHit(engine::Vector3 localStart, engine::Vector3 localEnd,
                             engine::Vector3& localHit) override;
    bool HasRendererLink() const override;
    const StripLists& stripListOfStripsOfPoints() const override {
        return refCreationInfo->stripListOfStripsOfPoints;
    }
    void SetAmbientUV(engine::Vector4 value) override;
    engine::Transform* transform() override { return clonedGO ? cachedTform : nullptr; }
    // Draws the copy on the UI's layer; its spinner idles and its model is back at rest.
    void UseUIRendering() override;
    engine::GameObject* refExplosionGO() const;
    // Frees the clones and hides the copy; it waits for the next request of its master, back under the
    // pool's root when a UI view had hung it under its own nodes. A second call does nothing.
    void Recycle() override;
};

// One built master: the build result whose first result object is the hidden master object.
class MeshPoolObject {
public:
    QORMaths::QORShape::ShapeCreationInfo origCreationInfo =
        QORMaths::QORShape::ShapeCreationInfo::newEmpty();
    std::string name;
    MeshSettings settings;
    bool isTrigger = false;
    std::vector<std::unique_ptr<PooledMeshCopy>> copies;
    std::vector<PooledMeshCopy*> spare;

    engine::GameObject* master() const {
        return origCreationInfo.resultMeshes.empty() ? nullptr : origCreationInfo.resultMeshes.front().Get();
    }
};

// The warm-up list: the families' set-ups with the empty settings, and the twelve walls with the size the
// course's wall creator asks for in a tunnel of radius 10.
class MeshPool_Warmup {
public:
    enum class MeshType : int { Enemy = 0, Items = 1, Walls = 2 };
    // Idle copies made next to each warmed master, so that play reuses copies instead of making them:
    // a few walls of one kind meet the player at once, coins come in rows.
    static constexpr int kWallCopies = 3;
    static constexpr int kItemCopies = 16;
    static constexpr int kEnemyCopies = 4;
    struct WS {
        MeshType meshType = MeshType::Walls;
        std::string catName;
        MeshSettings ss;
        void WarmupMesh() const;
    };
    static const std::vector<WS>& GetWarmupDataForType(MeshType type);
    static void CleanupAllWarmupStuff();
    static bool CleanedUp();

private:
    static void fillAllWithDefaultSettings(MeshType type, const std::vector<std::string>& lowerNames);
};

// The pool. The program answers the level objects' MeshPoolNeighbours with it (scenes/render_hooks.cpp).
class ObjectMeshPool final {
public:
    static constexpr const char* EVENT_NAME = "event";

    ClonedMeshInfo* GetFromAllMeshes(const std::string& catalogName, MeshSettings meshSettings,
                                     VisualSettings visSettings);
    static ClonedMeshInfo* GetEvent(const std::string& catalogName, MeshSettings meshSettings);
    // The master for the settings, built and stored on a miss; none when no family builds it.
    static MeshPoolObject* getOrCreateFromStore(const std::string& catalogName,
                                                const MeshSettings& meshSettings);
    static std::uint32_t GenerateUniqueID(const std::string& meshName, const MeshSettings& meshSettings);
    // Makes idle copies of the master until it holds count (placed, looked as visSettings, then returned),
    // so that later requests reuse them.
    static void PrefillCopies(MeshPoolObject& object, const VisualSettings& visSettings, int count);
    // While one is alive, the copies PrefillCopies makes stay taken; they are all given back when it
    // ends. A family warmed under one leaves a material copy idle for every copy of every master, so
    // play that has all of them out at once (walls of every kind) finds each look already made; warmed
    // one master at a time, only count copies of the shared look would exist.
    class WarmupHold {
    public:
        WarmupHold();
        ~WarmupHold();
        WarmupHold(const WarmupHold&) = delete;
        WarmupHold& operator=(const WarmupHold&) = delete;
    };

    static ObjectMeshPool& Instance();
    // The parent of every copy; none before the pool's scene component initialises (copies then lie at
    // the top level and are kept across scene loads, as the masters are).
    static engine::Transform* Root();
    static void SetRoot(engine::Transform* root);

    // Masters stored, copies ever made, and builds that ran (tests and the benchmark's growth count).
    static int MasterCount();
    static int CopiesMade();
    static int BuildsRun();
    static void ResetForTests();

private:
    static MeshPoolObject* find(std::uint32_t key, const std::string& name, const MeshSettings& settings);
    static MeshPoolObject* store(std::uint32_t key, std::unique_ptr<MeshPoolObject> object);
    static MeshPoolObject* createNewOriginalBooleanMesh4Storing(const std::string& catalogName,
                                                                std::uint32_t key,
                                                                const MeshSettings& meshSettings);
    static void keepAcrossLoads(engine::GameObject& copy);
    static PooledMeshCopy* takeCopy(MeshPoolObject& object);
    static PooledMeshCopy* GetNewInstance(MeshPoolObject& object, const VisualSettings& visSettings);
    static PooledMeshCopy* GetNewDummyEvent(MeshPoolObject& object);
};

// The pool's scene component: publishes its root for the copies.
class MeshPoolComponent final : public QORCore::Singleton<MeshPoolComponent> {
public:
    engine::Handle<engine::Transform> rootForInstantiated;
    int RootHierarchyCapacity = 150;
    void initSingleton() override;
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace Helixor
