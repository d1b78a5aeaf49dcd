#pragma once
// A job's settings as the engine takes them (TOutputOptions), made from the
// catalog's working record (JobSettings), value by value.

#include <optional>
#include <string>
#include <string_view>

#include "base/option_records.h"
#include "catalog/tables/catalog_types.h"
#include "catalog/tables/job_settings.h"

namespace orbanu {

// The engine's record of a job with these settings: every field the
// settings hold a value for, the others the engine's choice. A bitrate of
// -1000 (audio also -2000), an empty or "AUTO" codec or sample rate, and an
// empty text set no value; "libx264" brings x264's default preset along and
// carries no tag.
TOutputOptions OutputRecordFrom(const JobSettings& settings);

// One selector's value from the settings into the record, the other fields
// as they are.
void TakeSelectorValue(TOutputOptions& record, const JobSettings& settings, Selector selector);

// A whole decimal number with optional sign and surrounding blanks, within
// an int; nothing otherwise.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace orbanu
