#pragma once
// A stand-in for the framework's GameNeighbours in tests: each hook a test sets answers as the test
// says; every other hook goes on to the neighbours installed before (the program's, or the defaults).
// Installed while it lives; the earlier neighbours come back when it goes.
#include <functional>

#include "core/game_hooks.h"
#include "engine/scene/game_object.h"

namespace helixor::testing {

class GameNeighboursDouble final : public QORCore::GameNeighbours {
public:
    GameNeighboursDouble() : previous_(&QORCore::GameNeighbours::Get()) {
        QORCore::GameNeighbours::Install(this);
    }
    ~GameNeighboursDouble() override { QORCore::GameNeighbours::Install(previous_); }
    GameNeighboursDouble(const GameNeighboursDouble&) = delete;
    GameNeighboursDouble& operator=(const GameNeighboursDouble&) = delete;

    std::function<int()> currentFPS;
    std::function<float()> frameTimeForFPS;
    std::function<bool()> isGameInitialized;
    std::function<bool()> isADsCurrentlyShowing;
    std::function<bool()> isGameLogicRunningOrStarting;
    std::function<void()> clearDefaultFont;
    std::function<bool()> audioManagerExists;
    std::function<void()> onReturnedToApp;
    std::function<void(engine::GameObject&, int)> addEventSystemIfMissing;

    int CurrentFPS() override { return currentFPS ? currentFPS() : previous_->CurrentFPS(); }
    float fFrameTimeForFPS() override {
        return frameTimeForFPS ? frameTimeForFPS() : previous_->fFrameTimeForFPS();
    }
    bool IsGameInitialized() override {
        return isGameInitialized ? isGameInitialized() : previous_->IsGameInitialized();
    }
    bool IsADsCurrentlyShowing() override {
        return isADsCurrentlyShowing ? isADsCurrentlyShowing() : previous_->IsADsCurrentlyShowing();
    }
    bool IsGameLogicRunningOrStarting() override {
        return isGameLogicRunningOrStarting ? isGameLogicRunningOrStarting()
                                            : previous_->IsGameLogicRunningOrStarting();
    }
    void OnReturnedToApp() override {
        if (onReturnedToApp)
            onReturnedToApp();
        else
            previous_->OnReturnedToApp();
    }
    bool AudioManagerExists() override {
        return audioManagerExists ? audioManagerExists() : previous_->AudioManagerExists();
    }
    void InitDeviceProfile() override { previous_->InitDeviceProfile(); }
    void AddEventSystemIfMissing(engine::GameObject& frameworkObject, int dragThresholdPixels) override {
        if (addEventSystemIfMissing)
            addEventSystemIfMissing(frameworkObject, dragThresholdPixels);
        else
            previous_->AddEventSystemIfMissing(frameworkObject, dragThresholdPixels);
    }
    void EnsureClearCamera() override { previous_->EnsureClearCamera(); }
    void ClearDefaultFont() override {
        if (clearDefaultFont)
            clearDefaultFont();
        else
            previous_->ClearDefaultFont();
    }

private:
    QORCore::GameNeighbours* previous_;
};

}  // namespace helixor::testing
