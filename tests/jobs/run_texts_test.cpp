// What a progress notice writes into a row, and the status text at the end.

#include "jobs/run_texts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace orbanu {
namespace {

struct ProgressCase {
  int64_t current;  // µs converted
  int64_t total;    // µs of the input, -1 unknown
  int fps;
  int64_t size;
  const char* percent;
  const char* fpsText;  // nullptr: the column keeps its text
  const char* time;
  const char* mb;
};

TEST(RunTextsTest, ProgressColumnsOfANotice) {
  const ProgressCase cases[] = {
      {3'700'000, 10'000'000, 25, 1572864, "37%", "25", "00:00:03", "1.5MB"},
      {10'200'000, 10'000'000, 0, 131072, "99%", nullptr, "00:00:10", "0.12MB"},
      {5'000'000, -1, 12, 393216, "N/A", "12", "00:00:05", "0.38MB"},
      {0, 0, 0, 0, "N/A", nullptr, "00:00:00", "0MB"},
      {90061'000'000, 100000'000'000, 3, 0, "90%", "3", "25:01:01", "0MB"},
      {999'999, 3'000'000, 1, 1, "33%", "1", "00:00:00", "0MB"},
      // Within 0 to 99 until the task ends: all of the stated length, an
      // input that grew while it converted, a stated length of 0.0011 s, a
      // time before the start.
      {10'000'000, 10'000'000, 25, 0, "99%", "25", "00:00:10", "0MB"},
      {29'800'000, 10'000'000, 25, 0, "99%", "25", "00:00:29", "0MB"},
      {3'960'000, 1'100, 25, 0, "99%", "25", "00:00:03", "0MB"},
      {-40'000, 10'000'000, 0, 0, "0%", nullptr, "00:00:00", "0MB"},
  };
  for (const ProgressCase& c : cases) {
    TProgressInfo info;
    info.CurrentDuration = c.current;
    info.TotalDuration = c.total;
    info.FPS = c.fps;
    info.CurrentSize = c.size;
    const ProgressTexts texts = ProgressTextsOf(info);
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(texts.percent, c.percent);
    EXPECT_EQ(texts.fps.has_value(), c.fpsText != nullptr);
    if (c.fpsText) {
      EXPECT_EQ(*texts.fps, c.fpsText);
    }
    EXPECT_EQ(texts.currentTime, c.time);
    EXPECT_EQ(texts.convertedSize, c.mb);
  }
  // A wild stated length: 100 times the time converted does not fit 64 bits.
  TProgressInfo wild;
  wild.CurrentDuration = 500'000'000'000'000'000;
  wild.TotalDuration = 1'000'000'000'000'000'000;
  EXPECT_EQ(ProgressTextsOf(wild).percent, "50%");
}

TEST(RunTextsTest, AnEndedRowSaysHowItEnded) {
  struct Case {
    bool finished;
    bool exception;
    bool early;
    int64_t converted;
    int64_t stated;
    const char* text;
  };
  const Case cases[] = {
      {true, false, false, 0, -1, "100%"},
      {true, false, false, 10'000'000, 10'000'000, "100%"},
      {true, false, true, 1'600'000, 4'000'000, "提前结束 40%"},
      {true, false, true, 0, 4'000'000, "提前结束 0%"},
      // Cut where it states no length: no share to show.
      {true, false, true, 1'000'000, -1, "提前结束"},
      {true, false, true, 1'000'000, 0, "提前结束"},
      // Failed or stopped after a progress of the whole length.
      {false, true, false, 10'000'000, 10'000'000, "失败"},
      {false, false, false, 10'000'000, 10'000'000, "已停止"},
  };
  for (const Case& c : cases) {
    TTerminateInfo info;
    info.TaskIndex = 0;
    info.Finished = c.finished;
    info.Exception = c.exception;
    info.EndedEarly = c.early;
    info.ConvertedDuration = c.converted;
    info.StatedDuration = c.stated;
    EXPECT_EQ(EndedProgressText(info), c.text);
  }
}

TEST(RunTextsTest, EndStatusSaysHowManyDidNotFinish) {
  EXPECT_EQ(RunEndStatusText(0),
            "所有视频转换完成！如需转换其他视频文件，您可以点击“清空”按钮“清空”转换列表，然后进行添加文件。");
  EXPECT_EQ(RunEndStatusText(1), "转换已结束，但有 1 个文件未能完成转换。");
  EXPECT_EQ(RunEndStatusText(3), "转换已结束，但有 3 个文件未能完成转换。");
}

}  // namespace
}  // namespace orbanu
