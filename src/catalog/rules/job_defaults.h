#pragma once
// The reset of JobSettings and the chosen format's defaults into them.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/tables/catalog_types.h"
#include "catalog/tables/job_settings.h"
#include "catalog/rules/output_name.h"

namespace orbanu {

// Every field but Video_AddFileName back to its initial value ("初始化数据").
void ResetJobSettings(JobSettings& settings);

// Each cell of a defaults row that holds a value, read into its field; a
// text of no size, rate, ratio or number sets none (the engine's choice).
// Video_CopyTimestamp, which every table leaves empty, sets nothing.
void ApplyFormatDefaults(TOutputOptions& options, const FormatDefaults& row);

// The format key of a chooser position in a category; the category's
// FormatListKey comes from the category table. -1 for an unknown category.
int FormatKeyOf(const CatalogGeneration& catalog, int categoryMenuIndex, int formatIndex);

// Where the output goes and how an existing name is handled.
struct OutputTarget {
  std::string folder;
  ExistingOutput mode = ExistingOutput::Rename;
  NameClaims claims;
};

// Where the catalogs' "根据combox添加数据" procedures part ways.
struct PrepareSteps {
  // The settings are reset before the defaults; without it, a field that
  // the row leaves as it was keeps its earlier value.
  bool resetFirst = true;
  // A key without a defaults row still runs the naming rule, on the file
  // name the settings hold, moved into the target folder.
  bool nameWithoutDefaults = false;
};

// The defaults of format `key` into the settings with the output path for
// Video_AddFileName: video on, then the row's cells. False
// when a name was due and none was free; Video_OutPutFileName is then empty.
bool PrepareJobSettingsForKey(JobSettings& settings, const CatalogGeneration& catalog, int key,
                              const OutputTarget& target, const PrepareSteps& steps = {});

// The "new根据combox添加数据" procedure without its row write: reset, the
// format's defaults and the output path for Video_AddFileName. Returns the
// format key (All_Trant_Number).
int PrepareJobSettings(JobSettings& settings, const CatalogGeneration& catalog,
                       int categoryMenuIndex, int formatIndex, const OutputTarget& target);

}  // namespace orbanu
