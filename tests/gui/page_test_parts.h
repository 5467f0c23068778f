#pragma once
// Page parts for the page, screen and panel tests: a fade animator that fades its power linearly over
// a fixed time, a control that counts its calls, and a stage icon filler that records what it shows.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/filler_base.h"
#include "gui/panels/page_elements.h"
#include "gui/screens/stage_icon_filler.h"

namespace gui_test {

class FadingAnimator : public engine::Component, public Helixor::PageAnimator {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void OnUpdateTick(float guiTick) override {
        ++ticks;
        // A fade time of zero or less gives a step of 1, the whole range in one tick, and avoids
        // the division by zero.
        const float step = fadeSeconds > 0.0f ? guiTick / fadeSeconds : 1.0f;
        // The clamp to the target stops overshoot in both directions. At 0.1 s and a 1/60 s tick
        // the step is 1/6, so a full fade takes about six ticks.
        power = target > power ? std::min(target, power + step) : std::max(target, power - step);
    }
    void OnPanelShow(Helixor::FadeMode mode) override {
        lastMode = mode;
        ++shows;
        target = 1.0f;
    }
    void OnPanelHide(Helixor::FadeMode mode) override {
        lastMode = mode;
        ++hides;
        target = 0.0f;
        // Force skips the fade on hiding. OnPanelShow has no such case, so even a forced show
        // needs ticks to become visible.
        if (mode == Helixor::FadeMode::Force) power = 0.0f;
    }
    bool IsVisible() const override { return power > 0.0f; }
    bool IsScriptControlled() const override { return scriptControlled; }
    engine::GameObject& animatorObject() override { return gameObject(); }

    float fadeSeconds = 0.1f;
    float power = 0.0f;
    float target = 0.0f;
    bool scriptControlled = false;
    int shows = 0;
    int hides = 0;
    int ticks = 0;
    Helixor::FadeMode lastMode = Helixor::FadeMode::Interaction;
};

class CountingControl : public engine::Component, public Helixor::PageControl {
public:
    void OnControlTick(float) override { ++ticks; }
    void OnPanelShow() override { ++shows; }
    void OnPanelHide() override { ++hides; }
    engine::GameObject& controlObject() override { return gameObject(); }
    int ticks = 0;
    int shows = 0;
    int hides = 0;
};

class RecordingStageIcon : public Helixor::StageIconFiller {
public:
    void UpdateLevelInfo(int stage, const std::string& levelRefName) override {
        shownLevel = levelRefName;
        shownStage = stage;
    }
    std::string shownLevel;
    // Tells "never updated" apart from stage 0.
    int shownStage = -1;
};

class CountingOrderer : public engine::Component, public Helixor::PageOrderer {
public:
    void ForceRealign(bool) override { ++realigns; }
    int realigns = 0;
};

// Returns a plain reference, so a caller must not use it after destroying the object. Without a
// parent the object is left where its creation put it.
inline engine::GameObject& UiObject(const std::string& name, engine::Transform* parent = nullptr) {
    auto object = engine::GameObject::CreateWith<engine::RectTransform>(name);
    if (parent != nullptr) object->transform().SetParent(parent, false);
    return *object;
}

}  // namespace gui_test
