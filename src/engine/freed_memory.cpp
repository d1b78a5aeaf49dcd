#include "engine/freed_memory.h"

#include <malloc.h>

#include <mutex>

namespace orbanu {

void ReturnFreedMemory() {
  // glibc's trim locks each heap while it trims it, but it sets the heaps up
  // on its first call without a lock when nothing has allocated through glibc
  // yet: under an allocator that replaces malloc (the address sanitizer's, a
  // preloaded one) two workers ending at once then trim a half-made heap and
  // crash. One trim at a time costs nothing: tasks end seconds apart.
  static std::mutex trimming;
  std::lock_guard lock(trimming);
  malloc_trim(0);
}

}  // namespace orbanu
