// Times the preview player against FFmpeg's own tools on one clip:
//   preview_bench open CLIP   time to the first picture   vs ffmpeg -i CLIP -frames:v 1 -f null -
//   preview_bench seek CLIP   exact seek to 15.5 s        vs ffmpeg -ss 15.5 -i CLIP -frames:v 1 -f null -
//   preview_bench play CLIP   10 s of playing: pictures shown, CPU time vs ffplay -autoexit -t 10 CLIP
// Each case runs REPEAT times (environment, default 3); the best counts.
// PLAY_SECONDS (environment) plays that long instead of 10 s.
// Prints the figures, then one result line.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "../process_pool.h"
#include "player/ff_player.h"

using namespace orbanu;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int64_t kSeekTarget = 15500000;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double SelfCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The pane's video area: pictures fitted into 251 x 136, counted.
class CountingSink : public IVideoSink {
 public:
  void Present(std::shared_ptr<const RgbImage> picture) override {
    std::lock_guard lock(mutex_);
    last_ = picture->pts;
    if (picture->pts < limit_) ++count_;
  }
  void ClientSize(int& width, int& height) const override {
    width = 251;
    height = 136;
  }
  void Reset(int64_t limit) {
    std::lock_guard lock(mutex_);
    count_ = 0;
    last_ = -1;
    limit_ = limit;
  }
  int Count() const {
    std::lock_guard lock(mutex_);
    return count_;
  }
  int64_t Last() const {
    std::lock_guard lock(mutex_);
    return last_;
  }

 private:
  mutable std::mutex mutex_;
  int count_ = 0;
  int64_t last_ = -1;
  int64_t limit_ = INT64_MAX;
};

bool RunReportsUntil(TFFPlayer& player, const std::function<bool()>& done) {
  const auto guard = Clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (Clock::now() > guard) return false;
    player.Reports().WaitAndDrain(std::chrono::milliseconds(1));
  }
  return true;
}

bench::PoolResult RunTool(const std::vector<std::string>& argv) {
  bench::PoolResult r = bench::RunAtMost({argv}, 1);
  if (!r.AllSucceeded()) std::fprintf(stderr, "%s failed\n", argv[0].c_str());
  return r;
}

int Repeat() {
  const char* r = std::getenv("REPEAT");
  return r && std::atoi(r) > 0 ? std::atoi(r) : 3;
}

int Open(const std::string& clip) {
  double ours = 1e9, theirs = 1e9;
  for (int i = 0; i < Repeat(); ++i) {
    TFFPlayer player;
    CountingSink sink;
    const auto t0 = Clock::now();
    if (!player.Open(clip, &sink, true) || sink.Count() != 1) {
      // An open without a picture fails nothing: the probe says what was left out.
      std::string why = player.LastErrMsg();
      for (const LeftOutStream& stream : player.AVProbe().LeftOut()) why += (why.empty() ? "" : " ") + stream.line;
      std::fprintf(stderr, "open failed: %s\n", why.empty() ? "no picture was shown" : why.c_str());
      return 1;
    }
    ours = std::min(ours, Seconds(Clock::now() - t0));
    theirs = std::min(theirs, RunTool({"ffmpeg", "-nostdin", "-v", "error", "-i", clip, "-frames:v", "1", "-f",
                                       "null", "-"})
                                  .wallSeconds);
  }
  std::printf("ours first picture %.4f s, ffmpeg %.4f s\n", ours, theirs);
  std::printf("preview-open ratio %.3f\n", ours / theirs);
  return 0;
}

int Seek(const std::string& clip) {
  double ours = 1e9, theirs = 1e9;
  for (int i = 0; i < Repeat(); ++i) {
    TFFPlayer player;
    CountingSink sink;
    if (!player.Open(clip, &sink, true)) return 1;
    sink.Reset(INT64_MAX);
    const auto t0 = Clock::now();
    player.Seek(kSeekTarget, sfAny);
    if (!RunReportsUntil(player, [&] { return sink.Last() >= kSeekTarget - 40000; })) return 1;
    ours = std::min(ours, Seconds(Clock::now() - t0));
    theirs = std::min(theirs, RunTool({"ffmpeg", "-nostdin", "-v", "error", "-ss", "15.5", "-i", clip,
                                       "-frames:v", "1", "-f", "null", "-"})
                                  .wallSeconds);
  }
  std::printf("ours seek to 15.5 s %.4f s, ffmpeg %.4f s\n", ours, theirs);
  std::printf("preview-seek ratio %.3f\n", ours / theirs);
  return 0;
}

int Play(const std::string& clip, double frameRate) {
  double oursCpu = 1e9, theirsCpu = 1e9, shownBest = 0;
  const char* seconds = std::getenv("PLAY_SECONDS");
  const int playSeconds = seconds && std::atoi(seconds) > 0 ? std::atoi(seconds) : 10;
  const int64_t playLength = int64_t{playSeconds} * 1000000;
  const int inFile = static_cast<int>(frameRate * playLength / 1000000 + 0.5);
  // Neither side has a screen or a sound card here; both use SDL's dummies.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (int i = 0; i < Repeat(); ++i) {
    const double cpu0 = SelfCpuSeconds();
    {
      TFFPlayer player;
      CountingSink sink;
      sink.Reset(playLength);
      int64_t position = 0;
      player.OnPosition = [&](int64_t pts) { position = pts; };
      if (!player.Open(clip, &sink, true)) return 1;
      player.Resume();
      if (!RunReportsUntil(player, [&] { return position >= playLength; })) return 1;
      player.Stop(true);
      shownBest = std::max(shownBest, 100.0 * sink.Count() / inFile);
    }
    oursCpu = std::min(oursCpu, SelfCpuSeconds() - cpu0);
    const bench::PoolResult r = RunTool({"ffplay", "-loglevel", "quiet", "-autoexit", "-t", std::to_string(playSeconds), clip});
    theirsCpu = std::min(theirsCpu, r.cpuSeconds);
  }
  std::printf("ours %.2f s CPU (pictures 251x136), ffplay %.2f s CPU (its own window size)\n", oursCpu, theirsCpu);
  std::printf("preview-play shown %.1f cpu-ratio %.3f\n", shownBest, oursCpu / theirsCpu);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: preview_bench open|seek|play CLIP [FRAME_RATE]\n");
    return 2;
  }
  const std::string what = argv[1], clip = argv[2];
  if (what == "open") return Open(clip);
  if (what == "seek") return Seek(clip);
  if (what == "play") return Play(clip, argc > 3 ? std::atof(argv[3]) : 25.0);
  std::fprintf(stderr, "unknown case %s\n", what.c_str());
  return 2;
}
