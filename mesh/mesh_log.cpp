/*
 * Prints a message to stderr and counts it in an atomic shared by the process; relaxed order
 * suffices for a bare counter.
 */
#include "mesh/mesh_log.h"

#include <atomic>
#include <cstdio>

namespace QORMesh {

namespace {
std::atomic<uint64_t> errorCount{0};
}

void MeshLog::Error(const char* message) {
    errorCount.fetch_add(1, std::memory_order_relaxed);
    std::fprintf(stderr, "[mesh] %s\n", message);
}

uint64_t MeshLog::ErrorCount() { return errorCount.load(std::memory_order_relaxed); }

}  // namespace QORMesh
