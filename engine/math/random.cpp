#include "engine/math/random.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace engine {

namespace {

// splitmix64: spreads a seed over the four state words so that nearby seeds give unrelated
// streams.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State StateFromSeed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    Random::State state{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                        static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if ((state.s0 | state.s1 | state.s2 | state.s3) == 0) state.s0 = 1;  // xorshift's one bad state
    return state;
}

// Marsaglia's xorshift128: small state, fast, ample quality for effects and decoration.
class Generator {
public:
    Generator() {
        // An unseeded start: the clocks and an address differ from run to run.
        const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
        const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
        const auto where = reinterpret_cast<std::uintptr_t>(this);
        state_ = StateFromSeed(static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(mono) << 17) ^
                               static_cast<std::uint64_t>(where));
    }

    std::uint32_t Next() {
        std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
        state_.s0 = state_.s1;
        state_.s1 = state_.s2;
        state_.s2 = state_.s3;
        state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
        return state_.s3;
    }

    // Uniform in [0, span) without modulo bias (span > 0).
    std::uint32_t Below(std::uint32_t span) {
        const std::uint32_t threshold = (0u - span) % span;  // 2^32 mod span
        for (;;) {
            const std::uint32_t r = Next();
            if (r >= threshold) return r % span;
        }
    }

    // Uniform in [0, 1] with both ends reachable: the top 24 bits of one step over 2^24 - 1
    // (exact for both ends, since every such integer is a float and the division rounds once).
    float Unit() {
        constexpr float kLargest = 16777215.0f;  // 2^24 - 1
        return static_cast<float>(Next() >> 8) / kLargest;
    }

    Random::State state_{};
};

struct Shared {
    std::mutex mutex;
    Generator generator;
};

Shared& Global() {
    static Shared shared;
    return shared;
}

// A float draw between two ends, both included, computed in double so that the ends come out
// exactly and the span of very wide ranges does not overflow.
float Between(Generator& generator, float a, float b) {
    const float t = generator.Unit();
    if (t == 1.0f) return b;
    const float r = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * t);
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    return r < lo ? lo : (r > hi ? hi : r);
}

constexpr float kTwoPi = 6.28318530717958647692f;

}  // namespace

void Random::InitState(int seed) {
    Shared& shared = Global();
    std::lock_guard lock(shared.mutex);
    shared.generator.state_ = StateFromSeed(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
}

Random::State Random::state() {
    Shared& shared = Global();
    std::lock_guard lock(shared.mutex);
    return shared.generator.state_;
}

void Random::SetState(const State& state) {
    Shared& shared = Global();
    std::lock_guard lock(shared.mutex);
    shared.generator.state_ = (state.s0 | state.s1 | state.s2 | state.s3) == 0 ? StateFromSeed(0) : state;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    const bool reversed = maxExclusive < minInclusive;
    const std::int64_t span = reversed ? static_cast<std::int64_t>(minInclusive) - maxExclusive
                                       : static_cast<std::int64_t>(maxExclusive) - minInclusive;
    Shared& shared = Global();
    std::lock_guard lock(shared.mutex);
    const std::int64_t offset = shared.generator.Below(static_cast<std::uint32_t>(span));
    return static_cast<int>(reversed ? minInclusive - offset : minInclusive + offset);
}

float Random::Range(float minInclusive, float maxInclusive) {
    Shared& shared = Global();
    std::lock_guard lock(shared.mutex);
    return Between(shared.generator, minInclusive, maxInclusive);
}

float Random::value() {
    Shared& shared = Global();
    std::lock_guard lock(shared.mutex);
    return shared.generator.Unit();
}

namespace {

Vector3 UnitDirection(Generator& generator) {
    // Archimedes: z uniform in [-1, 1] and a uniform angle give a uniform point on the sphere.
    const float z = Between(generator, -1.0f, 1.0f);
    const float angle = Between(generator, 0.0f, kTwoPi);
    const float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(angle), r * std::sin(angle), z);
}

}  // namespace

Vector3 Random::onUnitSphere() {
    Shared& shared = Global();
    std::lock_guard lock(shared.mutex);
    return UnitDirection(shared.generator);
}

Vector3 Random::insideUnitSphere() {
    Shared& shared = Global();
    std::lock_guard lock(shared.mutex);
    const Vector3 direction = UnitDirection(shared.generator);
    // The volume within radius r grows with r^3, so the radius is the cube root of a uniform draw.
    const float radius = std::cbrt(shared.generator.Unit());
    return Vector3(direction.x * radius, direction.y * radius, direction.z * radius);
}

Vector2 Random::insideUnitCircle() {
    Shared& shared = Global();
    std::lock_guard lock(shared.mutex);
    const float angle = Between(shared.generator, 0.0f, kTwoPi);
    // The area within radius r grows with r^2.
    const float radius = std::sqrt(shared.generator.Unit());
    return Vector2(radius * std::cos(angle), radius * std::sin(angle));
}

Quaternion Random::rotationUniform() {
    Shared& shared = Global();
    std::lock_guard lock(shared.mutex);
    // Shoemake's subgroup algorithm: three uniform draws give a uniform unit quaternion.
    const float u1 = shared.generator.Unit();
    const float a = kTwoPi * shared.generator.Unit();
    const float b = kTwoPi * shared.generator.Unit();
    const float r1 = std::sqrt(1.0f - u1);
    const float r2 = std::sqrt(u1);
    return Quaternion(r1 * std::sin(a), r1 * std::cos(a), r2 * std::sin(b), r2 * std::cos(b));
}

}  // namespace engine
