#include "platform/ini/file_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/ini/unique_fd.h"

namespace orbanu {
namespace {

// Non-blocking, so that a pipe put in the file's place cannot stop us.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool WriteAt(int fd, const QByteArray& bytes, off_t offset) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Sets aside the blocks for `length` bytes at `offset`, so that writing
// them cannot run out of room. A file system that cannot reserve is
// written all the same; the checked writes stand guard there.
bool Reserve(int fd, off_t offset, off_t length) {
  if (length <= 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, offset, length) == 0) return true;
  return errno == EOPNOTSUPP || errno == ENOSYS;
}

// Taking back needs no room: the old bytes go into the blocks they came
// from, and shrinking frees blocks.
bool WriteInPlace(int fd, const QByteArray& old, const QByteArray& next) {
  if (Reserve(fd, 0, next.size())) {
    if (WriteAt(fd, next, 0) && ::ftruncate(fd, next.size()) == 0 && ::fdatasync(fd) == 0) return true;
    WriteAt(fd, old, 0);
  }
  (void)!::ftruncate(fd, old.size());
  return false;
}

// A file that was not there: what a failed write leaves of it goes again.
bool CreateFile(const std::string& path, const QByteArray& next) {
  UniqueFd out(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0666));
  if (!out.Valid()) return false;
  if (WriteAt(out.Get(), next, 0) && ::fsync(out.Get()) == 0 && out.Close()) return true;
  ::unlink(path.c_str());
  return false;
}

}  // namespace

bool AppendToFile(const std::string& path, qsizetype size, const QByteArray& tail) {
  const UniqueFd out(::open(path.c_str(), O_WRONLY | kOpenFlags));
  if (!out.Valid()) return false;
  if (Reserve(out.Get(), size, tail.size()) && WriteAt(out.Get(), tail, size)) return true;
  (void)!::ftruncate(out.Get(), size);
  return false;
}

bool ReplaceFile(const std::string& path, const QByteArray& old, const QByteArray& next) {
  // Opened for writing also when a new file takes its place: a file we may
  // not write is not replaced either.
  const UniqueFd file(::open(path.c_str(), O_RDWR | kOpenFlags));
  if (!file.Valid()) return errno == ENOENT && CreateFile(path, next);
  struct stat st{};
  if (::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::string temp = path + ".XXXXXX";
  UniqueFd out(::mkostemp(temp.data(), O_CLOEXEC));
  if (!out.Valid()) return WriteInPlace(file.Get(), old, next);
  // The new file keeps the old one's permissions and, where we may, owner.
  (void)!::fchown(out.Get(), st.st_uid, st.st_gid);
  const bool complete = ::fchmod(out.Get(), st.st_mode & 07777) == 0 && WriteAt(out.Get(), next, 0) &&
                        ::fsync(out.Get()) == 0 && out.Close();
  if (complete && ::rename(temp.c_str(), path.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return complete && WriteInPlace(file.Get(), old, next);
}

}  // namespace orbanu
