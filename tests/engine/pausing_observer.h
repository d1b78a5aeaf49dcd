#pragma once
// A conversion driven on the test's own thread of work, paused from within
// the worker at a chosen picture, so that a test acts on a run that cannot
// finish before it lets it.

#include <atomic>
#include <string>

#include "engine/transcoder.h"

namespace orbanu::test {

// Counts the pictures that reach the encoder (PreviewWanted is asked once
// for each) and pauses the run at picture `pauseAt`, from the worker itself.
class PausingObserver final : public ITranscodeObserver {
 public:
  PausingObserver(RunControl& control, int pauseAt) : control_(control), pauseAt_(pauseAt) {}
  void Progress(const TProgressInfo&) override {}
  bool PreviewWanted() const override {
    if (++pictures_ == pauseAt_) control_.Pause();
    return false;
  }
  void Preview(PreviewImage) override {}
  void Log(TLogLevel, const std::string&) override {}
  int Pictures() const { return pictures_; }

 private:
  RunControl& control_;
  int pauseAt_;
  mutable int pictures_ = 0;
};

// Waits until the worker is held by a pause or has returned (`returned`):
// one of them comes, however slow the machine.
void WaitUntilHeldOrReturned(const RunControl& control, const std::atomic<bool>& returned);

// The conversion of `clip` to MPEG-4 with MP3 sound at `output`.
TranscodeJob Mpeg4Job(const std::string& clip, const std::string& output);

}  // namespace orbanu::test
