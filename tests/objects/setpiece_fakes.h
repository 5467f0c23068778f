#pragma once
// Fakes for the set-piece tests: a mesh pool that gives any name a box sized by the request (a hexagon
// as its first outline), the four set-piece kinds the built-in catalogue lacks, and a recorder of the
// volume-laser calls and of shots at the player's box.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "maths/geometry/lines_and_boxes.h"
#include "objects/enemy_setups.h"
#include "objects/render_services.h"
#include "tests/objects/objects_fakes.h"

namespace Helixor::objects_test {

class BoxMesh : public TestMesh {
public:
    StripLists strips;
    MeshSettings settings;
    const StripLists& stripListOfStripsOfPoints() const override { return strips; }
};

// Any name gets a box: dim is the full width and height (1 m when zero), the extrusion its depth (at
// least 0.1 m); the first outline is the hexagon of radius dim.x / 2 (corners at 0, 60, ... degrees).
class BoxMeshPool : public MeshPoolNeighbours {
public:
    BoxMeshPool() {
        for (int i = 0; i < 400; ++i) spare.push_back(make());
        spare.reserve(800);
    }
    ClonedMeshInfo* GetFromAllMeshes(const std::string& name, MeshSettings ms, VisualSettings vis) override {
        ++requests;
        lastVis = vis;
        lastSettings = ms;
        if (name == refuse) return nullptr;
        if (spare.empty()) spare.push_back(make());
        BoxMesh* m = spare.back();
        spare.pop_back();
        const float hx = ms.dim.x > 0.0f ? ms.dim.x * 0.5f : 0.5f;
        const float hy = ms.dim.y > 0.0f ? ms.dim.y * 0.5f : 0.5f;
        const float hz = std::max(ms.extrusionDepth, 0.1f) * 0.5f;
        m->box = MakeBox({-hx, -hy, -hz}, {hx, hy, hz});
        m->pos = engine::Vector3::zero();
        m->rot = engine::Quaternion::identity();
        m->renderer = name != "event";
        m->name = name;
        m->settings = ms;
        std::vector<engine::Vector2>& hexagon = m->strips[0][0];
        hexagon.clear();
        if (!noOutline) {
            for (int k = 0; k < 6; ++k) {
                const float a = static_cast<float>(k) * 60.0f * 0.017453292f;
                hexagon.push_back({hx * std::cos(a), hx * std::sin(a)});
            }
        }
        ++live;
        return m;
    }

    // Every outline is left empty (a shape record without outlines).
    bool noOutline = false;
    // A name the pool has no mesh for.
    std::string refuse;
    int requests = 0;
    int live = 0;
    VisualSettings lastVis;
    MeshSettings lastSettings;

private:
    class PooledBoxMesh : public BoxMesh {
    public:
        BoxMeshPool* pool = nullptr;
        void Recycle() override {
            --pool->live;
            pool->spare.push_back(this);
        }
    };
    BoxMesh* make() {
        all.push_back(std::make_unique<PooledBoxMesh>());
        all.back()->pool = this;
        all.back()->strips.resize(1);
        all.back()->strips[0].resize(1);
        all.back()->strips[0][0].reserve(6);
        return all.back().get();
    }
    std::vector<std::unique_ptr<PooledBoxMesh>> all;
    std::vector<BoxMesh*> spare;
};

// The four kinds the set-pieces name that the built-in catalogue lacks, while the value lives.
class SetPieceKinds {
public:
    static constexpr std::array<const char*, 4> names{"wall_square", "wall_triangle_holed", "wall_hexagon",
                                                      "practice"};
    SetPieceKinds() {
        for (const char* n : names) {
            EnemySetup* e = EnemySetups::AddKind(n);
            e->collideMode = CollisionMode::BoundingBoxOnly;
            e->getDamageMode = EnemySetup::Preset_Wall;
            e->onCollided2Player_call = &EnemySetup::onCollided_basic;
        }
    }
    ~SetPieceKinds() {
        for (const char* n : names) EnemySetups::RemoveKind(n);
    }
    SetPieceKinds(const SetPieceKinds&) = delete;
    SetPieceKinds& operator=(const SetPieceKinds&) = delete;
};

// The recorder of objects_fakes.h with a laser manager (ids from 1, a fixed table, nothing allocated
// per call) and the player's box for shots (world space; a hit is damage and a screen effect).
class LaserRecordingGame : public RecordingGame {
public:
    struct Laser {
        bool live = false;
        ColorSet color = ColorSet::Brown;
        VolumeLaserClipMode clip = VolumeLaserClipMode::NoClipping;
        engine::Vector3 p0{0.0f, 0.0f, 0.0f};
        engine::Vector3 p1{0.0f, 0.0f, 0.0f};
        float br0 = 0.0f;
        float br1 = 0.0f;
        int coordSets = 0;
    };
    static constexpr int kLasers = 4096;

    LaserRecordingGame() : lasers(kLasers) {}

    VolumeLaserID GetRecycledVolumeLaser(ColorSet color) override {
        const int id = next++;
        Laser& l = lasers[static_cast<std::size_t>(id)];
        l = Laser{};
        l.live = true;
        l.color = color;
        ++taken;
        return id;
    }
    void SetVolumeLaserClipMode(VolumeLaserID id, VolumeLaserClipMode mode) override {
        if (valid(id)) lasers[static_cast<std::size_t>(id)].clip = mode;
    }
    void SetNewCoords(VolumeLaserID id, engine::Vector3 a, engine::Vector3 b, float br0, float br1) override {
        if (!valid(id)) return;
        Laser& l = lasers[static_cast<std::size_t>(id)];
        l.p0 = a;
        l.p1 = b;
        l.br0 = br0;
        l.br1 = br1;
        ++l.coordSets;
    }
    void FreeLaserVolume(VolumeLaserID id) override {
        if (!valid(id)) {
            ++badFrees;
            return;
        }
        lasers[static_cast<std::size_t>(id)].live = false;
        ++freed;
    }
    int Live() const { return taken - freed; }

    float CurRawSpeed() override { return playerSpeed; }
    engine::Vector3 PreviousTickVelocity4Aiming() override { return aimingVelocity; }
    Lerper* PlayerLerper() override { return playerCursor; }
    bool IsProjectileHit(engine::Vector3 a, engine::Vector3 b) override {
        ++hitTests;
        engine::Vector3 hit;
        float d = 0.0f;
        if (!QORMaths::LinesAndBoxes::IsRayHitBoundingBox(a, b, playerBox.Min, playerBox.Max, hit, d))
            return false;
        CreateScreenEffect(ScreenEffectType::Damage, {hit.x, hit.y});
        PlayerDamage(DamageType::Collision_Laser, 1);
        return true;
    }

    std::vector<Laser> lasers;
    int next = 1;
    int taken = 0;
    int freed = 0;
    int badFrees = 0;
    int hitTests = 0;
    float playerSpeed = 0.0f;
    engine::Vector3 aimingVelocity{0.0f, 0.0f, 0.0f};
    Lerper* playerCursor = nullptr;
    QORMaths::OOBB_3D_Thin playerBox = MakeBox({-1000.0f, -1000.0f, -2000.0f}, {-999.0f, -999.0f, -1999.0f});

private:
    bool valid(VolumeLaserID id) const {
        return id > 0 && id < kLasers && lasers[static_cast<std::size_t>(id)].live;
    }
};

}  // namespace Helixor::objects_test
