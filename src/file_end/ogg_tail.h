#pragma once
// Searches through the pages at an Ogg file's end, each checking page
// checksums within what its TailScan allows.

#include <cstddef>
#include <cstdint>
#include <string>

#include "file_end/file_end.h"
#include "file_end/tail_scan.h"

namespace orbanu {

// Of the bytes at the file's end: from the first page whose checksum holds,
// the pages that follow one another to the end (Whole, with or without the
// end-of-stream flag on the last); Cut when the last is cut short. Unknown
// without such a page, or when `scan` ended the search.
FileEnd OggChainsEnd(const std::string& tail, TailScan& scan);

// The granule of the last whole page of the stream `serial` that starts
// before `before` in `block` and ends a packet, searched back; -1 when
// there is none, or when `scan` ended the search.
int64_t OggLastGranule(const std::string& block, size_t before, uint32_t serial, TailScan& scan);

}  // namespace orbanu
