#include "file_end/mov_end.h"

#include <cstdint>
#include <string>

#include "file_end/byte_cursor.h"
#include "file_end/movie_fragments.h"

namespace orbanu {
namespace {

// A stated duration this far past the fragments is more than a rounding.
constexpr int64_t kFragmentsSlackUs = AV_TIME_BASE / 2;

FileEnd BoxesEnd(const InputBytes& file) {
  const int64_t fileSize = file.Size();
  int64_t at = 0;
  while (at < fileSize && fileSize - at >= 8) {
    const std::string head = file.Read(at, 16);
    if (!file.Step()) return FileEnd::Unknown;
    ByteCursor box(head);
    uint64_t size = box.RB32();
    box.Skip(4);
    if (size == 0) return FileEnd::Unknown;  // reaches to the end of the file, wherever that is
    if (size == 1) {
      size = box.RB64();
      if (box.Short() || size < 16) return FileEnd::Unknown;
    } else if (size < 8) {
      return FileEnd::Unknown;
    }
    at = FarSum(at, size);
    if (FileEndAt(at, fileSize) == FileEnd::Cut) return FileEnd::Cut;
  }
  return FileEnd::Whole;
}

}  // namespace

// A fragmented MP4 that ends between two fragments shows the fragments
// it lost only by the duration its movie extends header states.
FileEnd MovEnd(const InputBytes& file) {
  const FileEnd boxes = BoxesEnd(file);
  if (boxes != FileEnd::Whole) return boxes;
  const MovieFragments fragments = MovieFragmentsOf(file);
  if (fragments.statedUs < 0 || fragments.heldUs < 0) return boxes;
  return fragments.statedUs > fragments.heldUs + kFragmentsSlackUs ? FileEnd::Cut : FileEnd::Whole;
}

}  // namespace orbanu
