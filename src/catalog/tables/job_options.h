#pragma once
// A job's options in one table. They live in three forms: the JobSettings
// fields the catalog and the selectors write, the engine's output record,
// and the texts of a job row's columns 11 to 24. Each entry pairs a
// settings field with a record field and, where it has one, a column, and
// names the texts that set no value. The add (settings
// to record, record to row), the catalog (settings to row) and Start (row to
// record) all convert through this table.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "catalog/tables/job_settings.h"
#include "catalog/tables/job_columns.h"
#include "base/option_records.h"

namespace orbanu {

// The settings field and the record field of an entry.
using SettingsField =
    std::variant<std::string JobSettings::*, std::int32_t JobSettings::*, bool JobSettings::*>;
using RecordField = std::variant<std::string TOutputOptions::*, int TOutputOptions::*, bool TOutputOptions::*,
                                 TTargetType TOutputOptions::*, TNormType TOutputOptions::*>;

// An entry without a column reaches the record from the settings only.
inline constexpr int kNoColumn = -1;

// Where the texts come from: the settings when a job is added, its row when
// it is started.
enum class OptionSource { Settings, Row };

struct JobOption {
  int column = kNoColumn;  // a JobColumn
  SettingsField settings;
  RecordField record;
  // Texts that set no value, from each source: the field gets a new
  // record's value (the engine's choice). Other texts are written: a number
  // that does not read as one leaves the field as it is.
  std::span<const std::string_view> keepFromSettings;
  std::span<const std::string_view> keepFromRow;
  // Whether the add writes the field; the extension reaches the record from
  // the row only.
  bool fromSettings = true;
  // The video codec: "libx264" brings x264's default preset along, any
  // other codec no preset.
  bool setsPreset = false;
  // The tag: from the row, a libx264 job gets none.
  bool noneWithX264 = false;
};

// The table, in column order; the entries without a column come last.
std::span<const JobOption> JobOptions();

// The settings field as text: texts as they are, numbers in decimal, a flag
// as "True" or "False".
std::string SettingsText(const JobOption& option, const JobSettings& settings);

// A new job's column: the value of the record as the engine took it where
// the record can give it back as text, else the settings' text (the
// extension, the target and the norm).
std::string NewRowText(const JobOption& option, const TOutputOptions& added, const JobSettings& settings);

// Writes each entry's text from `source` into the record. `textOf` gives
// the text of an entry. Every field an entry covers ends as its text says,
// so a job started again, or after its format changed, keeps nothing of an
// earlier value.
void ApplyOptionTexts(OptionSource source, const std::function<std::string(const JobOption&)>& textOf,
                      TOutputOptions& record);

// A whole decimal number with optional sign and surrounding blanks, within
// an int; nothing otherwise.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace orbanu
