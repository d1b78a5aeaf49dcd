#include "engine/encode_stage.h"

#include <algorithm>
#include <utility>

#include "engine/conversion_stages.h"
#include "engine/run_control.h"
#include "media/engine_error.h"

namespace orbanu {
namespace {

// Pictures waiting for the video encoder's thread: enough to even out the
// encoder's uneven pace, few enough to keep memory small.
constexpr size_t kQueuedPictures = 4;

}  // namespace

void EncodeStage::InitVideo(const VideoPlan& plan, const VideoInputFormat& format, const CodecBudget& budget) {
  encoder_ = OpenVideoEncoder(plan, format, write_.GlobalHeader(), budget);
  stream_ = write_.AddStream(*encoder_);
  stream_->sample_aspect_ratio = format.sampleAspect;
  stream_->avg_frame_rate = plan.frameRate;
  if (plan.frameRate.num > 0 && plan.frameRate.den > 0)
    pictureTicks_ = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(plan.frameRate), encoder_->TimeBase()));
  if (plan.codecTag) stream_->codecpar->codec_tag = plan.codecTag;
}

void EncodeStage::InitAudio(const AudioPlan& plan, AVSampleFormat format, const CodecBudget& budget,
                            const std::string& language) {
  encoder_ = OpenAudioEncoder(plan, format, write_.GlobalHeader(), budget);
  AVChannelLayout layout{};
  av_channel_layout_default(&layout, plan.channels);
  sizer_ = std::make_unique<AudioFrameSizer>(encoder_->FrameSize(), format, layout, plan.sampleRate,
                                             encoder_->TimeBase());
  av_channel_layout_uninit(&layout);
  stream_ = write_.AddStream(*encoder_);
  if (!language.empty()) av_dict_set(&stream_->metadata, "language", language.c_str(), 0);
}

void EncodeStage::StartThread(const RunControl& control) {
  queue_ = std::make_unique<FrameQueue>(kQueuedPictures);
  thread_ = std::thread([this, &control] { EncodeLoop(control); });
}

// The encoder's thread: pictures from the queue in their order, up to the
// end of the stream, an error or a stop.
void EncodeStage::EncodeLoop(const RunControl& control) {
  try {
    ff::FramePtr frame;
    while (!control.Stopped() && queue_->Pop(frame)) {
      Encode(frame.get());
      if (!frame) return;  // flushed: the stream is complete
    }
  } catch (...) {
    error_ = std::current_exception();
  }
  queue_->Close();
}

void EncodeStage::Work(AVFrame* frame) {
  if (type_ == AVMEDIA_TYPE_VIDEO) {
    EncodeVideo(frame);
    ++encodedFrames_;
    return;
  }
  sizer_->Push(frame);
  EncodeSized();
}

void EncodeStage::Close() {
  if (sizer_) {
    sizer_->Drain();
    EncodeSized();
  }
  if (type_ == AVMEDIA_TYPE_VIDEO) EncodeVideo(nullptr);
  else Encode(nullptr);
}

// A filtered picture, or nullptr at the end, to the encoder.
void EncodeStage::EncodeVideo(AVFrame* frame) {
  if (!queue_) {
    Encode(frame);
    return;
  }
  ff::FramePtr queued;
  if (frame) {
    queued = ff::MakeFrame();
    if (!queued) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
    av_frame_move_ref(queued.get(), frame);
  }
  if (!queue_->Push(std::move(queued))) {
    // The encoder's thread gave up: an error, else the run was stopped.
    Join();
    throw RunStopped{};
  }
}

void EncodeStage::Join() {
  if (thread_.joinable()) thread_.join();
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void EncodeStage::End() {
  if (queue_) queue_->Close();
  if (thread_.joinable()) thread_.join();
}

// The sound the sizer has cut into whole frames.
void EncodeStage::EncodeSized() {
  while (sizer_->Pull(sized_.get())) {
    Encode(sized_.get());
    ++encodedFrames_;
    av_frame_unref(sized_.get());
  }
}

void EncodeStage::Encode(const AVFrame* frame) {
  encoder_->Send(frame);
  while (encoder_->Receive(packet_.get())) {
    // Each picture lasts until the next one, the last one too: the muxer
    // writes its length and the output's end counts it.
    if (type_ == AVMEDIA_TYPE_VIDEO && packet_->duration <= 0) packet_->duration = pictureTicks_;
    write_.Work(packet_.get(), stream_, encoder_->TimeBase());
  }
}

}  // namespace orbanu
