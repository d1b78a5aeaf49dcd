#pragma once
// The pieces of the main window's catalog, one table per source file; the
// long tables are split by format list key (0 to 13, 14 to 34).

#include "catalog/tables/catalog_types.h"
#include "catalog/tables/choice_tables.h"

namespace orbanu::current {

std::span<const FormatCategory> Categories();
std::span<const FormatList> FormatLists_0_13();
std::span<const FormatList> FormatLists_14_34();
std::span<const FormatDefaults> Defaults_0_13();
std::span<const FormatDefaults> Defaults_14_34();

}  // namespace orbanu::current
