#pragma once
// The work of a reader of bytes read from a file (chunks or elements
// walked, frame or page headers tried, bytes run through their checksums).
// A crafted file, of headers that each claim the rest of it, would make a
// search grow with the square of what it read: it ends, finding nothing,
// once its work passes a few times the bytes read, or when the task is
// stopped.

#include <cstddef>
#include <cstdint>
#include <functional>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

class TailScan {
 public:
  // `stopped` is asked as the work goes on; empty: never stopped.
  explicit TailScan(std::function<bool()> stopped = {});
  // Stopped when the reading of `in` is broken off (the task was stopped).
  static TailScan Of(const AVFormatContext* in);

  // Bytes read from the file that the search looks through.
  void Read(size_t bytes);
  // One header tried, and `bytes` of it run through its checksum: false,
  // with nothing counted, when that passes the work the bytes read allow or
  // the task was stopped; the search then ends.
  bool Check(size_t bytes);
  bool Ended() const { return ended_; }

  uint64_t HeadersTried() const { return tried_; }
  uint64_t BytesChecked() const { return checked_; }

 private:
  std::function<bool()> stopped_;
  uint64_t allowed_ = 0;
  uint64_t checked_ = 0;
  uint64_t tried_ = 0;
  uint64_t nextStopCheck_ = 0;
  bool ended_ = false;
};

}  // namespace orbanu
