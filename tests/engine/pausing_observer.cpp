#include "pausing_observer.h"

#include <chrono>
#include <thread>

#include "media/input_summary.h"

namespace orbanu::test {

void WaitUntilHeldOrReturned(const RunControl& control, const std::atomic<bool>& returned) {
  while (!returned && control.Held() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TranscodeJob Mpeg4Job(const std::string& clip, const std::string& output) {
  const InputSummary summary = SummarizeInput(clip, "");
  TOutputOptions options;
  InitOutputOptions(options);
  options.VideoCodec = "mpeg4";
  options.AudioCodec = "libmp3lame";
  TInputOptions input;
  InitInputOptions(input);
  input.FileName = clip;
  return TranscodeJob{0, input, options, PlanOutput(summary, output, options), output};
}

}  // namespace orbanu::test
