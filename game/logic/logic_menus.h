#pragma once
// The four logics that fly the tunnel when no level is played: the boot logic "empty" (10 m straight
// sections while the program starts), the intro "starstretch" (out of the logo's star field towards
// 200 m/s), the calm tunnel behind the main menu and the one behind the score screen. None places
// objects and none is a game logic. The boot logic hands over to the intro and the intro to the menu by
// themselves; the menu and score logics are switched to by the game manager and the screens.
#include "game/logic/logic_base.h"

namespace Helixor {

class Logic_Empty : public Logic_Base {
public:
    static constexpr float LengthOfPaddingEmptyBit = 10.0f;
    static inline Logic_Empty* storedMyLogic = nullptr;

    // Stores the instance and prepares its one reusable section.
    Logic_Empty();
    ~Logic_Empty() override;
    static Logic_Base* onActivate(const ActivationSettings& useSettings);

    void processEvent(Lerper* eventLerper, Lerper::LerperEvent eve, WorldBit* bit) override;
    void onBeforeFirstBit() override;
    BitSetup* onRequestBit_Shared() override;
    // Made once at boot and kept by the registry.
    bool CanBeReused() const override { return false; }

    bool initialized = false;
};

class Logic_StarStretch : public Logic_Base {
public:
    static constexpr float FinalSpeed = 200.0f;
    static constexpr float BitLength = 35.0f;
    static Logic_Base* onActivate(const ActivationSettings& useSettings);

    void InitAndPrepare() override;
    void onBeforeFirstBit() override;
    BitSetup* onRequestBit_Shared() override;

    int bitCounter = 0;
    // Visual set-ups built so far (one shared by the first five sections, then one per section).
    int visualBuilds = 0;

protected:
    void resetOwnState() override {
        bitCounter = 0;
        visualBuilds = 0;
    }

private:
    void buildVisualSetup();
};

class Logic_Mainmenu : public Logic_Base {
public:
    static Logic_Base* onActivate(const ActivationSettings& useSettings);

    void InitAndPrepare() override;
    void onBeforeFirstBit() override;
    BitSetup* onRequestBit_Shared() override;
    void onRequestDecorationEveryBitsFrom1(int bitIndex) override;

    int delaySkyboxCreation = 2;
    int mainTubeDecorations = 0;

protected:
    void resetOwnState() override {
        delaySkyboxCreation = 2;
        mainTubeDecorations = 0;
    }
};

class Logic_Score : public Logic_Base {
public:
    static Logic_Base* onActivate(const ActivationSettings& useSettings);

    void InitAndPrepare() override;
    void onBeforeFirstBit() override;
    BitSetup* onRequestBit_Shared() override;
    void onRequestDecorationEveryBitsFrom1(int bitIndex) override;

    int mainTubeDecorations = 0;

protected:
    void resetOwnState() override { mainTubeDecorations = 0; }
};

}  // namespace Helixor
