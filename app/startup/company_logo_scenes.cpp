/*
 * Builds the logo scene and the star extruder scene in code, creating objects and components and
 * handing the controllers handles to the parts they drive. Cameras are layered by depth: the star
 * field draws at 0 on a solid black clear, the logo interface at 1 and the extruder at 2, and the
 * latter two clear only depth so that what lies beneath stays visible. The layer masks match this,
 * with interface elements on "UI" and the world cameras on "Default". In the logo scene the letter
 * layout must come before the pictures, since their position and the controller's places derive
 * from it.
 */
#include "app/startup/company_logo_scenes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/startup/company_star_field.h"
#include "app/startup/logo_controller.h"
#include "app/startup/scroll_clouds.h"
#include "app/startup/star_extruder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace QORCode::QORCompanyLogo {

using engine::Color;
using engine::Handle;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;

namespace {

// Gives null when no mesh backend is running, so the scenes can still be built without one; code
// that uses the material directly must test for that.
engine::Material* NewMaterial(const char* shader) {
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    return backend != nullptr ? backend->CreateMaterial(shader) : nullptr;
}

// The object is created with a RectTransform as its transform, which is what makes the downcast
// below valid. A null parent leaves the element at the root, as for the canvas.
engine::RectTransform& Element(const char* name, engine::Transform* parent, Vector2 anchored, Vector2 size,
                               Vector2 pivot = Vector2(0.5f, 0.5f)) {
    Handle<engine::GameObject> object = engine::GameObject::CreateWith<engine::RectTransform>(name);
    // The interface camera draws this layer alone, so an element left on another layer would not
    // appear.
    object->layer = engine::Layers::NameToLayer("UI");
    auto& rect = static_cast<engine::RectTransform&>(object->transform());
    if (parent != nullptr) rect.SetParent(parent, false);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchored);
    return rect;
}

// A picture cut horizontally by its fill amount, from the left.
engine::Image& FilledPicture(const char* name, engine::Transform& parent, Vector2 left, Texture2D* texture,
                             Color color, engine::Material* material) {
    // One texel is one canvas unit, matching the sprite's 1 pixel per unit, so character places
    // measured in the letter texture can be used as positions. Without a texture a 1 by 1 image
    // without a sprite is still made, so the controller's handles have a target.
    const Vector2 size = texture != nullptr ? Vector2(static_cast<float>(texture->width()),
                                                      static_cast<float>(texture->height()))
                                            : Vector2(1.0f, 1.0f);
    engine::Image& image =
        Element(name, &parent, left, size, Vector2(0.0f, 0.5f)).gameObject().AddComponent<engine::Image>();
    if (texture != nullptr) {
        image.SetSprite(
            engine::Sprite::Create(texture, engine::Rect(0, 0, size.x, size.y), Vector2(0.0f, 0.5f), 1.0f)
                .Get());
    }
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
    image.SetFillOrigin(0);
    image.SetColor(color);
    if (material != nullptr) image.SetMaterial(material);
    return image;
}

}  // namespace

// Works from back to front: stars, interface camera and canvas, the controller, then the pictures.
// The returned controller belongs to its game object in the world, not to the caller.
LogoController& BuildCompanyLogoScene(const CompanyLogoArt& art) {
    const int layerUI = engine::Layers::NameToLayer("UI");
    // The minimum of 1 keeps the aspect ratio finite when the screen reports no size; both values
    // end up in divisions below.
    const float screenW = static_cast<float>(std::max(1, engine::Screen::width()));
    const float screenH = static_cast<float>(std::max(1, engine::Screen::height()));

    // The star field, seen from behind its emission volume.
    Handle<engine::GameObject> starCameraObject = engine::GameObject::Create("StarFieldCamera");
    starCameraObject->transform().SetPosition(Vector3(0.0f, 0.0f, -150.0f));
    engine::Camera& starCamera = starCameraObject->AddComponent<engine::Camera>();
    starCamera.clearFlags = engine::CameraClearFlags::SolidColor;
    starCamera.backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    starCamera.fieldOfView = 60.0f;
    starCamera.nearClipPlane = 0.3f;
    starCamera.farClipPlane = 600.0f;
    starCamera.cullingMask = 1 << engine::Layers::NameToLayer("Default");
    starCamera.depth = 0.0f;

    Handle<engine::GameObject> fieldObject = engine::GameObject::Create("CompanyStarField");
    CompanyStarField& field = fieldObject->AddComponent<CompanyStarField>();
    field.curveVignet = art.curveVignet;
    field.curveTube = art.curveTube;
    Texture2D* starTexture = MakeStarTexture(32).Get();
    engine::Material* starMaterial = NewMaterial("particle_additive");
    if (starMaterial != nullptr && starTexture != nullptr) starMaterial->SetTexture("_MainTex", starTexture);
    // The emitter number indexes the field's lifetimes, intervals, burst counts and systems alike,
    // so these arrays must keep the same order and cover kEmitters entries.
    for (int e = 0; e < CompanyStarField::kEmitters; ++e) {
        const auto i = static_cast<std::size_t>(e);
        Handle<engine::GameObject> emitter = engine::GameObject::Create("Stars_" + std::to_string(e));
        emitter->transform().SetParent(&fieldObject->transform(), false);
        engine::ParticleSystem& system = emitter->AddComponent<engine::ParticleSystem>();
        // Enough for every burst still alive at once.
        const int alive = static_cast<int>(std::ceil(field.lifeTimes[i] / field.burstIntervals[i])) + 1;
        // With a lifetime of 4 s and a burst every 2 s, ceil(4 / 2) + 1 allows 3 bursts: the third
        // starts at the moment the first one ends. Without the extra one that burst could run out
        // of room.
        system.SetMaxParticles(field.burstCounts[i] * alive);
        system.SetMaterial(starMaterial);
        field.systems[i] = engine::HandleOf(system);
    }

    // The logo's interface, over the stars.
    Handle<engine::GameObject> guiObject = engine::GameObject::Create("LogoGuiCamera");
    engine::Camera& gui = guiObject->AddComponent<engine::Camera>();
    // Clearing colour here would wipe out the stars drawn by the camera before it.
    gui.clearFlags = engine::CameraClearFlags::Depth;
    gui.cullingMask = 1 << layerUI;
    gui.nearClipPlane = 1.0f;
    gui.farClipPlane = 1000.0f;
    gui.depth = 1.0f;

    engine::RectTransform& canvasRect = Element("LogoCanvas", nullptr, Vector2(), Vector2(100.0f, 100.0f));
    engine::Canvas& canvas = canvasRect.gameObject().AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas.SetWorldCamera(&gui);

    LogoController& logo = engine::GameObject::Create("LogoController")->AddComponent<LogoController>();
    logo.sceneNameToUnload = "CompanyLogo";

    // The logo is 865 units wide; a narrow (portrait) canvas shows it scaled down to fit.
    const float canvasWidth = 1080.0f * screenW / screenH;
    // Uses the controller's default places, which is sound even though they are replaced below,
    // because the layout keeps the last one. On a 1080 by 1920 screen the canvas is 607.5 wide and
    // the scale is 607.5 * 0.92 / 865, about 0.65; at 16:9 it stays 1.
    const float scale = std::min(1.0f, canvasWidth * 0.92f / logo.charPlaces.back());
    engine::RectTransform& root = Element("LogoRoot", &canvasRect, Vector2(), Vector2(900.0f, 300.0f));
    root.SetLocalScale(Vector3(scale, scale, 1.0f));
    logo.rootPos = engine::HandleOf(root.gameObject());

    engine::Material* viewer = NewMaterial("logo_viewer");
    // The controller holds the same material that the clouds, glow, letters and cursor are given
    // below.
    logo.viewerQuad = viewer;

    const LogoLetters layout = MakeLetterTexture(art, logo.charPlaces);
    // The places must come from the same layout as the texture; with the old ones the cursor would
    // stop in the middle of letters.
    logo.charPlaces = layout.charPlaces;
    Texture2D* letters = layout.texture.Get();
    // The glow needs the letters' pixels, so without a font there is neither.
    Texture2D* glow = letters != nullptr ? MakeGlowTexture(*letters, art.glowRadius).Get() : nullptr;
    Texture2D* clouds = MakeCloudTexture(art).Get();
    // Centres the picture together with the cursor standing at its right end: with the default
    // places and cursor, -0.5 * (797 + 10) = -403.5.
    const float left = -0.5f * (logo.charPlaces[logo.charPlaces.size() - 2] + art.cursorSize.x);

    // The clouds fill the whole canvas behind the logo.
    engine::RectTransform& cloudRect = Element("Clouds", &canvasRect, Vector2(), Vector2());
    // The logo root already exists under the canvas, so the clouds have to be moved to the front
    // of the sibling order to be drawn behind it. They hang from the canvas, not the root, so the
    // logo's scale does not shrink them.
    cloudRect.SetAsFirstSibling();
    cloudRect.SetAnchorMin(Vector2(0.0f, 0.0f));
    cloudRect.SetAnchorMax(Vector2(1.0f, 1.0f));
    // With the anchors on opposite corners the size is counted relative to the parent, so zero
    // means exactly the canvas.
    cloudRect.SetSizeDelta(Vector2());
    engine::RawImage& cloudImage = cloudRect.gameObject().AddComponent<engine::RawImage>();
    cloudImage.SetTexture(clouds);
    cloudImage.SetColor(art.cloudColor);
    // Square texels: the texture repeats three quarters of a time across, as often as that makes down.
    const float uvWidth = 0.75f;
    // On a 1920 wide canvas with a 128 by 64 texture this is 0.75 * 1080 / 1920 * 2 = 0.84375, and
    // a texel covers 20 units both ways. Portrait screens go above 1, which relies on the
    // texture's repeat mode.
    const float uvHeight = uvWidth * 1080.0f / canvasWidth * static_cast<float>(art.cloudWidth) /
                           static_cast<float>(art.cloudHeight);
    cloudImage.SetUVRect(engine::Rect(0.0f, 0.0f, uvWidth, uvHeight));
    if (viewer != nullptr) cloudImage.SetMaterial(viewer);
    ScrollClouds& scroll = cloudImage.gameObject().AddComponent<ScrollClouds>();
    scroll.cloudImage = engine::HandleOf(cloudImage);
    scroll.xSpeed = art.cloudXSpeed;
    scroll.ySpeed = art.cloudYSpeed;

    // Created before the letters, and so drawn beneath them, at the same left edge and size.
    engine::Image& glowImage =
        FilledPicture("LogoGlow", root, Vector2(left, 0.0f), glow, art.glowColor, viewer);
    logo.glowFiller = engine::HandleOf(glowImage);
    // Revealed with the letters, from nothing.
    glowImage.SetFillAmount(LogoController::minimumFilledbugFix);
    engine::Image& letterImage =
        FilledPicture("LogoLetters", root, Vector2(left, 0.0f), letters, art.letterColor, viewer);
    logo.logoFillers.push_back(engine::HandleOf(letterImage));

    // Starts at the pictures' left edge. The cursor is its child, so moving the blocker carries
    // the cursor along, and being created last, both lie over the letters.
    engine::RectTransform& blocker = Element("LogoBlocker", &root, Vector2(left, 0.0f), Vector2(1.0f, 1.0f));
    logo.blockerSprite = engine::HandleOf(blocker);
    engine::Image& cursor = Element("LogoCursor", &blocker, Vector2(), art.cursorSize, Vector2(0.0f, 0.5f))
                                .gameObject()
                                .AddComponent<engine::Image>();
    cursor.SetColor(art.cursorColor);
    if (viewer != nullptr) cursor.SetMaterial(viewer);
    logo.cursorImage = engine::HandleOf(cursor);

    engine::AudioSource& source = logo.gameObject().AddComponent<engine::AudioSource>();
    logo.audioSource = engine::HandleOf(source);
    // A missing sound file costs only the click: the clip stays unset and the scene is built as
    // usual.
    if (const std::optional<std::string> file = engine::Resources::ResolveFile(art.typingClick)) {
        logo.audioWriter = engine::World::Instance().AdoptAsset(engine::AudioClip::Load(*file));
    } else {
        engine::Log::WarningOnce(engine::LogChannel::Game, "CompanyLogo: no sound file '" + art.typingClick +
                                                               "'; the typing is silent");
    }
    return logo;
}

// The camera and the streaks are siblings under one root, so moving the root keeps the view of the
// streaks unchanged.
StarExtruder& BuildStarExtruderScene() {
    Handle<engine::GameObject> root = engine::GameObject::Create("StarExtruder");
    Handle<engine::GameObject> cameraObject = engine::GameObject::Create("StarExtruderCamera");
    cameraObject->transform().SetParent(&root->transform(), false);
    cameraObject->transform().SetLocalPosition(Vector3(0.0f, 0.0f, -60.0f));
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::Depth;
    camera.cullingMask = 1 << engine::Layers::NameToLayer("Default");
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 500.0f;
    camera.fieldOfView = 80.0f;
    camera.depth = 2.0f;

    Handle<engine::GameObject> streaks = engine::GameObject::Create("Streaks");
    streaks->transform().SetParent(&root->transform(), false);
    engine::MeshFilter& filter = streaks->AddComponent<engine::MeshFilter>();
    engine::MeshRenderer& renderer = streaks->AddComponent<engine::MeshRenderer>();

    // The extruder's settings are in place before it is enabled: it builds its streaks then.
    streaks->SetActive(false);
    // Every field the extruder reads on being enabled has to be assigned between the two SetActive
    // calls; a setting added after the second would miss the building of the streaks.
    StarExtruder& extruder = streaks->AddComponent<StarExtruder>();
    extruder.sceneNameToUnload = "StarExtruder";
    extruder.starMaterial = NewMaterial("star_streak");
    extruder.starTexture = MakeStreakTexture(32).Get();
    extruder.meshFilter = engine::HandleOf(filter);
    extruder.meshRenderer = engine::HandleOf(renderer);
    extruder.camTForm = cameraObject;
    streaks->SetActive(true);
    return extruder;
}

}  // namespace QORCode::QORCompanyLogo
