// Memory that a task frees goes back to the system, so that a long run of
// tasks does not grow: picture-sized blocks freed in any order are not kept
// by the process.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/process_tuning.h"

namespace orbanu {
namespace {

void* Touched(size_t size) {
  void* p = std::malloc(size);
  std::memset(p, 1, size);
  asm volatile("" : : "r"(p) : "memory");  // the block is used
  return p;
}

TEST(EngineMemory, FreedPicturesAreNotKeptByTheProcess) {
  TuneAllocator();
  constexpr size_t kPicture = 1280 * 720 * 3 / 2;  // a 720p 4:2:0 picture
  // A larger block freed first, as at the end of an earlier task.
  std::free(Touched(4 * kPicture));
  std::vector<void*> pictures;
  for (int i = 0; i < 32; ++i) pictures.push_back(Touched(kPicture));
  void* last = Touched(64);  // a small block that outlives the pictures
  for (void* p : pictures) std::free(p);
  const size_t heldFree = mallinfo2().fordblks;
  std::free(last);
  EXPECT_LT(heldFree, 4 * kPicture) << "bytes freed but kept by the process";
}

}  // namespace
}  // namespace orbanu
