/*
 * Draws a field of star streaks that grow towards the camera and, on request, flies that camera
 * through them. OnEnable obtains the material and the meshes before CreateStars builds the vertex
 * data and uploads it to them; Update then regrows the streaks and rotates through the meshes.
 * DoAnimateOutNow starts two routines, one raising the brightness and one moving the camera, which
 * report through the static HasFinished. OnDisable gives back what OnEnable took.
 */
#include "app/startup/star_extruder.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/startup/logo_neighbours.h"
#include "core/tick.h"
#include "engine/math/mathf.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "helpers/engine/extensions_materials.h"
#include "maths/random/qor_randoms.h"

namespace QORCode::QORCompanyLogo {

using engine::Vector2;
using engine::Vector3;
using QORMaths::QORRandoms;

namespace {
// Texture coordinates of the four vertices of a star's head, body and tail quad.
constexpr Vector2 kQuadUVs[3][4] = {
    {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
    {{1, 0}, {1, 1}, {1, 1}, {1, 0}},
    {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
};
}  // namespace

void StarExtruder::ResetForTests() {
    isFadingOut = false;
    HasFinished = false;
    _instance = {};
}

void StarExtruder::OnEnable() {
    _instance = engine::HandleOf(*this);
    meshData = QORMesh::MeshData();
    meshIndex = 0;
    // Later writes go to this material and not to starMaterial; OnDisable frees it.
    if (starMaterial != nullptr) clonedMaterial = QORHelpers::ExtensionsMaterials::LumoAlloc(starMaterial);
    meshes.clear();
    // Without a mesh backend the list stays empty, and Update then only advances the streaks.
    if (engine::MeshBackend* backend = engine::MeshBackend::Current()) {
        for (int i = 0; i < meshesCount; ++i) meshes.push_back(backend->CreateMesh());
    }
    if (meshFilter && !meshes.empty()) meshFilter->SetSharedMesh(meshes.front());
    if (camTForm) {
        float fov = 0.0f;
        if (auto* camera = camTForm->GetComponent<engine::Camera>();
            camera != nullptr && QORCode::QORCompanyLogo::LogoNeighbours::Get().PlayerCameraFOV(fov)) {
            camera->fieldOfView = fov;
        }
    }
    if (meshRenderer && clonedMaterial != nullptr) meshRenderer->SetSharedMaterial(clonedMaterial);
    CreateStars();
    if (clonedMaterial != nullptr) {
        if (starTexture != nullptr) clonedMaterial->SetTexture("_MainTex", starTexture);
        clonedMaterial->SetFloat("_Power", 0.0f);
    }
}

void StarExtruder::OnDisable() {
    // An extruder enabled later may have registered itself already; its entry must survive this
    // one's end.
    if (_instance.Get() == this) _instance = {};
    if (clonedMaterial != nullptr) QORHelpers::ExtensionsMaterials::LumoFree(clonedMaterial);
    clonedMaterial = nullptr;
    if (engine::MeshBackend* backend = engine::MeshBackend::Current()) {
        for (engine::Mesh* mesh : meshes) backend->DestroyMesh(mesh);
    }
    meshes.clear();
    // The filter must not keep pointing at a mesh destroyed above.
    if (meshFilter) meshFilter->SetSharedMesh(nullptr);
}

void StarExtruder::CreateStars() {
    const int count = std::max(0, starCount);
    const auto vertexCount = static_cast<std::size_t>(count * kVerticesPerStar);
    meshData.verts.assign(vertexCount, Vector3());
    meshData.uv1_2.assign(vertexCount, Vector2());
    meshData.colors.assign(vertexCount, engine::Color(1, 1, 1, 1));
    meshData.indices.assign(static_cast<std::size_t>(count * kIndicesPerStar), 0);
    for (int q = 0; q < count * kQuadsPerStar; ++q) {
        const int v = 4 * q;
        // Two triangles share the diagonal from v to v + 2: quad 1 has v = 4 and gives 6, 5, 4 and
        // 4, 7, 6.
        const int tri[6] = {v + 2, v + 1, v, v, v + 3, v + 2};
        std::copy(std::begin(tri), std::end(tri), meshData.indices.begin() + 6 * q);
        for (int k = 0; k < 4; ++k) meshData.uv1_2[static_cast<std::size_t>(v + k)] = kQuadUVs[q % 3][k];
    }

    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    // A screen without a size yet counts as 9:16, which also avoids a division by zero.
    const float aspect = h > 0 && w > 0 ? static_cast<float>(w) / static_cast<float>(h) : 9.0f / 16.0f;
    stars.assign(static_cast<std::size_t>(count), StarData{});
    for (StarData& star : stars) {
        const float a = QORRandoms::RandomRange(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
        const float u = QORRandoms::RandomRange(0.0f, 1.0f);
        // The exponent 0.4 pushes stars outwards: u = 0.5 gives about 0.76 of randomScale. The
        // added 3 keeps them off the centre, where the direction and the vignetting below would
        // break down.
        const float radius = std::pow(u, 1.0f / 2.5f) * randomScale + 3.0f;
        star.startPos = Vector3(radius * std::sin(a), radius * std::cos(a) / aspect, 0.0f);
        const Vector3 n = star.startPos.normalized();
        // In-plane perpendicular of the star's direction, along which AdvanceStreaks gives the
        // streak its width.
        star.right = Vector3(n.y, -n.x, n.z);
        // A negative stretch is a delay: at -2 with an initSpeed of 4 the streak appears after
        // half a second.
        star.strechNow = QORRandoms::RandomRange(startDistance, -0.5f);
    }
    for (std::size_t s = 0; s < stars.size(); ++s) {
        const Vector3& p = stars[s].startPos;
        const float d = std::hypot(p.x, p.y);
        // Stars dim with distance from the centre: a scaled distance of 4 with a gamma of 2 gives
        // 1 / 2.
        const float base = 1.0f / std::pow(d * vignettingScale, 1.0f / vignettingGamma);
        const float value = QORRandoms::RandomGammaRange(0.3f, 1.1f, 2.2f) * base;
        std::fill_n(meshData.colors.begin() + static_cast<std::ptrdiff_t>(s * kVerticesPerStar),
                    kVerticesPerStar, engine::Color(value, value, value, value));
    }
    colors32_.resize(vertexCount);
    std::transform(meshData.colors.begin(), meshData.colors.end(), colors32_.begin(),
                   [](const engine::Color& c) { return engine::Color32(c); });
    // Zero seconds moves nothing but fills in the vertices, which the upload below needs.
    AdvanceStreaks(0.0f);
    for (engine::Mesh* mesh : meshes) uploadFixedChannels(*mesh);
}

// Runs once per mesh from CreateStars. Update replaces only the vertices afterwards, so their
// number and order must stay as the indices expect.
void StarExtruder::uploadFixedChannels(engine::Mesh& mesh) {
    mesh.SetVertices(meshData.verts);
    mesh.SetUVs(0, std::span<const Vector2>(meshData.uv1_2));
    mesh.SetColors(colors32_);
    mesh.SetTriangles(meshData.indices, 0);
    mesh.SetBounds(meshData.bounds);
}

void StarExtruder::AdvanceStreaks(float seconds) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        StarData& star = stars[i];
        star.strechNow += seconds * initSpeed;
        // While the delay lasts, s is 0 and all points fall on startPos, so the quads have no
        // area.
        const float s = std::max(0.0f, star.strechNow);
        const Vector3 head = star.startPos - Vector3(0.0f, 0.0f, 1.0f) * s;
        const Vector3 dir = s > 0.0f ? (head - star.startPos).normalized() : Vector3();
        const Vector3 far = star.strechNow <= 0.0f ? star.startPos : head;
        // The streak splits into an end of at most 5, a body, and an end of at most 1. A length of
        // 4 splits at 2 and 3, a length of 20 at 5 and 19. Each end takes at most half, so the two
        // never overlap.
        const Vector3 p1 = star.startPos + dir * std::min(s / 2.0f, 5.0f);
        const Vector3 p2 = far - dir * std::min(s / 2.0f, 1.0f);
        const Vector3 w = star.right * starWidth;
        const Vector3 ends[3][2] = {{star.startPos, p1}, {p1, p2}, {p2, far}};
        Vector3* v = &meshData.verts[i * kVerticesPerStar];
        for (int q = 0; q < kQuadsPerStar; ++q) {
            const Vector3& a = ends[q][0];
            const Vector3& b = ends[q][1];
            v[4 * q + 0] = a - w;
            v[4 * q + 1] = a + w;
            v[4 * q + 2] = b + w;
            v[4 * q + 3] = b - w;
        }
    }
}

void StarExtruder::Update() {
    AdvanceStreaks(QORCore::Tick::fDeltaUnpausedTick());
    if (meshes.empty()) return;
    const auto count = static_cast<int>(meshes.size());
    // The mesh shown is the one written longest ago, so with several meshes the one being edited
    // is not on display. With three, the first update shows 1 and edits 0, and the third shows 0.
    engine::Mesh* shown = meshes[static_cast<std::size_t>((meshIndex + 1) % count)];
    engine::Mesh* edited = meshes[static_cast<std::size_t>(meshIndex % count)];
    if (meshFilter) meshFilter->SetSharedMesh(shown);
    edited->SetVertices(meshData.verts);
    ++meshIndex;
}

void StarExtruder::DoAnimateOutNow() {
    StarExtruder* extruder = instance();
    if (isFadingOut || extruder == nullptr) {
        HasFinished = true;
        return;
    }
    isFadingOut = true;
    // Both routines raise HasFinished, so the flag is up as soon as the first of them ends.
    extruder->StartRoutine(extruder->CoTimer());
    extruder->StartRoutine(extruder->CoFadeStarsUp());
}

engine::Routine StarExtruder::CoFadeStarsUp() {
    float power = 0.0f;
    while (power < brightness) {
        // Checked anew after each wait, because OnDisable clears the pointer.
        if (clonedMaterial != nullptr) clonedMaterial->SetFloat("_Power", power);
        co_yield engine::NextFrame();
        power += QORCore::Tick::fDeltaUnpausedTick() * 0.6f;
    }
    // The loop stops short of the target or is skipped for a brightness of 0, so the exact value
    // is set here.
    if (clonedMaterial != nullptr) clonedMaterial->SetFloat("_Power", brightness);
    HasFinished = true;
}

engine::Routine StarExtruder::CoTimer() {
    float speed = 0.0f;
    // The handle is tested every frame, so a camera that disappears ends the flight as if it had
    // arrived.
    while (camTForm && camTForm->transform().localPosition().z < 0.0f) {
        const float tick = QORCore::Tick::fDeltaUnpausedTick();
        Vector3 at = camTForm->transform().localPosition();
        at.z += speed * tick;
        camTForm->transform().SetLocalPosition(at);
        // Raised after the move, so the first frame stands still. With an acceleration of 30 and
        // ticks of 0.1 the steps are 0, 0.3 and 0.6.
        speed += flyOutSpeedUp * tick;
        co_yield engine::NextFrame();
    }
    if (!sceneNameToUnload.empty()) engine::SceneManager::UnloadSceneAsync(sceneNameToUnload);
    LogoNeighbours::Get().ForceUpdateClearCameraNow();
    HasFinished = true;
}

}  // namespace QORCode::QORCompanyLogo
