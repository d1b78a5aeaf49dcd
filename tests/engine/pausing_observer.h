#pragma once
// A conversion driven on the test's own thread of work, paused from within
// the worker at a chosen picture, so that a test acts on a run that cannot
// finish before it lets it.

#include <atomic>
#include <string>
#include <thread>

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

// A conversion on a thread of its own, started at once; the constructor
// returns once a pause holds it or it has returned, which one of them does
// however slow the machine.
class HeldConversion {
 public:
  HeldConversion(const TranscodeJob& job, RunControl& control, ITranscodeObserver& observer);
  ~HeldConversion();
  HeldConversion(const HeldConversion&) = delete;
  HeldConversion& operator=(const HeldConversion&) = delete;
  // Held by the pause when the constructor returned.
  bool Held() const { return held_; }
  // Stops or resumes it and waits for its result.
  const TranscodeResult& End(bool stop);

 private:
  RunControl& control_;
  TranscodeResult result_;
  std::atomic<bool> returned_{false};
  bool held_ = false;
  std::thread worker_;
};

// A conversion held at its first picture, when it has made its temporary
// file, until End: what a test does meanwhile happens during the run.
class HeldAtFirstPicture {
 public:
  explicit HeldAtFirstPicture(const TranscodeJob& job) : run_(job, control_, observer_) {}
  bool Held() const { return run_.Held(); }
  const TranscodeResult& End(bool stop) { return run_.End(stop); }
  // Pictures that reached the encoder.
  int Pictures() const { return observer_.Pictures(); }

 private:
  RunControl control_;
  PausingObserver observer_{control_, 1};
  HeldConversion run_;
};

// The conversion of `clip` to MPEG-4 with MP3 sound at `output`.
TranscodeJob Mpeg4Job(const std::string& clip, const std::string& output);

}  // namespace orbanu::test
