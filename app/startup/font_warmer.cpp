/*
 * Gets glyphs into the font atlas before they are first needed, by two separate routes. Start
 * warms the default font for the saved language, measures the attached labels and then starts the
 * routine that removes its object. WarmupLabels is static and needs no warmer instance: it runs a
 * text generator over the labels below a root, at the scale their canvas will have once placed.
 */
#include "app/startup/font_warmer.h"

#include <vector>

#include "app/persistent/config_persistent.h"
#include "core/game_hooks.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_generator.h"
#include "helpers/text/characters.h"

namespace QORCore::Localization {

using QORPersistent::FontSizeCode;
using QORPersistent::GameRuntimeSetup;

void FontWarmer::WarmupFont(const std::string& font) {
    WarmupFont(font, GameRuntimeSetup::FontPixelSize(FontSizeCode::Big));
    WarmupFont(font, GameRuntimeSetup::FontPixelSize(FontSizeCode::Medium));
}

void FontWarmer::WarmupFont(const std::string& font, int pixelSize) {
    // The language is read at each call, so the character set is that of the language saved at
    // this moment.
    const std::string language = QORPersistent::ConfigPersistent::saved().language();
    FontAtlasNeighbours::Get().RenderIntoAtlas(
        font, QORLocalizationData::Characters::GetUsefulCharacters(language), pixelSize);
}

namespace {

// The topmost canvas above the label, whether shown or not: the one that will be the root when it shows.
const engine::Canvas* TopCanvas(const engine::Transform& label) {
    // Each canvas found replaces the one before, so with canvas A holding canvas B holding the
    // label, the walk meets B first and ends with A. Null means there is no canvas at or above the
    // label.
    const engine::Canvas* top = nullptr;
    for (const engine::Transform* at = &label; at != nullptr; at = at->parent())
        if (const auto* canvas = at->gameObject().GetComponent<engine::Canvas>()) top = canvas;
    return top;
}

// The scale the canvas takes when it is placed on its camera (engine::Canvas::PlaceOnCamera); a screen
// canvas gets the GUI camera when it first starts (QORUI::InitCanvasCamera), so before that the GUI
// camera stands in for it.
float PlacedScale(const engine::Canvas& canvas) {
    if (canvas.renderMode == engine::RenderMode::WorldSpace) return canvas.scaleFactorWorld;
    const engine::Camera* camera = nullptr;
    if (canvas.renderMode == engine::RenderMode::ScreenSpaceCamera)
        camera = canvas.worldCamera() != nullptr ? canvas.worldCamera() : GameRuntimeSetup::guiCamera();
    // Without a camera, as for a canvas in neither of the modes above or when no GUI camera exists
    // yet, the whole screen's height is used.
    const float height =
        camera != nullptr ? camera->pixelRect().height : static_cast<float>(engine::Screen::height());
    // A height of zero counts as one pixel, which keeps the scale above zero. A view twice
    // kReferenceHeight tall gives 2.
    return (height > 0.0f ? height : 1.0f) / engine::Canvas::kReferenceHeight;
}

}  // namespace

int FontWarmer::WarmupLabels(const engine::GameObject& root) {
    std::vector<engine::Text*> labels;
    root.GetComponentsInChildren(labels, true);
    engine::TextGenerator generator;
    int readied = 0;
    for (engine::Text* label : labels) {
        if (label->font() == nullptr) continue;
        const engine::Canvas* canvas = TopCanvas(label->transform());
        if (canvas == nullptr) continue;
        engine::TextGenerationSettings settings =
            label->GetGenerationSettings(label->rectTransform().rect().size());
        // Replaces the scale that came with the settings, and has to happen before both generator
        // calls because they take their size from it. A placed scale of 2 with a vertex scaling of
        // 0.5 gives 4.
        settings.scaleFactor = PlacedScale(*canvas) / label->finalVertexScaling();
        // As the label's own first layout at that size does: its text, then what numbers are written with.
        if (!generator.Populate(label->text(), settings)) continue;
        // Reached only when the label's own text was laid out; a label that fails there gets no
        // number characters and is not counted.
        generator.PrepareCharacters(engine::Text::kNumberCharacters, settings);
        ++readied;
    }
    return readied;
}

void FontWarmer::Start() {
    WarmupFont(GameRuntimeSetup::defaultFont());
    if (labels.size() > kMaxLabels) {
        engine::Log::WarningOnce(engine::LogChannel::Game,
                                 "FontWarmer: more than four labels; the extra ones are not measured");
    }
    const std::string& test = QORLocalizationData::Characters::GetFontHeightTest(
        QORPersistent::ConfigPersistent::saved().language());
    for (std::size_t i = 0; i < labels.size() && i < kMaxLabels; ++i) {
        const MeasuredLabel& label = labels[i];
        // A label lacking one of its functions is skipped but still uses up its index: if the
        // second is incomplete, the third is still measured as code 3.
        if (!label.setFontSizeCode || !label.setText || !label.preferredHeight) continue;
        const auto code = static_cast<FontSizeCode>(i + 1);
        // Size and text are both set before the height is asked for, so that the stored value
        // belongs to this code and the test text.
        label.setFontSizeCode(code);
        label.setText(test);
        GameRuntimeSetup::StoreMeasuredFontHeight(code, label.preferredHeight());
    }
    StartRoutine(CoKillDelayed());
}

engine::Routine FontWarmer::CoKillDelayed() {
    co_yield engine::WaitFrames(2);
    // The object destroyed is the one holding this component, so nothing of the component is used
    // afterwards.
    engine::World::Instance().Destroy(gameObject());
}

}  // namespace QORCore::Localization
