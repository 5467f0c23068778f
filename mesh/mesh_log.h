#pragma once
// The mesh library's log line for refused input: one line on stderr per refusal, and a count
// that tests read to see that a refusal was reported.
#include <cstdint>

namespace QORMesh {

class MeshLog {
public:
    static void Error(const char* message);
    static uint64_t ErrorCount();
};

}  // namespace QORMesh
