#pragma once
// A writing context over a file descriptor that stays the caller's: the
// muxer writes into the very file that was created and locked, so no name
// is ever opened a second time (a name swapped for a link meanwhile leads
// nowhere).

#include <memory>

extern "C" {
#include <libavformat/avio.h>
}

namespace orbanu {

struct FdWriterFree {
  void operator()(AVIOContext* pb) const;
};
using FdWriterPtr = std::unique_ptr<AVIOContext, FdWriterFree>;

// Writes and seeks on `fd`, which must outlive it; throws EngineError when
// memory runs out. Write errors (a full disk) stay in the context's error.
FdWriterPtr MakeFdWriter(int fd);

}  // namespace orbanu
