/*
 * Builds an FFmpeg output context whose write and seek callbacks act on a caller's file
 * descriptor, reached through a heap Target passed as the opaque pointer. MakeFdWriter allocates
 * the buffer, the Target and the context, and FdWriterFree releases all three while the descriptor
 * itself stays open.
 */
#include "engine/fd_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "media/engine_error.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace orbanu {
namespace {

struct Target {
  int fd;
};

int Write(void* opaque, uint8_t* buf, int size) {
  const int fd = static_cast<Target*>(opaque)->fd;
  // Loops because write may take fewer bytes than asked; an interrupted call is retried, and a
  // write of zero bytes becomes EIO so the loop cannot spin.
  for (int done = 0; done < size;) {
    const ssize_t n = ::write(fd, buf + done, static_cast<size_t>(size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return AVERROR(errno);
    if (n == 0) return AVERROR(EIO);
    done += static_cast<int>(n);
  }
  return size;
}

int64_t Seek(void* opaque, int64_t offset, int whence) {
  const int fd = static_cast<Target*>(opaque)->fd;
  if (whence == AVSEEK_SIZE) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : AVERROR(errno);
  }
  // AVSEEK_FORCE is a library hint that lseek does not know, so it is masked off whence.
  const off_t at = ::lseek(fd, offset, whence & ~AVSEEK_FORCE);
  return at < 0 ? AVERROR(errno) : static_cast<int64_t>(at);
}

}  // namespace

void FdWriterFree::operator()(AVIOContext* pb) const {
  if (!pb) return;
  delete static_cast<Target*>(pb->opaque);
  av_freep(&pb->buffer);
  avio_context_free(&pb);
}

FdWriterPtr MakeFdWriter(int fd) {
  constexpr int kBufferSize = 32768;  // what FFmpeg's file protocol writes at once
  auto target = std::make_unique<Target>(Target{fd});
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  if (!buffer) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  AVIOContext* pb = avio_alloc_context(buffer, kBufferSize, 1, target.get(), nullptr, Write, Seek);
  if (!pb) {
    av_free(buffer);
    throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  }
  target.release();
  return FdWriterPtr(pb);
}

}  // namespace orbanu
