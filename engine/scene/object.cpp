/*
 * Gives each new object the next number from one atomic counter.
 */
#include "engine/scene/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::int64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1)) {}
Object::~Object() = default;

}  // namespace engine
