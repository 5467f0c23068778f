/*
 * Counts each reported error in an atomic counter, then writes it to the core log under one common
 * prefix.
 */
#include "objects/objects_log.h"

#include <atomic>
#include <string>

#include "core/core_log.h"

namespace Helixor {

namespace {
std::atomic<std::uint64_t> errorCount{0};
}

void ObjectsLog::Error(std::string_view message) {
    ++errorCount;
    std::string line = "LevelObjects: ";
    line += message;
    QORCore::CoreLog::Write(line);
}

std::uint64_t ObjectsLog::ErrorCount() { return errorCount.load(); }

}  // namespace Helixor
