/*
 * Builds the summary of an opened input by picking its video and audio streams, noting the streams
 * a conversion leaves out or that another decoder reads, and copying the chosen streams'
 * parameters. SummarizeInput opens the file, summarizes it and closes it, and turns an input with
 * nothing usable into a NoDecoder or NoMediaStream error. InputSummaryCache keys summaries by file
 * name and forced format. It reuses a summary while the file's size and change time stay the same,
 * and never caches a file it cannot stamp.
 */
#include "media/input_summary.h"

#include <sys/stat.h>

#include <optional>
#include <utility>

#include "media/media_input.h"
#include "media/sample_aspect.h"
#include "media/stream_decoder.h"

namespace orbanu {
namespace {

// The stream of `type` that a conversion would take but leaves out (PickStream
// passes it by): nothing here decodes its coding, the analysis or its
// decoder cannot read it, or what it is stays unknown (video that gave no
// picture, sound of an unknown format).
std::optional<LeftOutStream> LeftOut(AVFormatContext* in, AVMediaType type) {
  const int index = av_find_best_stream(in, type, -1, -1, nullptr, 0);
  // A stream is reported only when PickStream picks another stream or none. Example: the best
  // video stream 0 has no decoder, so PickStream gives -1, which differs from 0, and stream 0 is
  // reported.
  if (index < 0 || PickStream(in, type) == index) return std::nullopt;
  const AVStream* st = in->streams[index];
  // Cover art is passed by without a note.
  if (st->disposition & AV_DISPOSITION_ATTACHED_PIC) return std::nullopt;
  const bool video = type == AVMEDIA_TYPE_VIDEO;
  const std::string stream = "The stream " + std::to_string(index) + " (" + av_get_media_type_string(type) + ", " +
                             avcodec_get_name(st->codecpar->codec_id) + ")";
  // The checks run in order (no decoder, then unreadable, then unknown parameters), and the first
  // one that holds gives the kind.
  if (!avcodec_find_decoder(st->codecpar->codec_id))
    return LeftOutStream{video, ErrorKind::NoDecoder,
                         stream + " is in a coding that cannot be decoded here; it is left out."};
  if (const std::string why = UnreadableWhy(in, index); !why.empty())
    return LeftOutStream{video, ErrorKind::Damaged, stream + " cannot be read: " + why + "; it is left out."};
  const std::vector<ErrorKind> unknown = UnknownKindsOf(st->codecpar);
  if (unknown.empty()) return std::nullopt;
  const std::string what = UnknownOf(st->codecpar);
  // The first unknown kind gives the kind of the whole stream. Example: sound with neither a
  // format nor a rate gives UnknownSampleFormat and the text "sample format, sample rate".
  return LeftOutStream{video, unknown.front(),
                       video ? stream + " gives no picture that can be read (its " + what + " is unknown); it is left out."
                             : stream + " has no known " + what + "; it is left out."};
}

// The streams a conversion would take but that nothing here decodes:
// "stream 0 (video, none)".
std::vector<std::string> UndecodableStreams(AVFormatContext* in) {
  std::vector<std::string> lines;
  for (const AVMediaType type : {AVMEDIA_TYPE_VIDEO, AVMEDIA_TYPE_AUDIO}) {
    const int index = av_find_best_stream(in, type, -1, -1, nullptr, 0);
    if (index < 0) continue;
    const AVStream* st = in->streams[index];
    // Only a missing decoder counts here; unreadable or unknown streams are not listed.
    if (st->disposition & AV_DISPOSITION_ATTACHED_PIC || avcodec_find_decoder(st->codecpar->codec_id)) continue;
    lines.push_back("stream " + std::to_string(index) + " (" + av_get_media_type_string(type) + ", " +
                    avcodec_get_name(st->codecpar->codec_id) + ")");
  }
  return lines;
}

// A stream that FFmpeg's own decoder refuses but another decoder reads, as
// a log line.
std::optional<std::string> OtherDecoder(const AVFormatContext* in, int index) {
  // The decoder is opened only for its note; an empty note adds no line.
  const StreamDecoder decoder =
      OpenStreamDecoder(in->streams[index]->codecpar, [](AVCodecContext* c) { c->thread_count = 1; });
  if (decoder.note.empty()) return std::nullopt;
  return "The stream " + std::to_string(index) + ": " + decoder.note;
}

}  // namespace

std::optional<InputSummary> SummarizeOpened(AVFormatContext* in, const std::string& fileName) {
  InputSummary out;
  out.fileName = fileName;
  // When there is audio but no usable video, the video can be an attached picture.
  const int v = PickPictures(in);
  const int a = PickStream(in, AVMEDIA_TYPE_AUDIO);
  if (v < 0 && a < 0) return std::nullopt;
  for (const AVMediaType type : {AVMEDIA_TYPE_VIDEO, AVMEDIA_TYPE_AUDIO})
    if (std::optional<LeftOutStream> left = LeftOut(in, type)) {
      out.streamNotes.push_back(left->line);
      out.leftOut.push_back(std::move(*left));
    }
  // These notes follow the left-out lines in streamNotes.
  for (const int index : {v, a})
    if (index >= 0)
      if (std::optional<std::string> line = OtherDecoder(in, index)) out.streamNotes.push_back(std::move(*line));
  if (v >= 0) {
    const AVStream* st = in->streams[v];
    out.video.present = true;
    out.video.width = st->codecpar->width;
    out.video.height = st->codecpar->height;
    const AVCodecDescriptor* coding = avcodec_descriptor_get(st->codecpar->codec_id);
    const AVCodec* decoder = avcodec_find_decoder(st->codecpar->codec_id);
    // This is false when the descriptor or the decoder is missing.
    out.video.decodedOneByOne = coding && (coding->props & AV_CODEC_PROP_INTRA_ONLY) && decoder &&
                                !(decoder->capabilities & AV_CODEC_CAP_FRAME_THREADS);
    out.video.frameRate = StreamFrameRate(in, st);
    out.video.sampleAspect = SampleAspectOf(in, st, nullptr);
    out.video.upright = UprightOf(st);
  }
  if (a >= 0) {
    const AVStream* st = in->streams[a];
    out.audio.present = true;
    out.audio.sampleRate = st->codecpar->sample_rate;
    out.audio.channels = st->codecpar->ch_layout.nb_channels;
  }
  // A duration that is not positive leaves the default of -1.
  if (in->duration > 0) out.duration = in->duration;
  out.namedFiles = NamedFiles(in);
  return out;
}

InputSummary SummarizeInput(const std::string& fileName, const std::string& formatName) {
  InputOpenOptions options;
  options.formatName = formatName;
  options.checkMedia = true;
  ff::InputPtr in = OpenMediaInput(fileName, options);
  std::optional<InputSummary> summary = SummarizeOpened(in.get(), fileName);
  if (summary) return *summary;
  // Only the first undecodable stream is named in the message.
  if (const std::vector<std::string> undecodable = UndecodableStreams(in.get()); !undecodable.empty())
    throw EngineError("No stream of " + fileName + " can be decoded here: " + undecodable.front() + ".",
                      ErrorKind::NoDecoder);
  throw EngineError("The file has no video or audio stream: " + fileName, ErrorKind::NoMediaStream);
}

std::optional<FileStamp> StampOf(const std::string& fileName) {
  struct stat st {};
  // A missing or non-regular file has no stamp, so its summary is never cached.
  if (stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // Example: 5 s and 250 ns give 5000000250.
  return FileStamp{st.st_size, static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

InputSummary InputSummaryCache::Summarize(const std::string& fileName, const std::string& formatName) {
  const std::optional<FileStamp> stamp = StampOf(fileName);
  if (stamp) {
    // The lock covers only the lookup. The analysis below runs unlocked, so two threads can
    // analyse one file at once, and the later Keep replaces the earlier entry.
    std::lock_guard lock(mutex_);
    const auto found = entries_.find({fileName, formatName});
    if (found != entries_.end() && found->second.stamp == *stamp) return found->second.summary;
  }
  InputSummary summary = SummarizeInput(fileName, formatName);
  // The stamp was taken before the analysis, so a file that changed meanwhile is analysed again on
  // the next call.
  if (stamp) Keep(formatName, *stamp, summary);
  return summary;
}

void InputSummaryCache::Keep(const std::string& formatName, const FileStamp& stamp, const InputSummary& summary) {
  std::lock_guard lock(mutex_);
  // The key uses the summary's own file name, which SummarizeOpened set from the name it was
  // given.
  entries_[{summary.fileName, formatName}] = Entry{stamp, summary};
}

}  // namespace orbanu
