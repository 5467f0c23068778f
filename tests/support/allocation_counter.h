#pragma once
// Counts calls of the global operator new on the calling thread. Linking this library into a
// binary replaces operator new/delete there (tests and benchmarks only, never the game).
// The GL driver's own malloc calls are not counted: only our code's allocations matter.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace helixor::testing {

// Allocations made by this thread since it started.
std::uint64_t ThreadAllocationCount();

// Reports the allocations the current thread made since the scope began.
class AllocationScope {
public:
    AllocationScope() : start_(ThreadAllocationCount()) {}
    std::uint64_t Count() const { return ThreadAllocationCount() - start_; }
    void Reset() { start_ = ThreadAllocationCount(); }

private:
    std::uint64_t start_;
};

// Allocates through operator new in a way the optimiser cannot remove (the pointer escapes).
// The counter's own tests use it to prove that a real allocation is seen.
void AllocateForCounterProbe();

// Attribution: while recording, every allocation the recording thread makes keeps its call stack,
// so that an allocation found in a window that should have none names where it came from. Identical
// stacks are counted together in a fixed table (recording itself allocates nothing); stacks beyond
// its room are only counted. Off by default, when the counter costs one more flag test.
class AllocationSites {
public:
    struct Site {
        std::uint64_t count = 0;
        std::uint64_t bytes = 0;
        // Innermost caller first, the counter's own frames left out: "function at file:line" where the
        // binary's symbols tell, else "module+0xoffset".
        std::vector<std::string> frames;
    };

    // Forgets what was recorded and starts recording the calling thread's allocations.
    static void Start();
    static void Stop();
    static bool recording();
    // Takes back what was recorded since the last Checkpoint (a window that turned out not to count);
    // false when more was recorded than can be taken back.
    static void Checkpoint();
    static bool DiscardSinceCheckpoint();
    // The most frequent sites recorded, most allocations first, each with up to `depth` frames.
    static std::vector<Site> Top(int count, int depth = 12);
    // Allocations recorded whose stack found no room in the table.
    static std::uint64_t unplaced();
    // Prints Top(count, depth) as "alloc site: N allocations, B bytes" followed by its frames.
    static void PrintTop(std::FILE* out, int count, int depth = 12);
};

}  // namespace helixor::testing
