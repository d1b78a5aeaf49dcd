#pragma once
// The main window's choice tables, one table per source file; the profile
// table is split by format list key (0 to 13, 14 to 34).

#include "catalog/tables/choice_types.h"

namespace orbanu::current {

std::span<const ChoiceList> ChoiceLists();
std::span<const ChoiceProfile> Profiles_0_13();
std::span<const ChoiceProfile> Profiles_14_34();

}  // namespace orbanu::current
