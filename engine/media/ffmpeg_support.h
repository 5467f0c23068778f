#pragma once
// Small shared helpers of the FFmpeg users in engine/media.
#include <string>

namespace engine::ffmpeg_support {

// FFmpeg's own messages are turned down to errors once per process: our callers log one clear line
// of their own for a clip that cannot be played.
void QuietLogs();
std::string ErrorText(int code);

}  // namespace engine::ffmpeg_support
