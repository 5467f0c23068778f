#pragma once
// Fakes of the level objects' neighbours, free of the test framework so benchmarks share them: a mesh
// pool of boxes (walls get a two-bar outline through a real 2D ray caster, with a 2 m gap at the
// centre), and a recorder of score, damage, effects, sound and HUD calls whose player the caller moves.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "mesh/raycast2d.h"
#include "objects/level_object.h"
#include "objects/level_object_neighbours.h"
#include "objects/render_services.h"

namespace Helixor::objects_test {

inline QORMaths::OOBB_3D_Thin MakeBox(engine::Vector3 min, engine::Vector3 max) {
    QORMaths::OOBB_3D_Thin b;
    b.Init(min);
    b.Update_SLOW(max);
    return b;
}

class TestMeshPool;

class TestMesh : public ClonedMeshInfo {
public:
    engine::Vector3 pos{0.0f, 0.0f, 0.0f};
    engine::Quaternion rot = engine::Quaternion::identity();
    QORMaths::OOBB_3D_Thin box;
    engine::Vector3 com{0.0f, 0.0f, 0.0f};
    QORMesh::Raycast2D* outline = nullptr;
    bool renderer = true;
    engine::Vector4 ambient{0.0f, 0.0f, 0.0f, 0.0f};
    int ambientSets = 0;
    std::string name;
    TestMeshPool* owner = nullptr;
    // Makes the next pose write fail, as a broken renderer object would.
    bool failPose = false;

    engine::Vector3 LocalPosition() const override { return pos; }
    void SetLocalPosition(engine::Vector3 p) override {
        if (failPose) throw std::runtime_error("pose refused");
        pos = p;
    }
    engine::Quaternion LocalRotation() const override { return rot; }
    void SetLocalRotation(engine::Quaternion q) override { rot = q; }
    const QORMaths::OOBB_3D_Thin& fullMeshOOBB() const override { return box; }
    engine::Vector3 centerOfMass() const override { return com; }
    engine::Vector3 OOBBTargetCenterLocalPos() const override { return box.Center(); }
    bool IsLocalLineShapeHit(engine::Vector3 s, engine::Vector3 e, engine::Vector3& hit) override {
        hit = engine::Vector3::zero();
        if (outline == nullptr) return false;
        engine::Vector3 size = box.RawSize();
        float smallest = std::min(size.x, std::min(size.y, size.z));
        return outline->IsLineHit(s, e, engine::Vector2(box.Min.z, box.Max.z), 0.98f * smallest, hit);
    }
    bool HasRendererLink() const override { return renderer; }
    void SetAmbientUV(engine::Vector4 v) override {
        ambient = v;
        ++ambientSets;
    }
    // Level objects place their mesh through the pose above; none hangs it under nodes of its own.
    engine::Transform* transform() override { return nullptr; }
    void UseUIRendering() override {}
    void Recycle() override;
};

class TestMeshPool : public MeshPoolNeighbours {
public:
    TestMeshPool() {
        // Two solid bars either side of a 2 m gap, in the wall's x-y plane.
        QORMesh::Raycast2D::FaceGroup& g = bars.AddNewGroup(4);
        g.AddTriangle({-10.0f, -10.0f}, {-10.0f, 10.0f}, {-1.0f, 10.0f});
        g.AddTriangle({-10.0f, -10.0f}, {-1.0f, 10.0f}, {-1.0f, -10.0f});
        g.AddTriangle({1.0f, -10.0f}, {1.0f, 10.0f}, {10.0f, 10.0f});
        g.AddTriangle({1.0f, -10.0f}, {10.0f, 10.0f}, {10.0f, -10.0f});
        bars.CalcOOBB();
        for (int i = 0; i < 200; ++i) {
            all.push_back(std::make_unique<TestMesh>());
            all.back()->owner = this;
            all.back()->name.reserve(32);  // every kind's name fits: taking a mesh allocates nothing
            spare.push_back(all.back().get());
        }
        spare.reserve(400);
    }
    ClonedMeshInfo* GetFromAllMeshes(const std::string& name, MeshSettings, VisualSettings vis) override {
        ++requests;
        lastVis = vis;
        float coinSide = 1.0f / std::sqrt(3.0f);
        QORMaths::OOBB_3D_Thin box;
        QORMesh::Raycast2D* outline = nullptr;
        bool renderer = true;
        if (name == "event") {
            box = MakeBox({-10.0f, -10.0f, -0.5f}, {10.0f, 10.0f, 0.5f});
            renderer = false;
        } else if (name == "coin" || name == "star") {
            box = MakeBox(engine::Vector3::one() * (-coinSide * 0.5f),
                          engine::Vector3::one() * (coinSide * 0.5f));
        } else if (name.rfind("wall_helixor_", 0) == 0) {
            box = MakeBox({-10.0f, -10.0f, -0.5f}, {10.0f, 10.0f, 0.5f});
            outline = &bars;
        } else if (name == "turret_towerh" || name == "cannona" || name == "structure_pyramidc") {
            box = MakeBox({-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f});
        } else {
            return nullptr;
        }
        if (spare.empty()) {
            all.push_back(std::make_unique<TestMesh>());
            all.back()->owner = this;
            spare.push_back(all.back().get());
        }
        TestMesh* m = spare.back();
        spare.pop_back();
        m->pos = engine::Vector3::zero();
        m->rot = engine::Quaternion::identity();
        m->box = box;
        m->com = engine::Vector3::zero();
        m->outline = outline;
        m->renderer = renderer;
        m->ambientSets = 0;
        m->failPose = false;
        m->name = name;
        ++live;
        return m;
    }
    void Return(TestMesh* m) {
        --live;
        spare.push_back(m);
    }

    QORMesh::Raycast2D bars{1};
    std::vector<std::unique_ptr<TestMesh>> all;
    std::vector<TestMesh*> spare;
    int requests = 0;
    int live = 0;
    VisualSettings lastVis;
};

inline void TestMesh::Recycle() { owner->Return(this); }

// Records what the objects report; the player's collision points are set by the test.
class RecordingGame : public LevelObjectNeighbours {
public:
    struct Effect {
        ScreenEffectType type;
        engine::Vector2 at;
    };
    RecordingGame() {
        damages.reserve(64);
        effects.reserve(64);
        sounds.reserve(64);
        coins.reserve(64);
        stars.reserve(64);
        targetable.reserve(64);
    }
    void PositionsCollision(engine::Vector3& p, engine::Vector3& n) override {
        p = prev;
        n = now;
    }
    engine::Vector3 PlayerCollisionCenter() override { return center; }
    engine::Vector3 PlayerPosition() override { return now; }
    engine::Vector3 PlayerForward() override { return engine::Vector3::forward(); }
    int DifficultyEnemy(const Logic_Base*) override { return difficulty; }
    void PlayerDamage(DamageType t, int amount) override { damages.push_back({t, amount}); }
    void GiveScore_CollectedCoin(LevelObject* o) override { coins.push_back(o->myCreationID); }
    void GiveScore_CollectedStar(LevelObject* o) override { stars.push_back(o->myCreationID); }
    void CreateScreenEffect(ScreenEffectType t, engine::Vector2 at) override { effects.push_back({t, at}); }
    void Add2ScoreStats(EncounterType, const std::string&) override { ++scoreStats; }
    void PlaySound(std::uint16_t id) override { sounds.push_back(id); }
    void IamTargetable(LevelObjectBase* o) override { targetable.push_back(o); }
    void FreeAllHUDItemsForThisObject(LevelObjectBase*) override { ++hudFrees; }
    // The view camera: a plain projection that keeps x and y and reports depth, enough to compare.
    engine::Vector3 WorldToViewportPoint(engine::Vector3 p) override { return {p.x * 0.5f, p.y * 0.5f, p.z}; }

    // Moves the player's collision point to `to`, remembering where it was.
    void MoveTo(engine::Vector3 to) {
        prev = now;
        now = to;
        center = to;
    }

    engine::Vector3 prev{0.0f, 0.0f, 0.0f};
    engine::Vector3 now{0.0f, 0.0f, 0.0f};
    // Far behind by default: the cull plane only acts when a test moves it.
    engine::Vector3 center{0.0f, 0.0f, -1000.0f};
    int difficulty = 0;
    std::vector<std::pair<DamageType, int>> damages;
    std::vector<Effect> effects;
    std::vector<std::uint16_t> sounds;
    std::vector<int> coins;
    std::vector<int> stars;
    std::vector<LevelObjectBase*> targetable;
    int scoreStats = 0;
    int hudFrees = 0;
};

}  // namespace Helixor::objects_test
