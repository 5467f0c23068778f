#pragma once
// HUDSetups: the store of marker templates of the 3D marker HUD. Each marker shape of the object
// template "Helixor/HUDSetups" (its set-ups are the children of the store's object) is meshed once, with
// the simple 2D preset (an engine mesh with its bevel), under the lower-cased name of its object: those
// names are the marker types. The first mesh object of a type carries the type's HUDItem, with the colour,
// curve and brightness of the shape's first group; the templates stay hidden under the store's object,
// which lives for the run. A shape that fails to mesh gives no type.
//
// The store is built once per run: by Warmup (the mesh warm-up's phase 0), when the store's component
// starts, or on the first GetOriginal. A store that came out empty stays empty. Asking for a type the
// store does not hold gives none and one warning naming it. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "render/shape_setups.h"
#include "shapes/mesher/shape_creation_info.h"

namespace Helixor {

class HUDItem;

class HUDSetups : public QORCore::Singleton<HUDSetups> {
public:
    static constexpr const char* kTemplatePath = "Helixor/HUDSetups";
    static constexpr std::string_view Name_LockableTarget = "lockable";
    static constexpr std::string_view Name_LockedTarget = "locked";
    static constexpr std::string_view Name_DotSmall = "dotsmall";
    static constexpr std::string_view Name_Countdown = "poweruptimer2";
    static constexpr std::string_view Name_FlyNoseDirectionCenterCross = "centercross";

    // One marker type: its meshing result and the template marker on its first mesh.
    struct OriginalHUDItem {
        std::string myName;
        bool isUniqueUseDirectly = true;
        engine::Handle<HUDItem> hudItem;
        QORMaths::QORShape::ShapeCreationInfo outInfo;
        engine::Vector3 pivot{0.0f, 0.0f, 0.0f};
        float roll = 0.0f;
    };

    // Parent of the template meshes (the store's own object unless set).
    engine::Transform* rootForMeshStore = nullptr;
    int RootHierarchyCapacity = 500;
    // The shapes to mesh; read from the object's children when empty.
    std::vector<engine::Handle<ShapeSetupBase>> allShapes;

    // Unless the store is initialised: the template "Helixor/HUDSetups" (the default one, reading the
    // shipped list, unless another is registered) instantiated and its store built.
    static void Warmup();
    // The template marker of a type (the store is built first when it is empty); none, with one warning
    // per name, for a type the store does not hold.
    static HUDItem* GetOriginal(std::string_view typeName);
    // The marker types of the store, in its order.
    static std::vector<std::string> getListOfAllNames();
    static int StoredCount();
    // Registers the default template: {"allShapes": [shape file paths]} of the asset at kTemplatePath,
    // each file one child with its set-up, then the store on the root.
    static void RegisterTemplate();

    void initSingleton() override;
    void Start() override;
    // A copy keeps the settings; its shapes are its own children (read again when it initialises).
    std::shared_ptr<engine::Component> Clone() const override;

    // Forgets the store, the singleton and the root (tests).
    static void ResetStore();

private:
    using Store = std::map<std::string, OriginalHUDItem, std::less<>>;
    static Store& createdHUDStore();
    // True when the store holds types whose templates still exist.
    static bool storeAlive();
    // Builds the store from the scene's store object when it was never built (or its templates are
    // gone).
    static void ensureBuilt();

    void initData();
    void populate();
    void createOne(const std::string& name, ShapeSetupBase& shape);

    static inline std::map<std::string, engine::Handle<ShapeSetupBase>, std::less<>> tempPopulatedShapes;
    static inline engine::Transform* _rootForMeshStore = nullptr;
    static inline bool dataBuilt = false;
};

}  // namespace Helixor
