#pragma once
// A bounded reader over bytes read from a file (FFmpeg's GetByteContext):
// every read is checked against what is left, and one that runs past the
// end reads zeros and marks the cursor short; no read ever reaches past its
// bytes. Offsets and sizes taken from the bytes are combined only through
// the sums below, which cannot wrap.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbanu {

// Farther than any file reaches: a sum of an offset and a size from the
// bytes stops there, so a crafted size of 2^64 - 1 reads as "past the end"
// and never wraps to a small offset.
inline constexpr int64_t kFarOffset = INT64_MAX / 4;

// `at` + `size`, or kFarOffset where that is farther (or `at` is negative
// or already far).
int64_t FarSum(int64_t at, uint64_t size);
// `at` rounded up to a multiple of `align` (a power of two), within kFarOffset.
int64_t AlignUp(int64_t at, int64_t align);

class ByteCursor {
 public:
  ByteCursor() = default;
  explicit ByteCursor(std::string_view bytes) : b_(bytes) {}
  explicit ByteCursor(const std::string& bytes) : b_(bytes) {}
  // A cursor outlives no bytes it reads.
  explicit ByteCursor(std::string&&) = delete;

  size_t Tell() const { return at_; }
  size_t Size() const { return b_.size(); }
  size_t Left() const { return b_.size() - at_; }
  // A read or skip asked for more than was left.
  bool Short() const { return short_; }

  // To `at` of the bytes; past their end: to the end, short.
  void Seek(uint64_t at);
  void Skip(uint64_t n);

  unsigned U8();
  uint32_t RL16() { return static_cast<uint32_t>(Little(2)); }
  uint32_t RL32() { return static_cast<uint32_t>(Little(4)); }
  uint64_t RL64() { return Little(8); }
  uint32_t RB16() { return static_cast<uint32_t>(Big(2)); }
  uint32_t RB24() { return static_cast<uint32_t>(Big(3)); }
  uint32_t RB32() { return static_cast<uint32_t>(Big(4)); }
  uint64_t RB64() { return Big(8); }
  // The next `n` bytes, fewer (and short) at the end.
  std::string_view Bytes(uint64_t n);
  // A cursor over the next `n` bytes, moved past; fewer (and short) at the end.
  ByteCursor Sub(uint64_t n);

  // Whether the bytes from the cursor on begin with `tag`; moves nothing.
  bool StartsWith(std::string_view tag) const;
  // The byte `ahead` of the cursor, 0 past the end; moves nothing.
  unsigned PeekU8(size_t ahead = 0) const;

 private:
  uint64_t Little(size_t n);
  uint64_t Big(size_t n);

  std::string_view b_;
  size_t at_ = 0;
  bool short_ = false;
};

}  // namespace orbanu
