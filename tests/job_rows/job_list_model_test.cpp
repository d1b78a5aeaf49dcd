/*
 * Checks JobListModel against the job columns and its rows: captions, widths and hidden columns
 * applied to a tree view's header, and the text each column shows from a row's texts and output
 * options. It also covers the codes built from task number, format and selector positions, and how
 * selection and job ids follow rows through swaps, removals and clears. Several tests connect to
 * dataChanged or selectionChanged and compare what was recorded, so the number and order of
 * signals are part of what is checked.
 */
#include "job_rows/job_list_model.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeView>

#include <map>
#include <set>
#include <string>

#include "job_rows/job_list_columns.h"
#include "support/code_positions.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

// The caption is what the input-file column shows, and the output name is the caption plus .mp4.
JobRow Row(const QString& input) {
  JobRow row;
  row.caption = input;
  row.Text(colOutputName) = input + ".mp4";
  return row;
}

TEST(JobListColumnsTest, CaptionsWidthsAndVisibility) {
  const struct {
    int column;
    const char* caption;
    int width;
    bool visible;
  } cases[] = {
      {0, "输入文件", 80, true},   {1, "视频时间", 70, true},   {2, "文件大小", 70, true},
      {3, "输出文件", 80, true},   {4, "转换进度", 70, true},   {5, "", 0, false},
      {6, "当前时间", 80, true},   {7, "转换大小", 80, true},   {8, "视频序号", 0, false},
      {9, "视频类别", 0, false},   {10, "视频选项", 0, false},  {11, "视频编码", 0, false},
      {12, "音频编码", 0, false},  {13, "声音频道", 0, false},  {14, "VideoTag", 0, false},
      {15, "FileExt", 0, false},   {16, "视频分辨率", 0, false}, {17, "视频比特率", 0, false},
      {18, "视频帧率", 0, false},  {19, "音频比特率", 0, false}, {20, "音频采样率", 0, false},
      {21, "视频缩放", 0, false},  {22, "视频能否", 0, false},  {23, "TargetType", 0, false},
      {24, "", 0, false},
  };
  // The table must list every column, so a column added without a row here fails at once.
  ASSERT_EQ(std::size(cases), size_t(kJobColumnCount));
  TestApp();
  JobListModel model;
  QTreeView view;
  view.setModel(&model);
  ApplyJobListColumns(*view.header());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(JobListColumnAt(c.column).caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(model.headerData(c.column, Qt::Horizontal).toString(), QString::fromUtf8(c.caption));
    EXPECT_EQ(view.header()->isSectionHidden(c.column), !c.visible);
    // Widths are compared only for shown columns; hidden ones carry 0 in the table and are only
    // checked for being hidden.
    if (c.visible) {
      EXPECT_EQ(view.header()->sectionSize(c.column), c.width);
    }
  }
}

TEST(JobListModelTest, ColumnsShowTheTextsAndTheJobsSettings) {
  JobRow row = Row("/in/a.avi");
  row.Text(colDuration) = "00:01:00";
  TOutputOptions& o = row.options;
  o.VideoCodec = "mpeg4";
  o.AudioCodec = "libmp3lame";
  o.AudioChannels = 2;
  o.VideoTag = "XVID";
  o.FileExt = ".avi";
  o.FrameSize = PictureSize{640, 480};
  o.VideoBitrate = 1200000;
  // A rate of 2500 with 2 decimals is expected to show as 25.00.
  o.FrameRate = DecimalNumber{2500, 2};
  o.AudioSampleRate = 44100;
  o.FrameAspectRatio = AspectRatio{16, 9};
  o.DisableVideo = true;
  o.TargetType = TTargetType::ttSVCD;
  o.NormType = TNormType::ntNTSC;
  // The audio bitrate is never set and shows -1, the text of a number not set.
  const std::map<int, QString> expected = {
      {colInputFile, "/in/a.avi"}, {colDuration, "00:01:00"}, {colOutputName, "/in/a.avi.mp4"},
      {colVideoCodec, "mpeg4"},    {colAudioCodec, "libmp3lame"}, {colAudioChannels, "2"},
      {colVideoTag, "XVID"},       {colFileExt, ".avi"},          {colFrameSize, "640*480"},
      {colVideoBitrate, "1200000"}, {colFrameRate, "25.00"},      {colAudioBitrate, "-1"},
      {colSampleRate, "44100"},    {colAspectRatio, "16:9"},      {colVideoDisabled, "True"},
      {colTargetType, "svcd"},     {colNormType, "NTSC"},
  };
  TestApp();
  JobListModel model;
  model.Append(row);
  for (const auto& [column, text] : expected) {
    EXPECT_EQ(row.Column(column), text) << column;
    EXPECT_EQ(model.data(model.index(0, column)).toString(), text) << column;
  }
  // New settings show at once, and a view hears of it.
  QList<int> changed;
  // Each dataChanged records its first and last column, so one signal covering a span adds two
  // entries.
  QObject::connect(&model, &QAbstractItemModel::dataChanged,
                   [&changed](const QModelIndex& from, const QModelIndex& to) { changed << from.column() << to.column(); });
  o.TargetType = TTargetType::ttIgnore;
  o.NormType = TNormType::ntAuto;
  model.SetOptions(0, o);
  EXPECT_EQ(model.Cell(0, colTargetType), "");
  EXPECT_EQ(model.Cell(0, colNormType), "");
  model.SetOptions(0, o);  // the same settings: no change
  // Only one signal is expected in all: the first SetOptions, spanning colVideoCodec to the last
  // column; the repeat adds nothing.
  EXPECT_EQ(changed, (QList<int>{colVideoCodec, kJobColumnCount - 1}));
  // A value not set shows empty, a number not set -1; a rate as written.
  o.FrameSize.reset();
  o.FrameAspectRatio.reset();
  o.AudioChannels.reset();
  // 2997 with 2 decimals shows as 29.97.
  o.FrameRate = DecimalNumber{2997, 2};
  model.SetOptions(0, o);
  EXPECT_EQ(model.Cell(0, colFrameSize), "");
  EXPECT_EQ(model.Cell(0, colAspectRatio), "");
  EXPECT_EQ(model.Cell(0, colAudioChannels), "-1");
  EXPECT_EQ(model.Cell(0, colFrameRate), "29.97");
}

// The task number, category code and option index code are shown from the
// row's typed task, format and positions; a change reaches a view in its
// own column only.
TEST(JobListModelTest, TaskFormatAndPositionsShowAsTheirCodes) {
  struct Case {
    int taskNumber;
    CategoryChoice format;
    SelectorIndexes positions;
    const char* number;
    const char* category;
    const char* code;
  };
  // The category code is the first format number plus one, then the second as two digits: {0,3}
  // gives 103, {26,12} gives 2712 and {11,5} gives 1205. The option code is six two-digit
  // positions, so -1 takes its own two characters.
  const Case cases[] = {
      {0, {}, {}, "0", "100", "000000000000"},
      {3, {0, 3}, testing::PositionsInCodeOrder({3, 4, 1, 2, 5, 6}), "3", "103", "030401020506"},
      {12, {26, 12}, testing::PositionsInCodeOrder({9, 27, 12, 0, 11, 10}), "12", "2712", "092712001110"},
      // A selector showing no item keeps its -1, as the code spells it.
      {501, {11, 5}, testing::PositionsInCodeOrder({-1, 0, 0, 0, 0, 0}), "501", "1205", "-10000000000"},
  };
  TestApp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A fresh model for each case, so that a setter given the default value is expected to send no
    // signal.
    JobListModel model;
    model.Append(Row("/in/a.avi"));
    QList<int> changed;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&changed](const QModelIndex& from, const QModelIndex& to) { changed << from.column() << to.column(); });
    model.SetTaskNumber(0, c.taskNumber);
    model.SetFormat(0, c.format);
    model.SetPositions(0, c.positions);
    EXPECT_EQ(model.data(model.index(0, colTaskNumber)).toString(), c.number);
    EXPECT_EQ(model.data(model.index(0, colCategoryCode)).toString(), c.category);
    EXPECT_EQ(model.data(model.index(0, colOptionIndexCode)).toString(), c.code);
    EXPECT_EQ(model.Row(0).format, c.format);
    EXPECT_EQ(model.Row(0).positions, c.positions);
    QList<int> expected;
    // Each change is expected in its own column only, recorded as that column twice.
    if (c.taskNumber != 0) expected << colTaskNumber << colTaskNumber;
    if (c.format != CategoryChoice{}) expected << colCategoryCode << colCategoryCode;
    if (c.positions != SelectorIndexes{}) expected << colOptionIndexCode << colOptionIndexCode;
    EXPECT_EQ(changed, expected);
  }
}

TEST(JobListModelTest, SelectionFollowsRemovalAndClear) {
  JobListModel model;
  for (const char* name : {"a", "b", "c", "d"}) model.Append(Row(name));
  QList<int> changes;
  QObject::connect(&model, &JobListModel::selectionChanged, [&changes](int row) { changes << row; });
  model.SetSelectedRow(2);
  model.Remove(0);  // the selected job moves up with its row: no change
  EXPECT_EQ(model.SelectedRow(), 1);
  EXPECT_EQ(model.Cell(1, colInputFile), "c");
  model.Remove(2);  // below the selection: nothing moves
  EXPECT_EQ(model.SelectedRow(), 1);
  model.Remove(1);  // the selected row itself
  EXPECT_EQ(model.SelectedRow(), -1);
  model.SetSelectedRow(7);  // out of range selects nothing
  EXPECT_FALSE(model.HasSelection());
  model.SetSelectedRow(0);
  model.SetSelectedRow(0);  // already selected: no change
  model.Clear();
  EXPECT_EQ(model.Count(), 0);
  EXPECT_EQ(model.SelectedRow(), -1);
  // Selecting 2, removing the selected row (-1), selecting 0 and clearing (-1); selecting 7 while
  // nothing is selected and selecting 0 again add nothing.
  EXPECT_EQ(changes, (QList<int>{2, -1, 0, -1}));
}

TEST(JobListModelTest, SwapExchangesWholeRows) {
  JobListModel model;
  JobRow a = Row("a");
  a.taskNumber = 1;
  JobRow b = Row("b");
  b.taskNumber = 2;
  const JobId idA = model.IdAt(model.Append(a));
  const JobId idB = model.IdAt(model.Append(b));
  model.Swap(0, 1);
  // Append gives each row its id, so the expected rows take those ids before the comparison; Swap
  // moves the id with the row.
  a.id = idA;
  b.id = idB;
  EXPECT_EQ(model.Row(0), b);
  EXPECT_EQ(model.Row(1), a);
}

TEST(JobListModelTest, AJobKeepsItsIdWhereverItsRowGoes) {
  JobListModel model;
  std::map<std::string, JobId> ids;
  for (const char* name : {"a", "b", "c", "d"}) ids[name] = model.IdAt(model.Append(Row(name)));
  EXPECT_EQ(std::set<JobId>({ids["a"], ids["b"], ids["c"], ids["d"]}).size(), 4u);
  EXPECT_EQ(ids.count(""), 0u);
  model.Swap(0, 3);        // d b c a
  model.Remove(1);         // d c a
  model.SetRow(0, Row("x"));  // new texts, same job
  const struct {
    const char* name;
    int row;
  } cases[] = {{"d", 0}, {"b", -1}, {"c", 1}, {"a", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(model.RowOf(ids[c.name]), c.row);
  }
  EXPECT_EQ(model.Cell(0, colInputFile), "x");
  // Id 0 belongs to no job.
  EXPECT_EQ(model.RowOf(0), -1);
  model.Clear();
  // Ids are never given twice, also after a clear.
  EXPECT_GT(model.IdAt(model.Append(Row("e"))), ids["d"]);
}

}  // namespace
}  // namespace orbanu
