#pragma once
// FlareGroups: the flare looks by template name, the groups made for callers by id, the request protocol
// and the once-per-frame group tick.
//
// A caller keeps an int id (0: none) and a FlareUpdateSettings, fills the record and calls GetIDOrUpdate
// every frame its look should show: the first call makes a group from the template (true, and the id
// names it), every call recomputes each element for this frame. A group that no request refreshed since
// the previous group tick is recycled by the next one (a group refreshed in frame k survives the tick of
// frame k and goes at the tick of frame k + 1); its live flares vanish or fade. ReleaseID ends a look at
// once (with the kill) or leaves it to the tick; it always sets the caller's id to 0. A recycled group's
// id reads as dead from then on: the next request with it resets the id and makes a new group. Dead
// entries leave the registry at the next tick, so it holds only groups that may still be refreshed.
//
// The group tick (DoUpdateTickAllGroups, once per frame before the flare tick) also keeps the full-screen
// burn ("fullscreenburn" at the screen centre) alive while the previous flare tick's power is above 0.
//
// The component carries the twenty editor curves the templates share (its template "Helixor/FlareGroups"
// reads them from the text asset of that path); the catalogue is built once, when the component starts
// or at the first request (which instantiates the template when no component exists). A request for a
// template the catalogue lacks, or made while no view camera exists, makes nothing and logs once.
// Main thread only; the one scratch request makes requests non-reentrant.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "effects/flares/flare_group.h"
#include "engine/math/animation_curve.h"
#include "objects/behaviours/flare_update_settings.h"

namespace Helixor::Flares {

class FlareGroups final : public QORCore::Singleton<FlareGroups> {
public:
    static constexpr const char* kTemplatePath = "Helixor/FlareGroups";
    static constexpr int INVALID_FLARE_ID = 0;
    static constexpr std::string_view GroupName_NearClipLaser = "nearcliplaser";
    static constexpr std::string_view GroupName_PowerUp = "powerup";
    static constexpr std::string_view GroupName_FullScreenBurn = "fullscreenburn";
    static constexpr int RegistryCapacity = 50;

    // The shared editor curves, in field order.
    enum CurveField : int {
        curveScale2Brightness,
        curveScale2BrightnessSlow,
        animLinearZeroToOne,
        animLinearOneToZero,
        animLinearInOut,
        animSmoothInOut,
        animSmoothCenterInOut,
        animSmoothIn,
        curveSmoothFadeOut,
        curveSmoothFadeOutSlow,
        animCenterFadeDistance,
        animCenterAppearFade,
        animOutsideAppear,
        animOutsideAppearTight,
        animVignetPower,
        animVignetLocation,
        curveLinearUp,
        curveLinearUpFast,
        animLinearUpSlow,
        animScaleUpFaster,
        CurveFieldCount
    };
    static const std::array<const char*, CurveFieldCount>& CurveFieldNames();
    std::array<engine::AnimationCurve, CurveFieldCount> curves;
    // Reads the curves from the asset's JSON text; a missing or unreadable field is logged and left empty.
    void ReadJson(const std::string& text);

    // The request protocol (above). True when this call made a new group.
    static bool GetIDOrUpdate(int& id, const FlareUpdateSettings& updateSettings);
    static void ReleaseID(int& id, bool killImmediately);
    // The frame's group tick; neither tick is read.
    static void DoUpdateTickAllGroups(float gameTick, float guiTick);

    // The template of a name (building the catalogue first when needed), or none.
    static const FlareGroup* Template(std::string_view name);
    // The curve a template element refers to (the component's values, copied once when the catalogue
    // is built).
    static const engine::AnimationCurve* SharedCurve(CurveField field);
    // The group an id names while it is alive, else none (tests and tools).
    static FlareGroup* AliveGroup(int id);
    static int RegisteredCount() { return static_cast<int>(registeredGroups().size()); }
    static int RegistryCapacityNow() { return static_cast<int>(registeredGroups().capacity()); }
    static int FullScreenBurnID() { return FlareGroup_FullScreenBurn_ID; }
    static int NextFrameForGlobalUpdate() { return nextFrameForGlobalUpdate; }
    // Registers the default template (the text asset reader) unless a builder is registered already.
    static void EnsureTemplate();
    // Forgets the catalogue, every group, the ids and the counter (tests).
    static void ResetForTests();

    void initSingleton() override;
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    // Called by a group when it is recycled: its entry reads dead from now on.
    static void markDead(int id);

private:
    struct Entry {
        int id;
        FlareGroup* group;  // none once dead
    };
    static std::vector<Entry>& registeredGroups();
    static Entry* findEntry(int id);
    static bool ensureCatalogue();
    // Algorithm of one group's frame; false when the id's group is dead (the id is then 0).
    static bool updateThisFrameClipPoint(int& id, FlareUpdateSettings& settings,
                                         const engine::Camera& camera);
    static void UpdateHDREffect();
    void buildCatalogue();
    static void initHDROnce();

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static std::unordered_map<std::string, std::unique_ptr<FlareGroup>, NameHash, std::equal_to<>>&
    flareGroups();
    static std::array<engine::AnimationCurve, CurveFieldCount>& sharedCurves();

    static inline bool catalogueBuilt = false;
    static inline int uniqueFlareID = 1;
    static inline FlareUpdateSettings tempSettings;
    static inline int nextFrameForGlobalUpdate = 0;
    static inline int FlareGroup_FullScreenBurn_ID = 0;
    static inline FlareUpdateSettings fullscreenBurnSettings;
};

}  // namespace Helixor::Flares
