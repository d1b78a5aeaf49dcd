#pragma once
// The encoding of one output stream: filtered frames in, packets to the
// write stage. Sound is cut into the frames the encoder requires; pictures
// may go to an encoder thread of their own through a short queue.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio_frame_sizer.h"
#include "engine/frame_queue.h"
#include "engine/stream_encoder.h"
#include "engine/write_stage.h"
#include "media/codec_threads.h"
#include "media/ff_handles.h"

namespace orbanu {

class RunControl;

class EncodeStage {
 public:
  EncodeStage(AVMediaType type, WriteStage& write) : type_(type), write_(write) {}
  ~EncodeStage() { End(); }
  EncodeStage(const EncodeStage&) = delete;
  EncodeStage& operator=(const EncodeStage&) = delete;

  // Open the encoder and its output stream; throw EngineError.
  void InitVideo(const VideoPlan& plan, const VideoInputFormat& format, const CodecBudget& budget);
  void InitAudio(const AudioPlan& plan, AVSampleFormat format, const CodecBudget& budget, const std::string& language);
  // Pictures go to the encoder's own thread from now on, which stops
  // taking them once `control` is stopped.
  void StartThread(const RunControl& control);
  bool Opened() const { return encoder_ != nullptr; }
  AVRational TimeBase() const { return encoder_->TimeBase(); }

  // A filtered frame; throws RunStopped when the encoder's thread gave up
  // without an error.
  void Work(AVFrame* frame);
  // The stream's end: what the encoder holds is written (by its thread,
  // when it has one).
  void Close();
  // Waits for the encoder's thread to end; its error ends the task.
  void Join();
  // Ends the encoder's thread without waiting for what it holds.
  void End();
  void Free() { encoder_.reset(); }

  int64_t EncodedFrames() const { return encodedFrames_; }

 private:
  void EncodeVideo(AVFrame* frame);
  void EncodeSized();
  void Encode(const AVFrame* frame);
  void EncodeLoop(const RunControl& control);

  const AVMediaType type_;
  WriteStage& write_;
  std::unique_ptr<IStreamEncoder> encoder_;
  std::unique_ptr<AudioFrameSizer> sizer_;  // audio: whole frames for the encoder
  AVStream* stream_ = nullptr;
  int64_t pictureTicks_ = 0;  // one picture at the output's rate, the encoder's time base
  int64_t encodedFrames_ = 0;
  ff::FramePtr sized_ = ff::MakeFrame();
  ff::PacketPtr packet_ = ff::MakePacket();  // of the thread that encodes
  std::unique_ptr<FrameQueue> queue_;
  std::thread thread_;
  std::exception_ptr error_;  // set by the thread before it ends
};

}  // namespace orbanu
