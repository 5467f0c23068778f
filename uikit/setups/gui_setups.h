#pragma once
// The GUI shape store: every GUI shape is meshed once (fast mesh and outlines only) and kept
// for the run under its lower-case result name. Graphics look shapes up by exact name and get
// shared records they must not change. The store is built once per run, during the mesh
// warm-up (Warmup) or on the first look-up; a store that came out empty stays empty.
// A second result of a name already stored is dropped with one warning (the first is kept).
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "maths/boxes/oobb_2d_thin.h"
#include "maths/boxes/oobb_3d_thin.h"
#include "mesh/fast_mesh_data.h"
#include "uikit/setups/gui_setup_generic.h"

namespace Helixor {

class GUISetups : public QORCore::Singleton<GUISetups> {
public:
    using Strip = std::vector<engine::Vector2>;
    using Strips = std::vector<Strip>;

    // What the store keeps of one meshed result: one entry in each list.
    struct StoredCreationInfo {
        std::vector<std::unique_ptr<QORMesh::FastMeshData>> fastMeshes;
        std::vector<QORMaths::OOBB_3D_Thin> meshOOBBs;
        std::vector<QORMaths::OOBB_2D_Thin> stripOOBBs;
        Strips stripListOfPoints;
    };
    struct OriginalGUIItem {
        StoredCreationInfo outInfo;
    };

    static constexpr const char* kResourcePath = "Helixor/GUISetups";
    static constexpr int RootHierarchyCapacity = 300;

    engine::Transform* rootForMeshStore = nullptr;
    std::vector<std::unique_ptr<GUISetup_Generic>> allShapes;

    // Creates the store object from the resource once and builds the store.
    static void Warmup();
    // The shape's fast mesh, its outline strips and boxes; none (strips none, the failed mesh
    // box, the zero strip box) for a name the store does not hold.
    static const QORMesh::FastMeshData* GetOriginal(std::string_view typeName, const Strips*& outStrips,
                                                    QORMaths::OOBB_3D_Thin& outMeshBox,
                                                    QORMaths::OOBB_2D_Thin& outStripBox);
    static int StoredCount() { return static_cast<int>(createdGUIStore().size()); }

    void initSingleton() override;
    void Start() override;

    // Reads the template "Helixor/GUISetups" (its list allShapes names the shape resources).
    void LoadShapesFromResource();

    // Forgets the store, the singleton and the root (tests).
    static void ResetStore();

private:
    void initData();
    void populate();
    void createFastMeshOnly(GUISetup_Generic& shape);

    using Store = std::map<std::string, OriginalGUIItem, std::less<>>;
    static Store& createdGUIStore();
    static inline std::map<std::string, GUISetup_Generic*, std::less<>> populatedShapes;
    static inline engine::Transform* _rootForMeshStore = nullptr;
    static inline bool dataBuilt = false;
};

}  // namespace Helixor
