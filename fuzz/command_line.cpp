// libFuzzer target: every input is a command line of the program (see command_line_input.h).
#include <cstdlib>

#include "fuzz/command_line_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!helixor::fuzzing::RunCommandLineInput(data, size)) std::abort();
    return 0;
}
