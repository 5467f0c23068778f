/*
 * Turns a canvas's entry list into a shorter list of draws by copying neighbouring compatible
 * meshes into shared buffers. Update walks the entries once, gathers a run, compares it with what
 * its buffer was last built from, and rebuilds only on a difference. Buffers are borrowed from a
 * process-wide stock as runs are needed and returned when the object is destroyed. The draws hold
 * plain pointers to meshes, materials and textures, and each Update replaces them.
 */
#include "engine/render/canvas_draw_runs.h"

#include "engine/render/canvas_batch.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

constexpr std::size_t kReservedRuns = 32;
constexpr std::size_t kReservedEntries = 256;
// The stock: enough runs for every canvas the game shows at once, each with room for a screen's worth
// of UI in every channel a UI mesh has.
constexpr std::size_t kStockRuns = 24;
constexpr std::size_t kRunRoomVertices = 2048;
constexpr std::size_t kRunRoomMembers = 64;

using Run = CanvasDrawRuns::Run;

std::unique_ptr<Run> MakeRun() {
    auto run = std::make_unique<Run>();
    run->members.reserve(kRunRoomMembers);
    run->merged = std::make_shared<GLMesh>();
    // Three indices for every two vertices is the ratio of quads: 2048 vertices make 512 quads,
    // which need 3072 indices.
    run->merged->ReserveForMerge(kRunRoomVertices, kRunRoomVertices * 3 / 2);
    return run;
}

struct Stock {
    std::vector<std::unique_ptr<Run>> runs;
    bool filled = false;
};

Stock& TheStock() {
    // Never destroyed: canvases destroyed at exit still give their runs back.
    static Stock* stock = new Stock();
    return *stock;
}

std::unique_ptr<Run> TakeRun() {
    Stock& stock = TheStock();
    // The stock is filled on the first request rather than at startup. Once it runs dry, further
    // runs are made singly and join the stock when given back.
    if (!stock.filled) {
        stock.filled = true;
        stock.runs.reserve(kStockRuns * 2);
        for (std::size_t i = 0; i < kStockRuns; ++i) stock.runs.push_back(MakeRun());
    }
    if (stock.runs.empty()) return MakeRun();
    std::unique_ptr<Run> run = std::move(stock.runs.back());
    stock.runs.pop_back();
    return run;
}

void GiveBack(std::unique_ptr<Run> run) {
    // Built for another canvas: the next one to take it builds it again.
    run->members.clear();
    TheStock().runs.push_back(std::move(run));
}

// With a bottom row of 0, 0, 0, 1, a placed point keeps w = 1, so its position can be stored as
// three coordinates without a divide.
bool Affine(const Matrix4x4& m) { return m.m30 == 0.0f && m.m31 == 0.0f && m.m32 == 0.0f && m.m33 == 1.0f; }

bool Mergeable(const GLMesh& mesh, const GLMaterial& material, const Matrix4x4& placement) {
    const Shader* shader = material.shader();
    return shader != nullptr && shader->batchable() && mesh.isReadable() && Affine(placement);
}

// The entry may join a run that starts with `head`.
bool JoinsRun(const CanvasBatchEntry& head, const GLMesh& headMesh, const GLMaterial& headMaterial,
              const CanvasBatchEntry& entry, const GLMesh& mesh, const GLMaterial& material) {
    if (entry.mainTexture.Get() != head.mainTexture.Get()) return false;
    if (&material != &headMaterial && !material.DrawsLike(headMaterial)) return false;
    return Mergeable(mesh, material, entry.objectToWorld) && mesh.SameLayout(headMesh);
}

}  // namespace

CanvasDrawRuns::CanvasDrawRuns() {
    runs_.reserve(kReservedRuns);
    scratch_.reserve(kReservedEntries);
    picked_.reserve(kReservedEntries);
    draws_.reserve(kReservedEntries);
}

CanvasDrawRuns::~CanvasDrawRuns() {
    for (std::unique_ptr<Run>& run : runs_) GiveBack(std::move(run));
}

bool CanvasDrawRuns::DrawsNothing(const GLMesh& mesh, const GLMaterial& material) {
    const Shader* shader = material.shader();
    if (shader == nullptr || !shader->alphaFromVertex() || !mesh.allColorsTransparent()) return false;
    // Source weighted by its alpha (0), destination kept whole: what is there stays, bit for bit.
    const RenderState& state = material.state();
    // With source alpha 0 and a destination value of 0.4, the result is 0 + 0.4 * (1 - 0) = 0.4,
    // or 0 + 0.4 * 1 with One. A depth write would still affect later draws, so it rules the entry
    // out.
    return state.srcBlend == BlendFactor::SrcAlpha &&
           (state.dstBlend == BlendFactor::OneMinusSrcAlpha || state.dstBlend == BlendFactor::One) &&
           state.blendOp == BlendOp::Add && !state.zWrite;
}

// Given A1, A2, a transparent T, A3 and a differing B, this makes two draws: one of three entries
// and one of B alone. Only neighbours merge, because joining an A after B would change what covers
// what.
void CanvasDrawRuns::Update(const std::vector<CanvasBatchEntry>& entries) {
    draws_.clear();
    std::size_t runCount = 0;
    const std::size_t n = entries.size();
    std::size_t i = 0;
    while (i < n) {
        // The index moves past the head at once, while an entry that fails to join is left at i
        // and becomes the next head.
        const CanvasBatchEntry& head = entries[i++];
        GLMesh* headMesh = head.mesh.Get();
        GLMaterial* headMaterial = head.material.Get();
        if (headMesh == nullptr || headMaterial == nullptr || DrawsNothing(*headMesh, *headMaterial))
            continue;
        picked_.clear();
        picked_.push_back(&head);
        if (Mergeable(*headMesh, *headMaterial, head.objectToWorld)) {
            while (i < n) {
                const CanvasBatchEntry& entry = entries[i];
                GLMesh* mesh = entry.mesh.Get();
                GLMaterial* material = entry.material.Get();
                // Entries that draw nothing in between do not break the run.
                if (mesh == nullptr || material == nullptr || DrawsNothing(*mesh, *material)) {
                    ++i;
                    continue;
                }
                if (!JoinsRun(head, *headMesh, *headMaterial, entry, *mesh, *material)) break;
                picked_.push_back(&entry);
                ++i;
            }
        }
        Draw& draw = draws_.emplace_back();
        draw.material = headMaterial;
        draw.mainTexture = head.mainTexture.Get();
        draw.entries = static_cast<int>(picked_.size());
        // A lone entry is drawn from its own mesh and matrix, with no copy and no buffer used up.
        if (picked_.size() == 1) {
            draw.mesh = headMesh;
            draw.subMesh = head.subMesh;
            draw.objectToWorld = head.objectToWorld;
            continue;
        }
        scratch_.clear();
        std::size_t vertices = 0;
        std::size_t indices = 0;
        for (const CanvasBatchEntry* member : picked_) {
            const GLMesh* mesh = member->mesh.Get();
            scratch_.push_back(
                {mesh->instanceId(), mesh->contentVersion(), member->subMesh, member->objectToWorld});
            vertices += static_cast<std::size_t>(mesh->vertexCount());
            indices += mesh->indexCount(member->subMesh);
        }
        // Buffers are matched by position: the third merged draw uses the third run. A new merged
        // draw near the front therefore shifts the later ones and can make them rebuild.
        if (runCount == runs_.size()) runs_.push_back(TakeRun());
        Run& run = *runs_[runCount++];
        bool current = !run.members.empty() && run.members.size() == scratch_.size();
        for (std::size_t m = 0; current && m < scratch_.size(); ++m) {
            const Member& was = run.members[m];
            const Member& now = scratch_[m];
            // Ids are compared rather than pointers, since a new mesh may get a destroyed one's
            // address. The material is absent because the buffer's content does not depend on it.
            current = was.meshId == now.meshId && was.meshVersion == now.meshVersion &&
                      was.subMesh == now.subMesh && was.placement == now.placement;
        }
        if (!current) {
            GLMesh& merged = *run.merged;
            // The head supplies the layout, which JoinsRun has checked for every other member.
            merged.ClearForMerge(*headMesh, vertices, indices);
            for (const CanvasBatchEntry* member : picked_)
                merged.AppendPlaced(*member->mesh.Get(), member->subMesh, member->objectToWorld);
            run.members.assign(scratch_.begin(), scratch_.end());
            ++builds_;
        }
        // Growing runs_ moves only the owning pointers, so meshes named by earlier draws stay
        // where they are.
        draw.mesh = run.merged.get();
        draw.subMesh = 0;
        // The vertices are already in world space; a member's matrix here would place them twice.
        draw.objectToWorld = Matrix4x4::identity();
    }
}

}  // namespace engine
