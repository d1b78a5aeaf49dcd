// Every format of the catalog as a job's settings: each option column of
// the job list shows a setting that some format changes, in the very text
// of the format's cell.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/rules/job_defaults.h"
#include "catalog/rules/selector_text.h"
#include "catalog/tables/catalog_types.h"
#include "job_rows/job_columns.h"
#include "job_rows/option_column_text.h"

namespace orbanu {
namespace {

std::vector<int> AllFormatKeys() {
  const CatalogGeneration& catalog = CurrentCatalog();
  std::vector<int> keys;
  for (int menu = 0; menu < static_cast<int>(catalog.categories.size()); ++menu) {
    const FormatList* list = FindFormatList(catalog, catalog.categories[menu].formatListKey);
    if (!list) continue;
    for (int format = 0; format < static_cast<int>(list->formats.size()); ++format) {
      keys.push_back(FormatKeyOf(catalog, menu, format));
    }
  }
  return keys;
}

JobSettings SettingsOf(int key) {
  JobSettings s;
  s.Video_AddFileName = "/clips/holiday.avi";
  PrepareJobSettingsForKey(s, CurrentCatalog(), key, {"/nonexistent-out", ExistingOutput::Rename, {}});
  return s;
}

TEST(JobOptionColumns, EveryOptionColumnShowsASettingThatFormatsChange) {
  std::vector<TOutputOptions> records;
  for (const int key : AllFormatKeys()) records.push_back(SettingsOf(key).options);
  ASSERT_FALSE(records.empty());
  for (int column = colVideoCodec; column < kJobColumnCount; ++column) {
    std::set<std::string> texts;
    for (const TOutputOptions& record : records) texts.insert(OptionColumnText(record, column));
    EXPECT_GT(texts.size(), 1u) << "column " << column << " shows the same for every format";
  }
}

// What a column showed of a cell when the job kept the cell's text: a text
// as written, a number as written, "-1" for a number none is set for.
std::string CellText(const TextCell& cell) { return cell ? std::string(*cell) : std::string(); }
std::string NumberCellText(const TextCell& cell) {
  return !cell || cell->empty() || *cell == "AUTO" ? "-1" : std::string(*cell);
}
std::string BitrateCellText(const IntCell& cell) {
  return !cell || *cell == -1000 || *cell == -2000 ? "-1" : std::to_string(*cell);
}

TEST(JobOptionColumns, EveryFormatShowsItsCellsAsWritten) {
  for (const int key : AllFormatKeys()) {
    const FormatDefaults* row = FindFormatDefaults(CurrentCatalog(), key);
    ASSERT_NE(row, nullptr) << key;
    const TOutputOptions options = SettingsOf(key).options;
    const struct {
      int column;
      std::string expected;
    } cells[] = {
        {colFrameSize, CellText(row->Video_FrameSize)},
        {colFrameRate, CellText(row->Video_FrameRate)},
        {colAspectRatio, CellText(row->Video_FrameAspectRatio)},
        {colAudioChannels, NumberCellText(row->Video_AudioChannels)},
        {colSampleRate, NumberCellText(row->Video_AudioSampleRate)},
        {colVideoBitrate, BitrateCellText(row->Video_VideoBitrate)},
        {colAudioBitrate, BitrateCellText(row->Video_AudioBitrate)},
    };
    for (const auto& cell : cells)
      EXPECT_EQ(OptionColumnText(options, cell.column), cell.expected) << "format " << key << " column " << cell.column;
  }
}

// Every item of the size, rate and sample rate lists, picked on a job,
// shows in its column as the item reads; an item that keeps the input's
// value shows none.
TEST(JobOptionColumns, EverySelectorItemShowsAsItReads) {
  const struct {
    std::string_view listPrefix;
    Selector selector;
    int column;
    std::string none;
  } kinds[] = {
      {"RES-", Selector::Resolution, colFrameSize, ""},
      {"FPS-", Selector::FrameRate, colFrameRate, ""},
      {"SR-", Selector::SampleRate, colSampleRate, "-1"},
  };
  const std::set<std::string_view> keep = {kKeepResolution, kFormatHasNoVideo, kKeepFrameRate, kNoVideo,
                                           kAutoSampleRate};
  int items = 0;
  for (const ChoiceList& list : CurrentCatalog().choiceLists) {
    for (const auto& kind : kinds) {
      if (!list.id.starts_with(kind.listPrefix)) continue;
      for (const std::string_view item : list.items) {
        TOutputOptions options = InitialJobOptions();
        ApplySelectorText(options, kind.selector, item);
        EXPECT_EQ(OptionColumnText(options, kind.column), keep.contains(item) ? kind.none : std::string(item))
            << list.id << " " << item;
        ++items;
      }
    }
  }
  EXPECT_GT(items, 100);
}

}  // namespace
}  // namespace orbanu
