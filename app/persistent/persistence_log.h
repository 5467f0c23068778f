#pragma once
// The one log line of each save-file failure, sent to the engine's error log (tests read it
// through engine::Log::SetSink).
#include <string_view>

#include "engine/scene/log.h"

namespace QORPersistent {

struct PersistenceLog {
    static void Error(std::string_view line) { engine::Log::Error(line); }
};

}  // namespace QORPersistent
