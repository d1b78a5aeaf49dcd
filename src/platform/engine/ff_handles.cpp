/*
 * Turns an FFmpeg error code into its text through av_strerror.
 */
#include "platform/engine/ff_handles.h"

extern "C" {
#include <libavutil/error.h>
}

namespace orbanu::ff {

std::string ErrorText(int err) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(err, buf, sizeof buf);
  return buf;
}

}  // namespace orbanu::ff
