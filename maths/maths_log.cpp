#include "maths/maths_log.h"

#include <atomic>
#include <cstdio>

namespace QORMaths {

namespace {
std::atomic<std::uint64_t> errorCount{0};
}

void MathsLog::Error(std::string_view message) {
    errorCount.fetch_add(1, std::memory_order_relaxed);
    std::fprintf(stderr, "QORMaths: %.*s\n", static_cast<int>(message.size()), message.data());
}

std::uint64_t MathsLog::ErrorCount() { return errorCount.load(std::memory_order_relaxed); }

}  // namespace QORMaths
