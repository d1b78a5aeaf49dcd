#include "media/ff_handles.h"

#include "media/engine_error.h"
#include "media/media_input.h"

extern "C" {
#include <libavutil/error.h>
}

namespace orbanu::ff {

void InputCloser::operator()(AVFormatContext* c) const {
  if (!c) return;
  AVIOContext* own = (c->flags & AVFMT_FLAG_CUSTOM_IO) ? c->pb : nullptr;
  avformat_close_input(&c);  // leaves a custom reading context alone
  if (own) FreeFileReader(own);
}

std::string ErrorText(int err) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(err, buf, sizeof buf);
  return buf;
}

ErrorKind ErrorKindOf(int err) {
  // A file that ends where more must follow (a header cut short) is damaged.
  if (err == AVERROR_INVALIDDATA || err == AVERROR_EOF) return ErrorKind::Damaged;
  return ErrorKindOfErrno(-err);  // a system error travels as its negated number
}

int Check(int err, const std::string& what) {
  if (err < 0) throw EngineError(what + ": " + ErrorText(err), ErrorKindOf(err));
  return err;
}

}  // namespace orbanu::ff
