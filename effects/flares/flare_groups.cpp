/*
 * Turns per-frame requests into live flare groups and drops those no longer requested. A request
 * looks its id up in a registry sorted by id, makes a group from the named template when the id is
 * 0 or dead, then scales a scratch copy of the settings by fog, direction and noise before the
 * group computes its elements. The group tick refreshes the burn first, then recycles stale
 * groups, sweeps dead entries and advances the counter, in that order. Templates, shared curves,
 * registry and counters are static, so they outlive the component that supplied the curves.
 */
#include "effects/flares/flare_groups.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "effects/flares/flare_manager.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"

namespace Helixor::Flares {

namespace {

const engine::Camera* ViewCameraOrLog() {
    const engine::Camera* camera = FlareManager::ViewCam();
    if (camera == nullptr)
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "FlareGroups: no view camera; no flare is shown");
    return camera;
}

}  // namespace

// The order must match the CurveField enum, because ReadJson uses one index for both the name and
// the curve slot. A name out of place would load its keys into another curve.
const std::array<const char*, FlareGroups::CurveFieldCount>& FlareGroups::CurveFieldNames() {
    static const std::array<const char*, CurveFieldCount> names = {
        "curveScale2Brightness",  "curveScale2BrightnessSlow",
        "animLinearZeroToOne",    "animLinearOneToZero",
        "animLinearInOut",        "animSmoothInOut",
        "animSmoothCenterInOut",  "animSmoothIn",
        "curveSmoothFadeOut",     "curveSmoothFadeOutSlow",
        "animCenterFadeDistance", "animCenterAppearFade",
        "animOutsideAppear",      "animOutsideAppearTight",
        "animVignetPower",        "animVignetLocation",
        "curveLinearUp",          "curveLinearUpFast",
        "animLinearUpSlow",       "animScaleUpFaster"};
    return names;
}

void FlareGroups::ReadJson(const std::string& text) {
    const std::string file = std::string(kTemplatePath) + ".json";
    // With exceptions turned off a syntax error gives a discarded value, which is not an object,
    // so bad text ends in the warning below instead of a throw.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (!data.is_object()) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "flare curves \"" + file + "\" are not a JSON object");
        return;
    }
    std::string missing;
    for (int f = 0; f < CurveFieldCount; ++f) {
        const char* name = CurveFieldNames()[static_cast<std::size_t>(f)];
        std::vector<engine::Keyframe> keys;
        // The contains test must come first: on a const object, operator[] with an absent key is
        // undefined behaviour.
        bool ok = data.contains(name) && data[name].is_array() && !data[name].empty();
        for (std::size_t i = 0; ok && i < data[name].size(); ++i) {
            const nlohmann::json& key = data[name][i];
            // A key is exactly four finite numbers. One bad key clears ok, which ends both loops
            // and rejects the whole curve, so a curve is never loaded with only part of its keys.
            ok = key.is_array() && key.size() == 4;
            float v[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; ok && k < 4; ++k) {
                ok = key[k].is_number() && std::isfinite(key[k].get<double>());
                if (ok) v[k] = key[k].get<float>();
            }
            if (ok) keys.emplace_back(v[0], v[1], v[2], v[3]);
        }
        if (!ok) {
            // The first name gets a leading space and later ones a comma, so two missing curves a
            // and b read "no readable a, b" in the warning.
            missing += missing.empty() ? " " : ", ";
            missing += name;
            continue;
        }
        curves[static_cast<std::size_t>(f)].SetKeys(keys);
    }
    // One line naming every curve the file lacks; each of those is flat 0.
    if (!missing.empty())
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "flare curves \"" + file + "\" have no readable" + missing);
}

void FlareGroups::EnsureTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    // The text is loaded when the template is built, not at registration. If the asset is absent,
    // the component still exists and its curves stay empty.
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        FlareGroups& groups = root.AddComponent<FlareGroups>();
        if (const std::optional<std::string> text = engine::Resources::LoadText(kTemplatePath))
            groups.ReadJson(*text);
    });
}

// The transparent hash lets Template search with a string_view without building a string. The
// groups are held by unique_ptr, so a rehash does not move them.
std::unordered_map<std::string, std::unique_ptr<FlareGroup>, FlareGroups::NameHash, std::equal_to<>>&
FlareGroups::flareGroups() {
    static std::unordered_map<std::string, std::unique_ptr<FlareGroup>, NameHash, std::equal_to<>> templates(
        RegistryCapacity);
    return templates;
}

std::array<engine::AnimationCurve, FlareGroups::CurveFieldCount>& FlareGroups::sharedCurves() {
    static std::array<engine::AnimationCurve, CurveFieldCount> shared;
    return shared;
}

const engine::AnimationCurve* FlareGroups::SharedCurve(CurveField field) {
    // CurveField is a plain int enum, so the count itself or a cast value can arrive here; both
    // give null instead of an address outside the array.
    if (field < 0 || field >= CurveFieldCount) return nullptr;
    return &sharedCurves()[static_cast<std::size_t>(field)];
}

std::vector<FlareGroups::Entry>& FlareGroups::registeredGroups() {
    static std::vector<Entry> registry = [] {
        std::vector<Entry> made;
        made.reserve(RegistryCapacity);
        return made;
    }();
    return registry;
}

// A binary search by id: with ids 3, 7 and 9, looking for 8 lands on 9 and gives none. The pointer
// is good only until the registry next grows or is swept.
FlareGroups::Entry* FlareGroups::findEntry(int id) {
    std::vector<Entry>& registry = registeredGroups();
    // Ids only grow and are appended, so the registry stays sorted by id.
    auto at = std::lower_bound(registry.begin(), registry.end(), id,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    return at != registry.end() && at->id == id ? &*at : nullptr;
}

void FlareGroups::markDead(int id) {
    if (Entry* entry = findEntry(id)) entry->group = nullptr;
}

FlareGroup* FlareGroups::AliveGroup(int id) {
    const Entry* entry = findEntry(id);
    return entry != nullptr ? entry->group : nullptr;
}

// After the first build this returns at once, even when no component exists any more. Otherwise it
// finds or instantiates the component and initialises it directly, so a request need not wait for
// Start.
bool FlareGroups::ensureCatalogue() {
    if (catalogueBuilt) return true;
    FlareGroups* groups = instance();
    if (groups == nullptr) {
        EnsureTemplate();
        engine::Handle<engine::GameObject> made = engine::Resources::Instantiate(kTemplatePath);
        groups = made ? made->GetComponent<FlareGroups>() : nullptr;
        if (groups == nullptr) {
            engine::Log::WarningOnce(engine::LogChannel::Render,
                                     "FlareGroups: no flare groups and no template; no flare is shown");
            return false;
        }
    }
    groups->initSingleton();
    return catalogueBuilt;
}

const FlareGroup* FlareGroups::Template(std::string_view name) {
    if (!ensureCatalogue()) return nullptr;
    auto found = flareGroups().find(name);
    return found != flareGroups().end() ? found->second.get() : nullptr;
}

void FlareGroups::initSingleton() {
    if (IsInitialized() && catalogueBuilt) return;
    if (!catalogueBuilt) {
        // Set before the build, so a request arriving while the catalogue is being built would not
        // start a second build.
        catalogueBuilt = true;
        sharedCurves() = curves;
        buildCatalogue();
        initHDROnce();
    }
    initDone_CallThisLast(this);
}

void FlareGroups::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    // A duplicate stops here, so its curves do not replace the ones already shared.
    if (IsInitialized() && instance() != this) return;
    initSingleton();
}

// Sets the parts of the burn's request that stay constant; UpdateHDREffect fills in position and
// brightness each tick. The direction factor of 1 leaves the brightness unscaled.
void FlareGroups::initHDROnce() {
    FlareUpdateSettings& burn = fullscreenBurnSettings;
    burn.groupTypeName = GroupName_FullScreenBurn;
    burn.overrideColor_maybe_not_used = QORHelpers::ColorSet::Gray;
    burn.overrideTime_ZERO_Autoanim_NOT_IMPLEMENTED = 0.0f;
    burn.groupGlobalScale = 1.0f;
    burn.groupAngleOffset = 0.0f;
    burn.camDirectionDotForFading_ONE_No_Fading = 1.0f;
}

bool FlareGroups::GetIDOrUpdate(int& id, const FlareUpdateSettings& updateSettings) {
    const engine::Camera* camera = ViewCameraOrLog();
    if (camera == nullptr) return false;
    bool made = false;
    // Two passes are enough: if the id is dead, the first pass resets it to 0 and the second makes
    // a new group, which is then found alive.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (id == INVALID_FLARE_ID) {
            const FlareGroup* from = Template(updateSettings.groupTypeName);
            if (from == nullptr) {
                engine::Log::WarningOnce(
                    engine::LogChannel::Render,
                    "FlareGroups: no flare group template \"" + updateSettings.groupTypeName + "\"");
                return made;
            }
            id = uniqueFlareID++;
            FlareGroup* group = FlareGroup::GetGroup(*from);
            group->registeredID = id;
            registeredGroups().push_back({id, group});
            made = true;
        }
        // Copied anew in each pass because the update multiplies the brightness in place; the
        // caller's record stays as it was.
        updateSettings.CopyTo(tempSettings);
        if (updateThisFrameClipPoint(id, tempSettings, *camera)) break;
    }
    return made;
}

bool FlareGroups::updateThisFrameClipPoint(int& id, FlareUpdateSettings& s, const engine::Camera& camera) {
    Entry* entry = findEntry(id);
    if (entry == nullptr || entry->group == nullptr) {
        // Every id handed out had a group; without a live one it is dead. An id never handed out names
        // nothing, and the update counts as done.
        if (id > 0 && id < uniqueFlareID) {
            id = INVALID_FLARE_ID;
            return false;
        }
        return true;
    }
    FlareGroup& group = *entry->group;
    const float depth = camera.WorldToViewportPoint(s.wpos).z;
    // Brightness falls with depth between the near plane and 90. With the near plane at 1 and a
    // depth of 45.5, fog is 44.5 / 89 = 0.5, so a brightness of 0.8 becomes 0.4 before the
    // direction factor and noise.
    const float fog = engine::Mathf::InverseLerp(camera.nearClipPlane, 90.0f, depth);
    s.groupBrightness = s.groupBrightness * (1.0f - fog) * s.camDirectionDotForFading_ONE_No_Fading;
    if (group.randomEffect == FlareGroup::GroupRandomEffect::BrightnessNoise)
        s.groupBrightness *= 1.0f + engine::Random::Range(group.randomRange.x, group.randomRange.y);
    group.UpdateGroupThisFrame(s, camera);
    return true;
}

void FlareGroups::ReleaseID(int& id, bool killImmediately) {
    if (id == INVALID_FLARE_ID) return;
    // A live group released without the kill keeps its entry and goes at a later tick. An id whose
    // group already died is accepted silently, since the tick may have recycled it before the
    // caller let go.
    if (FlareGroup* group = AliveGroup(id)) {
        if (killImmediately) {
            group->killMode = KillMode::KeepViewPos;
            group->Recycle();
        }
    } else if (id < 0 || id >= uniqueFlareID) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "FlareGroups: released a flare id never handed out");
    }
    id = INVALID_FLARE_ID;
}

void FlareGroups::UpdateHDREffect() {
    const float p = engine::Mathf::Clamp01(FlareManager::BrightnessRaw());
    // Returning without a request leaves the burn unrefreshed, so the walk that follows in the
    // same tick recycles it.
    if (p <= 0.0f) return;
    const engine::Camera* camera = FlareManager::ViewCam();
    if (camera == nullptr) return;
    // The viewport corner (0, 0) at 0.26 in front of the camera; the burn's element sits at the centre.
    fullscreenBurnSettings.wpos = camera->ViewportToWorldPoint(engine::Vector3(0.0f, 0.0f, 0.26f));
    fullscreenBurnSettings.groupBrightness = p;
    GetIDOrUpdate(FlareGroup_FullScreenBurn_ID, fullscreenBurnSettings);
}

void FlareGroups::DoUpdateTickAllGroups(float /*gameTick*/, float /*guiTick*/) {
    UpdateHDREffect();
    // By index: recycling a group only marks its entry, and no group is made during the walk.
    std::vector<Entry>& registry = registeredGroups();
    for (std::size_t i = 0; i < registry.size(); ++i) {
        FlareGroup* group = registry[i].group;
        // A group stamped 7 stays while the counter is 7 and goes when it is 8. This needs the
        // flare manager's tick counter and this one to advance in step.
        if (group != nullptr && group->isAlive && group->lastFrameWeGotUpdated < nextFrameForGlobalUpdate)
            group->Recycle();
    }
    // remove_if keeps the order of the remaining entries, which findEntry's binary search depends
    // on.
    registry.erase(
        std::remove_if(registry.begin(), registry.end(), [](const Entry& e) { return e.group == nullptr; }),
        registry.end());
    ++nextFrameForGlobalUpdate;
}

void FlareGroups::ResetForTests() {
    for (const Entry& e : registeredGroups()) {
        if (e.group == nullptr) continue;
        // With id 0 the recycled group finds no entry to mark, so the registry is left untouched
        // while this loop walks it.
        e.group->registeredID = 0;
        e.group->Recycle();
    }
    registeredGroups().clear();
    flareGroups().clear();
    sharedCurves() = {};
    catalogueBuilt = false;
    uniqueFlareID = 1;
    nextFrameForGlobalUpdate = 0;
    FlareGroup_FullScreenBurn_ID = 0;
    tempSettings = FlareUpdateSettings{};
    fullscreenBurnSettings = FlareUpdateSettings{};
    ResetSingleton();
}

}  // namespace Helixor::Flares
