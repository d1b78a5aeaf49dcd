#pragma once
// The decoding of one input stream: packets in, frames out on the
// conversion's time line (its start at zero, unless the input's times are
// kept), only those of the part asked for; the frames' times are followed
// to know where the stream's media ends. What differs between pictures and
// sound (picture_decode.h, sound_decode.h) is what a frame without a time
// is, how a frame is shaped, how long it lasts and what its time tells.

#include <cstdint>

#include "engine/conversion_stages.h"
#include "engine/input_timestamps.h"
#include "engine/transcoder.h"
#include "media/ff_handles.h"

namespace orbanu {

// Where a decode stage's frames go.
class DecodedFrames {
 public:
  virtual ~DecodedFrames() = default;
  // A frame, its time set, before the stage follows its times: `endBefore`
  // is where the frames before it end (AV_NOPTS_VALUE: none yet).
  virtual void FrameAhead(const AVFrame* frame, int64_t endBefore) = 0;
  // The frame, to be taken (and unreferenced).
  virtual void TakeFrame(AVFrame* frame) = 0;
};

class DecodeStage {
 public:
  virtual ~DecodeStage() = default;
  DecodeStage(const DecodeStage&) = delete;
  DecodeStage& operator=(const DecodeStage&) = delete;

  // Sends the packet (null: the end) and gives every frame the decoder has
  // then. An error of one packet or frame passes over it alone: the frames
  // the decoder holds behind it, also at the end, still come out.
  void Work(const AVPacket* packet, DecodedFrames& sink);
  // The stream's end: what the decoder holds comes out.
  void Close(DecodedFrames& sink) {
    if (!ended_) Work(nullptr, sink);
  }

  AVMediaType Type() const { return type_; }
  int Index() const { return index_; }
  const AVStream* Stream() const { return stream_; }
  const AVCodecContext* Decoder() const { return decoder_.get(); }
  // Of its packets, frames and times below: the stream's own, or
  // microseconds when a tick of the stream's lasts longer than a second
  // (then no sane picture time could be said in it) or its header's times
  // say nothing.
  AVRational TimeBase() const { return timeBase_; }
  // Decoded times less Offset() are the conversion's.
  int64_t Offset() const { return offset_; }
  int64_t FirstPts() const { return firstPts_; }  // when trimming the start
  int64_t EndPts() const { return endPts_; }  // frames from here on are dropped
  // End of the latest frame: the filters are closed there, so the last
  // picture keeps its display time.
  int64_t EndOfFrames() const { return endOfFrames_; }
  int64_t LastFrame() const { return lastFrame_; }  // start of the latest frame
  int64_t LongestStep() const { return longestStep_; }  // between the starts of two frames
  int64_t LongestFrame() const { return longestFrame_; }
  // The part asked for has ended: no more packets are taken.
  bool Ended() const { return ended_; }

 protected:
  // `errorsLogged` counts the damage lines of every stream of the task.
  DecodeStage(AVMediaType type, ITranscodeObserver& observer, int& errorsLogged);

  // Opens the decoder of stream `index` with `threads`; throws EngineError.
  void Open(AVFormatContext* in, int index, const TranscodeJob& job, const InputSpan& span, InputTimestamps& timestamps,
            int threads);
  AVFormatContext* Input() const { return in_; }
  ITranscodeObserver& Observer() const { return observer_; }

 private:
  // The line that says the stream's header times are set aside.
  virtual const char* SetAsideLine() const = 0;
  // Where a frame without a time goes when no frame came before it.
  virtual int64_t UntimedStart() const { return AV_NOPTS_VALUE; }
  // The frame, its time set, made ready for the filters.
  virtual void Shape(AVFrame* /*frame*/) const {}
  virtual int64_t FrameDuration(const AVFrame* frame) const = 0;
  // A frame's time, before the stage follows it.
  virtual void Follows(int64_t /*pts*/) {}

  void ReceiveFrames(DecodedFrames& sink);
  void DecodingError(int err);

  const AVMediaType type_;
  ITranscodeObserver& observer_;
  int& errorsLogged_;
  AVFormatContext* in_ = nullptr;
  int index_ = -1;
  AVStream* stream_ = nullptr;
  AVRational timeBase_{1, AV_TIME_BASE};
  ff::CodecPtr decoder_;
  ff::FramePtr frame_ = ff::MakeFrame();
  int64_t offset_ = 0;
  int64_t firstPts_ = AV_NOPTS_VALUE;
  int64_t endPts_ = AV_NOPTS_VALUE;
  int64_t endOfFrames_ = AV_NOPTS_VALUE;
  int64_t lastFrame_ = AV_NOPTS_VALUE;
  int64_t longestStep_ = 0;
  int64_t longestFrame_ = 0;
  bool ended_ = false;
};

}  // namespace orbanu
