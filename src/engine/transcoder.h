#pragma once
// One task's conversion on the worker thread: demux, decode, filter, encode
// and mux into a temporary file that becomes the output only on success.

#include <string>

#include "media/engine_records.h"
#include "engine/output_plan.h"
#include "engine/preview_image.h"
#include "engine/run_control.h"

namespace orbanu {

// What a running conversion reports; called on the worker thread.
class ITranscodeObserver {
 public:
  virtual ~ITranscodeObserver() = default;
  virtual void Progress(const TProgressInfo& info) = 0;
  virtual bool PreviewWanted() const = 0;
  virtual void Preview(PreviewImage image) = 0;
  virtual void Log(TLogLevel level, const std::string& msg) = 0;
};

struct TranscodeResult {
  bool finished = false;
  bool stopped = false;
  std::string error;  // set when an error ended the conversion
  ErrorKind errorKind = ErrorKind::Other;
  // Finished, but the input ended before its stated duration.
  bool endedEarly = false;
  int64_t convertedUs = 0;  // media converted
  int64_t statedUs = -1;    // what the input states; -1: nothing that counts
  std::string outputPath;   // finished: the file written
};

struct TranscodeJob {
  int taskIndex = 0;
  TInputOptions input;
  TOutputOptions output;  // its times limit the conversion
  OutputPlan plan;
  std::string outputPath;
  int tasksAtOnce = 1;  // share the cores with this many tasks
};

// Interval of progress notices.
inline constexpr int kProgressIntervalMs = 500;
// Interval of live preview pictures.
inline constexpr int kPreviewIntervalMs = 200;

TranscodeResult Transcode(const TranscodeJob& job, RunControl& control, ITranscodeObserver& observer);

}  // namespace orbanu
