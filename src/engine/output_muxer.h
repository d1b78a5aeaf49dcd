#pragma once
// The output side of a conversion: the container written into a temporary
// file beside the output, with rising timestamps per stream, renamed to the
// output name only when everything has been written.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fd_writer.h"
#include "engine/output_plan.h"
#include "engine/ps_timestamps.h"
#include "engine/stream_encoder.h"
#include "engine/temp_output.h"
#include "engine/written_length.h"
#include "media/ff_handles.h"

namespace orbanu {

class OutputMuxer {
 public:
  explicit OutputMuxer(const OutputPlan& plan);

  // Every step throws EngineError (naming the output) on failure.
  // Makes the container and holds the output's folder.
  void Create();
  bool GlobalHeader() const;
  AVStream* AddStream(const IStreamEncoder& encoder);
  // Creates the temporary file and writes the header.
  void Begin();
  // A packet of the stream's encoder, timestamps in `encoderTimeBase`;
  // throws once the output's folder has been removed.
  void Write(AVPacket* packet, AVStream* stream, AVRational encoderTimeBase);
  // Writes the trailer, closes the file and gives it the output name, or
  // the numbered one TempOutput::Commit takes; returns the path written.
  std::string Finish(bool keepExisting, const FileSet& inputs, const std::string& numberedFrom, int number);
  // Closes and removes the temporary file; the output path is untouched.
  // Returns why the temporary file remains, when it does.
  std::string Abandon();

  int64_t BytesWritten() const;
  // Where what the output holds ends, on the input's time line: how much
  // of the input was converted.
  int64_t EndUs() const { return written_.EndUs(); }
  int64_t SoundEndUs() const { return written_.SoundEndUs(); }
  // Where the output file reaches: that end after the container moved the
  // timestamps forward so that none is negative (a sound encoder's delay
  // starts it before zero).
  int64_t OutputEndUs() const;
  // Timestamps of the input went back and were moved forward.
  bool TimestampsMoved() const { return timestampsMoved_; }

 private:
  void Check(int err) const;

  const OutputPlan& plan_;
  TempOutput temp_;
  FdWriterPtr writer_;  // over temp_'s descriptor; outlives out_
  ff::OutputPtr out_;
  std::vector<int64_t> lastDts_;  // per stream
  WrittenLength written_;
  bool movesNegative_ = false;
  bool timestampsMoved_ = false;
  bool mendPs_ = false;
  PsTimestampMender psMender_;
};

}  // namespace orbanu
