#include "engine/temp_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/file_paths.h"
#include "media/engine_error.h"

namespace orbanu {
namespace {

// The longest file name the file systems take, in bytes.
constexpr size_t kNameMax = 255;
// What the temporary name adds to the stem: "." before it, then
// ".PID-N.part" with the widest PID and counter.
constexpr size_t kAdded = 1 + 1 + 10 + 1 + 10 + 5;
constexpr size_t kStemMax = kNameMax - kAdded;

// The output's file name, or for a name too long to carry the additions its
// start (whole UTF-8 characters) and a hash of the whole name, so that
// outputs sharing a long start keep their own temporary names.
std::string HiddenStem(const std::string& name) {
  if (name.size() <= kStemMax) return name;
  uint32_t hash = 2166136261u;  // FNV-1a: the same in every process
  for (const unsigned char c : name) hash = (hash ^ c) * 16777619u;
  char tail[16];
  std::snprintf(tail, sizeof tail, "~%08x", static_cast<unsigned>(hash));
  size_t keep = kStemMax - std::strlen(tail);
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return name.substr(0, keep) + tail;
}

// An open-file-description lock: it belongs to this open of the file, so a
// second open (a cleanup's, also in this same process) conflicts with it,
// and closing another descriptor of the file does not release it.
bool LockWhole(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// The output's folder is not there (any more): the fault is the folder's,
// not the file's.
bool FolderGone(const std::string& path) {
  const std::string folder = FolderPart(path);
  struct stat st {};
  return !folder.empty() && stat(folder.c_str(), &st) != 0 && errno == ENOENT;
}

[[noreturn]] void ThrowNotRenamed(const std::string& from, const std::string& to, int err) {
  const ErrorKind kind = err == ENOENT && FolderGone(to) ? ErrorKind::OutputFolderGone : ErrorKindOfErrno(err);
  throw EngineError("Cannot rename " + from + " to " + to + ": " + std::strerror(err), kind);
}

// Renames `name` of the folder `folderFd` to `to` unless a file holds `to`;
// false with errno (EEXIST when one does). The check and the rename are one
// step, so a file that appears at that moment is kept too.
bool MoveWithoutReplacing(int folderFd, const std::string& name, const std::string& to) {
  if (renameat2(folderFd, name.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  // A file system without that rename (NFS): a link is made only where no
  // name is, then the temporary name goes.
  if (linkat(folderFd, name.c_str(), AT_FDCWD, to.c_str(), 0) == 0) {
    unlinkat(folderFd, name.c_str(), 0);
    return true;
  }
  if (errno != EPERM && errno != EOPNOTSUPP) return false;
  // Neither (some network shares): the name is checked just before.
  struct stat st {};
  if (lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return renameat(folderFd, name.c_str(), AT_FDCWD, to.c_str()) == 0;
}

}  // namespace

TempOutput::TempOutput(std::string finalPath)
    : finalPath_(std::move(finalPath)), tempPath_(TempNameFor(finalPath_)) {}

TempOutput::~TempOutput() {
  Discard();
  Release();
}

void TempOutput::Create() {
  const std::string folder = FolderPart(tempPath_);
  const std::string opened = tempPath_.find('/') == std::string::npos ? "." : folder.empty() ? "/" : folder;
  folderFd_ = open(opened.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0 && errno == ENOENT) {
    // Moved or removed during the run: made again, as the run's start makes
    // it, so that the tasks after it still convert.
    std::error_code made;
    std::filesystem::create_directories(opened, made);
    folderFd_ = open(opened.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  }
  if (folderFd_ < 0) {
    const int err = errno;
    throw EngineError("Cannot create " + tempPath_ + ": " + std::strerror(err),
                      err == ENOENT ? ErrorKind::OutputFolderGone : ErrorKindOfErrno(err));
  }
  constexpr int kAttempts = 8;
  for (int attempt = 1;; ++attempt) {
    tempName_ = FileNamePart(tempPath_);
    const int fd = openat(folderFd_, tempName_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const int err = errno;
    if (fd >= 0) {
      // A file system without locks still gets written; a cleanup cannot
      // lock it either, so it stays.
      const bool locked = LockWhole(fd, F_WRLCK);
      const bool heldByAnother = !locked && (errno == EAGAIN || errno == EACCES);
      struct stat st {};
      // A cleanup may have taken the new file before the lock: it then holds
      // the lock itself, or has already removed the name.
      if (!heldByAnother && fstat(fd, &st) == 0 && st.st_nlink > 0) {
        lockFd_ = fd;
        created_ = true;
        return;
      }
      close(fd);
    } else if (err != EEXIST || attempt == kAttempts) {
      throw EngineError("Cannot create " + tempPath_ + ": " + std::strerror(err), ErrorKindOfErrno(err));
    }
    if (attempt == kAttempts) throw EngineError("Cannot create " + tempPath_ + ": another process removes it");
    tempPath_ = TempNameFor(finalPath_);
  }
}

void TempOutput::Release() {
  for (int* fd : {&lockFd_, &folderFd_}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

std::string TempOutput::TempNameFor(const std::string& finalPath) {
  static std::atomic<unsigned> counter{0};
  const auto slash = finalPath.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : finalPath.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
  return dir + "." + HiddenStem(name) + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".part";
}

std::vector<std::string> TempOutput::RemoveStale(const std::string& finalPath) {
  namespace fs = std::filesystem;
  std::vector<std::string> removed;
  const std::string prefix = "." + HiddenStem(FileNamePart(finalPath)) + ".";
  const std::string folder = finalPath.find('/') == std::string::npos ? "." : FolderPart(finalPath);
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? "/" : folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    constexpr std::string_view kSuffix = ".part";
    if (name.size() <= prefix.size() + kSuffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        !name.ends_with(kSuffix))
      continue;
    // PID-N between the prefix and the suffix; the PID may be of another
    // PID namespace or machine, so only the lock tells whether it is written.
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    const size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos ||
        middle.find_first_not_of("0123456789-") != std::string::npos)
      continue;
    const int fd = open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st {};
    // Removed while locked, so a writer that opened it meanwhile sees it gone.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && LockWhole(fd, F_RDLCK) && unlink(it->path().c_str()) == 0)
      removed.push_back(it->path().string());
    close(fd);
  }
  return removed;
}

std::string TempOutput::Commit(bool keepExisting, const FileSet& inputs, const std::string& numberedFrom,
                               int number) {
  if (!keepExisting) {
    if (inputs.Holds(finalPath_))
      throw EngineError("The output file " + finalPath_ + " is a file that the input reads.",
                        ErrorKind::SameAsInput);
    if (renameat(folderFd_, tempName_.c_str(), AT_FDCWD, finalPath_.c_str()) != 0)
      ThrowNotRenamed(tempPath_, finalPath_, errno);
    return Committed(finalPath_);
  }
  // The input's files exist, so they are never replaced either.
  const std::string& base = numberedFrom.empty() ? finalPath_ : numberedFrom;
  const int first = numberedFrom.empty() ? 0 : std::max(number, 0);
  for (int k = first; k <= kMaxNameNumber; ++k) {
    const std::string path = k == first ? finalPath_ : NumberedPath(base, k);
    if (MoveWithoutReplacing(folderFd_, tempName_, path)) return Committed(path);
    if (errno != EEXIST) ThrowNotRenamed(tempPath_, path, errno);
  }
  throw EngineError("Cannot rename " + tempPath_ + ": " + finalPath_ + " and every numbered name up to " +
                    NumberedPath(base, kMaxNameNumber) + " exist.");
}

std::string TempOutput::Committed(std::string path) {
  done_ = true;
  Release();
  return path;
}

std::string TempOutput::Discard() {
  if (done_) return {};
  done_ = true;
  // Nothing was made, so nothing remains (a folder that cannot be written
  // cannot have the file removed either).
  if (!created_) return {};
  // Removed from its folder wherever that went.
  const bool removed = unlinkat(folderFd_, tempName_.c_str(), 0) == 0 || errno == ENOENT;
  const int err = errno;
  Release();
  if (removed) return {};
  const std::string why = std::strerror(err);
  return "The temporary file " + tempPath_ + " remains, it cannot be removed: " + why + ".";
}

}  // namespace orbanu
