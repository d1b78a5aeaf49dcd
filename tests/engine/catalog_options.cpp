#include "catalog_options.h"

#include "catalog/tables/job_options.h"
#include "catalog/rules/job_defaults.h"

namespace orbanu::test {

std::string Text(const TextCell& cell) { return std::string(cell.value_or("")); }

TOutputOptions OptionsOf(const FormatDefaults& d) {
  JobSettings s;
  ApplyFormatDefaults(s, d);
  const auto textOf = [&s](const JobOption& option) { return SettingsText(option, s); };
  TOutputOptions o;
  InitOutputOptions(o);
  ApplyOptionTexts(OptionSource::Settings, textOf, o);  // the add
  ApplyOptionTexts(OptionSource::Row, textOf, o);       // Start, over the row the catalog wrote
  return o;
}

}  // namespace orbanu::test
