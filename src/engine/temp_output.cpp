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
#include <optional>
#include <system_error>

#include "base/file_paths.h"
#include "engine/output_name.h"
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

// The folder named by `path`'s folder part: "." for a bare name, "/" for
// a name at the root.
std::string FolderNamed(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

TempOutput::TempOutput(std::string finalPath, std::string folder)
    : finalPath_(std::move(finalPath)),
      folder_(folder.empty() ? FolderNamed(finalPath_) : std::move(folder)),
      tempPath_(TempNameFor(finalPath_)) {}

TempOutput::~TempOutput() {
  Discard();
  Release();
}

std::string TempOutput::FolderToHold(const std::string& finalPath) {
  const std::string folder = FolderNamed(finalPath);
  char* real = realpath(folder.c_str(), nullptr);
  if (!real) return folder;
  std::string resolved(real);
  std::free(real);
  return resolved;
}

void TempOutput::HoldFolder() {
  if (folderFd_ >= 0) return;
  // Not followed: a link in the folder's place is no folder of this task.
  constexpr int kFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  folderFd_ = open(folder_.c_str(), kFlags);
  if (folderFd_ < 0 && errno == ENOENT) {
    // Moved or removed during the run: made again, as the run's start makes
    // it, so that the tasks after it still convert.
    std::error_code made;
    std::filesystem::create_directories(folder_, made);
    folderFd_ = open(folder_.c_str(), kFlags);
  }
  if (folderFd_ < 0) {
    const int err = errno;
    const std::string why = err == ENOTDIR ? " (a link or a file holds its name)" : "";
    throw EngineError("Cannot open the output folder " + folder_ + ": " + std::strerror(err) + why,
                      err == ENOENT ? ErrorKind::OutputFolderGone : ErrorKindOfErrno(err));
  }
}

void TempOutput::Create() {
  HoldFolder();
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
        device_ = st.st_dev;
        inode_ = st.st_ino;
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

void TempOutput::CheckFolder() const {
  struct stat st {};
  if (folderFd_ >= 0 && fstat(folderFd_, &st) == 0 && st.st_nlink == 0)
    throw EngineError("The output folder " + folder_ + " was removed while " + tempPath_ + " was written.",
                      ErrorKind::OutputFolderGone);
}

bool TempOutput::HoldsWritten(const std::string& name) const {
  struct stat st {};
  return fstatat(folderFd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == device_ &&
         st.st_ino == inode_;
}

void TempOutput::CheckWritten() const {
  if (HoldsWritten(tempName_)) return;
  CheckFolder();
  throw EngineError("The temporary file " + tempPath_ +
                        " was replaced or removed while it was written; nothing was given the output name.",
                    ErrorKind::OutputReplaced);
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
  CheckFolder();
  CheckWritten();
  const std::string finalName = FileNamePart(finalPath_);
  if (!keepExisting) {
    struct stat st {};
    if (fstatat(folderFd_, finalName.c_str(), &st, 0) == 0 && inputs.HoldsFile(st.st_dev, st.st_ino))
      throw EngineError("The output file " + finalPath_ + " is a file that the input reads.",
                        ErrorKind::SameAsInput);
    if (renameat(folderFd_, tempName_.c_str(), folderFd_, finalName.c_str()) != 0)
      ThrowNotRenamed(finalName, errno);
    return Committed(finalName);
  }
  // The input's files exist, so they are never replaced either.
  const OutputName names(finalPath_, numberedFrom, number);
  const std::optional<std::string> taken = names.TakeFirstFree([this](const std::string& name) {
    if (MoveWithoutReplacing(name)) return true;
    if (errno != EEXIST) ThrowNotRenamed(name, errno);
    return false;
  });
  if (taken) return Committed(*taken);
  throw EngineError(names.NoneFree(tempPath_));
}

bool TempOutput::MoveWithoutReplacing(const std::string& name) const {
  const char* from = tempName_.c_str();
  const char* to = name.c_str();
  // The check and the rename are one step, so a file that appears at that
  // moment is kept too.
  if (renameat2(folderFd_, from, folderFd_, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  // A file system without that rename (NFS): a link is made only where no
  // name is, then the temporary name goes.
  if (linkat(folderFd_, from, folderFd_, to, 0) == 0) {
    unlinkat(folderFd_, from, 0);
    return true;
  }
  if (errno != EPERM && errno != EOPNOTSUPP) return false;
  // Neither (some network shares): the name is checked just before.
  struct stat st {};
  if (fstatat(folderFd_, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return renameat(folderFd_, from, folderFd_, to) == 0;
}

void TempOutput::ThrowNotRenamed(const std::string& name, int err) const {
  const std::string line = "Cannot rename " + tempPath_ + " to " + PathOf(name) + ": " + std::strerror(err);
  if (err == ENOENT) {
    CheckFolder();
    throw EngineError(line + " (the temporary file went)", ErrorKind::OutputReplaced);
  }
  throw EngineError(line, ErrorKindOfErrno(err));
}

std::string TempOutput::PathOf(const std::string& name) const {
  const size_t slash = finalPath_.rfind('/');
  const std::string beside = slash == std::string::npos ? name : finalPath_.substr(0, slash + 1) + name;
  struct stat there {}, held {};
  if (stat(FolderNamed(finalPath_).c_str(), &there) == 0 && fstat(folderFd_, &held) == 0 &&
      there.st_dev == held.st_dev && there.st_ino == held.st_ino)
    return beside;
  // Moved: the kernel knows where the folder is now.
  std::error_code ec;
  const std::filesystem::path now =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folderFd_), ec);
  return ec ? beside : JoinPath(now.string(), name);
}

std::string TempOutput::Committed(const std::string& name) {
  done_ = true;
  // Another file put at the temporary name between the check and the
  // rename is no output of this task.
  const bool written = HoldsWritten(name);
  const std::string path = PathOf(name);
  Release();
  if (!written)
    throw EngineError("The temporary file " + tempPath_ + " was replaced as it was renamed; " + path +
                          " is not the file written.",
                      ErrorKind::OutputReplaced);
  return path;
}

std::string TempOutput::Discard() {
  if (done_) return {};
  done_ = true;
  // Nothing was made, so nothing remains (a folder that cannot be written
  // cannot have the file removed either).
  if (!created_) return {};
  // Removed from its folder wherever that went; a file another put in its
  // place is not this task's to remove.
  struct stat st {};
  const bool another = fstatat(folderFd_, tempName_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                       (st.st_dev != device_ || st.st_ino != inode_);
  const bool removed = another || unlinkat(folderFd_, tempName_.c_str(), 0) == 0 || errno == ENOENT;
  const int err = errno;
  Release();
  if (removed) return {};
  const std::string why = std::strerror(err);
  return "The temporary file " + tempPath_ + " remains, it cannot be removed: " + why + ".";
}

}  // namespace orbanu
