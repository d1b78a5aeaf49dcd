#include "file_end/nut_end.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "file_end/byte_cursor.h"

namespace orbanu {
namespace {

constexpr char kFileId[] = "nut/multimedia container";  // and its zero byte
constexpr uint64_t kMainCode = 0x4E4D7A561F5F04ADULL;
constexpr uint64_t kStreamCode = 0x4E5311405BF2F9DBULL;
constexpr uint64_t kSyncpointCode = 0x4E4BE4ADEECA4569ULL;
constexpr uint64_t kIndexCode = 0x4E58DD672F23E64EULL;
constexpr uint64_t kInfoCode = 0x4E49AB68B596BA78ULL;
// A packet's forward pointer past this is followed by a header checksum.
constexpr uint64_t kLongPacket = 4096;
// Enough of the end to hold the last syncpoint: one comes before every key
// frame and at least every 64 KB.
constexpr int64_t kTailBytes = int64_t{1} << 20;

enum Flag : unsigned {
  kCodedPts = 8,
  kStreamId = 16,
  kSizeMsb = 32,
  kChecksum = 64,
  kReserved = 128,
  kHeaderIdx = 1024,
  kMatchTime = 2048,
  kCoded = 4096,
  kInvalid = 8192,
};

struct FrameCode {
  unsigned flags = kInvalid;
  uint64_t sizeMul = 1;
  uint64_t sizeLsb = 0;
  uint64_t reserved = 0;
  uint64_t headerIdx = 0;
};

struct MainHeader {
  std::array<FrameCode, 256> codes;
  std::array<uint64_t, 128> elided{};  // bytes of each header a frame leaves out
  uint64_t headers = 1;
};

// Bytes read in order through the cursor, with NUT's numbers of seven
// bits a byte, the high bit set on all but the last.
class Reader {
 public:
  Reader(const std::string& bytes, size_t at) : c_(bytes) { c_.Seek(at); }
  size_t at() const { return c_.Tell(); }
  bool Short() const { return short_ || c_.Short(); }
  unsigned Byte() { return c_.U8(); }
  uint64_t V() {
    uint64_t v = 0;
    for (int i = 0; i < 10; ++i) {
      const unsigned c = Byte();
      v = v << 7 | (c & 0x7F);
      if (!(c & 0x80)) return v;
    }
    short_ = true;  // longer than any number here
    return 0;
  }
  void Skip(uint64_t n) { c_.Skip(n); }
  uint64_t Code() { return c_.RB64(); }

 private:
  ByteCursor c_;
  bool short_ = false;
};

// The main header at the file's start: its frame code table and its elided
// headers' lengths.
std::optional<MainHeader> MainHeaderOf(const InputBytes& file) {
  constexpr size_t kLargestMainHeader = 8192;
  const std::string head = file.Read(0, sizeof kFileId + 8 + kLargestMainHeader);
  if (head.compare(0, sizeof kFileId, std::string(kFileId, sizeof kFileId)) != 0) return std::nullopt;
  Reader r(head, sizeof kFileId);
  if (r.Code() != kMainCode) return std::nullopt;
  if (r.V() > kLongPacket) r.Skip(4);
  const uint64_t version = r.V();
  if (version > 3) r.V();  // its minor version
  const uint64_t streams = r.V();
  r.V();  // the largest distance between syncpoints
  const uint64_t timeBases = r.V();
  if (streams == 0 || timeBases == 0 || timeBases > 256) return std::nullopt;
  for (uint64_t i = 0; i < 2 * timeBases; ++i) r.V();
  MainHeader main;
  uint64_t mul = 1;
  uint64_t headerIdx = 0;
  for (unsigned i = 0; i < 256 && !r.Short();) {
    const uint64_t flags = r.V();
    const uint64_t fields = r.V();
    if (fields > 0) r.V();  // a time's step
    if (fields > 1) mul = r.V();
    if (fields > 2) r.V();  // a stream
    const uint64_t size = fields > 3 ? r.V() : 0;
    const uint64_t reserved = fields > 4 ? r.V() : 0;
    const uint64_t count = fields > 5 ? r.V() : mul - size;
    if (fields > 6) r.V();  // a match time
    if (fields > 7) headerIdx = r.V();
    for (uint64_t f = 8; f < fields && !r.Short(); ++f) r.V();
    if (count == 0 || count > 256 - i) return std::nullopt;
    for (uint64_t j = 0; j < count && i < 256; ++i) {
      if (i == 'N') continue;  // the first byte of every startcode is no frame's
      main.codes[i] = {static_cast<unsigned>(flags), mul, size + j, reserved, headerIdx};
      ++j;
    }
  }
  // The elided headers, where the main header goes on with them.
  const uint64_t more = r.V();
  if (!r.Short() && more < main.elided.size()) {
    main.headers = more + 1;
    for (uint64_t i = 1; i < main.headers; ++i) {
      main.elided[i] = r.V();
      r.Skip(main.elided[i]);
    }
  }
  if (r.Short()) return std::nullopt;
  return main;
}

// The bytes a frame's data takes after its header, or nothing where its
// code is none.
std::optional<uint64_t> FrameData(Reader& r, const MainHeader& main, unsigned code) {
  const FrameCode& fc = main.codes[code];
  unsigned flags = fc.flags;
  if (flags & kInvalid) return std::nullopt;
  if (flags & kCoded) flags ^= static_cast<unsigned>(r.V());
  if (flags & kStreamId) r.V();
  if (flags & kCodedPts) r.V();
  uint64_t size = fc.sizeLsb;
  if (flags & kSizeMsb) size += fc.sizeMul * r.V();
  if (flags & kMatchTime) r.V();
  uint64_t headerIdx = fc.headerIdx;
  if (flags & kHeaderIdx) headerIdx = r.V();
  uint64_t reserved = fc.reserved;
  if (flags & kReserved) reserved = r.V();
  for (uint64_t i = 0; i < reserved && !r.Short(); ++i) r.V();
  if (flags & kChecksum) r.Skip(4);
  if (headerIdx >= main.headers) return std::nullopt;
  if (size > kLongPacket) headerIdx = 0;
  if (size < main.elided[headerIdx]) return std::nullopt;
  return size - main.elided[headerIdx];
}

bool KnownCode(uint64_t code) {
  return code == kMainCode || code == kStreamCode || code == kSyncpointCode || code == kIndexCode ||
         code == kInfoCode;
}

// Frames and packets from `at` of `tail` to its end.
FileEnd UnitsFrom(const std::string& tail, size_t at, const MainHeader& main) {
  Reader r(tail, at);
  while (r.at() < tail.size()) {
    const unsigned first = static_cast<unsigned char>(tail[r.at()]);
    if (first == 'N') {
      const uint64_t code = r.Code();
      if (!r.Short() && !KnownCode(code)) return FileEnd::Unknown;
      const uint64_t forward = r.V();
      if (forward > kLongPacket) r.Skip(4);
      r.Skip(forward);
    } else {
      r.Byte();
      const std::optional<uint64_t> data = FrameData(r, main, first);
      if (!data) return r.Short() ? FileEnd::Cut : FileEnd::Unknown;
      r.Skip(*data);
    }
    if (r.Short()) return FileEnd::Cut;
  }
  return FileEnd::Whole;
}

}  // namespace

FileEnd NutEnd(const InputBytes& file) {
  const int64_t fileSize = file.Size();
  const std::optional<MainHeader> main = MainHeaderOf(file);
  if (!main) return FileEnd::Unknown;
  const int64_t from = std::max<int64_t>(0, fileSize - kTailBytes);
  const std::string tail = file.Read(from, static_cast<size_t>(fileSize - from));
  std::string syncpoint(8, '\0');
  for (int i = 0; i < 8; ++i) syncpoint[static_cast<size_t>(i)] = static_cast<char>(kSyncpointCode >> (56 - 8 * i));
  const size_t last = tail.rfind(syncpoint);
  if (last == std::string::npos) return FileEnd::Unknown;
  return UnitsFrom(tail, last, *main);
}

}  // namespace orbanu
