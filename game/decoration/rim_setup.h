#pragma once
// RimSetup: the pooled description of one rim, a set of straight 2D edges across the tunnel (two
// RimVertex per edge) with an optional effect that moves the edges from loop to loop along a section, and
// the share of the full circle its edges cover (its weight in the ambient light). A visual set-up holds
// the counted reference that keeps it alive; the last reference returns it to the locked pool, which drops
// its edge mesh. TransformRim places the rim at one baked path sample; it only reads the record and runs
// in the rim job.
//
// RimSetups: the warm-up's named set of 30 one-edge star rims (a scene singleton).
#include <span>
#include <string>
#include <unordered_map>

#include "core/memory/object_pool.h"
#include "core/memory/recyclable.h"
#include "core/singleton.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/decoration/lerper_baker.h"
#include "mesh/edge_mesh.h"
#include "mesh/rim_vertex.h"

namespace Helixor {

struct RimVertexRender {
    engine::Vector3 vertex;
    engine::Vector2 mainUV;
    engine::Vector2 secUV;
};

class RimSetup final : public QORCore::Recyclable {
public:
    enum class RimType : int { All = 0, SquareTunnel = 1, RoofFloor = 2, Bar = 3 };
    enum class RimEffectType : int { None = 0, Scale = 1, Roll = 2, Splines = 3, Slide = 4, Width = 5 };
    enum class RimShadowMode_OBSOLETE : int { ShadowSquareTunnelParts = 0, NoShadowing = 1, Auto = 2 };

    RimType rimGroup = RimType::All;
    RimEffectType debugEffectType = RimEffectType::None;
    float debugEffectValue = 0.0f;
    float rimTotalFillArea = 0.0f;

    // From the pool, reset: effect None, value 0, fill area 0, reference count 0.
    static RimSetup* NewRimSetup();
    static void Warmup(int elementsCount);
    static int PooledCount();

    QORMesh::EdgeMesh* EdgeMesh_Recycled() const { return _edgeMesh; }
    // References the new mesh before freeing the old one.
    void EdgeMesh_Recycled(QORMesh::EdgeMesh* value);
    int RimVertexCount() const;
    int RimEdgeCount() const { return _edgeMesh != nullptr ? _edgeMesh->rimEdgeCount : 0; }
    // The further whole loops that fit a vertex budget after the first: (budget - n) / n, or the budget
    // itself for a rim without vertices.
    int MaxFullLoops4VertexCount(int maxVertexCount) const;
    void SetEffectTransform(RimEffectType ret, float power) {
        debugEffectType = ret;
        debugEffectValue = power;
    }
    // The sample's position in its section, 0 at its start and 1 at its end (clamped).
    static float calcBitLerp(const LerperBaker::StoredLerp& wat);
    // Recomputes the fill area: the angles the edges cover seen from the axis, in full turns.
    void ProcessLightingData(RimShadowMode_OBSOLETE autoShadowCheck);
    // Writes the transformed 2D point of every rim vertex into trim and its world point and UVs into to
    // (both at least RimVertexCount long).
    void TransformRim(const LerperBaker::StoredLerp& wat, std::span<RimVertexRender> to,
                      std::span<engine::Vector2> trim) const;
    void Recycle() override;

private:
    static QORCore::ObjectPool_SAFE<RimSetup>& pooled();
    static void recycle(RimSetup* r);
    QORMesh::EdgeMesh* _edgeMesh = nullptr;
};

class RimSetups final : public QORCore::Singleton<RimSetups> {
public:
    static constexpr const char* kTemplatePath = "Helixor/RimSetups";
    static inline float starWidth = 3.0f;
    static inline int starCreationCount = 30;
    static inline bool debugAlreadyWarmed = false;

    std::unordered_map<std::string, RimSetup*> rimSetups;

    RimSetups() = default;
    // A copy takes its own reference to each star.
    RimSetups(const RimSetups& other);
    RimSetups& operator=(const RimSetups&) = delete;
    // Frees the dictionary's reference to each star (the world is torn down before the pools).
    ~RimSetups() override;

    static void Warmup();
    void initSingleton() override;
    void initData();
    void createStars();
    void createStar(const std::string& refname, float angleDeg, float dist);
    // The two vertices of a star edge at angleRad (from +y towards +x) and dist, starWidth degrees wide.
    static std::array<QORMesh::RimVertex, 2> createStar(float angleRad, float dist);
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    static void ResetForTests();

private:
    void freeStars();
};

}  // namespace Helixor
