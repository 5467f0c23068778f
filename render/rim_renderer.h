#pragma once
// Rim_Renderer: draws one rim of one tunnel section. Each frame (in the rim job) it walks the section's
// path from the player (or the section's start) to its end in steps that grow with the distance from the
// player, places the rim's loop at every step and joins successive loops edge by edge into quads; the
// buffers go to the render hub's upload queue, and the loop about 30 m ahead of the player is reported to
// the ambient light. Buffers are sized once for 20 edges and 28 loops (1120 vertices): a rim of E edges
// gets L = (1120 - 2E) / 2E loops. A rim too large for two loops (E > 186) would index past the buffers:
// it is not drawn (logged once). Set-up, show and hide run on the main thread; the _T steps in the job.
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "game/decoration/lerper_baker.h"
#include "game/decoration/lumo_material_type.h"
#include "game/decoration/rim_setup.h"
#include "helpers/engine/qor_texture.h"
#include "mesh/engine_mesh.h"
#include "mesh/mesh_data.h"

namespace Helixor {

class Lerper;
class RimGroupTransform;
class VisualSetup;

class Rim_Renderer final : public engine::Component {
public:
    struct SplineQualitySettings {
        float MinAllowedStep;
        float Precision;
        float SizeDivisor;
    };
    enum class QualityLevel : int { Note4 = 0, iPad = 1 };
    static constexpr SplineQualitySettings qualities[2] = {{2.0f, 0.65f, 15.0f}, {2.5f, 0.95f, 10.0f}};
    static constexpr QualityLevel currentQuality = QualityLevel::Note4;
    static constexpr int fadeSplitCount = 3;
    static constexpr int GlobalRimLoops = 28;
    static constexpr int SizedEdges = 20;
    static constexpr int BufferVertexCount = SizedEdges * GlobalRimLoops * 2;
    static constexpr int UploadFirst = 1079;
    static constexpr int UploadUpdate = 34;

    VisualSetup* currentVisSetup_recycled() const { return _visual; }
    RimGroupTransform* currentRimGroup = nullptr;
    bool isJustCreated = false;

    // The loop budget of a rim of E edges (the buffer's vertices, for a rim without edges).
    static int LoopBudget(int edgeCount);
    // True when the rim fits the buffers with at least two loops.
    static bool FitsBuffers(int edgeCount) { return edgeCount < 1 || LoopBudget(edgeCount) >= 2; }

    // --- main thread ---
    // Builds the mesh, its material clones and the buffers (for the largest rim the buffers draw) and
    // sends the whole buffers once, hidden: a renderer made ahead of play is set up for a section
    // later without allocating.
    void PrepareAhead();
    // Draws once, folded onto one point, each look the course generators give rims: opaque rims and
    // planes over two rim lookup textures, planes also over the black texture, on a throw-away renderer
    // with a full rim's buffers. The GPU driver's first-draw work for those looks (engine::DrawVariants)
    // is then done in the warm-up, not in the frame the first section shows. Needs the material store and
    // the lookup textures; returns the warm-up draws made.
    static int WarmUpLooks();
    void SetupRim2GroupRendering(VisualSetup* setup, RimGroupTransform* rimG);
    void initMesh(QORRendering::LumoMaterialType matType, const QORHelpers::QorTexture& texture,
                  const QORHelpers::QorTexture& texture2);
    void Show();
    void Hide();
    void HideAndRecycle();
    bool UpdateMeshVisiblity();
    bool IsShown() const;

    // --- the rim job ---
    int PreCalcLerperToCache_T(const Lerper& lerp);
    void RenderFromLerperTo1_AndShowOrHide_T(const Lerper& lerp, bool isAmbientBit);
    static void checkFadeTypes_T(const Lerper& lerp, bool& doFadeIn, bool& doFadeOut);
    // The step towards the next loop, in metres: small near the player, growing with the square of the
    // forward distance from it.
    static float calcNextStepSize(const Lerper& lerp);
    // The loop brightness: the visual's global brightness, at least half a lookup texel.
    float calcRimFadeInOutBrightness() const;

    const QORMesh::MeshData* data() const { return _data.get(); }
    QORMesh::EngineMesh* umesh() const { return _umesh.get(); }

    void OnDestroy() override;
    std::shared_ptr<engine::Component> Clone() const override { return nullptr; }

private:
    void setVisual(VisualSetup* value);
    int warmUpLook(QORRendering::LumoMaterialType matType, const QORHelpers::QorTexture& texture,
                   const QORHelpers::QorTexture& texture2);
    void sizeLoopBuffers(int rimVertexCount);
    bool preCalcSpline_T(LerperBaker::StoredData*& slot, const Lerper& lerp, bool doFadeIn, bool doFadeOut);
    void updateGeometry_T(const LerperBaker::StoredData& baker, bool isAmbientBit);
    void create1FullRimVerts_Custom(int& vindex, float loopBrightness, engine::Vector3 forward,
                                    float distance, int edgeCount);
    void writeOneEdge(int vindex, int r, float loopBrightness);
    bool tooLarge() const;

    VisualSetup* _visual = nullptr;
    std::vector<RimVertexRender> tempOneRimLoopBuffer4Transform_capacity;
    std::vector<engine::Vector2> tempOneRimLoopBuffer4Rims_capacity;
    std::unique_ptr<QORMesh::EngineMesh> _umesh;
    std::unique_ptr<QORMesh::MeshData> _data;
};

}  // namespace Helixor
