/*
 * Rebuffers sound into frames of one fixed sample count through an AVAudioFifo. With frameSize 0
 * it instead passes each pushed frame on through a single held reference. Push writes samples and
 * keeps headPts_, the time of the oldest held sample. Pull reads one frame, stamps it with
 * headPts_ and moves headPts_ on by that frame's span. Drain lets Pull release the last, shorter
 * remainder.
 */
#include "engine/audio_frame_sizer.h"

#include <algorithm>
#include <cstdlib>

#include "media/engine_error.h"

namespace orbanu {

AudioFrameSizer::AudioFrameSizer(int frameSize, AVSampleFormat format, const AVChannelLayout& layout, int sampleRate,
                                 AVRational timeBase)
    : frameSize_(frameSize), format_(format), sampleRate_(sampleRate), timeBase_(timeBase) {
  ff::Check(av_channel_layout_copy(&layout_, &layout), "Cannot set up the sound's frames");
  if (frameSize_ > 0) {
    // The room for two frames is only a starting size; av_audio_fifo_write enlarges the FIFO as
    // needed.
    fifo_.reset(av_audio_fifo_alloc(format_, layout_.nb_channels, frameSize_ * 2));
    if (!fifo_) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  }
}

// For example, 1024 samples at 48000 Hz are 1024 ticks in a 1/48000 time base, or 21 ticks in
// 1/1000 (21.33 rounded).
int64_t AudioFrameSizer::Span(int samples) const { return av_rescale_q(samples, {1, sampleRate_}, timeBase_); }

void AudioFrameSizer::Push(const AVFrame* frame) {
  if (frameSize_ <= 0) {
    // The unref comes before the ref, so a frame that was not pulled is replaced rather than kept.
    av_frame_unref(passing_.get());
    ff::Check(av_frame_ref(passing_.get(), frame), "Cannot encode");
    return;
  }
  const int held = av_audio_fifo_size(fifo_.get());
  // For example, with 512 samples held from headPts_ 0, a frame size of 1024 and a 1/48000 time
  // base, a frame at 512 follows on. A frame at 5000 misses by 4488, which exceeds 1024, so
  // headPts_ becomes 4488 and the held samples are placed just before it.
  if (frame->pts != AV_NOPTS_VALUE) {
    // Sound that follows on is counted on from what is held; a gap or an
    // overlap of more than a frame keeps the new sound at its own time.
    if (held == 0 || headPts_ == AV_NOPTS_VALUE) headPts_ = frame->pts;
    else if (std::llabs(frame->pts - (headPts_ + Span(held))) > Span(frameSize_)) headPts_ = frame->pts - Span(held);
  }
  const int written = av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(frame->extended_data),
                                          frame->nb_samples);
  if (written < frame->nb_samples) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
}

bool AudioFrameSizer::Pull(AVFrame* frame) {
  if (frameSize_ <= 0) {
    if (!passing_->buf[0] && !passing_->data[0]) return false;
    av_frame_move_ref(frame, passing_.get());
    return true;
  }
  const int held = av_audio_fifo_size(fifo_.get());
  // Before Drain, a partial frame waits for more sound; after it, whatever is held leaves as one
  // frame.
  if (held == 0 || (held < frameSize_ && !draining_)) return false;
  const int n = std::min(held, frameSize_);
  frame->nb_samples = n;
  frame->format = format_;
  frame->sample_rate = sampleRate_;
  ff::Check(av_channel_layout_copy(&frame->ch_layout, &layout_), "Cannot encode");
  ff::Check(av_frame_get_buffer(frame, 0), "Cannot encode");
  if (av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(frame->extended_data), n) < n)
    throw EngineError("Cannot encode: sound lost between the filters and the encoder");
  // Without any timestamp, frames leave as AV_NOPTS_VALUE and headPts_ is not advanced.
  frame->pts = headPts_;
  if (headPts_ != AV_NOPTS_VALUE) headPts_ += Span(n);
  return true;
}

}  // namespace orbanu
