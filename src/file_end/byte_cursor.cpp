/*
 * Implements the bounded cursor and the offset sums that cannot wrap. Every read goes through
 * Bytes, which takes no more than is left and sets the short flag when it falls short. Little and
 * Big build values only from bytes that are really there, and give 0 when fewer came.
 */
#include "file_end/byte_cursor.h"

#include <algorithm>

namespace orbanu {

int64_t FarSum(int64_t at, uint64_t size) {
  // Example: with at = 100 and size = 2^64 - 1, the size is not below kFarOffset - 100, so the sum
  // is kFarOffset and never wraps to a small offset. A negative `at` also maps to kFarOffset.
  if (at < 0 || at >= kFarOffset || size >= static_cast<uint64_t>(kFarOffset - at)) return kFarOffset;
  return at + static_cast<int64_t>(size);
}

int64_t AlignUp(int64_t at, int64_t align) {
  if (align <= 1) return at;
  const int64_t up = FarSum(at, static_cast<uint64_t>(align - 1));
  // The mask rounds the raised value down, so `align` must be a power of two: at = 13 and align =
  // 8 give 20 & ~7 = 16.
  return up >= kFarOffset ? kFarOffset : up & ~(align - 1);
}

void ByteCursor::Seek(uint64_t at) {
  if (at > b_.size()) {
    short_ = true;
    at_ = b_.size();
  } else {
    at_ = static_cast<size_t>(at);
  }
}

void ByteCursor::Skip(uint64_t n) {
  if (n > Left()) {
    short_ = true;
    at_ = b_.size();
  } else {
    at_ += static_cast<size_t>(n);
  }
}

unsigned ByteCursor::U8() { return static_cast<unsigned>(Big(1)); }

uint64_t ByteCursor::Little(size_t n) {
  uint64_t v = 0;
  const std::string_view bytes = Bytes(n);
  // The last byte is the most significant, so it is shifted in first: bytes 01 02 give 0x0201.
  for (size_t i = bytes.size(); i-- > 0;) v = v << 8 | static_cast<unsigned char>(bytes[i]);
  // A partial read gives 0, not a value built from fewer bytes.
  return bytes.size() == n ? v : 0;
}

uint64_t ByteCursor::Big(size_t n) {
  uint64_t v = 0;
  const std::string_view bytes = Bytes(n);
  for (const char c : bytes) v = v << 8 | static_cast<unsigned char>(c);
  return bytes.size() == n ? v : 0;
}

std::string_view ByteCursor::Bytes(uint64_t n) {
  const size_t take = static_cast<size_t>(std::min<uint64_t>(n, Left()));
  // The flag is never cleared, so Short reports any earlier overrun.
  if (take < n) short_ = true;
  const std::string_view bytes = b_.substr(at_, take);
  at_ += take;
  return bytes;
}

ByteCursor ByteCursor::Sub(uint64_t n) { return ByteCursor(Bytes(n)); }

bool ByteCursor::StartsWith(std::string_view tag) const { return b_.substr(at_).starts_with(tag); }

unsigned ByteCursor::PeekU8(size_t ahead) const {
  return ahead < Left() ? static_cast<unsigned char>(b_[at_ + ahead]) : 0;
}

}  // namespace orbanu
