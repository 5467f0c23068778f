#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// A thread-local count costs nothing under contention, unlike a shared atomic.
thread_local std::uint64_t tAllocations = 0;

void* CountedAllocate(std::size_t size) {
    ++tAllocations;
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t align) {
    ++tAllocations;
    std::size_t alignment = static_cast<std::size_t>(align);
    if (size == 0) size = 1;
    size = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, size)) return p;
    throw std::bad_alloc();
}

// Keeps probe allocations observable: g++ at -O2 deletes new/delete pairs that do not escape.
std::atomic<void*> gProbeSink{nullptr};
}  // namespace

namespace helixor::testing {
std::uint64_t ThreadAllocationCount() { return tAllocations; }

void AllocateForCounterProbe() {
    int* p = new int(7);
    gProbeSink.store(p, std::memory_order_release);
    delete static_cast<int*>(gProbeSink.exchange(nullptr, std::memory_order_acq_rel));
}
}  // namespace helixor::testing

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAllocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAllocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
