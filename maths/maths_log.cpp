#include "maths/maths_log.h"

#include <atomic>
#include <string>

#include "engine/scene/log.h"

namespace QORMaths {

namespace {
std::atomic<std::uint64_t> errorCount{0};
}

void MathsLog::Error(std::string_view message) {
    errorCount.fetch_add(1, std::memory_order_relaxed);
    engine::Log::Error(std::string("QORMaths: ").append(message));
}

std::uint64_t MathsLog::ErrorCount() { return errorCount.load(std::memory_order_relaxed); }

}  // namespace QORMaths
