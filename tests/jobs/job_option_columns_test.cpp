// Every format of the catalog as a job's settings: each option column of
// the job list shows a setting that some format changes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/tables/catalog_types.h"
#include "catalog/tables/job_options.h"
#include "catalog/rules/job_defaults.h"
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
  for (const int key : AllFormatKeys()) records.push_back(OutputRecordFrom(SettingsOf(key)));
  ASSERT_FALSE(records.empty());
  for (int column = colVideoCodec; column < kJobColumnCount; ++column) {
    std::set<std::string> texts;
    for (const TOutputOptions& record : records) texts.insert(OptionColumnText(record, column));
    EXPECT_GT(texts.size(), 1u) << "column " << column << " shows the same for every format";
  }
}

}  // namespace
}  // namespace orbanu
