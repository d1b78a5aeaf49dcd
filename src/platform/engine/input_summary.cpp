/*
 * Builds a TInputSummary by opening an input through OpenInput, choosing its streams and copying
 * their parameters. The handle closes the input when SummarizeInput returns. InputSummaryCache
 * reuses summaries of regular files, keyed by file name and forced format. An entry stays valid
 * while the size and modification time in nanoseconds are unchanged. The mutex is held only around
 * map access, so two threads may analyse the same file at once; the later store wins.
 */
#include "platform/engine/input_summary.h"

#include <sys/stat.h>

#include "platform/engine/input_open.h"

namespace orbanu {

bool SummarizeInput(const std::string& fileName, const std::string& formatName, TInputSummary& out,
                    std::string& error) {
  out = TInputSummary{};
  out.fileName = fileName;
  // A fresh interrupt with no RunControl, so only the open timeout can break it off.
  TInputInterrupt interrupt;
  ff::InputPtr in;
  if (!OpenInput(fileName, formatName, in, error, interrupt)) return false;
  const int v = PickStream(in.get(), AVMEDIA_TYPE_VIDEO);
  const int a = PickStream(in.get(), AVMEDIA_TYPE_AUDIO);
  if (v < 0 && a < 0) {
    error = "The file has no video or audio stream: " + fileName;
    return false;
  }
  if (v >= 0) {
    const AVStream* st = in->streams[v];
    out.video.present = true;
    out.video.width = st->codecpar->width;
    out.video.height = st->codecpar->height;
    out.video.frameRate = StreamFrameRate(in.get(), st);
    out.video.sampleAspect = st->codecpar->sample_aspect_ratio;
    out.video.upright = UprightOf(st);
  }
  if (a >= 0) {
    const AVStream* st = in->streams[a];
    out.audio.present = true;
    out.audio.sampleRate = st->codecpar->sample_rate;
    out.audio.channels = st->codecpar->ch_layout.nb_channels;
  }
  // A zero, negative or unknown container duration leaves duration at -1.
  if (in->duration > 0) out.duration = in->duration;
  return true;
}

bool InputSummaryCache::Summarize(const std::string& fileName, const std::string& formatName, TInputSummary& out,
                                  std::string& error) {
  struct stat st {};
  const bool regular = stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  // For example, a change time of 5 s and 20 ns gives 5000000020.
  const int64_t changedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  const auto key = std::make_pair(fileName, formatName);
  if (regular) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(key);
    if (found != entries_.end() && found->second.size == st.st_size && found->second.changedNs == changedNs) {
      out = found->second.summary;
      return true;
    }
  }
  // Failures are not stored, so a later call analyses the file again.
  if (!SummarizeInput(fileName, formatName, out, error)) return false;
  if (regular) {
    std::lock_guard lock(mutex_);
    entries_[key] = Entry{st.st_size, changedNs, out};
  }
  return true;
}

}  // namespace orbanu
