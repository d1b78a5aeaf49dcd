#pragma once
// The writing of a conversion's output: the container written into a
// temporary file beside the output, with rising timestamps per stream, the
// packets of every encoder (the video encoder's own thread too) one at a
// time, and the file given the output name only when everything has been
// written, or removed.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/fd_writer.h"
#include "engine/output_plan.h"
#include "engine/ps_timestamps.h"
#include "engine/stream_encoder.h"
#include "engine/temp_output.h"
#include "engine/transcoder.h"
#include "engine/written_length.h"
#include "media/ff_handles.h"

namespace orbanu {

class WriteStage {
 public:
  WriteStage(const OutputPlan& plan, ITranscodeObserver& observer);

  // Every step throws EngineError (naming the output) on failure.
  // Makes the container and holds the output's folder.
  void Init();
  bool GlobalHeader() const;
  AVStream* AddStream(const IStreamEncoder& encoder);
  // Creates the temporary file and writes the header.
  void Begin();
  // A packet of the stream's encoder, timestamps in `encoderTimeBase`; from
  // any thread. Throws once the output's folder has been removed.
  void Work(AVPacket* packet, AVStream* stream, AVRational encoderTimeBase);
  // Writes the trailer, closes the file and gives it the output name, or
  // the numbered one TempOutput::Commit takes; returns the path written.
  std::string Close(const TOutputOptions& output, const FileSet& inputs);
  // Closes and removes the temporary file; the output path is untouched.
  // Returns why the temporary file remains, when it does.
  std::string Abandon();

  // What has been written: bytes, and where the output file reaches (where
  // what it holds ends, after the container moved the timestamps forward
  // so that none is negative: a sound encoder's delay starts it before
  // zero).
  struct Figures {
    int64_t bytes = 0;
    int64_t endUs = 0;
  };
  Figures Written() const;
  // Where what the output holds ends, on the input's time line: how much
  // of the input was converted; and where its sound ends.
  int64_t EndUs() const { return written_.EndUs(); }
  int64_t SoundEndUs() const { return written_.SoundEndUs(); }

 private:
  void Check(int err) const;

  const OutputPlan& plan_;
  ITranscodeObserver& observer_;
  TempOutput temp_;
  FdWriterPtr writer_;  // over temp_'s descriptor; outlives out_
  ff::OutputPtr out_;
  mutable std::mutex mutex_;  // the writing and its figures, for every thread
  std::vector<int64_t> lastDts_;  // per stream
  WrittenLength written_;
  bool movesNegative_ = false;
  bool warnedMoved_ = false;
  bool mendPs_ = false;
  PsTimestampMender psMender_;
};

}  // namespace orbanu
