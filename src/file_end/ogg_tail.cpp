#include "file_end/ogg_tail.h"

#include <algorithm>

#include "file_end/ogg_page.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

const unsigned char* At(const std::string& bytes, size_t at) {
  return reinterpret_cast<const unsigned char*>(bytes.data()) + at;
}

// Pages from a page at `at` of the tail on to the file's end. A first page
// whose checksum holds starts a chain; a chain that meets other bytes is
// none. A chain of whole pages is a whole file, whether or not its last
// page carries the end-of-stream flag: writers leave it unset.
FileEnd OggChainFrom(const std::string& b, size_t at, TailScan& scan) {
  bool first = true;
  while (at < b.size()) {
    const size_t left = b.size() - at;
    if (b.compare(at, std::min<size_t>(4, left), std::string("OggS", std::min<size_t>(4, left))) != 0)
      return FileEnd::Unknown;
    const size_t size = OggPageSize(b, at);
    if (size == 0 || size > left) return first ? FileEnd::Unknown : FileEnd::Cut;
    // Only the first page's checksum is run; each page after it is a header
    // tried.
    if (!scan.Check(first ? size : 0)) return FileEnd::Unknown;
    if (first && OggPageChecksum(At(b, at), size) != AV_RL32(At(b, at + 22))) return FileEnd::Unknown;
    first = false;
    at += size;
  }
  return FileEnd::Whole;
}

}  // namespace

FileEnd OggChainsEnd(const std::string& tail, TailScan& scan) {
  scan.Read(tail.size());
  for (size_t at = tail.find("OggS"); at != std::string::npos && !scan.Ended(); at = tail.find("OggS", at + 1)) {
    const FileEnd end = OggChainFrom(tail, at, scan);
    if (end != FileEnd::Unknown) return end;
  }
  return FileEnd::Unknown;
}

int64_t OggLastGranule(const std::string& block, size_t before, uint32_t serial, TailScan& scan) {
  scan.Read(block.size());
  for (size_t at = block.rfind("OggS", before == 0 ? 0 : before - 1); at != std::string::npos;
       at = at == 0 ? std::string::npos : block.rfind("OggS", at - 1)) {
    const size_t size = OggPageSize(block, at);
    if (size == 0 || size > block.size() - at) continue;
    if (!scan.Check(size)) return -1;
    const OggPage page = OggPageAt(block, at);
    if (page.size > 0 && page.serial == serial && page.granule >= 0) return page.granule;
  }
  return -1;
}

}  // namespace orbanu
