#include "media/sample_aspect.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

AVRational SampleAspectOf(const AVFormatContext* format, const AVStream* stream, const AVFrame* frame) {
  // The guess only reads what it is given.
  const AVRational sar = av_guess_sample_aspect_ratio(const_cast<AVFormatContext*>(format),
                                                      const_cast<AVStream*>(stream), const_cast<AVFrame*>(frame));
  return sar.num > 0 && sar.den > 0 ? sar : AVRational{1, 1};
}

}  // namespace orbanu
