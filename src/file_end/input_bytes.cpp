/*
 * Backs InputBytes with either an opened input or crafted bytes held in memory. A file and every
 * Part cut from it share one TailScan budget, so bytes read through any of them add to the same
 * budget.
 */
#include "file_end/input_bytes.h"

#include <algorithm>
#include <utility>

#include "media/media_input.h"

namespace orbanu {

InputBytes::InputBytes(const AVFormatContext* in)
    : in_(in),
      size_(in && in->pb ? std::max<int64_t>(0, avio_size(in->pb)) : 0),
      budget_(std::make_shared<TailScan>(TailScan::Of(in))) {}

InputBytes::InputBytes(std::string head, int64_t size, std::function<bool()> stopped)
    : head_(std::move(head)),
      size_(std::max<int64_t>(0, size)),
      budget_(std::make_shared<TailScan>(std::move(stopped))) {
  // The crafted bytes count as read.
  budget_->Read(head_.size());
}

InputBytes::InputBytes(std::string head, int64_t size, std::shared_ptr<TailScan> budget)
    : head_(std::move(head)), size_(size), budget_(std::move(budget)) {}

std::string InputBytes::Read(int64_t at, size_t size) const {
  if (at < 0 || at >= size_) return {};
  // Example: with size_ 1000, a read at 900 of 500 bytes returns 100.
  const size_t n =
      static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(std::min(size, kLargestRead)), size_ - at));
  if (in_) {
    std::string bytes = ReadInputBytes(in_, at, n);
    budget_->Read(bytes.size());
    return bytes;
  }
  std::string bytes(n, '\0');
  // Bytes past head_ stay zero, because copy stops at head_'s end.
  if (static_cast<uint64_t>(at) < head_.size()) head_.copy(bytes.data(), n, static_cast<size_t>(at));
  return bytes;
}

InputBytes InputBytes::Part(int64_t at, size_t size) const {
  std::string bytes = Read(at, size);
  const auto n = static_cast<int64_t>(bytes.size());
  // The part's size is what was actually read, so a part near the file's end is shorter than
  // asked.
  return InputBytes(std::move(bytes), n, budget_);
}

}  // namespace orbanu
