#pragma once
// The manual render path: the program, not the engine, decides when cameras draw and which meshes are
// drawn. Cameras marked with LumoCamera are switched off for the engine and drawn by hand by
// LumoRenderHandler in the Late phase, by ascending depth (the newest first among equal depths); only
// the first clears, to the handler's clear colour of the moment it draws. Meshes marked with
// LumoMeshRenderer are grouped by engine layer and drawn at once, with their own material, after every
// camera that draws (hand-drawn or drawn by the engine) whose culling mask sees their layer (a mask of
// all layers draws none of them); the handler follows the engine's cameras from the Late phase on.
// debug_rendermesh is a spinning test mesh of the path. Static tables live for the whole run: entries
// leave only when their camera or renderer is disabled. Main thread only.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "core/signal.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/handle.h"

namespace QORxDebugging {

class LumoRenderHandler;

class LumoCamera : public QORCore::LumoBehavior {
public:
    enum class CamType : int { Mesh = 0, GUI = 1 };
    using delegateOnCullRender = QORCore::Signal<LumoCamera&>;
    using delegateOnPreRender = QORCore::Signal<LumoCamera&>;
    using delegateOnPostRender = QORCore::Signal<LumoCamera&>;

    // The engine camera: its object's own when unset at creation; disabled for the engine.
    engine::Handle<engine::Camera> cam;
    delegateOnCullRender listenCullRender;
    delegateOnPostRender listenPostRender;
    delegateOnPreRender listenPreRender;
    CamType camType = CamType::Mesh;  // changes nothing in this path

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::shared_ptr<engine::Component> Clone() const override { return nullptr; }

private:
    friend class LumoRenderHandler;
    void hook(engine::Camera& camera);
    void unhook();
    engine::Handle<engine::Camera> hooked_;
    int cullToken_ = 0;
    int preToken_ = 0;
    int postToken_ = 0;
    // The handler's callbacks on the three lists while registered.
    std::array<QORCore::Signal<LumoCamera&>::Token, 3> handlerTokens_{};
};

class LumoMeshRenderer : public QORCore::LumoBehavior {
public:
    engine::Handle<engine::Mesh> useMesh;
    engine::Handle<engine::Material> nmMaterial;

    // Draws the mesh now (the camera is not read): onRenderNow, pass 0 of the material, the mesh at the
    // object's world position and rotation, unscaled.
    void OnRenderNow(engine::Camera& cam);
    virtual void onRenderNow() {}

    void OnEnable() override;
    void OnDisable() override;
    // The layer whose group it joined when enabled, or -1.
    int joinedLayer() const { return joinedLayer_; }
    std::shared_ptr<engine::Component> Clone() const override { return nullptr; }

private:
    // Remembered, so a renderer whose object changed layer while enabled leaves the group it joined.
    int joinedLayer_ = -1;
};

class debug_rendermesh : public LumoMeshRenderer, public QORCore::ILumoUpdate_UpdateSingle {
public:
    static constexpr float kDegreesPerSecond = 13.836f;
    float angle = 0.0f;
    void OnUpdate() override;
    void onRenderNow() override;
};

class LumoRenderHandler : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LateSingle {
public:
    enum class RenderOrder : int {
        First = 0,
        Second = 1,
        Pass1 = 2,
        Pass2 = 3,
        Pass3 = 4,
        HUD = 5,
        UI = 6,
        UI_Overlay = 7,
        Last = 8
    };
    struct Settings {
        bool enabled = true;  // read by no operation
    };
    struct LayerGroups {
        std::map<LumoMeshRenderer*, Settings> renderables;
        std::vector<LumoMeshRenderer*> order;  // in registration order, in step with the map
        LayerGroups() { order.reserve(10); }
    };

    engine::Color currentClearColor{1.0f, 0.0f, 0.0f, 0.0f};

    // The handler created last; when none, the first one in the loaded scenes.
    static LumoRenderHandler* instance();
    static const std::optional<std::map<std::string, RenderOrder>>& layerName2Index() {
        return _layerName2Index;
    }
    static const std::map<RenderOrder, std::string>& layerIndex2Layer() { return _layerIndex2Layer; }
    static const std::vector<LumoCamera*>& renderCameras() { return _renderCameras; }
    static const LayerGroups& group(int layer) { return _groups[static_cast<std::size_t>(layer & 31)]; }

    static void RegisterCamera(LumoCamera& nc);
    static void UnRegisterCamera(LumoCamera& nc);
    static void Enable(int layerIndex, LumoMeshRenderer& dr);
    static void Disable(int layerIndex, LumoMeshRenderer& dr);
    static void init();
    static void createLayer(const std::string& layerName, RenderOrder ro);
    static void OnCamCull(LumoCamera& nc);
    static void OnCamPre(LumoCamera& nc);
    static void OnCamPost(LumoCamera& nc);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void setupClearCamera();
    void OnLateUpdate() override;
    void renderAllCameras();
    // After a hand-drawn camera has drawn: the groups of the layers its culling mask sees.
    void OnRenderObject(engine::Camera& cam);
    void doRenderLayer(engine::Camera& cam, const LayerGroups& group);
    std::shared_ptr<engine::Component> Clone() const override { return nullptr; }

    // Forgets the tables and the instance (tests).
    static void ResetForTests();

private:
    // An engine-drawn camera the handler draws the groups after, and its callback's id.
    struct FollowedCamera {
        engine::Handle<engine::Camera> camera;
        int postToken = 0;
    };
    // Hooks the engine's enabled cameras not yet followed; forgets the destroyed ones.
    void followEngineCameras();
    void unfollowAll();
    std::vector<FollowedCamera> followed_;

    static inline engine::Handle<LumoRenderHandler> _instance;
    static inline std::optional<std::map<std::string, RenderOrder>> _layerName2Index;
    static inline std::map<RenderOrder, std::string> _layerIndex2Layer;
    static inline std::vector<LumoCamera*> _renderCameras;
    static inline std::array<LayerGroups, 32> _groups;
};

}  // namespace QORxDebugging
