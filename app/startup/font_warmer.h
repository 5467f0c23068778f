#pragma once
// FontWarmer: the component of the font warm-up canvas "Prefabs/Canvas_FontWarmup". At start it has
// the default font's atlas filled with the language's warm-up characters at the Big and the Medium
// pixel size, then measures each label's height for the height-test text ("mA") at font code i + 1
// and stores it as that code's rendering height (replacing the estimate). Two frames later it removes
// its object. At most four labels, one per font code.
//
// The engine's text atlas and the UI toolkit's labels reach it through FontAtlasNeighbours (the program
// installs one that renders into the game font's atlas at start-up; its default reports itself in the
// program's own run) and MeasuredLabel (the labels its canvas template gives it; the program's template gives
// none, so the heights keep their estimates).
//
// WarmupLabels readies the labels of screens that are built but not shown yet: for every label under
// the root, shown or not, the glyphs of its text and of the number characters (engine::Text) at the
// pixel size its canvas will draw it with (its font size times the scale of its topmost canvas once
// that canvas sits on its camera, the GUI camera for a screen canvas that has none yet). A screen's
// first show then finds its glyphs in the atlas instead of rendering them and sending the atlas to the
// GPU inside that frame. Labels without a font are skipped; a best-fit label is readied at the size its
// present rectangle gives. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup/game_runtime_setup.h"
#include "core/game_hooks.h"
#include "core/plain_behavior.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
}

namespace QORCore::Localization {

// Where the warm-up renders characters: a font's atlas at a pixel size. Until the program installs its
// own, the default renders nothing and reports once that it was reached.
class FontAtlasNeighbours {
public:
    virtual ~FontAtlasNeighbours() = default;
    virtual void RenderIntoAtlas(const std::string& /*font*/, std::string_view /*characters*/,
                                 int /*pixelSize*/) {
        QORCore::DefaultReached<"FontAtlasNeighbours::RenderIntoAtlas">();
    }

    static FontAtlasNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(FontAtlasNeighbours* neighbours) { installed_ = neighbours; }

private:
    static FontAtlasNeighbours& defaults() {
        static FontAtlasNeighbours none;
        return none;
    }
    static inline FontAtlasNeighbours* installed_ = nullptr;
};

class FontWarmer : public PlainBehavior {
public:
    static constexpr std::size_t kMaxLabels = 4;

    // What the warmer needs of a text label.
    struct MeasuredLabel {
        std::function<void(QORPersistent::FontSizeCode)> setFontSizeCode;
        std::function<void(std::string_view)> setText;
        std::function<float()> preferredHeight;
    };
    std::vector<MeasuredLabel> labels;

    // The atlas filled for the Big and then the Medium size.
    static void WarmupFont(const std::string& font);
    static void WarmupFont(const std::string& font, int pixelSize);
    // Returns the number of labels readied.
    static int WarmupLabels(const engine::GameObject& root);

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Start() override;

private:
    engine::Routine CoKillDelayed();
};

}  // namespace QORCore::Localization
