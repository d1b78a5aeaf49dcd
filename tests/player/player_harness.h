#pragma once
// Drives a TFFPlayer the way the preview pane does and records what it
// reports and shows.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "player/ff_player.h"
#include "support/colour_bands.h"

namespace orbanu::test {

class RecordingSink : public IVideoSink {
 public:
  void Present(std::shared_ptr<const RgbImage> picture) override;
  void ClientSize(int& width, int& height) const override;
  size_t Count() const;
  std::shared_ptr<const RgbImage> Last() const;
  std::vector<int64_t> Positions() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<const RgbImage>> pictures_;
};

class PlayerHarness {
 public:
  // `rewindAtEnd`: the pane's answer to the end, a pause and a seek to 0.
  explicit PlayerHarness(bool rewindAtEnd = true);

  bool Open(const std::string& file, bool paused = true);
  // Runs reports until `done` holds; a guard of a minute against a hang.
  bool RunUntil(const std::function<bool()>& done);
  bool RunUntilState(TPlayState state, size_t occurrence = 1);
  size_t StateCount(TPlayState state) const;

  // Declared before the player, so that they outlive its threads.
  RecordingSink sink;
  std::vector<std::string> events;  // "open 5.00 160x120", "Play", ...
  std::vector<TPlayState> states;
  std::vector<int64_t> positions;
  std::vector<std::string> logs;
  TFFPlayer player;
};

// The band at the centre of an RGB image, or -1.
int CentreBand(const RgbImage& image);

}  // namespace orbanu::test
