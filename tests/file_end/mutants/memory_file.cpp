/*
 * Backs a test file with an anonymous memfd that is opened by its /proc/self/fd path and whose
 * bytes Hold replaces in place; ReadEnds runs the file-end and stated-length readers over all of
 * an input's streams.
 */
#include "file_end/mutants/memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "file_end/file_end.h"
#include "file_end/stated_length.h"

namespace orbanu::test {

MemoryFile::MemoryFile() : fd_(::memfd_create("mutant", MFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error("memfd_create failed");
  name_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() { ::close(fd_); }

void MemoryFile::Hold(const std::string& bytes) {
  // Truncating first drops the tail of a longer earlier mutant; a short write throws as well as a
  // failed one.
  if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("cannot write " + name_);
}

void ReadEnds(const AVFormatContext* in) {
  std::vector<const AVStream*> streams(in->streams, in->streams + in->nb_streams);
  FileEndOf(in);
  StatedLengthOf(in, streams);
}

}  // namespace orbanu::test
