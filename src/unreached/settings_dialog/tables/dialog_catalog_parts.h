#pragma once
// The pieces of the Settings dialog's catalog, one table per source file.

#include "catalog/tables/catalog_types.h"

namespace orbanu::dialog {

std::span<const FormatCategory> Categories();
std::span<const FormatList> FormatLists();
std::span<const FormatDefaults> Defaults();
std::span<const ChoiceList> ChoiceLists();
std::span<const ChoiceProfile> Profiles();

}  // namespace orbanu::dialog
