#pragma once
// The scene's owner of the cut-out hook: the first AddListener installs the graphics' boolean hook
// (once, never removed; only when a manager exists), and whenever a graphic of a group with listeners
// generates its mesh, the group's loops and their transforms (from the group's creator) are handed to
// that group's listeners, provided both lists exist and are of equal length; otherwise the mesh stays
// as built. Groups 1..8 carry listeners (slot 0 means no group). Main thread only.
#include <array>
#include <functional>
#include <vector>

#include "core/signal.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"
#include "uikit/booleans/ui_boolean_creator.h"

namespace QORUI {

class UIBooleanManager : public engine::Component {
public:
    using onMeshUpdate = QORCore::Signal<const UIBooleanCreator::Loops&, const UIBooleanCreator::TForms&,
                                         engine::RectTransform&, engine::VertexHelper&>;
    static constexpr int kGroupSlots = 9;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    engine::Transform* leftBot = nullptr;
    engine::Transform* rightTop = nullptr;
    // Indexed by group number; entry 0 is not read.
    std::vector<engine::Handle<UIBooleanCreator>> creators;

    // The stored manager, else the first active one of the loaded scenes (then stored).
    static UIBooleanManager* Instance();
    // A group outside 0..8 is refused with one log line (token 0).
    static onMeshUpdate::Token AddListener(int id, onMeshUpdate::Listener callback);
    static void RemListener(int id, onMeshUpdate::Token token);
    static bool initialized() { return _initialized; }
    // Listeners dropped, hook and instance forgotten (tests).
    static void ResetForTests();

    // The group's lists after its creator built them; null without that creator.
    const UIBooleanCreator::Loops* GetEdgeLoops(int groupID);
    const UIBooleanCreator::TForms* GetEdgeTForms(int groupID);

    engine::Vector2 LeftBot() const;
    engine::Vector2 LeftTop() const;
    engine::Vector2 RightTop() const;
    engine::Vector2 RightBot() const;
    float Left() const;
    float Bot() const;
    float Right() const;
    float Top() const;

    void Awake() override;
    void OnDestroy() override;

    void onMeshGeneration(int groupID, engine::RectTransform& who, engine::VertexHelper& vh);

private:
    static void init();
    static bool ValidGroup(int id);
    UIBooleanCreator* CreatorOf(int groupID);

    static inline std::array<onMeshUpdate, kGroupSlots> callbacks;
    static inline UIBooleanManager* _instance = nullptr;
    static inline bool _initialized = false;
};

}  // namespace QORUI
