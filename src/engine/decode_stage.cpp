#include "engine/decode_stage.h"

#include <algorithm>
#include <string>

#include "media/media_input.h"
#include "media/stream_decoder.h"

namespace orbanu {
namespace {

// A decoder that keeps failing without taking anything more is left.
constexpr int kMostErrorsInARow = 64;

}  // namespace

DecodeStage::DecodeStage(AVMediaType type, ITranscodeObserver& observer, int& errorsLogged)
    : type_(type), observer_(observer), errorsLogged_(errorsLogged) {}

void DecodeStage::Open(AVFormatContext* in, int index, const TranscodeJob& job, const InputSpan& span,
                       InputTimestamps& timestamps, int threads) {
  in_ = in;
  index_ = index;
  stream_ = in->streams[index];
  const AVRational own = stream_->time_base;
  // Where the header's times say nothing, those the packets get are
  // microseconds.
  const bool setAside = TimesSetAside(in, stream_);
  if (setAside) {
    timestamps.SetAside(index);
    observer_.Log(TLogLevel::llWarning, SetAsideLine());
  }
  timeBase_ = !setAside && own.num > 0 && own.den > 0 && own.num <= own.den ? own : AV_TIME_BASE_Q;
  if (!avcodec_find_decoder(stream_->codecpar->codec_id))
    throw EngineError("No decoder for stream " + std::to_string(index) + " of " + job.input.FileName,
                      ErrorKind::NoDecoder);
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
    if (pts == AV_NOPTS_VALUE) pts = UntimedStart();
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
    Shape(frame_.get());
    sink.FrameAhead(frame_.get(), endOfFrames_);
    const int64_t duration = FrameDuration(frame_.get());
    longestFrame_ = std::max(longestFrame_, duration);
    if (pts != AV_NOPTS_VALUE) {
      Follows(pts);
      if (lastFrame_ != AV_NOPTS_VALUE) longestStep_ = std::max(longestStep_, pts - lastFrame_);
      lastFrame_ = pts;
      endOfFrames_ = pts + duration;
    }
    sink.TakeFrame(frame_.get());
  }
}

// Damaged data is skipped; a few lines say so without flooding the log.
void DecodeStage::DecodingError(int err) {
  if (++errorsLogged_ <= 5) observer_.Log(TLogLevel::llWarning, "Damaged data skipped: " + ff::ErrorText(err));
}

}  // namespace orbanu
