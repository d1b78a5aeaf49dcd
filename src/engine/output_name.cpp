#include "engine/output_name.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "base/file_paths.h"
#include "media/engine_error.h"

namespace orbanu {
namespace {

// The longest file name that the folder of `path` takes, in bytes.
size_t LongestNameBeside(const std::string& path) {
  constexpr size_t kUsual = 255;
  const std::string folder = path.find('/') == std::string::npos ? "." : FolderPart(path);
  const long longest = ::pathconf(folder.empty() ? "/" : folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<size_t>(longest) : kUsual;
}

// Whether a folder (not a link to one, which a rename replaces) is at `path`.
bool FolderAt(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

OutputName::OutputName(std::string path, std::string numberedFrom, int number)
    : path_(std::move(path)),
      base_(FileNamePart(numberedFrom.empty() ? path_ : numberedFrom)),
      first_(numberedFrom.empty() ? 0 : std::max(number, 0)) {}

void OutputName::Check(bool keepExisting, const std::string& input, const std::vector<std::string>& namedFiles) const {
  if (path_.empty()) throw EngineError("The output file name is empty.");
  // The rename at the end would fail, after the whole conversion.
  if (const size_t longest = LongestNameBeside(path_); FileNamePart(path_).size() > longest)
    throw EngineError("The output name " + FileNamePart(path_) + " is longer than the " + std::to_string(longest) +
                          " bytes its folder takes.",
                      ErrorKind::NameTooLong);
  // Where an existing output is replaced, the rename at the end would fail
  // on a folder. Otherwise the output takes the next free name then.
  if (!keepExisting && FolderAt(path_))
    throw EngineError("The output name " + path_ + " is a folder's, which no output replaces.",
                      ErrorKind::OutputIsFolder);
  if (SameFile(path_, input))
    throw EngineError("The output file " + path_ + " is the input file.", ErrorKind::SameAsInput);
  FileSet named;
  for (const std::string& file : namedFiles) named.Add(file);
  if (named.Holds(path_))
    throw EngineError("The output file " + path_ + " is a file that the input names.", ErrorKind::SameAsInput);
}

std::optional<std::string> OutputName::TakeFirstFree(const std::function<bool(const std::string& name)>& take) const {
  for (int k = first_; k <= kMaxNameNumber; ++k) {
    std::string name = k == first_ ? FileNamePart(path_) : NumberedPath(base_, k);
    if (take(name)) return name;
  }
  return std::nullopt;
}

std::string OutputName::NoneFree(const std::string& what) const {
  return "Cannot rename " + what + ": " + path_ + " and every numbered name up to " +
         NumberedPath(base_, kMaxNameNumber) + " exist.";
}

}  // namespace orbanu
