#pragma once
// What an HLS list says of other files, read from its text: which files it
// names, and whether it names further lists (a list of variants).

#include <string>
#include <string_view>
#include <vector>

namespace orbanu {

// The text of the open file `fd` when it is an HLS list (at most a few
// megabytes of it), else "". Reads from its start without moving its offset.
std::string HlsListText(int fd);

// Whether the list names further lists (variants or renditions): only such
// lists make the reader open lists in turn, so only they can close a loop.
bool NamesLists(std::string_view list);

// The local files the list at `listPath` names: its entries and the URI of
// its tags, a relative name taken beside the list, "file:" dropped.
std::vector<std::string> ListedFiles(std::string_view listPath, std::string_view list);

}  // namespace orbanu
