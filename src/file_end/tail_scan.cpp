#include "file_end/tail_scan.h"

namespace orbanu {
namespace {

// Bytes checked per byte read: the frames or pages of a whole file are
// checked about once each, those a cut or a stray header leaves twice.
constexpr uint64_t kChecksPerByteRead = 4;
// Headers tried per byte read, at the least one per byte.
constexpr uint64_t kHeaderCost = 1;
// Work, or structures looked at, between two looks at the stop flag: a
// walk through a file's chunks reads the file at every step.
constexpr uint64_t kStopCheckEvery = uint64_t{1} << 20;
constexpr uint64_t kStopCheckEveryTry = 1024;

}  // namespace

TailScan::TailScan(std::function<bool()> stopped) : stopped_(std::move(stopped)) {}

TailScan TailScan::Of(const AVFormatContext* in) {
  const AVIOInterruptCB cb = in ? in->interrupt_callback : AVIOInterruptCB{};
  if (!cb.callback) return TailScan();
  return TailScan([cb] { return cb.callback(cb.opaque) != 0; });
}

void TailScan::Read(size_t bytes) { allowed_ += kChecksPerByteRead * bytes; }

bool TailScan::Check(size_t bytes) {
  if (ended_) return false;
  const uint64_t work = checked_ + bytes + kHeaderCost * (tried_ + 1);
  if (work > allowed_) {
    ended_ = true;
    return false;
  }
  if (work >= nextStopCheck_ || tried_ % kStopCheckEveryTry == 0) {
    nextStopCheck_ = work + kStopCheckEvery;
    if (stopped_ && stopped_()) {
      ended_ = true;
      return false;
    }
  }
  checked_ += bytes;
  ++tried_;
  return true;
}

}  // namespace orbanu
