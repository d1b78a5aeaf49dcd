/*
 * Judges a stream's two stated picture rates against kHighestPictureRate.
 */
#include "platform/media/picture_rate.h"

namespace orbanu {

AVRational PossiblePictureRateOf(const AVStream* st) {
  if (PossiblePictureRate(st->avg_frame_rate)) return st->avg_frame_rate;
  if (PossiblePictureRate(st->r_frame_rate)) return st->r_frame_rate;
  return {0, 1};
}

bool PictureTimesUnknown(const AVStream* st) {
  const AVRational average = st->avg_frame_rate;
  // Attached pictures such as cover art never count; an average of 1000000/1 fails 1000000 <=
  // 10000 * 1, so that video stream reports unknown times.
  return st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC) &&
         average.num > 0 && average.den > 0 && !PossiblePictureRate(average);
}

}  // namespace orbanu
