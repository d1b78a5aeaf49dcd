#pragma once
// Counts how often anyone opens one file, as the kernel reports it
// (inotify), so a test can tell how often a reader went to the disk.

#include <sys/inotify.h>
#include <unistd.h>

#include <string>

namespace orbanu {

class FileOpens {
 public:
  explicit FileOpens(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Closes are watched too: the kernel merges an event with the one
    // before it when both are alike and unread, so opens alone would count
    // as one.
    if (fd_ >= 0) inotify_add_watch(fd_, path.c_str(), IN_OPEN | IN_CLOSE);
  }
  ~FileOpens() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileOpens(const FileOpens&) = delete;
  FileOpens& operator=(const FileOpens&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // Opens since the last call (or since the watch began).
  int Count() {
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got <= 0) return opens;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->mask & IN_OPEN) ++opens;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_;
};

}  // namespace orbanu
