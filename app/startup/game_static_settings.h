#pragma once
// GameStaticSettings: one game's fixed configuration, a component on an object named like the game
// (the settings templates hold one per game). Setup copies it into GameRuntimeSetup, opens the
// "game is initialised" gate, sets the font sizes, starts the save layer (compression buffer, LZF
// warm-up, cached save-file names) and loads the settings record, which applies the user's frame rate
// when a stored file was read. The defaults are those of a new component; the game's templates set
// their own values.
#include <string>
#include <vector>

#include "app/startup/game_runtime_setup.h"
#include "core/plain_behavior.h"
#include "engine/math/vector2.h"

namespace QORPersistent {

class GameStaticSettings : public QORCore::PlainBehavior {
public:
    enum class OrientationAllowed { All = 0, LandscapeOnly = 1, PortraitOnly = 2 };
    using FirstGameLoadLevelMode = GameRuntimeSetup::FirstGameLoadLevelMode;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    std::string vizName = "newgame";
    FirstGameLoadLevelMode firstLevelLoadMode = FirstGameLoadLevelMode::Load;
    OrientationAllowed allowedOrientation = OrientationAllowed::All;
    bool useNativeInput = true;
    bool useNativeAudio = false;
    bool allowUserCompanyLogoSkipClick = false;
    std::string gameFont;  // a font resource; empty: the engine's built-in font
    std::vector<int> gameFontSizes{20, 32, 40, 70};
    std::vector<int> gameFontSizes_Tablets{20, 32, 40, 70};
    std::vector<int> gameFontSizes_TinyScreen{20, 32, 40, 70};
    std::vector<float> gameFontLineSpacings{1.0f, 1.0f, 1.0f, 1.0f};
    float deviceUnknownFontMultiplier = 1.0f;
    engine::Vector2 fontGlowExtrusion{9.28f, 6.69f};
    int maxPlayersLocal = 4;
    int maxPlayersTotal = 8;
    bool hasOnline = true;
    bool arcadeGameIgnorePlayers = true;
    int initialLZFCompressionBufferSizeInBytes = 300;

    // Applies this game's settings (see the header comment), in that order.
    void Setup();
    void SetupPhysics() {}

private:
    void setGameFontSizes();
};

}  // namespace QORPersistent
