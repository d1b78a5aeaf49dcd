/*
 * Resolves links in the path, then opens the folder holding the result and takes an exclusive
 * flock on it, waiting through signals; the lock lasts while folder_ stays open.
 */
#include "platform/ini/write_turn.h"

#include <fcntl.h>
#include <sys/file.h>

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace orbanu {

WriteTurn::WriteTurn(const QString& path) : target_(QFile::encodeName(path).toStdString()) {
  char resolved[PATH_MAX];
  if (::realpath(target_.c_str(), resolved)) target_ = resolved;
  const size_t slash = target_.rfind('/');
  // "a.ini" gives ".", "/a.ini" gives "/".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target_.substr(0, slash);
  folder_ = UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder_.Valid()) return;
  while (::flock(folder_.Get(), LOCK_EX) != 0 && errno == EINTR) {
  }
}

}  // namespace orbanu
