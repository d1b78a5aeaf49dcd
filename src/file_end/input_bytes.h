#pragma once
// The bytes of an input's file as the readers of its end see them: its
// size, reads of any part of it, and the one budget of their work. Every
// byte read from the file adds to what the budget allows, every structure
// a reader looks at spends from it, and the budget looks at the stop flag
// as it goes; so each reader's work stays in proportion to what it read
// and a stopped task breaks it off.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "file_end/tail_scan.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// The most one read takes into memory: larger structures are no Info,
// Tracks, cluster, header list or tail that a reader here needs whole.
inline constexpr size_t kLargestRead = size_t{64} << 20;

class InputBytes {
 public:
  // The file of an input that OpenMediaInput opened; its stop flag is the
  // input's interrupt callback.
  explicit InputBytes(const AVFormatContext* in);
  // Crafted bytes: a file of `size` bytes that begins with `head`, the rest
  // zeros (as a sparse file reads).
  InputBytes(std::string head, int64_t size, std::function<bool()> stopped = {});

  int64_t Size() const { return size_; }
  // The input whose file this is; none for crafted bytes and a part.
  const AVFormatContext* Input() const { return in_; }
  // Up to `size` bytes (at most kLargestRead) from `at`: fewer at the
  // file's end, none outside it.
  std::string Read(int64_t at, size_t size) const;
  // The bytes from `at` to `at` + `size`, read once into memory, as a file
  // of their own that spends from this one's budget.
  InputBytes Part(int64_t at, size_t size) const;

  // One structure looked at: false once the budget is spent or the task
  // was stopped, and the reader then ends.
  bool Step() const { return budget_->Check(0); }
  TailScan& Budget() const { return *budget_; }

 private:
  InputBytes(std::string head, int64_t size, std::shared_ptr<TailScan> budget);

  const AVFormatContext* in_ = nullptr;
  std::string head_;
  int64_t size_ = 0;
  std::shared_ptr<TailScan> budget_;
};

}  // namespace orbanu
