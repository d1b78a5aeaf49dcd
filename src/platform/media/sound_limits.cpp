/*
 * Flags audio streams whose time base exceeds one, e.g. 3/2, where each tick outlasts a second.
 */
#include "platform/media/sound_limits.h"

namespace orbanu {

bool SoundTimesUnknown(const AVStream* st) {
  const AVRational tb = st->time_base;
  return st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && tb.num > 0 && tb.den > 0 && tb.num > tb.den;
}

}  // namespace orbanu
