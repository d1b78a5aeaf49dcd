/*
 * Implements the player test harness. RecordingSink stands in for the screen: it reports a fixed
 * client area and keeps every picture presented, guarding that list with a mutex in each member
 * that touches it. PlayerHarness hooks the player's callbacks to record opens, positions, states
 * and log lines. RunUntil pumps the player's reports until a test's condition holds or a minute
 * passes.
 */
#include "player_harness.h"

#include <chrono>
#include <cstdio>

namespace orbanu::test {

void RecordingSink::Present(std::shared_ptr<const RgbImage> picture) {
  std::lock_guard lock(mutex_);
  pictures_.push_back(std::move(picture));
}

void RecordingSink::ClientSize(int& width, int& height) const {
  // The fixed 251x136 area bounds the largest picture the player can fit; display-shape tests
  // derive their expected sizes from it.
  width = 251;
  height = 136;
}

size_t RecordingSink::Count() const {
  std::lock_guard lock(mutex_);
  return pictures_.size();
}

std::shared_ptr<const RgbImage> RecordingSink::Last() const {
  std::lock_guard lock(mutex_);
  // Returns null when nothing has been presented yet.
  return pictures_.empty() ? nullptr : pictures_.back();
}

std::vector<int64_t> RecordingSink::Positions() const {
  std::lock_guard lock(mutex_);
  std::vector<int64_t> out;
  for (const auto& p : pictures_) out.push_back(p->pts);
  return out;
}

PlayerHarness::PlayerHarness(bool rewindAtEnd) {
  // Records the duration divided by 1e6, with two decimals, and the frame size. For example,
  // 2000000 and 160x120 give "open 2.00 160x120". The two out-parameters are left untouched.
  player.OnFileOpen = [this](int64_t duration, int w, int h, int&, int&) {
    char line[96];
    std::snprintf(line, sizeof line, "open %.2f %dx%d", static_cast<double>(duration) / 1e6, w, h);
    events.push_back(line);
  };
  player.OnPosition = [this](int64_t pts) { positions.push_back(pts); };
  player.OnState = [this, rewindAtEnd](TPlayState state) {
    states.push_back(state);
    events.push_back(PlayStateName(state));
    // With rewindAtEnd, reaching the end pauses and seeks back to 0 so the clip can be played
    // again.
    if (state == TPlayState::psEnd && rewindAtEnd) {
      player.Pause();
      player.Seek(0, sfAny);
    }
  };
  player.OnLog = [this](const std::string& line) { logs.push_back(line); };
}

bool PlayerHarness::Open(const std::string& file, bool paused) {
  return player.Open(file, &sink, paused);
}

bool PlayerHarness::RunUntil(const std::function<bool()>& done) {
  // The one-minute guard makes RunUntil return false instead of hanging when the condition never
  // holds.
  const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > guard) return false;
    // Waits up to 20 ms for reports and drains them before testing the condition again.
    player.Reports().WaitAndDrain(std::chrono::milliseconds(20));
  }
  return true;
}

size_t PlayerHarness::StateCount(TPlayState state) const {
  size_t n = 0;
  for (TPlayState s : states) n += s == state;
  return n;
}

bool PlayerHarness::RunUntilState(TPlayState state, size_t occurrence) {
  // occurrence counts from 1, so RunUntilState(psEnd, 2) waits for the second end.
  return RunUntil([&] { return StateCount(state) >= occurrence; });
}

int CentreBand(const RgbImage& image) {
  if (image.Empty()) return -1;
  // Points at the centre pixel in row-major RGB, three bytes per pixel. For 160x120 that is offset
  // (60*160+80)*3 = 29040.
  const uint8_t* p = &image.pixels[(static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 3];
  for (int b = 0; b < 5; ++b)
    if (PixelIs(p, static_cast<Band>(b))) return b;
  return -1;
}

}  // namespace orbanu::test
