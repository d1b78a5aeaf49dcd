#include "engine/decode_stage.h"

#include <algorithm>
#include <string>

#include "media/media_input.h"
#include "media/sample_aspect.h"
#include "media/stream_decoder.h"
#include "media/time_text.h"

namespace orbanu {
namespace {

// A leap of the sound's times past this is media skipped, not rounding.
constexpr int64_t kSkippedSoundUs = AV_TIME_BASE / 10;
// The log names this many stretches of skipped sound.
constexpr size_t kSkippedSoundLines = 20;
// A decoder that keeps failing without taking anything more is left.
constexpr int kMostErrorsInARow = 64;

}  // namespace

DecodeStage::DecodeStage(AVMediaType type, ITranscodeObserver& observer, int& errorsLogged)
    : type_(type), observer_(observer), errorsLogged_(errorsLogged) {}

void DecodeStage::Init(AVFormatContext* in, int index, const TranscodeJob& job, const CodecBudget& budget,
                       const InputSpan& span, InputTimestamps& timestamps) {
  in_ = in;
  index_ = index;
  stream_ = in->streams[index];
  outputRate_ = job.plan.video.frameRate;
  fromUs_ = span.fromUs;
  const AVRational own = stream_->time_base;
  // Where the header's times say nothing, those the packets get are
  // microseconds.
  const bool setAside = TimesSetAside(in, stream_);
  if (setAside) {
    timestamps.SetAside(index);
    observer_.Log(TLogLevel::llWarning,
                  type_ == AVMEDIA_TYPE_VIDEO
                      ? "Impossible timing of the pictures set aside: they follow one another picture by picture."
                      : "Impossible timing of the sound set aside: it follows on sample by sample.");
  }
  timeBase_ = !setAside && own.num > 0 && own.den > 0 && own.num <= own.den ? own : AV_TIME_BASE_Q;
  if (!avcodec_find_decoder(stream_->codecpar->codec_id))
    throw EngineError("No decoder for stream " + std::to_string(index) + " of " + job.input.FileName,
                      ErrorKind::NoDecoder);
  const int threads = type_ == AVMEDIA_TYPE_VIDEO ? VideoDecoderThreads(budget, VideoWorkOf(job)) : budget.decoderThreads;
  StreamDecoder decoder = OpenStreamDecoder(stream_->codecpar, [&](AVCodecContext* c) {
    c->thread_count = threads;
    c->pkt_timebase = timeBase_;
  });
  if (!decoder.context)
    ff::Check(decoder.error < 0 ? decoder.error : AVERROR(EINVAL),
              std::string("Cannot open the decoder ") + avcodec_get_name(stream_->codecpar->codec_id));
  if (!decoder.note.empty()) observer_.Log(TLogLevel::llInfo, decoder.note);
  decoder_ = std::move(decoder.context);
  // The output starts at 0, or keeps the input's times when asked to.
  const int64_t start = av_rescale_q(span.startUs, AV_TIME_BASE_Q, timeBase_);
  offset_ = job.output.CopyTimestamp ? 0 : start;
  const int64_t first = start - offset_;
  if (span.trimStart) firstPts_ = first;
  if (span.lengthUs > 0) endPts_ = first + av_rescale_q(span.lengthUs, AV_TIME_BASE_Q, timeBase_);
  if (type_ != AVMEDIA_TYPE_VIDEO) return;
  cover_ = stream_->disposition & AV_DISPOSITION_ATTACHED_PIC;
  if (cover_) observer_.Log(TLogLevel::llInfo, "The song's cover picture is shown for all of its sound.");
}

VideoWork DecodeStage::VideoWorkOf(const TranscodeJob& job) const {
  const AVCodecParameters* in = stream_->codecpar;
  const VideoPlan& plan = job.plan.video;
  VideoWork work;
  AVRational inRate = StreamFrameRate(in_, stream_);
  if (inRate.num <= 0 || inRate.den <= 0) inRate = plan.frameRate;
  work.decodedPixels = static_cast<double>(in->width) * in->height * av_q2d(inRate);
  work.scaled = in->width != plan.width || in->height != plan.height;
  work.encodedPixels = static_cast<double>(plan.width) * plan.height * av_q2d(plan.frameRate);
  work.x264 = plan.encoder.name == "libx264";
  return work;
}

void DecodeStage::Work(const AVPacket* packet, DecodedFrames& sink) {
  int err = avcodec_send_packet(decoder_.get(), packet);
  if (err == AVERROR(EAGAIN)) {  // frames wait to be taken first
    ReceiveFrames(sink);
    if (ended_) return;
    err = avcodec_send_packet(decoder_.get(), packet);
  }
  if (err < 0 && err != AVERROR_EOF) DecodingError(err);
  ReceiveFrames(sink);
}

void DecodeStage::ReceiveFrames(DecodedFrames& sink) {
  for (int errors = 0;;) {
    const int err = avcodec_receive_frame(decoder_.get(), frame_.get());
    if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) return;
    if (err < 0) {
      DecodingError(err);
      if (++errors == kMostErrorsInARow) return;
      continue;
    }
    errors = 0;
    int64_t pts = frame_->best_effort_timestamp;
    // A frame without a time (one the decoder held back until the end)
    // follows the frame before.
    if (pts == AV_NOPTS_VALUE && endOfFrames_ != AV_NOPTS_VALUE) pts = endOfFrames_ + offset_;
    // A song's cover has no time: it is shown from the start.
    if (pts == AV_NOPTS_VALUE && cover_) pts = (firstPts_ != AV_NOPTS_VALUE ? firstPts_ : 0) + offset_;
    if (pts != AV_NOPTS_VALUE) {
      pts -= offset_;
      if (firstPts_ != AV_NOPTS_VALUE && pts < firstPts_) {
        av_frame_unref(frame_.get());  // before the requested start
        continue;
      }
      if (endPts_ != AV_NOPTS_VALUE && pts >= endPts_) {
        av_frame_unref(frame_.get());
        ended_ = true;
        if (endOfFrames_ != AV_NOPTS_VALUE) endOfFrames_ = std::min(endOfFrames_, endPts_);
        return;
      }
    }
    frame_->pts = pts;
    if (type_ == AVMEDIA_TYPE_VIDEO) frame_->sample_aspect_ratio = SampleAspectOf(in_, stream_, frame_.get());
    sink.FrameAhead(frame_.get(), endOfFrames_);
    const int64_t duration = FrameDuration(frame_.get());
    longestFrame_ = std::max(longestFrame_, duration);
    if (pts != AV_NOPTS_VALUE) {
      NoteSkippedSound(pts);
      if (lastFrame_ != AV_NOPTS_VALUE) longestStep_ = std::max(longestStep_, pts - lastFrame_);
      lastFrame_ = pts;
      endOfFrames_ = pts + duration;
    }
    sink.TakeFrame(frame_.get());
  }
}

// Display time of a decoded frame: its own duration, else as long as the
// step from the picture before (ASF states no durations, and its rate is
// that of its clock) or one picture at the stream's rate (or the output's);
// a picture lasts no longer than a believable packet.
int64_t DecodeStage::FrameDuration(const AVFrame* frame) const {
  const AVRational tb = timeBase_;
  if (type_ == AVMEDIA_TYPE_AUDIO)
    return frame->sample_rate > 0 ? av_rescale_q(frame->nb_samples, {1, frame->sample_rate}, tb) : 0;
  int64_t duration = frame->pkt_duration;
  if (duration <= 0) {
    AVRational rate = StreamFrameRate(in_, stream_);
    if (rate.num <= 0 || rate.den <= 0) rate = outputRate_;
    duration = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(rate), tb));
    if (frame->pts != AV_NOPTS_VALUE && lastFrame_ != AV_NOPTS_VALUE)
      duration = std::max(duration, frame->pts - lastFrame_);
  }
  return std::min(duration, std::max<int64_t>(1, av_rescale_q(InputTimestamps::kWildLimit, AV_TIME_BASE_Q, tb)));
}

// Sound runs on without a break: a stretch that its times leap over (pages
// or clusters the reader passed by as damaged) is media lost, which the
// row may not show; the log says where and how long.
void DecodeStage::NoteSkippedSound(int64_t pts) {
  if (type_ != AVMEDIA_TYPE_AUDIO || endOfFrames_ == AV_NOPTS_VALUE) return;
  const int64_t fromUs = av_rescale_q(endOfFrames_, timeBase_, AV_TIME_BASE_Q);
  const int64_t gapUs = av_rescale_q(pts, timeBase_, AV_TIME_BASE_Q) - fromUs;
  if (gapUs <= kSkippedSoundUs) return;
  skippedUs_ += gapUs;
  if (++skippedStretches_ > kSkippedSoundLines) return;
  observer_.Log(TLogLevel::llWarning, "Media skipped: the sound leaps from " + DurationText(fromUs_ + fromUs) +
                                          " to " + DurationText(fromUs_ + fromUs + gapUs) + " of the input (" +
                                          SpanText(gapUs) + " not read).");
}

// Damaged data is skipped; a few lines say so without flooding the log.
void DecodeStage::DecodingError(int err) {
  if (++errorsLogged_ <= 5) observer_.Log(TLogLevel::llWarning, "Damaged data skipped: " + ff::ErrorText(err));
}

}  // namespace orbanu
