#pragma once
// Counts calls of the global operator new on the calling thread. Linking this library into a
// binary replaces operator new/delete there (tests and benchmarks only, never the game).
// The GL driver's own malloc calls are not counted: only our code's allocations matter.
#include <cstdint>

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

}  // namespace helixor::testing
