// Every format of the catalog through the three forms of a job's options:
// the row that the catalog writes from the settings, once started, hands
// the engine what the add makes of the same settings, and so does the row
// the add writes; and every option column's text reaches the record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/tables/catalog_types.h"
#include "catalog/rules/job_defaults.h"
#include "jobs/new_job.h"
#include "jobs/run_task.h"
#include "output_record_text.h"

namespace orbanu {
namespace {

using testing::Describe;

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

JobRow CatalogRow(const JobSettings& s) {
  JobRow row;
  row.caption = "/clips/holiday.avi";
  for (const auto& [column, text] : FormatDefaultsColumns(s)) row.Column(column) = QString::fromStdString(text);
  return row;
}

// Start over a slot that holds only what no column carries (the volume, the
// muxer and the filters, as the add stored them).
TOutputOptions Started(const JobRow& row, const TOutputOptions& added) {
  TOutputOptions slot;
  InitOutputOptions(slot);
  slot.AudioVolume = added.AudioVolume;
  slot.FileFormat = added.FileFormat;
  slot.VideoFilters = added.VideoFilters;
  TInputOptions input;
  WriteRowIntoSlot(row, input, slot);
  return slot;
}

// The record as the engine applies it: a bitrate not above 0 leaves the
// engine's choice, whichever number says so.
TOutputOptions AsApplied(TOutputOptions o) {
  for (int* bitrate : {&o.VideoBitrate, &o.AudioBitrate}) {
    if (*bitrate <= 0) *bitrate = -1;
  }
  return o;
}

TEST(JobOptionsRoundTrip, EveryFormatsRowsHandTheEngineWhatTheAddMakes) {
  const std::vector<int> keys = AllFormatKeys();
  ASSERT_FALSE(keys.empty());
  for (const int key : keys) {
    SCOPED_TRACE(key);
    const JobSettings s = SettingsOf(key);
    TOutputOptions added = OutputRecordFrom(s);
    added.FileName = "/nonexistent-out/holiday.mp4";
    // The add's record has no extension; a row carries the settings' one.
    TOutputOptions expected = AsApplied(added);
    expected.FileName.clear();
    expected.FileExt = s.Video_FileExt;

    const TOutputOptions fromCatalogRow = Started(CatalogRow(s), added);
    EXPECT_EQ(AsApplied(fromCatalogRow), expected)
        << Describe(AsApplied(fromCatalogRow)) << "\n" << Describe(expected);

    const TOutputOptions fromAddedRow = Started(NewJobRow({}, added, s), added);
    EXPECT_EQ(AsApplied(fromAddedRow), expected) << Describe(AsApplied(fromAddedRow)) << "\n" << Describe(expected);
  }
}

TEST(JobOptionsRoundTrip, EveryOptionColumnReachesTheRecord) {
  std::vector<JobRow> rows;
  for (const int key : AllFormatKeys()) rows.push_back(CatalogRow(SettingsOf(key)));
  ASSERT_FALSE(rows.empty());
  const TOutputOptions added;
  const JobRow& base = rows.front();
  const TOutputOptions started = AsApplied(Started(base, added));
  // Some format's text in the column, over the first format's row, changes
  // what the engine gets.
  for (int column = colVideoCodec; column < kJobColumnCount; ++column) {
    bool reaches = false;
    for (const JobRow& other : rows) {
      JobRow row = base;
      row.Column(column) = other.Column(column);
      if (AsApplied(Started(row, added)) != started) {
        reaches = true;
        break;
      }
    }
    EXPECT_TRUE(reaches) << "column " << column << " changes nothing the engine gets";
  }
}

}  // namespace
}  // namespace orbanu
