#pragma once
// Sound cut into frames of exactly the size an encoder requires. It outlives
// the audio filters: when the input's sound changes midway and new filters
// take over, what the old ones left (less than a frame) is joined to the new
// sound instead of reaching the encoder as a short frame, which encoders of a
// fixed frame size accept only at the very end.

#include <memory>

#include "media/ff_handles.h"

extern "C" {
#include <libavutil/audio_fifo.h>
}

namespace orbanu {

class AudioFrameSizer {
 public:
  // Frames of `frameSize` samples (0: frames pass as they come) of the
  // encoder's format; timestamps in `timeBase`.
  AudioFrameSizer(int frameSize, AVSampleFormat format, const AVChannelLayout& layout, int sampleRate,
                  AVRational timeBase);
  ~AudioFrameSizer() { av_channel_layout_uninit(&layout_); }
  AudioFrameSizer(const AudioFrameSizer&) = delete;
  AudioFrameSizer& operator=(const AudioFrameSizer&) = delete;

  // A frame of the encoder's format; throws EngineError when out of memory.
  // What can be pulled is pulled before the next push.
  void Push(const AVFrame* frame);
  // The sound has ended: the remainder leaves as a last, shorter frame.
  void Drain() { draining_ = true; }
  // True with a frame of `frameSize` samples (the last one may be shorter).
  bool Pull(AVFrame* frame);

 private:
  struct FifoFree {
    void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); }
  };
  int64_t Span(int samples) const;

  const int frameSize_;
  const AVSampleFormat format_;
  AVChannelLayout layout_{};
  const int sampleRate_;
  const AVRational timeBase_;
  std::unique_ptr<AVAudioFifo, FifoFree> fifo_;
  ff::FramePtr passing_ = ff::MakeFrame();  // frameSize 0: the frame not yet pulled
  int64_t headPts_ = AV_NOPTS_VALUE;  // of the first sample held
  bool draining_ = false;
};

}  // namespace orbanu
