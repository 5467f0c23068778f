/*
 * Copies template flare groups into pooled ones, updates their elements each frame and takes them
 * apart again. GetGroup fills a pooled group through init, which takes a fresh pooled element for
 * each template element. KillMe stores the mode and releases the group, and the pool's recycle
 * callback then unregisters it and kills its elements.
 */
#include "effects/flares/flare_group.h"

#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"

namespace Helixor::Flares {

FlareGroup::FlareGroup() {
    groupFlareRefNames.reserve(PRESIZED_ARRAYS);
    usedFlareAnimations.reserve(PRESIZED_ARRAYS);
}

FlareGroup::~FlareGroup() = default;

QORCore::ObjectPool<FlareGroup>& FlareGroup::pooled() {
    static QORCore::ObjectPool<FlareGroup> pool(nullptr, &FlareGroup::recycle);
    return pool;
}

FlareGroup* FlareGroup::GetGroup(const FlareGroup& from) {
    FlareGroup* group = pooled().Get();
    group->init(from);
    return group;
}

int FlareGroup::PooledCount() { return pooled().CountSpare(); }

void FlareGroup::init(const FlareGroup& from) {
    groupName = from.groupName;
    lerpSpeed = from.lerpSpeed;
    randomEffect = from.randomEffect;
    randomRange = from.randomRange;
    isAlive = true;
    timeLerp = 0.0f;
    groupFlareRefNames.clear();
    for (const std::string& name : from.groupFlareRefNames) groupFlareRefNames.push_back(name);
    usedFlareAnimations.clear();
    // The elements are new copies, so changes to this group's elements leave the template's as
    // they were.
    for (const FlareAnimation* element : from.usedFlareAnimations)
        usedFlareAnimations.push_back(FlareAnimation::NewFlare(*element));
}

FlareAnimation& FlareGroup::AddPreSetFlare(std::string_view refname) {
    groupFlareRefNames.emplace_back(refname);
    // The unique_ptr keeps the element's address fixed while the vector grows, so the returned
    // reference and the raw pointer in usedFlareAnimations stay valid.
    ownedTemplateElements_.push_back(std::make_unique<FlareAnimation>());
    FlareAnimation& element = *ownedTemplateElements_.back();
    element.flareRefName.assign(refname);
    element.lightType = QORRendering::LightningCurveType::Laser2;
    element.hdrMode = BrightnessMode::EffectOnly;
    usedFlareAnimations.push_back(&element);
    return element;
}

FlareAnimation* FlareGroup::GetFlareData(int index) {
    if (index < 0 || index >= static_cast<int>(usedFlareAnimations.size())) return nullptr;
    return usedFlareAnimations[static_cast<std::size_t>(index)];
}

void FlareGroup::SetPreset_BrightnessNoise() {
    randomEffect = GroupRandomEffect::BrightnessNoise;
    randomRange = engine::Vector2(-0.12f, 0.12f);
}

void FlareGroup::UpdateGroupThisFrame(const FlareUpdateSettings& settings, const engine::Camera& camera) {
    lastFrameWeGotUpdated = FlareManager::NextUpdateFrameNumber();
    isAlive = true;
    for (FlareAnimation* element : usedFlareAnimations) element->updateThisFrame(settings, camera);
}

void FlareGroup::KillMe(KillMode mode) {
    // Stored first, because the recycle callback receives only the group and reads the mode from
    // it.
    killMode = mode;
    Recycle();
}

void FlareGroup::Recycle() { pooled().Release(this); }

void FlareGroup::recycle(FlareGroup* group) {
    group->isAlive = false;
    // An ID of 0 means not registered. The ID is cleared only after markDead has used it.
    if (group->registeredID != 0) FlareGroups::markDead(group->registeredID);
    group->registeredID = 0;
    // The list is emptied after the elements are killed, so the spare group holds no pointers to
    // them.
    for (FlareAnimation* element : group->usedFlareAnimations) element->KillMe(group->killMode);
    group->usedFlareAnimations.clear();
}

}  // namespace Helixor::Flares
