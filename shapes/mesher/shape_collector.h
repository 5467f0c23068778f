#pragma once
// The root of an authored shape: its groups, global scale and bevel slope, and the rebuild
// that turns them into meshes. Groups are batched by material key (unique groups get keys
// -1, -2, ... in order); each batch's first group runs its booleans, one mesher per batch
// meshes the batch, and the result record is filled (a used record is cleared first).
// Result objects, uploads, explosion templates and renderer linkers go through the render
// hooks (shape_render_hooks.h).
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace QORMaths::QORShape {

class ShapeRawGroup;
struct ShapeNode;
struct ShapeCreationInfo;
struct ShapeRebuildSettings;

class ShapeCollector {
public:
    virtual ~ShapeCollector() = default;

    // The object the collector sits on (names its log lines); not owned.
    ShapeNode* node = nullptr;
    // Parent of the result objects a rebuild creates.
    engine::Transform* rootForMeshes = nullptr;
    std::vector<ShapeRawGroup*> shapeRawGroups;
    float globalScale = 1.0f;
    float bevelZShift = 0.0f;
    int BevelSubdivision = 0;
    float BevelRoundness = 0.0f;
    // Material batches by key, in the order the keys were first inserted.
    std::vector<std::pair<int, std::vector<ShapeRawGroup*>>> batched;

    float BevelZShift() const { return bevelZShift * globalScale; }

    // Rebuilds and returns the first result object (none when no result object was made).
    engine::Handle<engine::GameObject> CreateRuntime(ShapeCreationInfo& outInfo,
                                                     const ShapeRebuildSettings& creationSettings);
    void Start_ReBuildMeshes(ShapeCreationInfo& outInfo, const ShapeRebuildSettings& creationSettings);
    void doBatchGrouping4AllShapes();

    std::string_view Name() const;

private:
    void insert(int key, ShapeRawGroup* group);
};

}  // namespace QORMaths::QORShape
