#pragma once
// What an HLS list says of other files, read from its text: which files it
// names, and whether it names further lists (a list of variants).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orbanu {

// The entries that one input's lists may hold together. The demuxer keeps
// every entry of every list it reads, a few hundred bytes each: 100,000 (a
// day of one-second segments) take some 40 MB, millions would take
// gigabytes.
inline constexpr size_t kMaxListEntries = 100000;

// The text of the open file `fd` when it is an HLS list (at most a few
// megabytes of it), else "". Reads from its start without moving its offset.
std::string HlsListText(int fd);

// How many entries (lines that are no tag) the HLS list open as `fd` has,
// counted over the whole file but no further than `stopAfter` + 1. Reads
// from its start without moving its offset.
size_t ListEntryCount(int fd, size_t stopAfter);

// Whether the list names further lists (variants or renditions): only such
// lists make the reader open lists in turn, so only they can close a loop.
bool NamesLists(std::string_view list);

// The entries of the list (its lines that are no tag), as written.
std::vector<std::string_view> ListEntries(std::string_view list);

// The local file that the list at `listPath` names as `name`: a relative
// name taken beside the list, "file:" dropped.
std::string Beside(std::string_view listPath, std::string_view name);

// The local files the list at `listPath` names: its entries and the URI of
// its tags, a relative name taken beside the list, "file:" dropped.
std::vector<std::string> ListedFiles(std::string_view listPath, std::string_view list);

}  // namespace orbanu
