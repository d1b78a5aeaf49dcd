/*
 * Walks and edits the Ogg pages held in a byte string for tests. OggPageStarts finds page offsets
 * by chaining OggPageSize from offset 0, and each edit rewrites header fields in place and then
 * resets that page's checksum with SetOggPageCrc. Granule positions are copied as eight raw bytes
 * at page offset 6.
 */
#include "file_end/ogg_pages.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "file_end/ogg_page.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu::test {
namespace {

constexpr size_t kPageHeader = 27;
constexpr unsigned char kEndOfStream = 4;

const unsigned char* Bytes(const std::string& data) { return reinterpret_cast<const unsigned char*>(data.data()); }

int64_t GranuleAt(const std::string& data, size_t page) {
  int64_t granule = 0;
  std::memcpy(&granule, data.data() + page + 6, 8);
  return granule;
}

void SetGranule(std::string& data, size_t page, int64_t granule) { std::memcpy(data.data() + page + 6, &granule, 8); }

}  // namespace

std::vector<size_t> OggPageStarts(const std::string& data) {
  std::vector<size_t> pages;
  // Stops at the first offset where OggPageSize gives 0 or the capture pattern is absent, so
  // trailing bytes or a broken page end the list.
  for (size_t at = 0; OggPageSize(data, at) > 0 && data.compare(at, 4, "OggS") == 0; at += OggPageSize(data, at))
    pages.push_back(at);
  return pages;
}

void SetOggPageCrc(std::string& data, size_t at) {
  AV_WL32(data.data() + at + 22, OggPageChecksum(Bytes(data) + at, OggPageSize(data, at)));
}

bool AppendEmptyPackets(std::string& data, int count) {
  const std::vector<size_t> pages = OggPageStarts(data);
  if (pages.empty()) return false;
  const size_t last = pages.back();
  // The old last page loses its end-of-stream bit and is rechecksummed, since an appended page now
  // ends the stream.
  data[last + 5] = static_cast<char>(data[last + 5] & ~kEndOfStream);
  SetOggPageCrc(data, last);
  // New pages reuse the last page's 27-byte header, so its version and serial carry over; type,
  // granule, sequence and segment count are set for each.
  std::string page = data.substr(last, kPageHeader);
  int64_t granule = GranuleAt(data, last);
  uint32_t sequence = 0;
  std::memcpy(&sequence, page.data() + 18, 4);
  constexpr int kPerPage = 200;
  while (count > 0) {
    // Up to 200 empty packets per page, each a zero lacing value. Example: count 450 gives pages
    // of 200, 200 and 50, with the granule rising by each and only the third flagged
    // end-of-stream.
    const int here = std::min(count, kPerPage);
    count -= here;
    granule += here;
    ++sequence;
    page[5] = static_cast<char>(count == 0 ? kEndOfStream : 0);
    SetGranule(page, 0, granule);
    std::memcpy(page.data() + 18, &sequence, 4);
    page[26] = static_cast<char>(here);
    const size_t at = data.size();
    data += page + std::string(static_cast<size_t>(here), '\0');
    SetOggPageCrc(data, at);
  }
  return true;
}

bool EndLastPageAfterThePageBefore(std::string& data, int64_t units) {
  const std::vector<size_t> pages = OggPageStarts(data);
  if (pages.size() < 2) return false;
  SetGranule(data, pages.back(), GranuleAt(data, pages[pages.size() - 2]) + units);
  SetOggPageCrc(data, pages.back());
  return true;
}

}  // namespace orbanu::test
