#pragma once
// The pieces of the first-generation catalog, one table per source file.

#include <array>
#include <cstddef>

#include "unreached/first_generation/tables/first_generation_tables.h"

namespace orbanu::first_generation {

std::span<const FormatCategory> Categories();
std::span<const FormatList> FormatLists();
std::span<const FormatDefaults> Defaults();
std::span<const ChoiceList> ChoiceLists();
std::span<const ChoiceProfile> Profiles();

// Turns rows written as the tables lay them out into the shared row type.
template <typename To, typename Row, std::size_t N>
constexpr std::array<To, N> ConvertRows(const Row (&rows)[N], To (*convert)(const Row&)) {
  std::array<To, N> table{};
  for (std::size_t i = 0; i < N; ++i) table[i] = convert(rows[i]);
  return table;
}

}  // namespace orbanu::first_generation
