/*
 * Keeps pooled rim outlines, places them at path samples and builds a table of star rims.
 * TransformRim changes the flat outline by one effect, then carries it into the world by the
 * sample's frame. Outline points are read in pairs, two neighbours forming an edge. RimSetups
 * fills its table through initSingleton, reached from Warmup or Start, and holds one reference on
 * each record until freeStars.
 */
#include "game/decoration/rim_setup.h"

#include <cmath>

#include "core/lerpers.h"
#include "core/qor_engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "game/world/world_bit.h"
#include "maths/random/qor_randoms.h"
#include "maths/random/series.h"
#include "maths/vectors/qor_matrix.h"
#include "maths/vectors/qor_vectors.h"

namespace Helixor {

using engine::Vector2;
using engine::Vector3;

QORCore::ObjectPool_SAFE<RimSetup>& RimSetup::pooled() {
    // The outline pool is built first, so it outlives this one (records deleted at exit free their outline).
    static const bool edgePoolFirst = (QORMesh::EdgeMesh::Warmup(0), true);
    (void)edgePoolFirst;
    static QORCore::ObjectPool_SAFE<RimSetup> pool(nullptr, &RimSetup::recycle);
    return pool;
}

// A pooled record may still carry values from its last use, so they are reset here; the outline is
// dropped by recycle instead. The count starts at 0, so whoever keeps the record must add a
// reference.
RimSetup* RimSetup::NewRimSetup() {
    RimSetup* r = pooled().Get();
    r->rimGroup = RimType::All;
    r->debugEffectType = RimEffectType::None;
    r->debugEffectValue = 0.0f;
    r->rimTotalFillArea = 0.0f;
    r->ReferenceCount = 0;
    return r;
}

void RimSetup::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }
int RimSetup::PooledCount() { return pooled().CountSpare(); }
void RimSetup::Recycle() { pooled().Release(this); }

void RimSetup::recycle(RimSetup* r) { r->EdgeMesh_Recycled(nullptr); }

void RimSetup::EdgeMesh_Recycled(QORMesh::EdgeMesh* value) { QORCore::SetSharedRecyclable(_edgeMesh, value); }

int RimSetup::RimVertexCount() const {
    return _edgeMesh != nullptr ? static_cast<int>(_edgeMesh->Rim().size()) : 0;
}

int RimSetup::MaxFullLoops4VertexCount(int maxVertexCount) const {
    const int n = RimVertexCount();
    if (n < 1) return maxVertexCount;
    // One loop is taken off before dividing. With 8 vertices per loop and room for 100, (100 - 8)
    // / 8 gives 11 further loops, and the 12 together use 96.
    return (maxVertexCount - n) / n;
}

// Derives the position from the metres and the section's bounds, not from the stored bitLerp. A
// sample without a section counts as its start.
float RimSetup::calcBitLerp(const LerperBaker::StoredLerp& wat) {
    if (wat.debugMyBit == nullptr) return 0.0f;
    return QORMaths::Lerpers::Inverse_Clamp(wat.debugMyBit->startMeters_Norm, wat.debugMyBit->endMeters_Norm,
                                            wat.GameMeter_Norm);
}

// Adds up the angle that each edge spans as seen from the centre, as a share of the full circle:
// edges of 90 and 45 degrees give 0.375. Overlapping edges are both counted.
void RimSetup::ProcessLightingData(RimShadowMode_OBSOLETE) {
    float sum = 0.0f;
    if (_edgeMesh != nullptr) {
        const std::vector<QORMesh::RimVertex>& rim = _edgeMesh->Rim();
        for (std::size_t e = 0; e + 1 < rim.size(); e += 2) {
            const Vector2 a = rim[e].point, b = rim[e + 1].point;
            sum += QORMaths::QORVectors::AngleBetween_360(Vector3(a.x, a.y, 0.0f), Vector3(b.x, b.y, 0.0f));
        }
    }
    rimTotalFillArea = sum / 360.0f;
}

void RimSetup::TransformRim(const LerperBaker::StoredLerp& wat, std::span<RimVertexRender> to,
                            std::span<Vector2> trim) const {
    if (_edgeMesh == nullptr) return;
    const std::vector<QORMesh::RimVertex>& rim = _edgeMesh->Rim();
    const std::size_t n = rim.size();
    // Both spans need room for the whole outline; otherwise nothing is written.
    if (to.size() < n || trim.size() < n) return;
    const float t = calcBitLerp(wat);
    // Adding the section index to t keeps the effects below continuous across a border: the end of
    // section 3 and the start of section 4 both give 4.
    const float g = wat.debugMyBit != nullptr ? static_cast<float>(wat.debugMyBit->bitGenerationIndex) : 0.0f;
    const float v = debugEffectValue;
    switch (debugEffectType) {
        case RimEffectType::None:
            for (std::size_t i = 0; i < n; ++i) trim[i] = rim[i].point;
            break;
        case RimEffectType::Scale: {
            // The sine is 0 at both section ends, so neighbouring sections meet at the same size
            // without using g. With v = 1 the factor goes from 1 to 1.2 in the middle and back.
            const float f = v * (1.0f + 0.2f * std::sin(3.1415927f * t));
            for (std::size_t i = 0; i < n; ++i) trim[i] = rim[i].point * f;
            break;
        }
        case RimEffectType::Roll: {
            const Vector2 m = QORMaths::QORMatrix::Create2DMatrix(5.0f * t + 5.0f * g);
            for (std::size_t i = 0; i < n; ++i) trim[i] = QORMaths::QORMatrix::Rotate2D(m, rim[i].point);
            break;
        }
        case RimEffectType::Splines:
            for (std::size_t e = 0; e + 1 < n; e += 2) {
                const float edge = static_cast<float>(e / 2);
                const float theta =
                    95.0f * std::cos(QORMaths::Series::Sine4Animation(0.15f * t + 0.15f * g, edge + 1.0f));
                // One matrix serves both points, so an edge turns about the centre with its length
                // unchanged, while edge + 1 gives each edge its own motion.
                const Vector2 m = QORMaths::QORMatrix::Create2DMatrix(theta);
                trim[e] = QORMaths::QORMatrix::Rotate2D(m, rim[e].point);
                trim[e + 1] = QORMaths::QORMatrix::Rotate2D(m, rim[e + 1].point);
            }
            break;
        case RimEffectType::Slide: {
            const float s = v * QORMaths::Series::Sine4Animation(0.25f * g + 0.25f * t, 1.0f);
            for (std::size_t e = 0; e + 1 < n; e += 2) {
                const Vector2 d = rim[e + 1].point - rim[e].point;
                // Both ends move by the same vector, so the edge slides along its own line; s =
                // 0.5 shifts it by half its length.
                trim[e] = rim[e].point + d * s;
                trim[e + 1] = rim[e + 1].point + d * s;
            }
            break;
        }
        case RimEffectType::Width:
            for (std::size_t e = 0; e + 1 < n; e += 2) {
                const float a =
                    1.4f * v * QORMaths::Series::Sine4Animation(0.1f * g + 0.1f * t, static_cast<float>(e));
                // k is half the new length as a share of the old one. With v = 1 and a = 0 it is
                // 0.66, so the edge grows to 1.32 times its length; with v = 0 it is 0.1, leaving
                // a fifth. The term 2a also shifts the midpoint along the edge.
                const float k = 0.4f * (1.4f * v + a) + 0.1f;
                const Vector2 p0 = rim[e].point, p1 = rim[e + 1].point;
                const Vector2 mid = (p0 + p1) * 0.5f;
                const Vector2 d = p1 - p0;
                trim[e] = mid - d * k + d * (2.0f * a);
                trim[e + 1] = mid + d * k + d * (2.0f * a);
            }
            break;
        // An unknown effect leaves both spans as they were.
        default:
            return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 q = trim[i];
        // The frame's rotation applies to the flat point first, then the offset. Texture
        // coordinates come from the unchanged outline, so effects do not alter them.
        to[i].vertex = wat.Pos + wat.Rot * Vector3(q.x, q.y, 0.0f);
        to[i].mainUV = rim[i].MainUV();
        to[i].secUV = rim[i].SecUV();
    }
}

// --- the star rims ---

void RimSetups::Warmup() {
    if (IsInitialized()) return;
    // Set before the object is created, so that its Start skips the duplicate check.
    debugAlreadyWarmed = true;
    // A template registered earlier under this path is kept.
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath,
                                            [](engine::GameObject& root) { root.AddComponent<RimSetups>(); });
    engine::Handle<engine::GameObject> object = QORCore::QOREngine::Inst(kTemplatePath);
    RimSetups* setups = object ? object->GetComponent<RimSetups>() : nullptr;
    if (setups == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 std::string("no rim set-ups at \"") + kTemplatePath + "\"");
        return;
    }
    setups->initSingleton();
}

void RimSetups::Start() {
    if (!debugAlreadyWarmed) CheckDoubleStartAndDestroyDuplicates();
    initSingleton();
}

// Warmup and Start may both get here, so the second call must do nothing. The stars are built
// before the singleton is marked as done.
void RimSetups::initSingleton() {
    if (IsInitialized()) return;
    initData();
    initDone_CallThisLast(this);
}

RimSetups::RimSetups(const RimSetups& other)
    : QORCore::Singleton<RimSetups>(other), rimSetups(other.rimSetups) {
    // The copied table points to the same records, and the copy's destructor will free a reference
    // on each, so it must take its own.
    for (auto& [name, rim] : rimSetups) rim->AddReference();
}

RimSetups::~RimSetups() { freeStars(); }

void RimSetups::freeStars() {
    for (auto& [name, rim] : rimSetups) rim->FreeReference();
    // Emptying the table keeps a later call from freeing the same references twice.
    rimSetups.clear();
}

void RimSetups::initData() {
    freeStars();
    createStars();
}

void RimSetups::createStars() {
    // Decoration only: the engine's own random generator, not a level's seeded streams.
    float angle = QORMaths::QORRandoms::RandomRange(-45.0f, 45.0f);
    const float sign = QORMaths::QORRandoms::RandomSign();
    float dist = 2.0f;
    for (int n = 0; n < starCreationCount; ++n) {
        createStar("star_" + std::to_string(n), angle, dist);
        // Distances stay within 2 to 7 and run 2, 5, 3, 6, 4, 7, 5, 3, while steps of 140 degrees
        // put neighbours in the list far apart; directions repeat after 18 stars.
        dist += 3.0f;
        if (dist > 7.0f) dist -= 5.0f;
        angle += sign * 140.0f;
    }
}

void RimSetups::createStar(const std::string& refname, float angleDeg, float dist) {
    RimSetup* r = RimSetup::NewRimSetup();
    r->rimGroup = RimSetup::RimType::RoofFloor;
    QORMesh::EdgeMesh* mesh = QORMesh::EdgeMesh::NewEdgeMesh();
    const auto star = createStar(angleDeg * QORMaths::QORVectors::kDeg2Rad, dist);
    mesh->rimSet(star);
    r->EdgeMesh_Recycled(mesh);
    // The dictionary keeps its stars for the run (one reference each).
    r->AddReference();
    auto found = rimSetups.find(refname);
    if (found != rimSetups.end()) {
        // A star of the same name is replaced, so the table's reference on the old record is given
        // up first.
        found->second->FreeReference();
        found->second = r;
    } else {
        rimSetups.emplace(refname, r);
    }
}

std::array<QORMesh::RimVertex, 2> RimSetups::createStar(float angleRad, float dist) {
    // Angles run from the y axis towards x: 0 gives (0, dist). Both points lie at the same
    // distance, starWidth degrees apart, so a farther star is wider in proportion.
    const float a = angleRad;
    const float b = a + starWidth * QORMaths::QORVectors::kDeg2Rad;
    std::array<QORMesh::RimVertex, 2> v = {
        QORMesh::RimVertex::SimplePoint({dist * std::sin(a), dist * std::cos(a)}),
        QORMesh::RimVertex::SimplePoint({dist * std::sin(b), dist * std::cos(b)})};
    QORMesh::RimVertex::calcDefaultUVsForEdge(v[0], v[1]);
    return v;
}

void RimSetups::ResetForTests() {
    ResetSingleton();
    debugAlreadyWarmed = false;
}

}  // namespace Helixor
