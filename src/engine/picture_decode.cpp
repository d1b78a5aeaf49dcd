#include "engine/picture_decode.h"

#include <algorithm>

#include "media/media_input.h"
#include "media/sample_aspect.h"

namespace orbanu {

void PictureDecode::Init(AVFormatContext* in, int index, const TranscodeJob& job, const CodecBudget& budget,
                         const InputSpan& span, InputTimestamps& timestamps) {
  outputRate_ = job.plan.video.frameRate;
  const AVStream* stream = in->streams[index];
  Open(in, index, job, span, timestamps, VideoDecoderThreads(budget, WorkOf(stream, job)));
  cover_ = stream->disposition & AV_DISPOSITION_ATTACHED_PIC;
  if (cover_) Observer().Log(TLogLevel::llInfo, "The song's cover picture is shown for all of its sound.");
}

VideoWork PictureDecode::WorkOf(const AVStream* stream, const TranscodeJob& job) const {
  const AVCodecParameters* in = stream->codecpar;
  const VideoPlan& plan = job.plan.video;
  VideoWork work;
  AVRational inRate = StreamFrameRate(Input(), stream);
  if (inRate.num <= 0 || inRate.den <= 0) inRate = plan.frameRate;
  work.decodedPixels = static_cast<double>(in->width) * in->height * av_q2d(inRate);
  work.scaled = in->width != plan.width || in->height != plan.height;
  work.encodedPixels = static_cast<double>(plan.width) * plan.height * av_q2d(plan.frameRate);
  work.x264 = plan.encoder.name == "libx264";
  return work;
}

const char* PictureDecode::SetAsideLine() const {
  return "Impossible timing of the pictures set aside: they follow one another picture by picture.";
}

// A song's cover has no time: it is shown from the start.
int64_t PictureDecode::UntimedStart() const {
  if (!cover_) return AV_NOPTS_VALUE;
  return (FirstPts() != AV_NOPTS_VALUE ? FirstPts() : 0) + Offset();
}

void PictureDecode::Shape(AVFrame* frame) const {
  frame->sample_aspect_ratio = SampleAspectOf(Input(), Stream(), frame);
}

// Display time of a decoded picture: its own duration, else as long as the
// step from the picture before (ASF states no durations, and its rate is
// that of its clock) or one picture at the stream's rate (or the output's);
// a picture lasts no longer than a believable packet.
int64_t PictureDecode::FrameDuration(const AVFrame* frame) const {
  const AVRational tb = TimeBase();
  int64_t duration = frame->pkt_duration;
  if (duration <= 0) {
    AVRational rate = StreamFrameRate(Input(), Stream());
    if (rate.num <= 0 || rate.den <= 0) rate = outputRate_;
    duration = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(rate), tb));
    if (frame->pts != AV_NOPTS_VALUE && LastFrame() != AV_NOPTS_VALUE)
      duration = std::max(duration, frame->pts - LastFrame());
  }
  return std::min(duration, std::max<int64_t>(1, av_rescale_q(InputTimestamps::kWildLimit, AV_TIME_BASE_Q, tb)));
}

}  // namespace orbanu
