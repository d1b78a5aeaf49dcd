/*
 * Opens an input and summarizes its picked video and audio streams, its duration and its named
 * files, and caches summaries per file name and format, keyed to the file's size and modification
 * time. Summarize looks the stamp up under the mutex, summarizes outside it, and stores the result
 * with Keep. A file that cannot be stat'ed or is not a regular file is summarized each time and
 * never cached.
 */
#include "platform/media/input_summary.h"

#include <sys/stat.h>

#include "platform/media/media_input.h"

namespace orbanu {

std::optional<InputSummary> SummarizeOpened(AVFormatContext* in, const std::string& fileName) {
  InputSummary out;
  out.fileName = fileName;
  const int v = PickStream(in, AVMEDIA_TYPE_VIDEO);
  const int a = PickStream(in, AVMEDIA_TYPE_AUDIO);
  if (v < 0 && a < 0) return std::nullopt;
  if (v >= 0) {
    const AVStream* st = in->streams[v];
    out.video.present = true;
    out.video.width = st->codecpar->width;
    out.video.height = st->codecpar->height;
    const AVCodecDescriptor* coding = avcodec_descriptor_get(st->codecpar->codec_id);
    const AVCodec* decoder = avcodec_find_decoder(st->codecpar->codec_id);
    // True only for intra-only coding whose decoder has no frame threading.
    out.video.decodedOneByOne = coding && (coding->props & AV_CODEC_PROP_INTRA_ONLY) && decoder &&
                                !(decoder->capabilities & AV_CODEC_CAP_FRAME_THREADS);
    out.video.frameRate = StreamFrameRate(in, st);
    out.video.sampleAspect = st->codecpar->sample_aspect_ratio;
    out.video.upright = UprightOf(st);
  }
  if (a >= 0) {
    const AVStream* st = in->streams[a];
    out.audio.present = true;
    out.audio.sampleRate = st->codecpar->sample_rate;
    out.audio.channels = st->codecpar->ch_layout.nb_channels;
  }
  // Zero or a negative value, such as AV_NOPTS_VALUE, leaves the summary's default.
  if (in->duration > 0) out.duration = in->duration;
  out.namedFiles = NamedFiles(in);
  return out;
}

InputSummary SummarizeInput(const std::string& fileName, const std::string& formatName) {
  InputOpenOptions options;
  options.formatName = formatName;
  options.decodeListMedia = true;
  ff::InputPtr in = OpenMediaInput(fileName, options);
  std::optional<InputSummary> summary = SummarizeOpened(in.get(), fileName);
  if (!summary) throw EngineError("The file has no video or audio stream: " + fileName, ErrorKind::NoMediaStream);
  return *summary;
}

std::optional<FileStamp> StampOf(const std::string& fileName) {
  struct stat st {};
  if (stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // Nanoseconds since the epoch: 12 s and 500 ns give 12000000500.
  return FileStamp{st.st_size, static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

InputSummary InputSummaryCache::Summarize(const std::string& fileName, const std::string& formatName) {
  const std::optional<FileStamp> stamp = StampOf(fileName);
  if (stamp) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find({fileName, formatName});
    // The summary is returned as a copy, so a later Keep may replace the entry.
    if (found != entries_.end() && found->second.stamp == *stamp) return found->second.summary;
  }
  // Outside the lock, since opening an input can take long; two threads may summarize one file at
  // once, and the later Keep wins.
  InputSummary summary = SummarizeInput(fileName, formatName);
  if (stamp) Keep(formatName, *stamp, summary);
  return summary;
}

void InputSummaryCache::Keep(const std::string& formatName, const FileStamp& stamp, const InputSummary& summary) {
  std::lock_guard lock(mutex_);
  // summary.fileName is the name passed to Summarize, so this is the key Summarize looks up.
  entries_[{summary.fileName, formatName}] = Entry{stamp, summary};
}

}  // namespace orbanu
