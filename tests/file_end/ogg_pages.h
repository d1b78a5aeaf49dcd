#pragma once
// Edits of an Ogg file's pages that tests make, each page's checksum set
// again after.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orbanu::test {

// Where each page of `data` starts, up to the first bytes that are no page.
std::vector<size_t> OggPageStarts(const std::string& data);
// Sets the checksum of the page at `at` of `data` for what it holds now.
void SetOggPageCrc(std::string& data, size_t at);

// The pages of a file with one stream: `count` packets of no bytes after
// its last packet, on pages of their own, the last of which ends the
// stream (each counts one unit of its granule). False without pages.
bool AppendEmptyPackets(std::string& data, int count);
// The last page ends `units` of the granule after the page before it.
// False with fewer than two pages.
bool EndLastPageAfterThePageBefore(std::string& data, int64_t units);

}  // namespace orbanu::test
