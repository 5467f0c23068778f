#pragma once
// StarExtruder: the content of the scene "StarExtruder", loaded beside the logo when its typing ends.
// It builds one mesh of starCount streaks on a ring around the view axis; every frame each streak is
// stretched backwards along -z (a head, body and tail quad, textured so the streak fades at both
// ends). The streaks stay invisible ("_Power" 0) until the intro logic asks for the fly-out
// (DoAnimateOutNow): then they fade in while the scene's camera accelerates forward to the star
// plane (local z = 0), the scene unloads itself and HasFinished is raised, so the game's flight
// begins where the logo's star field ends. One per scene; main thread only.
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "mesh/mesh_data.h"

namespace engine {
class Material;
class Mesh;
class Texture2D;
}  // namespace engine

namespace QORCode::QORCompanyLogo {

class StarExtruder : public engine::Component {
public:
    struct StarData {
        engine::Vector3 startPos{};  // on the plane z = 0
        engine::Vector3 right{};     // unit direction across the streak
        float strechNow = 0.0f;      // current stretch; negative: not visible yet
    };
    static constexpr int kQuadsPerStar = 3;
    static constexpr int kVerticesPerStar = 4 * kQuadsPerStar;
    static constexpr int kIndicesPerStar = 6 * kQuadsPerStar;

    // --- editor data ---
    int starCount = 100;
    float starWidth = 0.15f;
    float randomScale = 50.0f;
    float vignettingScale = 0.15f;
    float vignettingGamma = 1.4f;
    float startDistance = -40.0f;
    float brightness = 1.0f;
    float initSpeed = 10.0f;
    // Metres per second squared of the camera's acceleration during the fly-out.
    float flyOutSpeedUp = 30.0f;
    // The streak material (reads "_MainTex" and "_Power"); this extruder draws a copy of it.
    engine::Material* starMaterial = nullptr;
    // The streak texture given to the copy as "_MainTex" (none: the material's own).
    engine::Texture2D* starTexture = nullptr;
    engine::Handle<engine::MeshFilter> meshFilter;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    std::string sceneNameToUnload;
    // The scene's camera, behind the star plane (negative local z).
    engine::Handle<engine::GameObject> camTForm;

    // --- state ---
    QORMesh::MeshData meshData;
    std::vector<engine::Mesh*> meshes;
    int meshIndex = 0;
    int meshesCount = 1;
    engine::Material* clonedMaterial = nullptr;
    std::vector<StarData> stars;

    static inline bool isFadingOut = false;
    // The fly-out is done (read by the intro logic with the logo's flag).
    static inline bool HasFinished = false;

    static StarExtruder* instance() { return _instance.Get(); }
    // The first call with a live extruder starts the fly-out (once per process); any other call
    // raises HasFinished at once, so the intro never waits for a missing scene.
    static void DoAnimateOutNow();
    static void ResetForTests();

    // Lays out the streak ring and the mesh's fixed channels (indices, UVs, colours).
    void CreateStars();
    // Stretches every star by seconds x initSpeed and writes its three quads.
    void AdvanceStreaks(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine CoTimer();
    engine::Routine CoFadeStarsUp();
    void uploadFixedChannels(engine::Mesh& mesh);

    static inline engine::Handle<StarExtruder> _instance;
    std::vector<engine::Color32> colors32_;
};

}  // namespace QORCode::QORCompanyLogo
