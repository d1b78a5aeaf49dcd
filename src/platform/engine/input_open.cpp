/*
 * Opens an input with libavformat under an interrupt callback, then chooses the streams a
 * conversion reads. OpenInput sets a deadline on the caller's TInputInterrupt just before opening
 * and lifts it once the stream information is read, so only that phase can time out. After that,
 * only a stopped RunControl breaks off reads. PickStream and StreamFrameRate then read the opened
 * context.
 */
#include "platform/engine/input_open.h"

#include <sys/stat.h>

#include "platform/engine/run_control.h"

extern "C" {
#include <libavutil/avutil.h>
}

namespace orbanu {

// libavformat calls this during blocking operations and gives up when it returns nonzero. A stop
// request wins; a deadline of time_point::max never passes.
int TInputInterrupt::Callback(void* opaque) {
  const auto* self = static_cast<const TInputInterrupt*>(opaque);
  if (self->control && self->control->Stopped()) return 1;
  return std::chrono::steady_clock::now() >= self->openDeadline ? 1 : 0;
}

bool OpenInput(const std::string& fileName, const std::string& formatName, ff::InputPtr& out, std::string& error,
               TInputInterrupt& interrupt) {
  const AVInputFormat* forced = nullptr;
  if (!formatName.empty()) {
    forced = av_find_input_format(formatName.c_str());
    if (!forced) {
      error = "Unknown input format \"" + formatName + "\"";
      return false;
    }
  }
  // Opening a pipe or a device may block for ever, out of reach of the
  // interrupt; only regular files (and URLs) are inputs.
  struct stat st {};
  // Only paths without "://" that stat succeeds on are checked; a missing file falls through so
  // that avformat_open_input reports its own error.
  if (fileName.find("://") == std::string::npos && stat(fileName.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = "Cannot open " + fileName + ": not a regular file";
    return false;
  }
  AVFormatContext* raw = avformat_alloc_context();
  if (!raw) {
    error = "Out of memory";
    return false;
  }
  interrupt.openDeadline = std::chrono::steady_clock::now() + kOpenTimeout;
  // The callback keeps a pointer to `interrupt`, so the interrupt must live as long as the
  // context.
  raw->interrupt_callback = {&TInputInterrupt::Callback, &interrupt};
  int err = avformat_open_input(&raw, fileName.c_str(), forced, nullptr);  // frees raw on failure
  if (err < 0) {
    error = "Cannot open " + fileName + ": " + ff::ErrorText(err);
    return false;
  }
  // From here the handle owns the context, so a failure in avformat_find_stream_info still frees
  // it.
  ff::InputPtr in(raw);
  err = avformat_find_stream_info(in.get(), nullptr);
  // Reset before the error check, so the open timeout never cuts off later demuxing, whatever the
  // outcome.
  interrupt.openDeadline = std::chrono::steady_clock::time_point::max();
  if (err < 0) {
    error = "Cannot read the streams of " + fileName + ": " + ff::ErrorText(err);
    return false;
  }
  out = std::move(in);
  return true;
}

int PickStream(AVFormatContext* in, AVMediaType type) {
  // av_find_best_stream prefers attached pictures less, but can still
  // return one when it is the only video stream.
  const int best = av_find_best_stream(in, type, -1, -1, nullptr, 0);
  // A negative result means there is no stream of that type.
  if (best < 0) return -1;
  const AVStream* st = in->streams[best];
  // A cover picture rejects video altogether; no other video stream is searched for.
  if (type == AVMEDIA_TYPE_VIDEO && (st->disposition & AV_DISPOSITION_ATTACHED_PIC)) return -1;
  if (type == AVMEDIA_TYPE_AUDIO && (st->codecpar->sample_rate <= 0 || st->codecpar->ch_layout.nb_channels <= 0))
    return -1;
  if (type == AVMEDIA_TYPE_VIDEO && (st->codecpar->width <= 0 || st->codecpar->height <= 0)) return -1;
  return best;
}

AVRational StreamFrameRate(AVFormatContext* in, const AVStream* st) {
  AVRational r = av_guess_frame_rate(in, const_cast<AVStream*>(st), nullptr);
  // A guess with a zero or negative part, such as {0,0}, becomes {0,1}.
  if (r.num <= 0 || r.den <= 0) return {0, 1};
  return r;
}

}  // namespace orbanu
