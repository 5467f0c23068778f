/*
 * Gathers candidate labels and button boxes from the active root canvases, then measures each
 * label by rasterizing its glyphs and by comparing a frame drawn with it against one drawn without
 * it. Labels that pass become findings, and FindOverlaps compares these with one another and with
 * the buttons once all their boxes are known. The findings and their ancestor chains are parallel
 * lists, so they must grow together. All frames are compared with one baseline, so each label has
 * to be back on before the next is taken off.
 */
#include "devtools/screens_survey.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/math/vector3.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/controls/ui_control_button.h"
#include "uikit/text/text.h"

namespace QORxDebugging::ScreensSurvey {
namespace {

using LabelReading::PixelBox;

// Null counts as no button, so the parent of a top-level transform can be passed unchecked.
bool IsButton(const engine::Transform* at) {
    return at != nullptr && at->gameObject().GetComponent<QORUI::Components::UIControlButton>() != nullptr;
}

// The label's glyph triangles as drawn: its mesh from its own space to the screen.
std::vector<LabelReading::GlyphTriangle> GlyphTriangles(const QORUI::Text& label,
                                                        const engine::Camera* camera) {
    std::vector<LabelReading::GlyphTriangle> triangles;
    const engine::GLMesh* mesh = label.mesh().Get();
    if (mesh == nullptr) return triangles;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Vector4> tangents;
    std::vector<int> indices;
    mesh->GetVertices(positions);
    mesh->GetUVs(0, uvs);
    mesh->GetTangents(tangents);
    mesh->GetTriangles(0, indices);
    // One index looks up both position and uv below, so lists of different length give no
    // triangles instead of reading past the shorter one.
    if (uvs.size() != positions.size()) return triangles;
    std::vector<engine::Vector2> screen(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        screen[i] = engine::RectTransformUtility::WorldToScreenPoint(
            camera, label.transform().TransformPoint(positions[i]));
    // Only whole triples are read: with 7 indices t takes 0 and 3, and the seventh is ignored.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        LabelReading::GlyphTriangle triangle;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto index = static_cast<std::size_t>(indices[t + k]);
            // One bad index discards the whole label's triangles, not just this one. A negative
            // index is caught too, since the cast to size_t makes it huge.
            if (index >= positions.size()) return {};
            triangle.screen[k] = screen[index];
            triangle.uv[k] = uvs[index];
        }
        // The extruded labels' glyphs carry their atlas rectangle (u0, v0, u1, v1) and clip to it.
        const auto first = static_cast<std::size_t>(indices[t]);
        // The first corner's tangent serves the whole triangle. It counts as a rectangle only when
        // ordered and with a right edge above zero: (0.25, 0.5, 0.5, 0.75) clips, while an
        // all-zero tangent is ordered but fails the last test and leaves the triangle unclipped.
        if (tangents.size() == positions.size()) {
            const engine::Vector4 rect = tangents[first];
            if (rect.x <= rect.z && rect.y <= rect.w && rect.z > 0.0f) {
                triangle.clipped = true;
                triangle.clipRect = rect;
            }
        }
        triangles.push_back(triangle);
    }
    return triangles;
}

// Counts the pixels of the box whose red, green or blue differs at all between the frames; alpha
// is ignored. The far edges are exclusive and the box is cut to the window, so x0 = -3 and x1 = 2
// read columns 0 and 1.
int ChangedPixels(const PixelBox& box, const std::vector<std::uint8_t>& with,
                  const std::vector<std::uint8_t>& without) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    int changed = 0;
    for (int y = std::max(0, box.y0); y < std::min(height, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(width, box.x1); ++x) {
            // Four bytes per pixel, row after row: in a window 100 wide, x = 5 and y = 2 give (200
            // + 5) * 4 = 820.
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            // A pixel beyond the end of either buffer counts as unchanged, so a short or empty
            // readback cannot be overrun.
            if (i + 2 < with.size() && i + 2 < without.size() &&
                (with[i] != without[i] || with[i + 1] != without[i + 1] || with[i + 2] != without[i + 2]))
                ++changed;
        }
    return changed;
}

// A label that passed the cheap tests; whether it really shows is settled later by drawing without
// it.
struct Candidate {
    QORUI::Text* label = nullptr;
    std::string screen;
};

}  // namespace

// Callers switch components and then call this, so the canvas update has to run before the render
// for the frame to reflect the switch.
std::vector<std::uint8_t> RedrawFrame() {
    engine::CanvasUpdateRegistry::PerformUpdate();
    engine::GraphicsDevice::RenderFrame();
    std::vector<std::uint8_t> rows;
    engine::RenderTarget::ReadRGBA(nullptr, 0, 0, engine::Screen::width(), engine::Screen::height(), rows);
    return rows;
}

// An object on a nested canvas gets the root canvas's camera; the nearest canvas serves only when
// it reports no root. An object under no canvas gets null.
const engine::Camera* CameraOf(const engine::GameObject& object) {
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr) return nullptr;
    const engine::Canvas* root = canvas->rootCanvas();
    return (root != nullptr ? root : canvas)->renderCamera();
}

PixelBox BoxOf(const engine::RectTransform& rect, const engine::Camera* camera) {
    std::array<engine::Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    return LabelReading::BoxOfCorners(engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]),
                                      engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]));
}

// The first active match in child order decides, and the result is null if that match has no
// RectTransform. The rect itself is skipped, so a label named "Shadow" does not become its own
// plate.
engine::RectTransform* Sibling(const engine::RectTransform& of, const std::string& name) {
    const engine::Transform* parent = of.parent();
    if (parent == nullptr) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child != &of && child->gameObject().name() == name && child->gameObject().activeInHierarchy())
            return dynamic_cast<engine::RectTransform*>(child);
    }
    return nullptr;
}

// Needs one ancestor list per label, in the same order, as they are matched by index. Each pair is
// visited once and marks both sides.
void FindOverlaps(std::vector<LabelFinding>& labels, const std::vector<ButtonBox>& buttons,
                  const std::vector<std::vector<const void*>>& ancestors) {
    const auto under = [&ancestors](std::size_t label, const void* object) {
        const std::vector<const void*>& list = ancestors[label];
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    // The first neighbour found is kept. If A, B and C all cross one another, A names B, while B
    // and C both name A.
    const auto mark = [](LabelFinding& label, const std::string& other) {
        if (label.overlapping) return;
        label.overlapping = true;
        label.overlapsWith = other;
    };
    for (std::size_t a = 0; a < labels.size(); ++a) {
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            if (labels[a].screen != labels[b].screen) continue;
            // Labels on one plate have that plate as their claim, so comparing claims would report
            // them all as crossing; their inks tell whether the texts really collide.
            const bool onOnePlate = labels[a].plate != nullptr && labels[a].plate == labels[b].plate;
            const PixelBox& boxA = onOnePlate ? labels[a].ink : labels[a].claim;
            const PixelBox& boxB = onOnePlate ? labels[b].ink : labels[b].claim;
            if (!LabelReading::Overlaps(boxA, boxB, kSlack)) continue;
            mark(labels[a], "\"" + labels[b].text + "\"");
            mark(labels[b], "\"" + labels[a].text + "\"");
        }
        for (const ButtonBox& button : buttons) {
            // A label inside a button naturally covers it, so that button is passed over.
            if (button.screen != labels[a].screen || under(a, button.object)) continue;
            if (LabelReading::Overlaps(labels[a].claim, button.box, kSlack)) mark(labels[a], button.name);
        }
    }
}

std::vector<LabelFinding> ReadShownLabels(const std::vector<std::string>& screens) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    std::vector<Candidate> candidates;
    std::vector<ButtonBox> buttons;
    for (engine::Canvas* canvas : engine::Canvas::allCanvases()) {
        // The child searches below start at the root, so visiting nested canvases as well could
        // list their labels twice.
        if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        const std::string& screen = canvas->gameObject().name();
        if (!screens.empty() && std::find(screens.begin(), screens.end(), screen) == screens.end()) continue;
        std::vector<QORUI::Text*> found;
        canvas->gameObject().GetComponentsInChildren(found);
        for (QORUI::Text* label : found) {
            if (!label->isActiveAndEnabled() || label->text().empty() || label->color().a <= 0.0f) continue;
            // A gain flying into the total passes in a blink; the gain itself stays to be read.
            if (label->gameObject().name() == kFlyerName) continue;
            candidates.push_back({label, screen});
        }
        std::vector<QORUI::Components::UIControlButton*> controls;
        canvas->gameObject().GetComponentsInChildren(controls);
        for (QORUI::Components::UIControlButton* control : controls) {
            const auto* fader = control->gameObject().GetComponent<QORUI::Components::UIFadeAnimator>();
            const auto* rect = dynamic_cast<const engine::RectTransform*>(&control->transform());
            // Only a button with its own visible fader can be a neighbour.
            if (fader == nullptr || !fader->IsVisible() || rect == nullptr) continue;
            // Cast to Transform before becoming a void pointer, because the ancestor chains hold
            // Transform addresses and a derived pointer need not have the same address as its
            // base.
            buttons.push_back({screen, control->gameObject().name(),
                               BoxOf(*rect, CameraOf(control->gameObject())),
                               static_cast<const engine::Transform*>(rect)});
        }
    }

    std::vector<LabelFinding> findings;
    std::vector<std::vector<const void*>> ancestors;
    // Every label is compared with this one frame, taken while all candidates are still on.
    const std::vector<std::uint8_t> with = RedrawFrame();
    for (const Candidate& candidate : candidates) {
        QORUI::Text& label = *candidate.label;
        const engine::Camera* camera = CameraOf(label.gameObject());
        LabelFinding finding;
        finding.screen = candidate.screen;
        finding.name = label.gameObject().name();
        finding.text = std::string(label.text());

        LabelReading::GlyphPixels glyphs;
        const auto* atlas = dynamic_cast<const engine::Texture2D*>(label.mainTexture());
        if (atlas != nullptr && atlas->isReadable()) {
            LabelReading::RasterizeGlyphs(
                GlyphTriangles(label, camera),
                [atlas](float u, float v) { return atlas->GetPixelBilinear(u, v).a; }, width, height, glyphs);
        }
        finding.ink = glyphs.ink;
        finding.fullPixels = static_cast<int>(glyphs.fullPixels.size());

        // Candidates were all found enabled, so switching back on restores the state. This happens
        // before the skip below, so a label that is dropped comes back as well.
        label.SetEnabled(false);
        const std::vector<std::uint8_t> without = RedrawFrame();
        label.SetEnabled(true);
        // A label that draws nothing (hidden by its power, or covered) is not shown.
        if (glyphs.ink.empty() || ChangedPixels(glyphs.ink, with, without) == 0) continue;
        finding.contrast = LabelReading::GlyphContrast(glyphs.fullPixels, with, without);
        // The power the animator is heading for decides, not the momentary one, so a label still
        // fading in to full is not greyed. A target of 0.3 greys it, 0.5 does not, and a label
        // without its own animator is never greyed.
        if (const auto* own = label.gameObject().GetComponent<QORUI::Components::UIFadeAnimator>())
            finding.greyed = own->visualPowerLerpTarget() < kGreyedPower;

        const engine::Transform& at = label.transform();
        finding.object = &at;
        const auto* own = dynamic_cast<const engine::RectTransform*>(&at);
        // A label "Price" looks for "Price_Shadow" first, then for a shared "Shadow". Directly
        // under a button the shared one is not taken, so the button's own rect becomes the
        // container.
        engine::RectTransform* plate = own != nullptr ? Sibling(*own, finding.name + "_Shadow") : nullptr;
        if (plate == nullptr && own != nullptr && !IsButton(at.parent())) plate = Sibling(*own, "Shadow");
        const auto* parentRect = dynamic_cast<const engine::RectTransform*>(at.parent());
        if (plate != nullptr) {
            finding.container = BoxOf(*plate, camera);
            finding.claim = finding.container;
            finding.plate = static_cast<const engine::Transform*>(plate);
        } else {
            // With no plate the text may fill its parent's rect, or the whole window if the parent
            // has none, but it claims only its ink, so roomy parents do not count as collisions.
            finding.container =
                parentRect != nullptr ? BoxOf(*parentRect, camera) : PixelBox{0, 0, width, height};
            finding.claim = finding.ink;
        }
        finding.clipped = !LabelReading::Inside(finding.ink, finding.container, kSlack);

        // The chain starts at the parent and runs to the top. It is added beside the finding,
        // after the last skip, so index i means the same label in both lists.
        std::vector<const void*> chain;
        for (const engine::Transform* up = at.parent(); up != nullptr; up = up->parent()) chain.push_back(up);
        ancestors.push_back(std::move(chain));
        findings.push_back(std::move(finding));
    }
    // The last frame drawn in the loop lacks the last candidate; this one shows it again.
    RedrawFrame();
    FindOverlaps(findings, buttons, ancestors);
    return findings;
}

}  // namespace QORxDebugging::ScreensSurvey
