#pragma once
// The mesh set-up families: enemies, items and walls, each a component on its own object template
// ("Helixor/MeshSetups_Enemy", "Helixor/MeshSetups_Items", "Helixor/MeshSetups_Walls") that lists its
// shape set-ups (allShapes) and builds a master for the object mesh pool by the lower-cased name of a
// set-up's object, matched exactly. An item's master (a bonus pick-up; not the trigger box) is a root
// over its model, and the model carries the bonus spinner. The default template reads the family's text
// asset: {"allShapes": [shape file paths]}, each file one set-up with its hierarchy (ReadShapeSetupFile);
// tests and tools may register their own builders first. A family is instantiated once and lives for the run;
// a second instance made after the first started destroys itself. Main thread only.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/plain_behavior.h"
#include "core/singleton.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "render/mesh_pool.h"
#include "render/shape_setups.h"

namespace Helixor {

// Reads one authored shape file into a hierarchy, with the set-up class it asks for; none (logged) when
// the file cannot be read.
std::shared_ptr<ShapeSetupHierarchy> ReadShapeSetupFile(const std::string& path, std::string& setupClass);

// A family's shape files: reads the text asset at `path` ({"allShapes": [shape file paths]}) and hangs
// one child of root, named after its shape, per file that reads, with the set-up of the class the file
// asks for (addSetup: the family's own maker of set-ups) holding its hierarchy. An asset that is not
// valid JSON, or that has no allShapes list, is logged once on `channel` and adds nothing.
void AddSetupsOfShapeList(const std::string& path, engine::GameObject& root, engine::LogChannel channel,
                          ShapeSetupBase& (*addSetup)(engine::GameObject& object,
                                                      std::string_view className));

template <class T>
class SingletonMeshShape : public QORCore::PlainBehavior {
public:
    engine::Handle<engine::Transform> rootForMeshStore;
    int RootHierarchyCapacity = 200;
    std::vector<engine::Handle<ShapeSetupBase>> allShapes;
    bool isPersistent = true;
    QORCore::SingletonInitMode singletonMode = QORCore::SingletonInitMode::Keep;

    static inline engine::Handle<engine::Transform> _rootForMeshStore;
    static inline std::vector<engine::Handle<ShapeSetupBase>> _allShapes;
    static inline std::unordered_map<std::string, engine::Handle<ShapeSetupBase>> populatedShapes;
    static inline bool HACK_KILL_SECOND_INSTANCES = false;
    static inline bool _isInitialized = false;
    static inline engine::Handle<T> _instance;

    static bool IsInitialized() { return _isInitialized; }
    static T* instance();
    virtual MeshPool_Warmup::MeshType getMyType() const { return MeshPool_Warmup::MeshType::Items; }

    void initDone_CallThisLast(T* inst);
    // Set-ups by the lower-cased name of their objects; a later one of the same name wins.
    void forceRePopulate();
    // Builds the named mesh into the object's creation info; false for an unknown name, a destroyed
    // set-up or a build that made nothing.
    bool createAlwaysNew(MeshPoolObject& object, const std::string& catalogName,
                         const MeshSettings& settings);
    // Builds every warm-up entry of the family.
    void HeatMeshCache();

    void Awake() override;
    void Start() override;
    virtual void initSingleton() = 0;

    // Forgets the family (tests).
    static void ResetFamily();
};

class MeshSetups_Enemy final : public SingletonMeshShape<MeshSetups_Enemy> {
public:
    static constexpr const char* kTemplatePath = "Helixor/MeshSetups_Enemy";
    MeshPool_Warmup::MeshType getMyType() const override { return MeshPool_Warmup::MeshType::Enemy; }
    static void Warmup();
    void initSingleton() override;
    void initData() { forceRePopulate(); }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class MeshSetups_Items final : public SingletonMeshShape<MeshSetups_Items> {
public:
    static constexpr const char* kTemplatePath = "Helixor/MeshSetups_Items";
    MeshPool_Warmup::MeshType getMyType() const override { return MeshPool_Warmup::MeshType::Items; }
    static void Warmup();
    void initSingleton() override;
    void initData() { forceRePopulate(); }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class MeshSetups_Walls final : public SingletonMeshShape<MeshSetups_Walls> {
public:
    static constexpr const char* kTemplatePath = "Helixor/MeshSetups_Walls";
    MeshPool_Warmup::MeshType getMyType() const override { return MeshPool_Warmup::MeshType::Walls; }
    static void Warmup();
    void initSingleton() override;
    void initData() { forceRePopulate(); }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

// The default template of a family: its text asset's allShapes, one child object per set-up.
void RegisterMeshSetupTemplate(const char* path, void (*addFamily)(engine::GameObject& root));

}  // namespace Helixor
