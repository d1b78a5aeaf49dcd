#include "engine/pictures_end.h"

#include <algorithm>

#include "file_end/stated_length.h"

namespace orbanu {
namespace {

// A song's cover lasts as long as its sound, or without the sound, as long
// as the song states.
int64_t EndOfCover(const PictureDecode& video, const DecodeStage* sound, const ConversionLength& length,
                   const InputTimestamps& timestamps) {
  const AVRational tb = video.TimeBase();
  int64_t end = video.EndOfFrames();
  if (sound && sound->EndOfFrames() != AV_NOPTS_VALUE)
    end = std::max(end, av_rescale_q(sound->EndOfFrames(), sound->TimeBase(), tb));
  else if (length.StatedEndPastStart())
    end = std::max(end, av_rescale_q(length.StatedUs(timestamps), AV_TIME_BASE_Q, tb));
  return end;
}

// The last picture lasts as long as it says, but a claim of more than a
// jump of the input past the end of the sound ends there (or a jump after
// the picture, when the sound ended before it); without sound, no picture
// lasts longer than the longest step between pictures or a jump.
int64_t EndOfPictures(const PictureDecode& video, const DecodeStage* sound, ConversionLength& length,
                      const InputTimestamps& timestamps) {
  const int64_t end = video.EndOfFrames();
  if (end == AV_NOPTS_VALUE) return end;
  if (video.Cover()) return EndOfCover(video, sound, length, timestamps);
  const AVRational tb = video.TimeBase();
  const int64_t jump = av_rescale_q(InputTimestamps::kJumpLimit, AV_TIME_BASE_Q, tb);
  const int64_t start = video.LastFrame();
  int64_t last = start + std::max(jump, video.LongestStep());
  if (sound && sound->EndOfFrames() != AV_NOPTS_VALUE) {
    const int64_t soundEnd = av_rescale_q(sound->EndOfFrames(), sound->TimeBase(), tb);
    last = end - soundEnd <= jump ? end : start < soundEnd ? soundEnd : start + jump;
  }
  if (end <= last) return end;
  length.PastTheMedia(av_rescale_q(end - last, tb, AV_TIME_BASE_Q));
  return last;
}

}  // namespace

// A container that holds a picture with packets of no bytes, which the
// demuxer passes by (Ogg): the last picture lasts to the end its stream's
// last page states.
int64_t PicturesEnd(AVFormatContext* in, const PictureDecode& video, const DecodeStage* sound, ConversionLength& length,
                    const InputTimestamps& timestamps) {
  const int64_t end = EndOfPictures(video, sound, length, timestamps);
  const AVStream* st = video.Stream();
  if (end == AV_NOPTS_VALUE || !PicturesLastToTheStreamEnd(in) || length.FileCut() || st->start_time == AV_NOPTS_VALUE ||
      st->duration <= 0)
    return end;
  const AVRational tb = video.TimeBase();
  int64_t held = av_rescale_q(st->start_time + st->duration, st->time_base, tb) - video.Offset();
  held = std::min(held, video.LastFrame() + av_rescale_q(InputTimestamps::kWildLimit, AV_TIME_BASE_Q, tb));
  if (video.EndPts() != AV_NOPTS_VALUE) held = std::min(held, video.EndPts());
  return std::max(end, held);
}

}  // namespace orbanu
