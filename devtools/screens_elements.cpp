/*
 * Turns what the canvases draw into one list of DrawnElement and hands it to JudgeElements. Shapes
 * and images are read first, then 3D objects, then the labels a survey has already found, and each
 * goes through Place, which ties it to its button, plate and drawing. 3D objects are measured by
 * redrawing the frame without their renderers, so a reading switches renderers off and on again
 * and costs extra redraws. The order of the list matters: shapes are paired with their shadows by
 * index, which works only because graphics fill the front of it.
 */
#include "devtools/screens_elements.h"

#include <algorithm>
#include <cstdint>

#include "engine/math/color.h"
#include "engine/platform/screen.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "uikit/controls/ui_control_button.h"
#include "uikit/controls/ui_control_slider.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/setups/ui_shape_effect.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace QORxDebugging::ScreensElements {
namespace {

using ElementReading::DrawnElement;
using ElementReading::ElementKind;
using ElementReading::MeshTriangle;
using LabelReading::PixelBox;
using QORUI::Components::UIShapeSolid;

// Below this power a shape draws nothing a player sees (a hidden button's parts are held at 0).
constexpr float kShownPower = 0.005f;
// What the screen of a 3D object left drawing by a hidden screen starts with: every such object is out
// of place, whatever it lies over.
constexpr const char* kHiddenScreen = "hidden ";
// Below this opacity an image is a tap catcher, not a picture.
constexpr float kShownAlpha = 0.02f;

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string NameOf(const engine::Transform& at) {
    const engine::Transform* parent = at.parent();
    return (parent != nullptr ? parent->gameObject().name() + "/" : std::string()) + at.gameObject().name();
}

bool IsButton(const engine::Transform& at) {
    const engine::GameObject& object = at.gameObject();
    return object.GetComponent<QORUI::Components::UIControlButton>() != nullptr ||
           object.GetComponent<QORUI::Components::UIScriptableButton>() != nullptr;
}

// Full anchors with a zero size delta give a rect exactly as large as its parent. The comparison
// is exact, so a rect inset by even one unit does not count.
bool Stretched(const engine::Transform& at) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&at);
    return rect != nullptr && rect->anchorMin() == engine::Vector2(0.0f, 0.0f) &&
           rect->anchorMax() == engine::Vector2(1.0f, 1.0f) &&
           rect->sizeDelta() == engine::Vector2(0.0f, 0.0f);
}

// Where the element sits among the others: its ancestors, its button, the plate laid for it, the drawing it
// is part of, and the room it must keep within.
void Place(DrawnElement& element, const engine::Transform& at, const engine::Camera* camera) {
    // The caller must have set the kind by now, and the plate too if it already knows one, since
    // both are read below. The extent is neither read nor changed here.
    element.object = &at;
    element.name = NameOf(at);
    for (const engine::Transform* up = at.parent(); up != nullptr; up = up->parent()) {
        element.ancestors.push_back(up);
        // The climb starts at the direct parent and keeps the first match, so the nearest button
        // wins over one further up. The slider below is chosen the same way.
        if (element.owner == nullptr && IsButton(*up)) element.owner = up;
        if (element.drawing == nullptr && up->gameObject().GetComponent<QORUI::Components::UIControlSlider>())
            element.drawing = up;
    }
    // A button's own graphic belongs to itself, even if another button lies above it.
    if (IsButton(at)) element.owner = &at;
    // A figure that fills its parent counts as part of the parent's drawing, unless a slider has
    // already claimed it.
    if (element.drawing == nullptr && !ElementReading::IsGround(element.kind) && Stretched(at))
        element.drawing = at.parent();
    if (element.plate == nullptr) {
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&at)) {
            // An element called "Icon" looks for a sibling "Icon_Shadow". The plain name "Shadow"
            // is tried only outside buttons.
            const engine::RectTransform* plate =
                ScreensSurvey::Sibling(*rect, at.gameObject().name() + "_Shadow");
            if (plate == nullptr && element.owner == nullptr) plate = ScreensSurvey::Sibling(*rect, "Shadow");
            if (plate != nullptr) {
                // Stored as the Transform base, the same kind of pointer as element.object, so
                // that the shadow pairing in ReadShownElements can compare the two.
                element.plate = static_cast<const engine::Transform*>(plate);
                // Inside a button the plate is still noted, but the room is the button's own box,
                // set below.
                if (element.owner == nullptr) {
                    element.hasContainer = true;
                    element.container = ScreensSurvey::BoxOf(*plate, camera);
                }
            }
        }
    }
    if (element.owner != nullptr) {
        if (const auto* button = dynamic_cast<const engine::RectTransform*>(
                static_cast<const engine::Transform*>(element.owner))) {
            element.hasContainer = true;
            element.container = ScreensSurvey::BoxOf(*button, camera);
        }
    }
}

ElementKind KindOf(const UIShapeSolid& shape) {
    const engine::GameObject& object = shape.gameObject();
    // The blending mode is asked before the name, so a darkening shape whose name starts with
    // "frame_" is a Plate and not a Frame.
    if (const auto* effect = object.GetComponent<Helixor::UIShapeEffect>();
        effect != nullptr && effect->blendingMode == Helixor::BlendingMode::Darken)
        return ElementKind::Plate;
    const std::string& name = shape.refNameGUI;
    if (StartsWith(name, "frame_") || StartsWith(name, "tile_")) return ElementKind::Frame;
    if (StartsWith(name, "slider_") || StartsWith(name, "meter_")) return ElementKind::Bar;
    return ElementKind::Icon;
}

bool DrawsWithPower(const engine::Graphic& graphic) {
    const engine::Material* material = graphic.material();
    // A graphic without a material, or whose material has no _Power, cannot be judged by power and
    // counts as drawing.
    if (material == nullptr || !material->HasProperty("_Power")) return true;
    return material->GetFloat("_Power") > kShownPower;
}

}  // namespace

std::vector<MeshTriangle> TrianglesOf(const engine::Graphic& graphic, const engine::Camera* camera) {
    std::vector<MeshTriangle> triangles;
    const engine::GLMesh* mesh = graphic.mesh().Get();
    // No mesh gives no triangles, the same answer as a broken index list further down.
    if (mesh == nullptr) return triangles;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> colors;
    std::vector<int> indices;
    mesh->GetVertices(positions);
    mesh->GetUVs(0, uvs);
    mesh->GetColors(colors);
    mesh->GetTriangles(0, indices);
    // Each vertex is projected once, ahead of the triangles, because triangles can share vertices.
    std::vector<engine::Vector2> screen(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        screen[i] = engine::RectTransformUtility::WorldToScreenPoint(
            camera, graphic.transform().TransformPoint(positions[i]));
    triangles.reserve(indices.size() / 3);
    // Indices left over at the end are ignored: seven of them give the triangles at 0 and 3, and
    // the loop stops at 6.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        MeshTriangle triangle;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto index = static_cast<std::size_t>(indices[t + k]);
            // One index out of range drops the whole mesh instead of returning part of it. A
            // negative index becomes a huge std::size_t in the cast and is caught here as well.
            if (index >= positions.size()) return {};
            triangle.screen[k] = screen[index];
            // Missing data falls back to full values: v is 1, which is full light when LightOf has
            // no lookup, and alpha is 1.
            triangle.uv[k] = index < uvs.size() ? uvs[index] : engine::Vector2(1.0f, 1.0f);
            triangle.alpha[k] = index < colors.size() ? colors[index].a : 1.0f;
        }
        triangles.push_back(triangle);
    }
    return triangles;
}

ElementReading::LightAt LightOf(const engine::Graphic& graphic) {
    // A shape's light is its lighting lookup's brightest channel; without a readable lookup, its v.
    const auto* lookup = dynamic_cast<const engine::Texture2D*>(graphic.mainTexture());
    // The returned function keeps a bare pointer to the texture, so it must not be stored beyond
    // the texture's life. The caller below uses it up within one statement.
    if (lookup != nullptr && lookup->isReadable())
        return [lookup](float u, float v) {
            const engine::Color c = lookup->GetPixelBilinear(u, v);
            // A colour of (0.2, 0.7, 0.1) gives a light of 0.7.
            return std::max({c.r, c.g, c.b});
        };
    return [](float, float v) { return v; };
}

// An empty screens list means every shown screen. The filter applies to canvases only: labels are
// all taken over, and 3D objects of hidden screens are reported whatever the list says.
std::vector<DrawnElement> ReadShownElements(const std::vector<std::string>& screens,
                                            const std::vector<ScreensSurvey::LabelFinding>& labels) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Shapes are read past the window by as much again on every side.
    const PixelBox reach{-width, -height, 2 * width, 2 * height};
    const PixelBox window{0, 0, width, height};
    std::vector<DrawnElement> elements;
    // Entry i belongs to elements[i]. Images get an empty name to keep the count, and the elements
    // appended later for 3D objects and labels have no entry.
    std::vector<std::string> shapeNames;  // the GUI shape of each element read from a graphic
    std::vector<QORUI::Components::UI_3DObject*> objects;
    std::vector<std::string> objectScreens;
    for (engine::Canvas* canvas : engine::Canvas::allCanvases()) {
        // Graphics under a nested canvas are reached through its root, so reading nested canvases
        // too would list them twice.
        if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        const std::string& screen = canvas->gameObject().name();
        if (!screens.empty() && std::find(screens.begin(), screens.end(), screen) == screens.end()) continue;
        std::vector<engine::Graphic*> graphics;
        canvas->gameObject().GetComponentsInChildren(graphics);
        for (engine::Graphic* graphic : graphics) {
            if (!graphic->isActiveAndEnabled() || graphic->culled()) continue;
            const engine::Camera* camera = ScreensSurvey::CameraOf(graphic->gameObject());
            DrawnElement element;
            element.screen = screen;
            if (const auto* shape = dynamic_cast<const UIShapeSolid*>(graphic)) {
                if (!DrawsWithPower(*shape)) continue;
                element.kind = KindOf(*shape);
                // A shape's extent comes from its triangles and their light, whereas an image
                // below simply takes its rect.
                element.extent =
                    ElementReading::DrawnExtent(TrianglesOf(*shape, camera), LightOf(*shape), reach);
            } else if (dynamic_cast<const engine::Image*>(graphic) != nullptr ||
                       dynamic_cast<const engine::RawImage*>(graphic) != nullptr) {
                if (graphic->color().a < kShownAlpha) continue;
                element.kind = ElementKind::Image;
                element.extent = ScreensSurvey::BoxOf(graphic->rectTransform(), camera);
                // A backdrop made larger than any window covers this one: it lies over the window whole.
                if (LabelReading::Inside(window, element.extent, 0)) element.extent = window;
            } else {
                continue;  // labels come from the label survey; the rest draw nothing
            }
            // Skipping here, ahead of both pushes, keeps elements and shapeNames in step.
            if (element.extent.empty()) continue;
            Place(element, graphic->transform(), camera);
            elements.push_back(std::move(element));
            const auto* shape = dynamic_cast<const UIShapeSolid*>(graphic);
            shapeNames.push_back(shape != nullptr ? shape->refNameGUI : std::string());
        }
        std::vector<QORUI::Components::UI_3DObject*> found;
        canvas->gameObject().GetComponentsInChildren(found);
        for (QORUI::Components::UI_3DObject* object : found) {
            if (!object->isActiveAndEnabled() || !object->IsMeshVisible()) continue;
            // objects and objectScreens also grow together, and the measuring loop reads them by
            // the same index.
            objects.push_back(object);
            objectScreens.push_back(screen);
        }
    }

    // A 3D object left drawing for a screen that is not shown (a hidden canvas) lies over whatever shows.
    std::vector<QORUI::Components::UI_3DObject*> everywhere;
    engine::World::Instance().FindObjectsOfType(everywhere);
    for (QORUI::Components::UI_3DObject* object : everywhere) {
        if (!object->isActiveAndEnabled() || !object->IsMeshVisible()) continue;
        if (std::find(objects.begin(), objects.end(), object) != objects.end()) continue;
        const auto* canvas = object->gameObject().GetComponentInParent<engine::Canvas>();
        const engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
        // Its canvas is on, so either the screens filter left it out or it is no stray.
        if (root != nullptr && root->isActiveAndEnabled()) continue;  // a screen not read this time
        // Climbs to the nearest canvas, or to the topmost object if there is none, for a name such
        // as "hidden Screen_config".
        const engine::Transform* top = &object->transform();
        while (top->parent() != nullptr && top->gameObject().GetComponent<engine::Canvas>() == nullptr)
            top = top->parent();
        objects.push_back(object);
        objectScreens.push_back(std::string(kHiddenScreen) + top->gameObject().name());
    }

    // A 3D object draws where taking its renderers away changes the frame.
    if (!objects.empty()) {
        // The full frame is the reference for every object. With three objects to measure, the
        // reading takes five redraws: this one, one for each object and the last one.
        const std::vector<std::uint8_t> with = ScreensSurvey::RedrawFrame();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            std::vector<engine::MeshRenderer*> renderers;
            objects[i]->gameObject().GetComponentsInChildren(renderers);
            std::vector<engine::MeshRenderer*> shown;
            // Only renderers that are on now are collected, so switching them back on below cannot
            // wake one that was off before.
            for (engine::MeshRenderer* renderer : renderers)
                if (renderer->enabled() && renderer->gameObject().activeInHierarchy())
                    shown.push_back(renderer);
            if (shown.empty()) continue;
            for (engine::MeshRenderer* renderer : shown) renderer->SetEnabled(false);
            const std::vector<std::uint8_t> without = ScreensSurvey::RedrawFrame();
            // Restored before any test that can leave this pass, so that the next object is
            // compared with all the others drawing.
            for (engine::MeshRenderer* renderer : shown) renderer->SetEnabled(true);
            DrawnElement element;
            element.screen = objectScreens[i];
            element.kind = ElementKind::Object3D;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // The byte offset at four bytes a pixel: in a frame 100 wide, x 5 and y 2 give
                    // (200 + 5) * 4 = 820. The fourth byte is not compared.
                    const std::size_t p = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)) *
                                          4;
                    // A pixel that either frame does not reach counts as unchanged.
                    if (p + 2 < with.size() && p + 2 < without.size() &&
                        (with[p] != without[p] || with[p + 1] != without[p + 1] ||
                         with[p + 2] != without[p + 2]))
                        element.extent.Add({x, y, x + 1, y + 1});
                }
            // An object that changes no pixel, for instance because something covers it
            // completely, is not listed.
            if (element.extent.empty()) continue;
            Place(element, objects[i]->transform(), ScreensSurvey::CameraOf(objects[i]->gameObject()));
            if (StartsWith(element.screen, kHiddenScreen)) {
                // Marked directly, since drawing for a hidden screen is out of place even where
                // the object touches no other element.
                element.overlapping = true;
                element.overlapsWith = "draws for the " + element.screen + " screen";
            }
            elements.push_back(std::move(element));
        }
        // Draws once more with every renderer back, so that the last frame drawn is not one with
        // an object missing.
        ScreensSurvey::RedrawFrame();
    }

    // A shape and a shadow of that same shape beside it are one drawing: the figure's own darkening of
    // what lies behind, not a plate it lies on.
    for (std::size_t i = 0; i < shapeNames.size(); ++i)
        for (std::size_t j = 0; j < shapeNames.size(); ++j) {
            DrawnElement& plate = elements[i];
            DrawnElement& figure = elements[j];
            // Empty names are refused because images all carry one and would match each other. The
            // nearest parent must be the same too, so equal shapes in different places stay apart.
            if (i == j || plate.kind != ElementKind::Plate || ElementReading::IsGround(figure.kind) ||
                shapeNames[i].empty() || shapeNames[i] != shapeNames[j] || plate.ancestors.empty() ||
                figure.ancestors.empty() || plate.ancestors.front() != figure.ancestors.front())
                continue;
            // Sharing a drawing replaces what Place chose for either of them, a slider included.
            plate.drawing = figure.drawing = plate.ancestors.front();
            // The shadow stops being the figure's plate, and the figure is left with no room it
            // must keep within.
            if (figure.plate == plate.object) {
                figure.plate = nullptr;
                figure.hasContainer = false;
            }
        }

    for (const ScreensSurvey::LabelFinding& label : labels) {
        if (label.object == nullptr) continue;
        DrawnElement element;
        element.screen = label.screen;
        element.kind = ElementKind::Label;
        element.extent = label.ink;
        // Set ahead of Place, which searches the siblings for a plate only when the survey found
        // none.
        element.plate = label.plate;
        // The cast relies on the survey having stored the address of a Transform.
        const auto& at = *static_cast<const engine::Transform*>(label.object);
        Place(element, at, ScreensSurvey::CameraOf(at.gameObject()));
        // Comes after Place, which writes the plain name: the result reads like Button_Back/Label
        // "BACK".
        element.name = NameOf(at) + " \"" + label.text + "\"";
        element.clipped = label.clipped;
        element.overlapping = label.overlapping;
        element.overlapsWith = label.overlapsWith;
        elements.push_back(std::move(element));
    }
    // Runs last because it needs the complete list, with the drawings paired and the plates
    // settled.
    ElementReading::JudgeElements(elements, window);
    return elements;
}

}  // namespace QORxDebugging::ScreensElements
