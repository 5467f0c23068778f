/*
 * Turns a tunnel section's path into a strip of rim loops in two stages. The main thread sets the
 * visual, sizes the loop buffers and readies the mesh, its textures and its indices. The job then
 * samples the path into a baker slot, expands the samples into vertices, UVs and normals, and
 * queues the result for upload. The slot belongs to the rim group; the loop buffers, mesh and mesh
 * data are the renderer's own. Set-up has to come first, because the job steps never grow the loop
 * buffers. The vertex count stays fixed, so loops that are not needed are folded flat instead of
 * removed.
 */
#include "render/rim_renderer.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/visual_setup.h"
#include "game/world/lerper.h"
#include "game/world/tunnel_player.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"
#include "maths/vectors/qor_vectors.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"
#include "render/rim_group_transform.h"

namespace Helixor {

using engine::Vector2;
using engine::Vector3;
using QORMesh::MeshHelper;

// Integer division leaves at least one loop's worth of vertices over, which updateGeometry_T fills
// as a tail. With 20 edges a loop takes n = 40 vertices and the budget is 1080 / 40 = 27. With 186
// edges it is 748 / 372 = 2, and with 187 it drops to 746 / 374 = 1, which FitsBuffers refuses.
// Edge counts of zero or less return before the division.
int Rim_Renderer::LoopBudget(int edgeCount) {
    const int n = 2 * edgeCount;
    if (n < 1) return BufferVertexCount;
    return (BufferVertexCount - n) / n;
}

// Every change of _visual goes through here, so that SetSharedRecyclable gets both the old and the
// new visual; do not assign the field directly.
void Rim_Renderer::setVisual(VisualSetup* value) { QORCore::SetSharedRecyclable(_visual, value); }

// A missing visual or rim counts as not too large, so callers have to test for those themselves.
bool Rim_Renderer::tooLarge() const {
    const RimSetup* rim = _visual != nullptr ? _visual->rimSetup_Shared() : nullptr;
    return rim != nullptr && !FitsBuffers(rim->RimEdgeCount());
}

// Both buffers grow together. A count of 39 gives 40 entries, while 40 already gives 80, and 0
// still gives 40.
void Rim_Renderer::sizeLoopBuffers(int rimVertexCount) {
    // Rounded up to the next multiple of 40 above the vertex count; never shrinks.
    const std::size_t want = static_cast<std::size_t>((rimVertexCount / 40 + 1) * 40);
    if (tempOneRimLoopBuffer4Transform_capacity.size() < want)
        tempOneRimLoopBuffer4Transform_capacity.resize(want);
    if (tempOneRimLoopBuffer4Rims_capacity.size() < want) tempOneRimLoopBuffer4Rims_capacity.resize(want);
}

// FitsBuffers first fails at 187 edges, so the search ends at 186 and the loop buffers get (187 /
// 40 + 1) * 40 = 200 entries. No visual is set at this point, so initMesh builds the strip for 0
// edges and the real indices come with SetupRim2GroupRendering.
void Rim_Renderer::PrepareAhead() {
    // The largest rim that fits the buffers with two loops; a rim's loop has one more vertex than edges.
    int largestEdges = 1;
    while (FitsBuffers(largestEdges + 1)) ++largestEdges;
    sizeLoopBuffers(largestEdges + 1);
    initMesh(QORRendering::LumoMaterialType::RimOpaque, {}, {});
    if (_umesh) _umesh->SetFrom(_data.get(), UploadFirst);
    Hide();
}

// Both textures are checked before the holder is created, so a failed check returns 0 with nothing
// to clean up. One renderer serves the three looks in turn: the step from opaque to plane changes
// the material type, and the step between the two planes changes only the second texture.
int Rim_Renderer::WarmUpLooks() {
    using QORRendering::LumoMaterialType;
    using QORRendering::TextureGenerator;
    const QORHelpers::QorTexture rimLookup = TextureGenerator::GetTextureByColor4Type(
        QORHelpers::ColorSet::Gray, QORRendering::CurveRimStripesStore::CurveType::Helixor1);
    const QORHelpers::QorTexture black = TextureGenerator::GetBlackTexture();
    if (!rimLookup.IsValid() || !black.IsValid()) return 0;
    // What the generators give (tunnel_gfx*.cpp): a rim's two lookups, or a plane's lookup over black.
    const struct {
        LumoMaterialType type;
        const QORHelpers::QorTexture& second;
    } looks[] = {
        {LumoMaterialType::RimOpaque, rimLookup},
        {LumoMaterialType::InfinitePlane, rimLookup},
        {LumoMaterialType::InfinitePlane, black},
    };
    engine::Handle<engine::GameObject> holder = engine::GameObject::Create("RimLookWarmUp");
    Rim_Renderer& renderer = holder->AddComponent<Rim_Renderer>();
    int drawn = 0;
    for (const auto& look : looks) drawn += renderer.warmUpLook(look.type, rimLookup, look.second);
    renderer.Hide();
    engine::World::Instance().Destroy(holder.Get());
    return drawn;
}

// The order matters: initMesh sets up the strip for 0 edges when there is no visual, so the full
// strip of SizedEdges has to be written after it and before SetFrom hands the data to the mesh.
int Rim_Renderer::warmUpLook(QORRendering::LumoMaterialType matType, const QORHelpers::QorTexture& texture,
                             const QORHelpers::QorTexture& texture2) {
    initMesh(matType, texture, texture2);
    if (!_umesh || !_data) return 0;
    // A full rim's triangles: without a visual the mesh would have none to draw.
    _data->SetupRimIndices4QuadStrip(SizedEdges);
    // The channels of a section's first upload, as the rim job sends it through the upload queue.
    int flags = UploadFirst | MeshHelper::UploadMesh;
    if (matType == QORRendering::LumoMaterialType::InfinitePlane) flags |= MeshHelper::Tangents;
    _umesh->SetFrom(_data.get(), flags);
    auto* renderer = dynamic_cast<engine::MeshRenderer*>(_umesh->renderer());
    return renderer != nullptr ? engine::RenderPipeline::WarmUpDraws(*renderer) : 0;
}

// The visual is stored first because initMesh reads the edge count and the rim UVs from it. The
// loop buffers grow here because the job later lays spans of RimVertexCount entries over them
// without a check. A null setup drops the visual and leaves the mesh as it was; the job then
// returns early for this renderer.
void Rim_Renderer::SetupRim2GroupRendering(VisualSetup* setup, RimGroupTransform* rimG) {
    setVisual(setup);
    currentRimGroup = rimG;
    const RimSetup* rim = setup != nullptr ? setup->rimSetup_Shared() : nullptr;
    sizeLoopBuffers(rim != nullptr ? rim->RimVertexCount() : 0);
    if (setup == nullptr) return;
    initMesh(setup->materialType, setup->vsTexture, setup->vsTexture2);
}

// Can be called again for a renderer already in use: the mesh is created once, set up again only
// when the material differs, and its textures are set on every call. The buffers are always sized
// for 20 edges and 28 loops, whatever the rim, so only the indices and UVs depend on the current
// visual.
void Rim_Renderer::initMesh(QORRendering::LumoMaterialType matType, const QORHelpers::QorTexture& texture,
                            const QORHelpers::QorTexture& texture2) {
    QORRendering::LumoMaterial* material = QORRendering::LumoMaterialSetups::GetMaterialRef(matType);
    if (!_umesh) {
        _umesh = std::make_unique<QORMesh::EngineMesh>();
        _umesh->Init(&engine::Renderable::Of(gameObject()), material,
                     QORMesh::EngineMesh::RenderType::Static);
    } else if (_umesh->IsMaterialDif(material)) {
        _umesh->Init(&engine::Renderable::Of(gameObject()), material,
                     QORMesh::EngineMesh::RenderType::Static);
    }
    _umesh->Helixor_ForceUpdateRenderMaterials();
    if (!_data) _data = std::make_unique<QORMesh::MeshData>();
    if (!_umesh->ClonedMaterials().empty()) {
        _umesh->TrySetValue(QORRendering::LumoMaterial::Property_RimTexture, texture.texture.Get());
        _umesh->TrySetValue(QORRendering::LumoMaterial::Property_RimTexture2, texture2.texture.Get());
    }
    _data->ResizeRim2QuadsAndVertices(SizedEdges, GlobalRimLoops);
    const RimSetup* rim = _visual != nullptr ? _visual->rimSetup_Shared() : nullptr;
    const int edges = rim != nullptr ? rim->RimEdgeCount() : 0;
    // Zero edges also pass this test, which gives a strip set up for no edges. A rim that does not
    // fit keeps the previous indices, and UpdateMeshVisiblity and the job both turn it away
    // through tooLarge.
    if (FitsBuffers(edges)) {
        _data->SetupRimIndices4QuadStrip(edges);
        if (rim != nullptr && rim->EdgeMesh_Recycled() != nullptr)
            _data->RemapRimUV4QuadStrip(rim->EdgeMesh_Recycled()->Rim());
    } else {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "a rim of " + std::to_string(edges) +
                                     " edges does not fit the rim buffers (186 at most); it is not drawn");
    }
    // The bounds are a fixed box about the origin and are not derived from the vertices, which
    // updateGeometry_T rewrites without touching the bounds.
    _data->bounds = engine::Bounds(Vector3(0.0f, 0.0f, 0.0f), Vector3(800.0f, 800.0f, 800.0f));
    // Makes the next updateGeometry_T send the UploadFirst channels; without it the new indices
    // and UVs would be followed only by the smaller UploadUpdate set.
    isJustCreated = true;
}

bool Rim_Renderer::IsShown() const {
    return _umesh && _umesh->renderer() != nullptr && _umesh->renderer()->enabled();
}

void Rim_Renderer::Show() {
    if (_umesh && _umesh->Show()) transform().SetLocalPosition(Vector3());
}

void Rim_Renderer::Hide() {
    if (_umesh && _umesh->Hide()) transform().SetLocalPosition(Vector3());
}

// The visual is let go only when the mesh's Hide() returns true; otherwise it stays until the next
// set-up or OnDestroy.
void Rim_Renderer::HideAndRecycle() {
    if (_umesh && _umesh->Hide()) {
        transform().SetLocalPosition(Vector3());
        setVisual(nullptr);
    }
}

// The result tells the caller whether there is a rim to render. The vertex count decides, not the
// edge count, so a rim with vertices but no edges is still shown.
bool Rim_Renderer::UpdateMeshVisiblity() {
    const RimSetup* rim = _visual != nullptr ? _visual->rimSetup_Shared() : nullptr;
    if (rim == nullptr || rim->RimVertexCount() == 0 || tooLarge()) {
        Hide();
        return false;
    }
    Show();
    return true;
}

// As both flags are always false, all renderers of a group use the same baker slot.
void Rim_Renderer::checkFadeTypes_T(const Lerper&, bool& doFadeIn, bool& doFadeOut) {
    // Rims are never faded at section joins.
    doFadeIn = false;
    doFadeOut = false;
}

// Only the distance along the player's own forward axis counts, so the offset is turned by the
// inverse rotation first. At z = 30 with the Note4 values, d = 2 and the step is 0.65 * (2 + (2 +
// 4) / 2) = 3.25. At z = 0, or without a player, it is 0.65 * 2 = 1.3, and the clamp caps it at
// 65. Between 15 behind the player and the player the quadratic term is negative, and the clamp
// holds the minimum.
float Rim_Renderer::calcNextStepSize(const Lerper& lerp) {
    const SplineQualitySettings& q = qualities[static_cast<int>(currentQuality)];
    World* world = WorldCreator::world;
    const Lerper* player = world != nullptr ? world->PlayerLerper() : nullptr;
    float z = 0.0f;
    if (player != nullptr) z = (player->RotInv() * (lerp.Pos() - player->Pos())).z;
    const float d = z / q.SizeDivisor;
    return q.Precision * std::clamp(q.MinAllowedStep + (d + d * d) / 2.0f, q.MinAllowedStep, 100.0f);
}

float Rim_Renderer::calcRimFadeInOutBrightness() const {
    const float b = _visual != nullptr ? _visual->globalBrightness : 0.0f;
    return std::max(b, QORRendering::TextureGenerator::halfUTexel);
}

// Returns true only when it filled the slot; a slot that already holds samples is left alone. The
// walk runs on a temporary lerper, so the caller's is not moved, and that lerper has to be
// recycled at the end.
bool Rim_Renderer::preCalcSpline_T(LerperBaker::StoredData*& slot, const Lerper& lerp, bool, bool) {
    if (slot == nullptr) slot = LerperBaker::StoredData::NewBaker();
    if (!slot->IsEmpty()) return false;
    Lerper* temp = Lerper::NewTempLerper(lerp);
    World* world = WorldCreator::world;
    const Lerper* player = world != nullptr ? world->PlayerLerper() : nullptr;
    // A section the player is not in is walked from its start; the player's own section is walked
    // from where the given lerper stands. evaluateMe must follow, since it works from the changed
    // metre value.
    if (temp->currentBit != nullptr && (player == nullptr || temp->currentBit != player->currentBit))
        temp->gameMeter_Norm = temp->currentBit->startMeters_Norm;
    temp->evaluateMe();
    const float stop = _visual != nullptr ? _visual->renderRange.y : 1.0f;
    const RimSetup* rim = _visual != nullptr ? _visual->rimSetup_Shared() : nullptr;
    const int L = LoopBudget(rim != nullptr ? rim->RimEdgeCount() : 0);
    const float brightness = calcRimFadeInOutBrightness();
    slot->StorePreCalcedLerper_Transform(*temp, brightness, 0.0f);
    // The start sample is already stored, so counting from 1 gives at most L samples, 27 for a rim
    // of 20 edges. If the budget runs out first, the path ends short of stop.
    for (int i = 1; i < L && temp->bitLerp < stop; ++i) {
        temp->StepAndStopAtOverShoot(calcNextStepSize(*temp), stop);
        slot->StorePreCalcedLerper_Transform(*temp, brightness, 0.0f);
        if (temp->bitLerp >= stop) break;
    }
    if (stop >= 0.999f) slot->renormalize();
    temp->Recycle();
    return true;
}

int Rim_Renderer::PreCalcLerperToCache_T(const Lerper& lerp) {
    if (currentRimGroup == nullptr) return 0;
    bool in = false, out = false;
    checkFadeTypes_T(lerp, in, out);
    return preCalcSpline_T(currentRimGroup->lerpBakers.Slot(in, out), lerp, in, out) ? 1 : 0;
}

// The slot is shared within the group, but range, loop budget and brightness come from this
// renderer's visual, so samples left by another renderer are cleared and the path is walked again.
// For the same reason, two renderers of one group must not run this at the same time. The slot is
// held by reference so that a baker made in preCalcSpline_T stays in the group's cache.
void Rim_Renderer::RenderFromLerperTo1_AndShowOrHide_T(const Lerper& lerp, bool isAmbientBit) {
    if (currentRimGroup == nullptr || _visual == nullptr || !_data || tooLarge()) return;
    bool in = false, out = false;
    checkFadeTypes_T(lerp, in, out);
    LerperBaker::StoredData*& slot = currentRimGroup->lerpBakers.Slot(in, out);
    if (slot != nullptr) slot->ClearStoredData();
    preCalcSpline_T(slot, lerp, in, out);
    updateGeometry_T(*slot, isAmbientBit);
}

// Each edge owns two vertices instead of sharing them with its neighbours. The loop brightness
// goes into the U coordinate, so a loop is dimmed by where it reads the lookup texture.
void Rim_Renderer::writeOneEdge(int vindex, int r, float loopBrightness) {
    const std::size_t v = static_cast<std::size_t>(vindex);
    const RimVertexRender& a = tempOneRimLoopBuffer4Transform_capacity[static_cast<std::size_t>(r)];
    const RimVertexRender& b = tempOneRimLoopBuffer4Transform_capacity[static_cast<std::size_t>(r + 1)];
    _data->verts[v] = a.vertex;
    _data->verts[v + 1] = b.vertex;
    _data->uv1_2[v] = Vector2(loopBrightness, a.mainUV.y);
    _data->uv1_2[v + 1] = Vector2(loopBrightness, b.mainUV.y);
}

void Rim_Renderer::create1FullRimVerts_Custom(int& vindex, float loopBrightness, Vector3 forward, float,
                                              int edgeCount) {
    const int base = vindex;
    std::vector<Vector3>& norms = _data->norms;
    for (int e = 0; e < edgeCount; ++e) writeOneEdge(base + 2 * e, 2 * e, loopBrightness);
    if (edgeCount <= 0) return;
    QORMaths::QORVectors::CreateEdgeNormals(&_data->verts[static_cast<std::size_t>(base)], edgeCount, forward,
                                            &norms[static_cast<std::size_t>(base)]);
    // The end of each edge takes the mean of its own and the next edge's normal (the last edge wraps to
    // the first), then the start of the next edge the same.
    for (int e = 0; e < edgeCount; ++e) {
        const std::size_t end = static_cast<std::size_t>(base + 2 * e + 1);
        const std::size_t nextStart = static_cast<std::size_t>(base + 2 * ((e + 1) % edgeCount));
        norms[end] = (norms[static_cast<std::size_t>(base + 2 * e)] + norms[nextStart]).normalized();
    }
    // This has to be a second pass: the means above read the start normals, and overwriting a
    // start inside that loop would mix an already averaged normal into the next edge.
    for (int e = 0; e < edgeCount; ++e) {
        norms[static_cast<std::size_t>(base + 2 * ((e + 1) % edgeCount))] =
            norms[static_cast<std::size_t>(base + 2 * e + 1)];
    }
    vindex += 2 * edgeCount;
}

// Expects a visual and mesh data, which the caller has checked. It writes the whole vertex buffer
// each time: sampled loops first, then folded loops up to the budget, then the tail.
void Rim_Renderer::updateGeometry_T(const LerperBaker::StoredData& baker, bool isAmbientBit) {
    RimSetup* rim = _visual->rimSetup_Shared();
    if (rim == nullptr) return;
    const int E = rim->RimEdgeCount();
    const int n = rim->RimVertexCount();
    const int L = LoopBudget(E);
    int vindex = 0;
    Vector3 forward(0.0f, 0.0f, 1.0f);
    float distance = 100.0f;
    const float rimBrightness = isAmbientBit ? _visual->CalcBrightness() : 0.0f;
    const float secBrightness = _visual->vsTexture2.IsValid() ? rimBrightness : 0.0f;
    const double playerMeters = TunnelPlayer::Get().PlayerNormMeters();
    World* world = WorldCreator::world;
    const Lerper* player = world != nullptr ? world->PlayerLerper() : nullptr;
    const float playerNorm = player != nullptr ? player->gameMeter_Norm : 0.0f;
    const std::span<RimVertexRender> to(tempOneRimLoopBuffer4Transform_capacity.data(),
                                        static_cast<std::size_t>(n));
    const std::span<Vector2> trim(tempOneRimLoopBuffer4Rims_capacity.data(), static_cast<std::size_t>(n));
    bool reported = false;
    const int samples = std::min(baker.Count(), E > 0 ? L : baker.Count());
    for (int i = 0; i < samples; ++i) {
        const LerperBaker::StoredLerp& s = baker.At(i);
        rim->TransformRim(s, to, trim);
        // The ambient light gets one loop per call: the first one beyond the ambient distance, or
        // the last sample when the path ends before that.
        if (isAmbientBit && !reported &&
            (i == baker.Count() - 1 ||
             static_cast<double>(s.GameMeter_Norm) >
                 playerMeters + QORRendering::RenderManager::AmbientMeterDistance)) {
            for (int e = 0; e < E; ++e)
                QORRendering::RenderManager::AddAmbientRim(
                    _visual->vsTexture.color, _visual->vsTexture2.color,
                    trim[static_cast<std::size_t>(2 * e)], trim[static_cast<std::size_t>(2 * e + 1)],
                    rimBrightness, secBrightness);
            reported = true;
        }
        forward = s.Rot * Vector3(0.0f, 0.0f, 1.0f);
        distance = s.GameMeter_Norm - playerNorm;
        if (E > 0) create1FullRimVerts_Custom(vindex, s.LerperFadeValue, forward, distance, E);
    }
    if (E < 1) return;
    // The rest of the budget collapses onto the last loop at brightness 0.
    for (int loop = samples; loop < L; ++loop) create1FullRimVerts_Custom(vindex, 0.0f, forward, distance, E);
    // The tail past the budget's loops repeats the last loop's points (the quads reaching it are flat).
    const int vertexCount = static_cast<int>(_data->verts.size());
    int r = 0;
    // For 20 edges the budget ends at vertex 27 * 40 = 1080, and the last 40 are filled here.
    // Normals are copied from one loop back, 2 * E vertices earlier. For 186 edges the tail is
    // 1120 - 744 = 376 vertices, longer than a loop of 372, so r wraps to 0.
    while (vindex + 1 < vertexCount) {
        writeOneEdge(vindex, r, 1.0f);
        const std::size_t v = static_cast<std::size_t>(vindex);
        const bool hasPrevious = vindex >= 2 * E;
        _data->norms[v] = hasPrevious ? _data->norms[v - static_cast<std::size_t>(2 * E)] : Vector3();
        _data->norms[v + 1] = hasPrevious ? _data->norms[v + 1 - static_cast<std::size_t>(2 * E)] : Vector3();
        r += 2;
        if (r >= 2 * E) r = 0;
        vindex += 2;
    }
    int flags = UploadUpdate;
    if (isJustCreated) {
        flags = UploadFirst;
        isJustCreated = false;
    }
    if (_visual->materialType == QORRendering::LumoMaterialType::InfinitePlane) flags |= MeshHelper::Tangents;
    // The queue gets raw pointers while this renderer keeps ownership of both objects.
    QORRendering::RenderManager::Add2UploadQueue_T(_data.get(), _umesh.get(), flags);
}

void Rim_Renderer::OnDestroy() {
    if (_umesh) {
        _umesh->Clean();
        _umesh.reset();
    }
    _data.reset();
    setVisual(nullptr);
}

}  // namespace Helixor
