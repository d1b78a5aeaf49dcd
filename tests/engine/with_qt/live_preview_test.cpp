// The live preview: a window per running task while Preview is on, closed
// when the task ends or the preview is switched off.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "engine/engine_harness.h"
#include "app/live_preview/live_preview_windows.h"
#include "app/live_preview/live_preview_window.h"
#include "platform/notice_pump.h"
#include "qt_app.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {


// Each call passes the same request: a 2 s clip at 320x240, smaller than the output picture.
std::string Clip() {
  ClipSpec request;
  request.name = "preview";
  request.seconds = 2;
  request.width = 320;
  request.height = 240;
  return MakeClip(request);
}

TOutputOptions SlowOptions() {
  TOutputOptions o;
  o.VideoCodec = "libx264";
  o.FrameSize = PictureSize{640, 360};
  // The 16:9 display aspect gives the 320x180 preview checked below: the longer edge shrinks to
  // 320, and 320 * 9 / 16 = 180.
  o.FrameAspectRatio = AspectRatio{16, 9};
  return o;
}

class LivePreview : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    // The windows attach in SetUp, before any test calls Start.
    windows.Attach(h.engine);
  }
  // Members are built in the order declared, so `h` exists before `pump` takes its queue.
  EngineHarness h;
  NoticePump pump{h.queue};
  LivePreviewWindows windows;
};

TEST_F(LivePreview, EachRunningTaskShowsItsPicturesOnTop) {
  const std::string folder = MakeFolder("preview-on");
  ASSERT_EQ(h.Add(Clip(), folder + "/a.mp4", SlowOptions()), 0);
  ASSERT_EQ(h.Add(Clip(), folder + "/b.mp4", SlowOptions()), 1);
  h.engine.SetPreview(true);
  h.engine.Start(2);
  // The AllDone clause ends the wait early if the tasks finish without two windows, so the assert
  // below reports it instead of waiting out the 60 s.
  ASSERT_TRUE(ProcessUntil([&] { return windows.WindowCount() == 2 || h.AllDone(); }, 60000));
  ASSERT_EQ(windows.WindowCount(), 2);
  for (int t = 0; t < 2; ++t) {
    auto* w = qobject_cast<LivePreviewWindow*>(windows.WindowOf(t));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // Shrunk to fit 320 on its longer edge, in the display aspect.
    EXPECT_EQ(w->Image().size(), QSize(320, 180));
  }
  ASSERT_TRUE(ProcessUntil([&] { return h.AllDone(); }, 60000));
  EXPECT_EQ(windows.WindowCount(), 0);
}

TEST_F(LivePreview, SwitchingOffClosesAtOnceAndShowsNoMore) {
  const std::string folder = MakeFolder("preview-off");
  ASSERT_EQ(h.Add(Clip(), folder + "/a.mp4", SlowOptions()), 0);
  // Every picture that reaches the windows, counted on its way.
  int shown = 0;
  // The handler the windows installed is copied into `show` and still called, so pictures reach
  // the windows while being counted.
  h.engine.OnPreviewFrame = [&, show = h.engine.OnPreviewFrame](int task, const PreviewImage& image) {
    ++shown;
    show(task, image);
  };
  h.engine.SetPreview(true);
  h.engine.Start(1);
  ASSERT_TRUE(ProcessUntil([&] { return windows.WindowCount() == 1 || h.AllDone(); }, 60000));
  ASSERT_EQ(windows.WindowCount(), 1);
  h.engine.SetPreview(false);
  // Counts taken right after the switch; progress must still grow past its count while `shown`
  // stays at its count.
  const int shownBefore = shown;
  const int progressBefore = h.ProgressCount(0);
  int maxWindows = 0;
  ASSERT_TRUE(ProcessUntil(
      [&] {
        // Sampled on every processing pass, so a window that reopened, even briefly, would push
        // the count past one.
        maxWindows = std::max(maxWindows, windows.WindowCount());
        return h.AllDone();
      },
      60000));
  // The task went on converting after the switch, and showed nothing of it.
  EXPECT_GT(h.ProgressCount(0), progressBefore);
  EXPECT_EQ(shown, shownBefore);
  EXPECT_EQ(windows.WindowCount(), 0);
  EXPECT_LE(maxWindows, 1);
}

TEST_F(LivePreview, OffMeansNoWindow) {
  const std::string folder = MakeFolder("preview-never");
  ASSERT_EQ(h.Add(Clip(), folder + "/a.mp4", SlowOptions()), 0);
  // Preview is never switched on here.
  h.engine.Start(1);
  int maxWindows = 0;
  ASSERT_TRUE(ProcessUntil(
      [&] {
        maxWindows = std::max(maxWindows, windows.WindowCount());
        return h.AllDone();
      },
      60000));
  EXPECT_EQ(maxWindows, 0);
}

}  // namespace
}  // namespace orbanu::test
