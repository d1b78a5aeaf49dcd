#include "platform/engine/input_summary.h"

#include "platform/engine/input_open.h"

namespace orbanu {

bool SummarizeInput(const std::string& fileName, const std::string& formatName, TInputSummary& out,
                    std::string& error) {
  out = TInputSummary{};
  out.fileName = fileName;
  TInputInterrupt interrupt;
  ff::InputPtr in;
  if (!OpenInput(fileName, formatName, in, error, interrupt)) return false;
  const int v = PickStream(in.get(), AVMEDIA_TYPE_VIDEO);
  const int a = PickStream(in.get(), AVMEDIA_TYPE_AUDIO);
  if (v < 0 && a < 0) {
    error = "The file has no video or audio stream: " + fileName;
    return false;
  }
  if (v >= 0) {
    const AVStream* st = in->streams[v];
    out.video.present = true;
    out.video.width = st->codecpar->width;
    out.video.height = st->codecpar->height;
    out.video.frameRate = StreamFrameRate(in.get(), st);
    out.video.sampleAspect = st->codecpar->sample_aspect_ratio;
  }
  if (a >= 0) {
    const AVStream* st = in->streams[a];
    out.audio.present = true;
    out.audio.sampleRate = st->codecpar->sample_rate;
    out.audio.channels = st->codecpar->ch_layout.nb_channels;
  }
  if (in->duration > 0) out.duration = in->duration;
  return true;
}

}  // namespace orbanu
