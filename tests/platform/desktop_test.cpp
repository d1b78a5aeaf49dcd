#include <gtest/gtest.h>

#include "platform/desktop/qt_desktop_services.h"
#include "platform/mmo_log.h"

namespace orbanu {
namespace {

TEST(QtNameFiltersTest, EntriesBecomeQtFiltersMatchingAnyCase) {
  const QStringList filters = QtNameFilters(
      "所有文件格式 (*.*)|*.*|支持的视频文件格式|*.AVI;*.mkv;*.Mp4|Empty|");
  EXPECT_EQ(filters, (QStringList{
                         "所有文件格式 (*.*) (*)",
                         "支持的视频文件格式 (*.AVI *.avi *.mkv *.MKV *.Mp4 *.mp4 *.MP4)",
                         "Empty ()",
                     }));
}

TEST(MmoLogTest, LineBreaksMakeSeveralLines) {
  MmoLog log;
  log.Add("");
  log.Add("***Can do convert.");
  log.Add("Input #0\r\n  Stream #0:0\n  Stream #0:1");
  EXPECT_EQ(log.Lines(), (QStringList{"", "***Can do convert.", "Input #0", "  Stream #0:0",
                                      "  Stream #0:1"}));
  EXPECT_TRUE(log.Contains("***Can do convert."));
}

TEST(MmoLogTest, KeepsTheNewestLinesOnly) {
  MmoLog log;
  for (qsizetype i = 0; i < MmoLog::kMaxLines + 2; ++i) log.Add(QString::number(i));
  EXPECT_EQ(log.Lines().size(), MmoLog::kMaxLines);
  EXPECT_EQ(log.Lines().front(), "2");
  EXPECT_EQ(log.Lines().back(), QString::number(MmoLog::kMaxLines + 1));
}

}  // namespace
}  // namespace orbanu
