#pragma once
// Bake tools: components that make or inspect assets while the game is developed, each triggered from
// a developer scene.
//   ReflectionCubeBaker          six 90-degree views into a cube (render6CamsSave), or a camera drawn
//                                into the chosen faces of editor-set cubes (Render); seams smoothed
//   bake_Anisotropy              radial anisotropy normal tiles of 512 x 512, written as PNG files
//   bakeLightPlane               a plane that shows one of the rim stripe lookup textures
//   debug_normalFlatteniceTest   a mesh whose normals are pulled towards their triangle's face normal
//   SpriteStore                  sprites, materials and depth constants of a sprite scene
//   CreateMeshExtrudeMesh        settings of a mesh extrusion; no behaviour
// Files go under the working directory, joined with the platform's separator; missing folders are
// made and a failed write is logged with its path. Main thread only.
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/cubemap.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/sprite.h"
#include "game/decoration/curve_stores.h"
#include "helpers/engine/color_set.h"

namespace Helixor {

class ReflectionCubeBaker : public engine::Component {
public:
    enum Direction : int { East = 1, West = 2, Top = 4, Down = 8, North = 16, South = 32, All = 63 };

    std::string savePath = "Assets\\Art\\debug\\bakedcubes\\";  // read by no operation
    std::string saveName = "long_stripes";                      // read by no operation
    int resolution6Planes = 64;
    std::string mask = "Default";
    int smoothEdgePixels = 3;
    std::vector<engine::Handle<engine::Cubemap>> cubes;
    engine::Handle<engine::Material> update6FacesMat;
    engine::Handle<engine::Camera> cam;
    // The cube the last render6CamsSave built ("dynCube").
    engine::Handle<engine::Cubemap> lastBuiltCube;

    void Awake() override;
    // For each cube of `cubes`: the camera set up for its size, its seams smoothed, the camera drawn into
    // the faces named by fd. Nothing (logged) without cubes.
    void Render(int fd);
    // A new cube of resolution6Planes from six views (faces +X, -X, +Y, -Y, +Z, -Z), seams smoothed,
    // applied and given to update6FacesMat as "_Cube".
    void render6CamsSave();
    // The camera: only the layer named `mask`, near 0.1, far 1000, a field of view a little under 90
    // degrees (2 atan(r / (r + 0.5))), solid black, drawn only when told. False (logged, nothing changed)
    // for a resolution of 0 or less or a mask that names no layer.
    bool setupCam(int resolution);
    static float FieldOfViewFor(int resolution);
    // In place, on a row-major w x h array: columns i and w - 1 - i swap (flipX), rows j and h - 1 - j
    // swap (flipY).
    static void flipX(std::vector<engine::Color>& c, int w, int h);
    static void flipY(std::vector<engine::Color>& c, int w, int h);
    // Every component smaller in size than the largest is scaled by 63/64; the largest (and any equal)
    // stays.
    static engine::Vector3 fix_cube_lookup(engine::Vector3 v);
    // Each cube's seams smoothed, applied without its mip levels.
    void smoothCubes();

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    engine::Camera* ensureCamera();
};

}  // namespace Helixor

namespace Helixor::Debugging {

class bake_Anisotropy : public engine::Component {
public:
    static constexpr int width = 512;
    static constexpr int height = 512;

    engine::Handle<engine::Texture2D> tex;
    float flattenValue = 1.0f;  // read by no operation
    // First, last and step of the spread angle (degrees) and of the ring count; both steps above 0.
    engine::Vector3 angleSpread{5.0f, 45.0f, 5.0f};
    engine::Vector3 loops{310.0f, 430.0f, 30.0f};

    // renderWithLoops(360).
    void createOne();
    // renderWithLoops for every ring count of `loops`.
    void createAll();
    // A new texture; for every spread of angleSpread the radial disc filled and saved; the texture
    // applied and given to the object's mesh renderer's material as "_Anis".
    void renderWithLoops(float loops);
    void fillCircle(int x0, int y0, float loops, float spread, float distLimit);
    // Four corner quarters and a centre disc that tile seamlessly.
    void fillOneTile(float loops, float spread);
    // "Assets/Art/debug/<str>/norm_<angle, 000>_<loops truncated, 0000>.png".
    void saveTex(const std::string& str, float loops, float angle);
    static std::string TilePath(const std::string& str, float loops, float angle);
    // The values first, first + step, ... up to last; none for a step of 0 or less or a range that is not
    // finite.
    static std::vector<float> Steps(engine::Vector3 range);
    // The colour of the direction a texel at p (units of half the tile) tilts towards.
    static engine::Color TexelColour(engine::Vector2 p, float loops, float spread);

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    bool stepsValid() const;
};

class bakeLightPlane : public engine::Component {
public:
    QORRendering::CurveRimStripesStore::CurveType laserType =
        QORRendering::CurveRimStripesStore::CurveType::DualLaser;
    QORHelpers::ColorSet colorSet = QORHelpers::ColorSet::Lime;
    engine::Handle<engine::Material> showTextureMaterial;
    engine::Handle<engine::MeshRenderer> mr;
    engine::Handle<engine::Material> mat;
    engine::Handle<engine::Texture> tex;

    // The renderer gets its own copy of showTextureMaterial showing the lookup texture as "_MainTex".
    void init();
    void OnDestroy() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace Helixor::Debugging

namespace QORxDebugging {

class debug_normalFlatteniceTest : public engine::Component {
public:
    engine::Handle<engine::Mesh> smoothMesh;
    engine::Handle<engine::Material> testMaterial;
    float flattenValue = 0.8f;
    engine::Handle<engine::MeshFilter> mf;
    engine::Handle<engine::MeshRenderer> mr;
    engine::Handle<engine::Mesh> mesh;

    // The object shows a copy of smoothMesh with three vertices of its own per triangle, each normal
    // moved towards its triangle's face normal by flattenValue (a mesh without normals keeps none).
    void makeMesh();
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORxDebugging

namespace Helixor {

class SpriteStore : public engine::Component {
public:
    std::vector<engine::Handle<engine::Sprite>> spriteBlocks;
    engine::Handle<engine::Sprite> spriteBat;
    engine::Handle<engine::Sprite> spriteBall;
    engine::Handle<engine::Sprite> spriteBackground;
    engine::Handle<engine::Material> materialAlpha;
    engine::Handle<engine::Material> materialCopy;
    engine::Handle<engine::Material> materialAnimated;
    engine::Handle<engine::Material> materialShadow;
    static constexpr float hilightsZ = 3.8f;
    static constexpr float playfieldZ = 4.0f;
    static constexpr float playerZ = 5.0f;
    static constexpr float edgesZ = 4.2f;
    static constexpr float backgroundZ = 6.0f;
    static constexpr float shadowZ = 5.5f;

    // The store made last; when none, the first one in the loaded scenes.
    static SpriteStore* instance();
    void Awake() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    static inline engine::Handle<SpriteStore> _instance;
};

class CreateMeshExtrudeMesh : public engine::Component {
public:
    engine::Handle<engine::Mesh> meshToCopy;
    float lineWidth = 1.0f;
    float EndScale = 0.4f;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace Helixor
