#pragma once
// The writing of a conversion's output: the container into a temporary
// file, the packets of every encoder (the video encoder's own thread too)
// one at a time, and the file given its name at the end or removed.

#include <cstdint>
#include <mutex>
#include <string>

#include "engine/output_muxer.h"
#include "engine/transcoder.h"

namespace orbanu {

class WriteStage {
 public:
  WriteStage(const OutputPlan& plan, ITranscodeObserver& observer) : muxer_(plan), observer_(observer) {}

  // Every step throws EngineError (naming the output) on failure.
  void Init() { muxer_.Create(); }
  bool GlobalHeader() const { return muxer_.GlobalHeader(); }
  AVStream* AddStream(const IStreamEncoder& encoder) { return muxer_.AddStream(encoder); }
  // Creates the temporary file and writes the header.
  void Begin() { muxer_.Begin(); }
  // A packet of the stream's encoder, timestamps in `encoderTimeBase`; from
  // any thread.
  void Work(AVPacket* packet, AVStream* stream, AVRational encoderTimeBase);
  // Writes the trailer and gives the file its name; returns the path.
  std::string Close(const TOutputOptions& output, const FileSet& inputs);
  // Removes the temporary file; returns why it remains, when it does.
  std::string Abandon() { return muxer_.Abandon(); }

  // What has been written: bytes, and where the output file reaches.
  struct Figures {
    int64_t bytes = 0;
    int64_t endUs = 0;
  };
  Figures Written() const;
  // How much of the input the output holds: all of it, and its sound.
  int64_t EndUs() const { return muxer_.EndUs(); }
  int64_t SoundEndUs() const { return muxer_.SoundEndUs(); }

 private:
  OutputMuxer muxer_;
  ITranscodeObserver& observer_;
  mutable std::mutex mutex_;  // the muxer and its warning, for every thread
  bool warnedDts_ = false;
};

}  // namespace orbanu
