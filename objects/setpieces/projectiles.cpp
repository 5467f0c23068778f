/*
 * Fires, flies and retires laser shots, reusing their records. A new shot gets its direction from
 * a lead calculation, is ticked once with zero time to place its laser, and then joins the active
 * list. From there UpdateTick drives it until its own Tick removes it, which gives back the laser
 * and puts the record on the spare list. The lists are static and shared, so shots do not depend
 * on the scene component, which the warm-up code creates separately.
 */
#include "objects/setpieces/projectiles.h"

#include <cmath>

#include "core/qor_engine.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "game/world/lerper.h"
#include "game/world/origin_shift.h"
#include "game/world/world_creator.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

namespace {
// Before main: the shots keep their heads and last segments in world space, so they move with the tunnel's
// floating origin.
[[maybe_unused]] const bool followsTheOrigin =
    (OriginShift::Join(OriginShift::Rank::Projectiles, &Projectiles::ReAlign2WorldOrigo), true);
}  // namespace

using engine::Vector3;

namespace {

// Every record ever made, and the ones free for reuse.
struct Records {
    // Owns the records for good. The spare and active lists hold plain pointers to them, which
    // stay valid when this vector grows because the records themselves do not move.
    std::vector<std::unique_ptr<Projectiles::Projectile>> all;
    std::vector<Projectiles::Projectile*> spare;
    Records() {
        all.reserve(50);
        spare.reserve(50);
    }
};

Records& records() {
    static Records r;
    return r;
}

}  // namespace

QORCore::DictionaryList<Projectiles::Projectile*>& Projectiles::active() {
    static QORCore::DictionaryList<Projectile*> list(50);
    return list;
}

// The last spare record is reset to its defaults, so a reused shot can cause damage again and
// holds no old laser id. The caller must add the record to the active list; until then it is in
// neither list.
Projectiles::Projectile* Projectiles::takeRecord() {
    Records& r = records();
    if (r.spare.empty()) {
        r.all.push_back(std::make_unique<Projectile>());
        return r.all.back().get();
    }
    Projectile* p = r.spare.back();
    r.spare.pop_back();
    *p = Projectile{};
    return p;
}

void Projectiles::Projectile::Tick(float gameTick, float /*unpausedTick*/) {
    lifetime += gameTick;
    curPos_HeadOfTheLaser = curPos_HeadOfTheLaser + curFlyingNormal * (gameTick * speed);
    // At 30 m/s and a 0.02 s tick the head moves 0.6 m, more than the 0.5 m length, so successive
    // segments can leave a gap between them.
    const Vector3 tail = curPos_HeadOfTheLaser - curFlyingNormal * DefaultLaserLength;
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    g.SetNewCoords(volumeLaser, tail, curPos_HeadOfTheLaser, 1.0f, 1.0f);
    // The sweep runs from last frame's tail to this frame's head, so a fast shot cannot step over the box.
    if (iCanStillCauseDamage && g.IsProjectileHit(lastFramePos_Tail, curPos_HeadOfTheLaser))
        iCanStillCauseDamage = false;
    // Stored after the hit test, which still needs the previous tail; storing it earlier would
    // shrink the sweep to the current segment.
    lastFramePos_Tail = tail;
    lastFramePos_Head = curPos_HeadOfTheLaser;
    Lerper* cursor = g.PlayerLerper();
    // Must stay the last step: Remove puts this record on the spare list, where the next shot may
    // take it.
    if (cursor != nullptr && cursor->IsPointBehindLerper(tail)) Remove(this);
}

void Projectiles::Projectile::Recycle() {
    if (volumeLaser != 0) LevelObjectNeighbours::Get().FreeLaserVolume(volumeLaser);
    // Zero means no laser, so a second call frees nothing.
    volumeLaser = 0;
}

void Projectiles::UpdateTick(float gameTick, float guiTick) {
    QORCore::DictionaryList<Projectile*>& list = active();
    // Last to first: a shot that removes itself is replaced by the last one, which has had its tick.
    for (int i = list.Count() - 1; i >= 0; --i) {
        // Covers a tick that removes more than its own shot: if the count drops from 5 to 1 at
        // index 4, indices 3 to 1 are skipped and 0 is still ticked.
        if (i >= list.Count()) continue;
        list[i]->Tick(gameTick, guiTick);
    }
}

// The old tail must move with the head, or the next sweep would be stretched by the whole offset.
// The flying normal is a direction and stays as it is.
void Projectiles::ReAlign2WorldOrigo(Vector3 offset) {
    for (Projectile* p : active()) {
        p->curPos_HeadOfTheLaser = p->curPos_HeadOfTheLaser + offset;
        p->lastFramePos_Head = p->lastFramePos_Head + offset;
        p->lastFramePos_Tail = p->lastFramePos_Tail + offset;
    }
}

// Solves for the time t, in frames, at which the shot's travel equals its distance to the moving
// target. For a still target 10 m away and a shot of 2 m per frame, a is -4, b is 0 and c is 100,
// which gives t = 5.
Vector3 Projectiles::calcPredictHitPos(Vector3 shootPos, float bulletVelInFrame, Vector3 targetPos,
                                       Vector3 targetVelInFrame, float /*bulletSpeedInSeconds*/) {
    const Vector3 d = targetPos - shootPos;
    const float a = Vector3::Dot(targetVelInFrame, targetVelInFrame) - bulletVelInFrame * bulletVelInFrame;
    const float b = 2.0f * Vector3::Dot(targetVelInFrame, d);
    const float c = Vector3::Dot(d, d);
    const float disc = b * b - 4.0f * a * c;
    // No real root, or a shot exactly as fast as the target: aim at where the target is now.
    if (a == 0.0f || disc < 0.0f) return targetPos;
    const float root = std::sqrt(disc);
    // For a shot faster than the target a is negative, so the roots have opposite signs and t1 is
    // the positive one. If both are positive, the choice below takes the earlier.
    const float t1 = (-b - root) / (2.0f * a);
    const float t2 = (-b + root) / (2.0f * a);
    const float t = (t1 > t2 && t2 > 0.0f) ? t2 : t1;
    const Vector3 aim = targetPos + targetVelInFrame * t;
    // A tiny a can make the division overflow; the target's present position is used instead.
    if (!std::isfinite(aim.x) || !std::isfinite(aim.y) || !std::isfinite(aim.z)) return targetPos;
    return aim;
}

Projectiles::Projectile* Projectiles::ShootPlayerWithLaser(float tick, Vector3 projStartPos,
                                                           float difficulty) {
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    // Checked before a record or laser is taken, so a refused shot has nothing to give back.
    if (WorldCreator::world == nullptr || g.PlayerLerper() == nullptr) {
        engine::Log::Error(engine::LogChannel::Objects,
                           "a shot at the player without a world or a player cursor; none fired");
        return nullptr;
    }
    const float playerSpeed = g.CurRawSpeed();
    const float baseSpeed = engine::Mathf::Lerp(DEFAULT_PROJECTILE_SPEED, MAX_PROJECTILE_SPEED,
                                                difficulty / MEAN_PROJECTILE_SPEED_DIFFICULTY);
    const float speed = baseSpeed + playerSpeed;
    // Shifts the target ahead of the player: at 20 m/s and a 0.02 s tick, by 20 * 0.02 * 8 = 3.2
    // m.
    const Vector3 target =
        g.PlayerPosition() + g.PlayerForward() * (playerSpeed * tick * HACK_AIM_INFRONT_OF_PLAYER_MULTIPLIER);
    const Vector3 aim =
        calcPredictHitPos(projStartPos, speed * tick, target, g.PreviousTickVelocity4Aiming(), 0.0f);

    Projectile* p = takeRecord();
    p->volumeLaser = g.GetRecycledVolumeLaser(SetPieces::RandomColorSet());
    p->curFlyingNormal = (aim - projStartPos).normalized();
    // The head starts one laser length out, which puts the tail exactly at the start position.
    p->curPos_HeadOfTheLaser = projStartPos + p->curFlyingNormal * DefaultLaserLength;
    p->lastFramePos_Head = p->curPos_HeadOfTheLaser;
    p->lastFramePos_Tail = p->curPos_HeadOfTheLaser;
    p->speed = speed;
    // Places the laser and stores the real tail without moving the shot. It runs before Add, so if
    // the tail is already behind the cursor, Remove finds no active shot and changes nothing.
    p->Tick(0.0f, 0.0f);
    active().Add(p);
    return p;
}

void Projectiles::Remove(Projectile* proj) {
    // Leaving the active list is the test for going on. Without it, a second Remove would put the
    // record on the spare list twice and two shots could share it.
    if (proj == nullptr || !active().Remove(proj)) return;
    proj->Recycle();
    records().spare.push_back(proj);
}

void Projectiles::RemoveAll() {
    while (active().Count() > 0) Remove(active()[active().Count() - 1]);
}

void Projectiles::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath,
                                        [](engine::GameObject& root) { root.AddComponent<Projectiles>(); });
}

void Projectiles::warmup_Projectiles() {
    if (IsInitialized()) return;
    if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
    engine::Handle<engine::GameObject> made = QORCore::QOREngine::Inst(kTemplatePath);
    Projectiles* component = made ? made->GetComponent<Projectiles>() : nullptr;
    if (component == nullptr) {
        engine::Log::Error(engine::LogChannel::Objects,
                           "no projectiles component at \"Helixor/Projectiles\"");
        return;
    }
    // Called directly so that the singleton is ready on return; the later call from Start then
    // finds it initialised and does nothing.
    component->initSingleton();
}

void Projectiles::initSingleton() {
    if (IsInitialized()) return;
    initDone_CallThisLast(this);
}

void Projectiles::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    initSingleton();
}

}  // namespace Helixor
