#pragma once
// The program's path rules, in plain C++ so that every layer (engine,
// catalog, windows) uses the same ones: paths are joined with "/", a
// file-name part is what follows the last "/" ("\" and ":" are ordinary
// characters), and two names are the same file when they reach the same
// file on disk or, for files not there yet, name the same place.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/file_name_bytes.h"

namespace orbanu {

// `folder` and `name` with exactly one "/" between them; `name` alone when
// `folder` is empty.
inline std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  std::string path(folder);
  path += '/';
  path += name;
  return path;
}

// What follows the last "/".
inline std::string FileNamePart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// What precedes the last "/" (empty when there is none).
inline std::string FolderPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// The highest number a numbered name takes ("_1" .. "_9999"); past it no
// free name is left.
inline constexpr int kMaxNameNumber = 9999;

// The longest file name the file systems take, in bytes.
inline constexpr size_t kLongestName = 255;

// Where the extension of the file-name part of `path` starts (its last
// "."), or path.size() when it has none. A leading dot belongs to the name:
// ".clip" has no extension, ".clip.mkv" has ".mkv".
inline size_t ExtensionStart(std::string_view path) {
  const size_t slash = path.rfind('/');
  const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = path.rfind('.');
  return dot == std::string_view::npos || dot <= start ? path.size() : dot;
}

// `path` with `tail` before the extension of its file-name part; where the
// name would pass kLongestName bytes, its stem loses its end (whole
// characters) so that it fits.
inline std::string WithBeforeExtension(std::string_view path, std::string_view tail) {
  const size_t slash = path.rfind('/');
  const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = ExtensionStart(path);
  const std::string_view ext = path.substr(dot);
  const size_t room = kLongestName - std::min(kLongestName, tail.size() + ext.size());
  std::string result(path.substr(0, start));
  result += WholeCharactersWithin(path.substr(start, dot - start), room);
  result += tail;
  result += ext;
  return result;
}

// `path` whose file-name part fits in kLongestName bytes (see above).
inline std::string FittedPath(std::string_view path) { return WithBeforeExtension(path, {}); }

// `path` with "_" and `number` before the extension of its file-name part,
// fitted: ("out/a.mp4", 2) gives "out/a_2.mp4", ("out/a", 1) "out/a_1".
inline std::string NumberedPath(std::string_view path, int number) {
  return WithBeforeExtension(path, "_" + std::to_string(number));
}

// The number that `name` carries as a numbered name of `base`: 0 when it is
// `base` itself (fitted), k when it is NumberedPath(base, k); nothing when it
// is neither ("b_1.mp4" is number 1 of "b.mp4" but no number of "x.mp4").
inline std::optional<int> NumberOfName(std::string_view base, std::string_view name) {
  if (name == FittedPath(base)) return 0;
  const std::string_view stem = name.substr(0, ExtensionStart(name));
  const size_t mark = stem.rfind('_');
  if (mark == std::string_view::npos) return std::nullopt;
  const std::string_view digits = stem.substr(mark + 1);
  if (digits.empty() || digits.size() > 9 || digits.front() == '0' ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const int number = std::stoi(std::string(digits));
  if (number > kMaxNameNumber || NumberedPath(base, number) != name) return std::nullopt;
  return number;
}

// Whether `a` and `b` name one file: the same file on disk (links, "..",
// another spelling) or, when it does not exist yet, the same place.
inline bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  const fs::path ca = fs::weakly_canonical(a, ec);
  if (ec) return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
  const fs::path cb = fs::weakly_canonical(b, ec);
  if (ec) return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
  return ca == cb;
}

// The files that some paths name, to ask of many paths in turn whether
// SameFile holds with any of them at the cost of one stat each: a file on
// disk is known by its device and inode, a path not on disk by its place.
class FileSet {
 public:
  void Add(const std::string& path) {
    if (path.empty()) return;
    if (const auto id = IdOf(path)) {
      ids_.insert(*id);
    } else {
      places_.insert(PlaceOf(path));
    }
  }
  bool Holds(const std::string& path) const {
    if (path.empty()) return false;
    if (const auto id = IdOf(path)) return ids_.count(*id) > 0;
    return !places_.empty() && places_.count(PlaceOf(path)) > 0;
  }
  // Whether the file of that device and inode is one of them.
  bool HoldsFile(dev_t device, ino_t inode) const { return ids_.count(Id{device, inode}) > 0; }

 private:
  using Id = std::pair<dev_t, ino_t>;
  static std::optional<Id> IdOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return Id{st.st_dev, st.st_ino};
  }
  static std::string PlaceOf(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path place = std::filesystem::weakly_canonical(path, ec);
    return (ec ? std::filesystem::path(path).lexically_normal() : place).string();
  }

  std::set<Id> ids_;
  std::set<std::string> places_;
};

}  // namespace orbanu
