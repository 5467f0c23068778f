#pragma once
// Stand-ins for the tunnel's neighbours in tests: a logic system that answers every request with a 25 m
// turn (two owners, for series events), rim groups that count their calls, shift hooks that record their
// offsets in call order, a player that notes its shifts, and a fixture that starts the tunnel.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/jobs/task_queue.h"
#include "engine/math/vector3.h"
#include "game/camera_controller.h"
#include "game/tunnel_manager.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/origin_shift.h"
#include "game/world/rim_group.h"
#include "game/world/section_owner.h"
#include "game/world/tunnel_logic_neighbours.h"
#include "game/world/tunnel_neighbours.h"
#include "game/world/tunnel_player.h"
#include "game/world/turn_setup.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"

namespace Helixor::tunnel_test {

class TestOwner : public SectionOwner {
public:
    explicit TestOwner(int id) : id_(id) {}
    int MyUniqueID() const override { return id_; }

private:
    int id_;
};

// Every request gets a turn of `length` metres; the heading swings through a fixed pattern so the track
// meanders. As the game's logics do, it keeps its turns (one reference each) and hands them out again,
// so several sections share one TurnSetup. Requests are owned by owners[ownerIndex].
class TestLogicSystem : public TunnelLogicNeighbours {
public:
    static constexpr int kPattern = 12;

    TestLogicSystem() = default;
    TestLogicSystem(const TestLogicSystem&) = delete;
    TestLogicSystem& operator=(const TestLogicSystem&) = delete;
    ~TestLogicSystem() override { ForgetTurns(); }

    TestOwner owners[2]{TestOwner(1), TestOwner(2)};
    int ownerIndex = 0;
    float length = 25.0f;
    BitType type = BitType::Turn;
    bool meander = true;
    int requests = 0;
    int activations = 0;

    void InitLogicSystem() override { WorldCreator::GenerateNextBit(Next()); }
    BitSetup* GetNextBit_Shared() override {
        ++requests;
        return Next();
    }
    void ActivateSettings() override { ++activations; }

    BitSetup* Next() {
        int i = serial_++ % kPattern;
        if (turns_[i] == nullptr || turns_[i]->Length() != length) {
            static constexpr float kHeadings[] = {0.0f, 20.0f, 40.0f, -10.0f, -40.0f, 10.0f};
            static constexpr float kPitches[] = {0.0f, 10.0f, -10.0f, 5.0f};
            engine::Vector3 phr =
                meander ? engine::Vector3(kPitches[i % 4], kHeadings[i % 6], 8.0f) : engine::Vector3::zero();
            QORCore::SetSharedRecyclable(turns_[i], TurnSetup::NewTurnSetup(phr, length));
        }
        return BitSetup::NewBitSetup(&owners[ownerIndex], type, turns_[i], nullptr);
    }
    // Back to the first request of the pattern (a second, identical run).
    void Restart() {
        serial_ = 0;
        requests = 0;
        activations = 0;
    }
    void ForgetTurns() {
        for (TurnSetup*& t : turns_) QORCore::SetSharedRecyclable(t, static_cast<TurnSetup*>(nullptr));
    }

private:
    int serial_ = 0;
    TurnSetup* turns_[kPattern] = {};
};

struct RimCounters {
    int setups = 0;
    int prepared = 0;
    int renders = 0;
    int ambientRenders = 0;
    int hides = 0;
    int cleans = 0;
    int translates = 0;
};

class CountingRimGroup : public RimGroup {
public:
    explicit CountingRimGroup(RimCounters* counters) : c_(counters) {}
    void SetupNewGroup(BitSetup*, engine::Color) override { ++c_->setups; }
    bool Setup4ThisFrame(const Lerper&) override {
        ++c_->prepared;
        return true;
    }
    void RenderAllInGroup_T(WorldBit*, bool isAmbientBit) override {
        ++c_->renders;
        if (isAmbientBit) ++c_->ambientRenders;
    }
    bool CheckVisibilities() override { return true; }
    void HideMeshes() override { ++c_->hides; }
    void Clean() override { ++c_->cleans; }
    void TranslateRenderers(engine::Vector3 shift) override {
        ++c_->translates;
        lastShift = shift;
    }
    engine::Vector3 lastShift{};

private:
    RimCounters* c_;
};

// Hooks that count, and (when `record` is on) note each shift's name and offset in call order.
class RecordingNeighbours : public TunnelNeighbours {
public:
    enum Hook { Sky, Objects, Projectiles, Markers, Lasers, Explosions, PlayerShift };
    struct Call {
        Hook hook;
        engine::Vector3 offset;
    };

    // Takes the origin shift's five slots while it lives (the parts that joined get them back).
    RecordingNeighbours() {
        calls.reserve(64);
        cache.reserve(128);
        groups.reserve(128);
        previousRecorder_ = recorder_;
        recorder_ = this;
        for (int r = 0; r < kRanks; ++r) {
            joined_[static_cast<std::size_t>(r)] = OriginShift::Listening(rank(r));
            OriginShift::Join(rank(r), recorders()[r]);
        }
    }
    ~RecordingNeighbours() override {
        for (int r = 0; r < kRanks; ++r) OriginShift::Join(rank(r), joined_[static_cast<std::size_t>(r)]);
        recorder_ = previousRecorder_;
    }
    // The shift the part had joined in that slot before this recorder took it.
    OriginShift::Listener Joined(OriginShift::Rank r) const { return joined_[static_cast<std::size_t>(r)]; }
    RecordingNeighbours(const RecordingNeighbours&) = delete;
    RecordingNeighbours& operator=(const RecordingNeighbours&) = delete;

    RimGroup* GetRimGroup(engine::Transform*) override {
        if (!cache.empty()) {
            RimGroup* g = cache.back();
            cache.pop_back();
            return g;
        }
        groups.push_back(std::make_unique<CountingRimGroup>(&rims));
        return groups.back().get();
    }
    void ReleaseRimGroup(RimGroup* group) override {
        if (group != nullptr) cache.push_back(group);
    }
    void DoUploadsNow() override { ++uploads; }
    float SkyboxDistance() override { return 500.0f; }
    void SetSkyboxBrightness(float b) override {
        ++skySets;
        skyBrightness = b;
    }
    void ReAlignSkybox(engine::Vector3 o) override { Note(Sky, o); }

    void Note(Hook h, engine::Vector3 o) {
        ++shiftCalls;
        if (record) calls.push_back({h, o});
    }

    bool record = true;
    std::vector<Call> calls;
    std::function<void()> onObjects;
    int shiftCalls = 0;
    int uploads = 0;
    int skySets = 0;
    float skyBrightness = -1.0f;
    RimCounters rims;
    std::vector<std::unique_ptr<CountingRimGroup>> groups;
    std::vector<RimGroup*> cache;

private:
    static constexpr int kRanks = static_cast<int>(OriginShift::Rank::Count);
    static OriginShift::Rank rank(int r) { return static_cast<OriginShift::Rank>(r); }
    static void noteShift(Hook h, engine::Vector3 o) {
        if (recorder_ == nullptr) return;
        recorder_->Note(h, o);
        if (h == Objects && recorder_->onObjects) recorder_->onObjects();
    }
    static const std::array<OriginShift::Listener, kRanks>& recorders() {
        static const std::array<OriginShift::Listener, kRanks> r = {
            [](engine::Vector3 o) { noteShift(Objects, o); },
            [](engine::Vector3 o) { noteShift(Projectiles, o); },
            [](engine::Vector3 o) { noteShift(Markers, o); }, [](engine::Vector3 o) { noteShift(Lasers, o); },
            [](engine::Vector3 o) { noteShift(Explosions, o); }};
        return r;
    }
    static inline RecordingNeighbours* recorder_ = nullptr;
    RecordingNeighbours* previousRecorder_ = nullptr;
    std::array<OriginShift::Listener, kRanks> joined_{};
};

// The stand-in player, noting its shifts into the neighbours' call list.
class RecordingPlayer : public TunnelPlayer {
public:
    void ReAlign2WorldOrigo(engine::Vector3 offset, double meters) override {
        if (neighbours != nullptr) neighbours->Note(RecordingNeighbours::PlayerShift, offset);
        lastShiftMeters = meters;
        if (onShift) onShift();
        TunnelPlayer::ReAlign2WorldOrigo(offset, meters);
    }
    RecordingNeighbours* neighbours = nullptr;
    double lastShiftMeters = 0.0;
    std::function<void()> onShift;
};

// Starts the tunnel with the stand-ins installed; stops it and uninstalls them afterwards.
class TunnelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QORCore::QORThreading2::TaskQueue::PreWarmup();
        TunnelManager::StopTheTunnelSystem();
        player.neighbours = &neighbours;
        TunnelLogicNeighbours::Install(&logic);
        TunnelNeighbours::Install(&neighbours);
        TunnelPlayer::Install(&player);
    }
    void TearDown() override {
        manager.reset();
        TunnelManager::StopTheTunnelSystem();
        TunnelLogicNeighbours::Install(nullptr);
        TunnelNeighbours::Install(nullptr);
        TunnelPlayer::Install(nullptr);
    }
    void StartTunnel() {
        manager = std::make_unique<TunnelManager>();
        TunnelManager::set_instance(manager.get());
        manager->Init();
        ASSERT_TRUE(manager->IsTunnelStarted());
    }
    static void SetSpeedNow(float speed) { CameraController::setSpeedByChangeSpeed(speed, 500.0f); }
    static World& world() { return *WorldCreator::world; }

    TestLogicSystem logic;
    RecordingNeighbours neighbours;
    RecordingPlayer player;
    std::unique_ptr<TunnelManager> manager;
};

}  // namespace Helixor::tunnel_test
