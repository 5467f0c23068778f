/*
 * Silences FFmpeg's own log output for the whole process, once however many threads ask, and turns
 * its error codes into readable text.
 */
#include "engine/media/ffmpeg_support.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <mutex>

namespace engine::ffmpeg_support {

void QuietLogs() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

}  // namespace engine::ffmpeg_support
