#pragma once
// The set-pieces' test fixture: the level objects' straight test tunnel with the far cursor 60 m ahead,
// the box mesh pool and the laser recorder installed, the engine's global generator seeded, and a logic
// with a stepper on the far cursor whose Creator the patterns are called with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "game/level/level_creator.h"
#include "game/logic/logic_base.h"
#include "objects/behaviours/ai_setup.h"
#include "objects/level_object_requests.h"
#include "objects/setpieces/projectiles.h"
#include "objects/setpieces/setpiece_patterns.h"
#include "scenes/ai_neighbours.h"
#include "scenes/play_flow.h"
#include "scenes/play_set_pieces.h"
#include "tests/objects/objects_test_support.h"
#include "tests/objects/setpiece_fakes.h"

namespace Helixor::objects_test {

using EventType = LevelCreator::LevelStepper::EventType;
using Creator = LevelCreator::Creator;
using QORMaths::RandomGenerator;
using QORMaths::RecyclableRandomStates;

// Every slot's generator state of two stream sets is equal.
inline void ExpectSameSlots(const RecyclableRandomStates& a, const RecyclableRandomStates& b,
                            const std::string& what = "") {
    RecyclableRandomStates x = a;
    RecyclableRandomStates y = b;
    for (int i = 0; i < QORMaths::kRandomGeneratorSlotCount; ++i) {
        const auto slot = static_cast<RandomGenerator>(i);
        const QORMaths::QORRandomStates::MotherState& p = x[slot];
        const QORMaths::QORRandomStates::MotherState& q = y[slot];
        EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z && p.w == q.w && p.v == q.v)
            << what << ": slot " << i << " differs";
    }
}

class SetPieceFixture : public ObjectsFixture {
protected:
    void SetUp() override {
        farMeters = 60.0f;
        ObjectsFixture::SetUp();
        MeshPoolNeighbours::Install(&boxes);
        LevelObjectNeighbours::Install(&services);
        // The set pieces' requests become objects through the program's flow.
        FlowNeighbours::Install(&flow);
        SetPieceNeighbours::Install(&setPieces);
        // The set pieces' behaviours carry the structure in force, as the program wires them.
        helixor_scenes::AINeighbours::Install();
        engine::Random::InitState(4711);
        LevelObjectRequests::Reset();
        gameLogic = std::make_unique<Logic_Base>();
        for (int i = 0; i < QORMaths::kRandomGeneratorSlotCount; ++i)
            gameLogic->randomGenerators.InitSeed(static_cast<RandomGenerator>(i), 1000 + 17 * i);
        stepper = LevelCreatorExtensions::NewStepper(
            gameLogic->levelCreators_Recycle, [](EventType, Creator) {},
            Creator::NewCount(gameLogic.get(), 100.0f, 3));
        ASSERT_NE(stepper, nullptr);
        stepper->creatorSettings.eventID = "setpiece";
    }
    void TearDown() override {
        Projectiles::RemoveAll();
        LevelObjectBase::ForceTerminateAllObjects();
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        LevelCreator::RecycleEverything();
        gameLogic.reset();
        LevelObjectRequests::Reset();
        FlowNeighbours::Install(nullptr);
        SetPieceNeighbours::Install(nullptr);
        Helixor::AINeighbours::Install(nullptr);
        ObjectsFixture::TearDown();
    }

    Logic_Base& L() { return *gameLogic; }
    // The set-piece patterns, run on the fixture's logic.
    SetPiecePatterns P() { return SetPiecePatterns(*gameLogic); }
    // The Creator a stepper hands its callback.
    Creator Me() const { return stepper->creatorSettings; }
    void SetDifficulties(int walls, int enemies) {
        gameLogic->LevelSettings.difficultyWalls = walls;
        gameLogic->LevelSettings.difficultyEnemy = enemies;
    }
    // The stepper's section, resized.
    void SetTunnelRadius(engine::Vector2 r) {
        stepper->myLerper_recycled->currentBit->bitDimensions = TunnelSize(r);
    }
    // A pattern called as a stepper calls it: series start, two events, series end.
    void RunSeries(const std::function<void(EventType, const Creator&)>& pattern) {
        const Creator me = Me();
        pattern(EventType::Event_Series_Start, me);
        pattern(EventType::Event, me);
        pattern(EventType::Event, me);
        pattern(EventType::Event_Series_End, me);
    }

    // The live objects: roots in update order and their children.
    static std::vector<LevelObjectBase*> AllObjects() {
        std::vector<LevelObjectBase*> out;
        for (LevelObjectBase* o : LevelObjectBase::activeMoverItems()) {
            out.push_back(o);
            for (LevelObjectBase* c : o->childObjs) out.push_back(c);
        }
        return out;
    }
    static std::vector<LevelObjectBase*> ObjectsOfKind(const std::string& kind) {
        std::vector<LevelObjectBase*> out;
        for (LevelObjectBase* o : AllObjects())
            if (o->refOriginalEnemySetupInfo != nullptr && o->GetOrigObjectRefName() == kind)
                out.push_back(o);
        return out;
    }
    // Objects other than the stage end's invisible triggers.
    static int CountSetPieceObjects() {
        int n = 0;
        for (LevelObjectBase* o : AllObjects())
            if (o->refOriginalEnemySetupInfo == nullptr || o->GetOrigObjectRefName() != "event") ++n;
        return n;
    }

    BoxMeshPool boxes;
    LaserRecordingGame services;
    helixor_scenes::PlayFlow flow;
    helixor_scenes::PlaySetPieces setPieces;
    std::unique_ptr<Logic_Base> gameLogic;
    LevelCreator::LevelStepper* stepper = nullptr;
};

}  // namespace Helixor::objects_test
