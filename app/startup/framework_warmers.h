#pragma once
// The start-up's own warmers, each on its own warm-up template:
//   Warmer_GameSettings    applies the static settings named like the game being loaded (from its
//                          settings template, the name matched without regard to case), which opens the
//                          "game is initialised" gate and loads the settings record; then starts the
//                          advertising service. With no game name there is nothing to set up: it raises
//                          both flags at once and removes its object.
//   Warmer_FontAtlas       instantiates the font warm-up canvas "Prefabs/Canvas_FontWarmup".
//   Warmer_ShaderVariants  compiles its shader-variant collections in order (the program gives it one:
//                          every material kind's program), then signals.
//   Warmer_Sprites         only raises the two flags.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup/warmer.h"

namespace QORCore::QORWarmer {

class Warmer_GameSettings : public Warmer {
public:
    bool warmupADsHere = true;
    // The template holding one GameStaticSettings per game, each on an object named like its game.
    std::string templateGameSettings;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Start() override;

protected:
    std::string_view warmerName() const override { return "Warmer_GameSettings"; }
    void doWarming() override;
};

class Warmer_FontAtlas : public Warmer {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    std::string_view warmerName() const override { return "Warmer_FontAtlas"; }
    void doWarming() override;
};

class Warmer_ShaderVariants : public Warmer {
public:
    // Each compiles one collection of shader variants (the renderer provides them).
    std::vector<std::function<void()>> shaderCollectionsToWarmup;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    std::string_view warmerName() const override { return "Warmer_ShaderVariants"; }
    void doWarming() override;
};

class Warmer_Sprites : public Warmer {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    std::string_view warmerName() const override { return "Warmer_Sprites"; }
    void doWarming() override {}
};

}  // namespace QORCore::QORWarmer
