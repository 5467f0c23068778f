#pragma once
// The title word baker: CreateBakedLogos renders the ten digits and five title words as UI text off
// screen (the compositor's text grabber), crops each word into its own texture and runs every crop
// through one effect graph, "fonts" (dilate, blur, a gradient mix, a screen mix), so that glowing word
// textures are available by index (BakedTexts). The graph is built once and reused by later bakes; its
// source "gradient" is never bound, so the gradient mix reads black there: the blurred glow fades from
// full strength at the bottom of a word to 19 % at its top. debugUseCrops is its test bench: it bakes,
// shows the words in raw images and lays out "Insert", "3", "Coins" as one glowing sentence.
// The compositor's renderer must be in the scene. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "render/compositor.h"
#include "render/compositor_text_grabber.h"
#include "uikit/effects/ui_font_glow_baker.h"

namespace Helixor {

class CreateBakedLogos : public engine::Component {
public:
    enum BakedTexts : int {
        NUM_0 = 0,
        NUM_1,
        NUM_2,
        NUM_3,
        NUM_4,
        NUM_5,
        NUM_6,
        NUM_7,
        NUM_8,
        NUM_9,
        Start = 10,
        Tutorial = 11,
        Insert = 12,
        Coins = 13,
        GameOver = 14,
        Last = 15
    };
    static const std::array<std::string, 10> textSet1;
    static const std::array<std::string, 5> textSet2;

    int grabScreenWidth = 700;
    int extraPixelsWidth = 30;
    int extraPixelsHeight = 10;
    // The word textures, index = BakedTexts; none before the first bake.
    std::optional<std::vector<engine::Handle<engine::Texture2D>>> croppedTextures;
    engine::Handle<QORRendering::Compositing::CompositorTextGrabber> instGUIGrabber;
    std::unique_ptr<QORRendering::Compositing::Composition> activeComp;
    std::string compOutputName;

    CreateBakedLogos() = default;
    CreateBakedLogos(const CreateBakedLogos& other);

    // Bakes all fifteen words into a new list (the graph is built on the first bake only).
    void Generate();
    // Word textType; none (logged) outside 0..14 or before a bake.
    engine::Texture2D* GetWordTexture(int textType) const;
    // Forgets the graph and the textures, and frees the labels of an existing text renderer.
    void CleanAll();

    // How many times the effect graph was built (tests).
    int graphsBuilt() const { return graphsBuilt_; }

    void OnDestroy() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    void generateSet(const std::string* lines, int lineCount, int columnCount);
    void processCompositions();
    std::unique_ptr<QORRendering::Compositing::Composition> createComposite_Titles(std::string& finalOutname);
    void renderAllCroppedTextures(const std::string& passToRender);
    void forgetTextures();
    int graphsBuilt_ = 0;
};

class debugUseCrops : public engine::Component {
public:
    std::vector<engine::Handle<engine::RawImage>> rawImages;
    engine::Handle<QORUI::UIFontGlowBakerCreator> glowSentence;
    engine::Handle<engine::MeshRenderer> showInMaterial;  // read by no operation
    engine::Handle<CreateBakedLogos> createTitles;

    void OnButton();
    void onSliderChange();
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace Helixor
