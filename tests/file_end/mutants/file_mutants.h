#pragma once
// Damaged copies of a file, made the same way at every run from a fixed
// seed: its size fields set to 0, 1, 3, 4, their largest value and the
// file's size, chunks turned into lists of a size too small for their own
// header, truncations, and bytes changed at random. Each says how it was
// made, so that a fault it shows can be made again by hand.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "support/reader_seeds.h"

namespace orbanu::test {

struct Mutant {
  std::string bytes;
  std::string how;  // "LE32 at 212 = 0; cut to 4000 bytes"
};

// Calls `each` with `count` mutants of `file`, whose chunks are laid out
// as `seed` says.
void ForEachMutant(const std::string& file, const ReaderSeed& seed, size_t count, uint64_t randomSeed,
                   const std::function<void(const Mutant&)>& each);

}  // namespace orbanu::test
