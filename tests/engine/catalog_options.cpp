/*
 * Builds engine-test output options from the current catalog's format defaults, including iPhone
 * MPEG-4.
 */
#include "catalog_options.h"

#include "catalog/rules/job_defaults.h"

namespace orbanu::test {

// A cell with no value gives "".
std::string Text(const TextCell& cell) { return std::string(cell.value_or("")); }

TOutputOptions OptionsOf(const FormatDefaults& d) {
  JobSettings s;
  ApplyFormatDefaults(s.options, d);
  return s.options;
}

void Iphone(TOutputOptions& o) { o = OptionsOf(*FindFormatDefaults(CurrentCatalog(), kIphoneMpeg4)); }

}  // namespace orbanu::test
