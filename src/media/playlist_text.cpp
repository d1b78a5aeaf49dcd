#include "media/playlist_text.h"

#include <unistd.h>

#include <cerrno>

#include "base/file_paths.h"

namespace orbanu {
namespace {

// A list's text beyond this is not read: its tags and a few ten thousand
// entries come long before.
constexpr size_t kMaxListBytes = 4 << 20;

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// The next line of `list`, trimmed; `list` goes on after it.
std::string_view NextLine(std::string_view& list) {
  const size_t end = list.find('\n');
  const std::string_view line = Trimmed(list.substr(0, end));
  list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
  return line;
}

}  // namespace

std::string Beside(std::string_view listPath, std::string_view name) {
  if (name.starts_with("file:")) name.remove_prefix(5);
  if (name.empty() || name.front() == '/') return std::string(name);
  return JoinPath(FolderPart(listPath), name);
}

namespace {

bool StartsAList(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text.starts_with("#EXTM3U");
}

}  // namespace

std::string HlsListText(int fd) {
  // Media files end the look at their first bytes.
  char head[16];
  ssize_t n;
  do n = ::pread(fd, head, sizeof head, 0);
  while (n < 0 && errno == EINTR);
  if (n <= 0 || !StartsAList(std::string_view(head, static_cast<size_t>(n)))) return {};
  std::string text;
  char buffer[65536];
  while (text.size() < kMaxListBytes) {
    n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

size_t ListEntryCount(int fd, size_t stopAfter) {
  size_t entries = 0;
  bool lineStart = true;  // only blanks so far on this line
  char buffer[65536];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return entries;
    std::string_view chunk(buffer, static_cast<size_t>(n));
    // A byte-order mark before "#EXTM3U" is no entry.
    if (at == 0 && chunk.starts_with("\xEF\xBB\xBF")) chunk.remove_prefix(3);
    at += n;
    for (const char c : chunk) {
      if (c == '\n') {
        lineStart = true;
      } else if (lineStart && c != ' ' && c != '\t' && c != '\r') {
        lineStart = false;
        if (c != '#' && ++entries > stopAfter) return entries;
      }
    }
  }
}

bool NamesLists(std::string_view list) {
  return list.find("#EXT-X-STREAM-INF") != std::string_view::npos ||
         list.find("#EXT-X-MEDIA:") != std::string_view::npos;
}

std::vector<std::string_view> ListEntries(std::string_view list) {
  std::vector<std::string_view> entries;
  while (!list.empty()) {
    const std::string_view line = NextLine(list);
    if (!line.empty() && line.front() != '#') entries.push_back(line);
  }
  return entries;
}

std::vector<std::string> ListedFiles(std::string_view listPath, std::string_view list) {
  std::vector<std::string> files;
  while (!list.empty()) {
    const std::string_view line = NextLine(list);
    if (line.empty()) continue;
    if (line.front() != '#') {
      files.push_back(Beside(listPath, line));
      continue;
    }
    // A tag's own file: a variant's media, an initialisation section, a key.
    const size_t uri = line.find("URI=\"");
    if (uri == std::string_view::npos) continue;
    const std::string_view rest = line.substr(uri + 5);
    const size_t close = rest.find('"');
    if (close != std::string_view::npos) files.push_back(Beside(listPath, rest.substr(0, close)));
  }
  return files;
}

}  // namespace orbanu
