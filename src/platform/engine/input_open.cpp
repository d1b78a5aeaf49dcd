#include "platform/engine/input_open.h"

extern "C" {
#include <libavutil/avutil.h>
}

namespace orbanu {

bool OpenInput(const std::string& fileName, const std::string& formatName, ff::InputPtr& out,
               std::string& error) {
  const AVInputFormat* forced = nullptr;
  if (!formatName.empty()) {
    forced = av_find_input_format(formatName.c_str());
    if (!forced) {
      error = "Unknown input format \"" + formatName + "\"";
      return false;
    }
  }
  AVFormatContext* raw = nullptr;
  int err = avformat_open_input(&raw, fileName.c_str(), forced, nullptr);
  if (err < 0) {
    error = "Cannot open " + fileName + ": " + ff::ErrorText(err);
    return false;
  }
  ff::InputPtr in(raw);
  err = avformat_find_stream_info(in.get(), nullptr);
  if (err < 0) {
    error = "Cannot read the streams of " + fileName + ": " + ff::ErrorText(err);
    return false;
  }
  out = std::move(in);
  return true;
}

int PickStream(AVFormatContext* in, AVMediaType type) {
  // av_find_best_stream prefers attached pictures less, but can still
  // return one when it is the only video stream.
  const int best = av_find_best_stream(in, type, -1, -1, nullptr, 0);
  if (best < 0) return -1;
  const AVStream* st = in->streams[best];
  if (type == AVMEDIA_TYPE_VIDEO && (st->disposition & AV_DISPOSITION_ATTACHED_PIC)) return -1;
  if (type == AVMEDIA_TYPE_AUDIO && (st->codecpar->sample_rate <= 0 || st->codecpar->ch_layout.nb_channels <= 0))
    return -1;
  if (type == AVMEDIA_TYPE_VIDEO && (st->codecpar->width <= 0 || st->codecpar->height <= 0)) return -1;
  return best;
}

AVRational StreamFrameRate(AVFormatContext* in, const AVStream* st) {
  AVRational r = av_guess_frame_rate(in, const_cast<AVStream*>(st), nullptr);
  if (r.num <= 0 || r.den <= 0) return {0, 1};
  return r;
}

}  // namespace orbanu
