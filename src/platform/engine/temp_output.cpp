/*
 * Pairs a final output path with a hidden sibling path, which the writer fills. Commit moves that
 * file onto the final name; Discard deletes it. done_ makes either step happen once, and makes the
 * destructor do nothing after a commit.
 */
#include "platform/engine/temp_output.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace orbanu {

TempOutput::TempOutput(std::string finalPath)
    : finalPath_(std::move(finalPath)), tempPath_(TempNameFor(finalPath_)) {}

TempOutput::~TempOutput() { Discard(); }

std::string TempOutput::TempNameFor(const std::string& finalPath) {
  // Shared by every instance and thread, so it is atomic.
  static std::atomic<unsigned> counter{0};
  const auto slash = finalPath.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : finalPath.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
  // For example, "out/a.mp4" in process 123 on the first call gives "out/.a.mp4.123-0.part".
  return dir + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".part";
}

bool TempOutput::Commit(std::string& error) {
  // The temporary file sits in the output's own folder, so this replaces any existing output with
  // a single rename.
  if (std::rename(tempPath_.c_str(), finalPath_.c_str()) != 0) {
    error = "Cannot rename " + tempPath_ + " to " + finalPath_ + ": " + std::strerror(errno);
    return false;
  }
  done_ = true;
  return true;
}

void TempOutput::Discard() {
  if (done_) return;
  // The result of remove is ignored; done_ is set either way.
  std::remove(tempPath_.c_str());
  done_ = true;
}

}  // namespace orbanu
