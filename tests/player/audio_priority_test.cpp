// SDL raises the priority of its sound thread; started under nice 19, no
// thread of the player, the sound thread included, runs above 19 once
// sound has been handed over.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "player/audio_output.h"
#include "player/media_clock.h"
#include "support/thread_nices.h"

namespace orbanu::test {
namespace {

// Runs in a process of its own, which it ends: 0 when every thread had
// nice 19 after the device took a second of sound.
[[noreturn]] void PlayUnderNice19() {
  if (setpriority(PRIO_PROCESS, static_cast<id_t>(getpid()), 19) != 0) std::_Exit(2);
  MediaClock clock;
  AudioOutput output(clock);
  std::string error;
  output.Open(44100, 2, error);
  if (!error.empty()) {
    std::fprintf(stderr, "no device: %s\n", error.c_str());
    std::_Exit(3);
  }
  output.Flush(1);
  output.Push(AudioChunk{std::vector<uint8_t>(44100 * 2 * 2), 0, 1});
  output.SetPaused(false);
  // The device has taken it all: its callback has run several times.
  for (int i = 0; i < 6000 && !output.Empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!output.Empty()) std::_Exit(4);
  int raised = 0;
  for (const auto& [tid, nice] : testing::ThreadNices()) {
    if (nice < 19) {
      std::fprintf(stderr, "thread %d has nice %d\n", tid, nice);
      ++raised;
    }
  }
  output.Close();
  std::fprintf(stderr, "threads above nice 19: %d\n", raised);
  std::_Exit(raised == 0 ? 0 : 1);
}

TEST(SoundThreadPriority, UnderNice19TheSoundThreadStays19) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(PlayUnderNice19(), ::testing::ExitedWithCode(0), "threads above nice 19: 0");
}

}  // namespace
}  // namespace orbanu::test
