/*
 * Runs Transcode on a worker thread started in the constructor. The constructor polls every 10 ms
 * until the run returns or the shared control reports it held. End stops or resumes the run
 * through that control and joins the thread.
 */
#include "pausing_observer.h"

#include <chrono>
#include <thread>

#include "media/input_summary.h"

namespace orbanu::test {

HeldConversion::HeldConversion(const TranscodeJob& job, RunControl& control, ITranscodeObserver& observer)
    : control_(control), worker_([this, &job, &observer] {
        // job and observer are captured by reference and must outlive the worker.
        result_ = Transcode(job, control_, observer);
        returned_ = true;
      }) {
  while (!returned_ && control_.Held() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  held_ = control_.Held() == 1;
}

HeldConversion::~HeldConversion() {
  // A run never ended is stopped and joined here, so the thread cannot outlive the object.
  if (worker_.joinable()) End(true);
}

const TranscodeResult& HeldConversion::End(bool stop) {
  if (stop) control_.Stop();
  else control_.Resume();
  worker_.join();
  return result_;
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
