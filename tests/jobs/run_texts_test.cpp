// What a progress notice writes into a row, and the status text at the end.

#include "jobs/run_texts.h"

#include <gtest/gtest.h>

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
      {10'200'000, 10'000'000, 0, 131072, "102%", nullptr, "00:00:10", "0.12MB"},
      {5'000'000, -1, 12, 393216, "N/A", "12", "00:00:05", "0.38MB"},
      {0, 0, 0, 0, "N/A", nullptr, "00:00:00", "0MB"},
      {90061'000'000, 100000'000'000, 3, 0, "90%", "3", "25:01:01", "0MB"},
      {999'999, 3'000'000, 1, 1, "33%", "1", "00:00:00", "0MB"},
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
}

TEST(RunTextsTest, AFinishedRowSaysWhenItsInputEndedEarly) {
  struct Case {
    bool early;
    int64_t converted;
    int64_t stated;
    const char* text;
  };
  const Case cases[] = {
      {false, 0, -1, "100%"},
      {true, 1'600'000, 4'000'000, "提前结束 40%"},
      {true, 0, 4'000'000, "提前结束 0%"},
      {true, 1'000'000, -1, "提前结束 0%"},
  };
  for (const Case& c : cases) {
    TTerminateInfo info;
    info.Finished = true;
    info.EndedEarly = c.early;
    info.ConvertedDuration = c.converted;
    info.StatedDuration = c.stated;
    EXPECT_EQ(FinishedProgressText(info), c.text);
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
