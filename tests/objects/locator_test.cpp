// Locators and movers: lifetime rules at their limits, flags replaced, the event order, a lost cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/world_bit.h"
#include "objects/locator_mover.h"
#include "tests/objects/objects_test_support.h"

namespace Helixor::objects_test {
namespace {

using Locators::Locator;
using Locators::Locator_Mover;
using Ev = Locator_Mover::LocatorCallbackEvent;

// The callback carries no user data, so events reach the running test through this pointer. While
// it is null, logEvent drops them, and tests that don't check events can leave it unset.
std::vector<Ev>* eventLog = nullptr;
void logEvent(Ev e, Locator_Mover*, float) {
    if (eventLog != nullptr) eventLog->push_back(e);
}

// Both helpers hook up logEvent, set the lifetime and register the mover for TearDown to recycle.
class Movers : public ObjectsFixture {
protected:
    void TearDown() override {
        for (Locator_Mover* m : movers) m->Recycle();
        for (Lerper* l : temps) l->Recycle();
        eventLog = nullptr;
        // Runs last, so movers and cursors are handed back before the base fixture is taken down.
        ObjectsFixture::TearDown();
    }
    // A riding locator at `metres` along the track (the near cursor stands at 0).
    Locator_Mover* MoverAt(float metres, std::int32_t flags, float endTime = 0.0f) {
        Lerper* l = Lerper::NewTempLerper(*world().NearLerper());
        temps.push_back(l);
        // At 0 the cursor is not stepped at all and stays where the near cursor stands.
        if (metres > 0.0f) l->StepAndCreateMore(metres);
        Locator* loc = Locator::GetAutoLerped(*l);
        Locator_Mover* m = Locator_Mover::GetLocatorMove(nullptr, &logEvent, loc);
        m->SetLifetime(flags, endTime);
        movers.push_back(m);
        return m;
    }
    // A free locator at a world position.
    Locator_Mover* FreeMoverAt(engine::Vector3 p, std::int32_t flags) {
        Locator* loc = Locator::GetStatic(p, engine::Quaternion::identity(), TunnelSize::radial_10(), 0.0);
        Locator_Mover* m = Locator_Mover::GetLocatorMove(nullptr, &logEvent, loc);
        m->SetLifetime(flags, 0.0f);
        movers.push_back(m);
        return m;
    }
    // A test that builds a mover or cursor without the helpers must push it here or into temps
    // itself, since TearDown recycles only what these lists hold.
    std::vector<Locator_Mover*> movers;
    std::vector<Lerper*> temps;
};

// 0.25 and 0.5 are exact in binary, so no rounding blurs the limit: the first tick leaves the
// clock at 0.25, the second brings it to 0.5, and reaching the end time is enough to die.
TEST_F(Movers, DieAfterTimeFiresOnTheTickThatReachesTheEndTime) {
    Locator_Mover* m = MoverAt(0.0f, Locator::DieAfterTime, 0.5f);
    m->TickAll_CallEvents_MarkKilled(0.25f);
    EXPECT_FALSE(m->IsKilled());
    m->TickAll_CallEvents_MarkKilled(0.25f);
    EXPECT_TRUE(m->IsKilled());
}

TEST_F(Movers, FarAndBehindRulesAtTheirLimits) {
    struct Case {
        const char* name;
        engine::Vector3 at;
        std::int32_t flags;
        bool dies;
    };
    // Both limits are exclusive: exactly 210 or -10 survives, one centimetre more dies. In the
    // last row, 300 lies past the far limit, so a far rule still in force beside the behind flag
    // would kill the mover.
    const Case cases[] = {
        {"210 m ahead survives", {0, 0, 210.0f}, Locator::DieWhenFar, false},
        {"210.01 m ahead dies", {0, 0, 210.01f}, Locator::DieWhenFar, true},
        {"10 m behind survives", {0, 0, -10.0f}, Locator::DieBehindCamera, false},
        {"10.01 m behind dies", {0, 0, -10.01f}, Locator::DieBehindCamera, true},
        {"far ahead is not behind", {0, 0, 500.0f}, Locator::DieBehindCamera, false},
        {"NeverDie keeps a far one", {0, 0, 500.0f}, Locator::DieWhenFar | Locator::NeverDie, false},
        {"behind flags replace far", {0, 0, 300.0f}, Locator::DieBehindCamera, false},
    };
    for (const Case& c : cases) {
        Locator_Mover* m = FreeMoverAt(c.at, c.flags);
        m->TickAll_CallEvents_MarkKilled(1.0f / 60.0f);
        EXPECT_EQ(m->IsKilled(), c.dies) << c.name;
    }
}

TEST_F(Movers, EventsArriveEvaluateThenOneLerperKilledPerLostCursorThenFinished) {
    std::vector<Ev> log;
    eventLog = &log;
    Lerper* a = Lerper::NewTempLerper(*world().NearLerper());
    Lerper* b = Lerper::NewTempLerper(*world().NearLerper());
    temps.push_back(a);
    temps.push_back(b);
    Locator* la = Locator::GetAutoLerped(*a);
    Locator* lb = Locator::GetAutoLerped(*b);
    Locator_Mover* m = Locator_Mover::GetLocatorMove(nullptr, &logEvent, la, lb);
    movers.push_back(m);
    m->SetLifetime(Locator::NeverDie, 0.0f);
    // Both sections lose their path: even NeverDie does not keep a lost cursor.
    la->lerper->currentBit = nullptr;
    lb->lerper->currentBit = nullptr;
    m->TickAll_CallEvents_MarkKilled(0.1f);
    // Evaluate and Finished come once per mover, LerperKilled once per locator: two lost cursors
    // give four events.
    EXPECT_EQ(log, (std::vector<Ev>{Ev::Evaluate, Ev::LerperKilled, Ev::LerperKilled, Ev::Finished}));
    EXPECT_TRUE(m->IsKilled());
    // The tick clears the locator's cursor pointer, so la->lerper can be dereferenced only before
    // it.
    EXPECT_EQ(la->lerper, nullptr);
}

TEST_F(Movers, AMoverWithoutLocatorsCountsAsKilled) {
    Locator_Mover* m = Locator_Mover::GetLocatorMove(nullptr, &logEvent, nullptr);
    movers.push_back(m);
    EXPECT_EQ(m->LocCount(), 0);
    // No tick is needed: the mover reports killed straight after creation.
    EXPECT_TRUE(m->IsKilled());
}

TEST_F(Movers, FreeLocatorsMoveAlongTheirForwardAndWithTheOrigin) {
    Locator_Mover* m = FreeMoverAt({0, 0, 0}, Locator::NeverDie);
    m->locs[0]->zSpeed = 5.0f;
    m->TickAll_CallEvents_MarkKilled(1.0f);
    // The identity rotation points forward along +z, so 5 m/s for 1 s gives z = 5.
    EXPECT_FLOAT_EQ(m->locs[0]->freePos.z, 5.0f);
    m->reAlign2World_NonAutoLerpersOnly({0, 0, -1000.0f});
    // The shift is added to the position: 5 + (-1000) = -995.
    EXPECT_FLOAT_EQ(m->locs[0]->freePos.z, -995.0f);
}

}  // namespace
}  // namespace Helixor::objects_test
