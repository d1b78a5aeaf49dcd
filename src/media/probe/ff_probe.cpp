/*
 * Probes a media file through the shared input opener and keeps what it finds for IAVProbe's
 * getters. LoadFile clears old results, opens the input, lets ReadStreams copy size, duration, bit
 * rate and per-stream facts, and collects the named files. DescribeFile then builds the readable
 * text from those fields, and the summary takes that text into the cache. Any EngineError goes
 * through Fail, which leaves only the error text and kind.
 */
#include "media/probe/ff_probe.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>

#include "media/media_input.h"
#include "media/time_text.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

namespace orbanu {
namespace {

StreamKind KindOf(AVMediaType type) {
  switch (type) {
    case AVMEDIA_TYPE_VIDEO: return StreamKind::skVideo;
    case AVMEDIA_TYPE_AUDIO: return StreamKind::skAudio;
    case AVMEDIA_TYPE_SUBTITLE: return StreamKind::skSubtitle;
    case AVMEDIA_TYPE_DATA: return StreamKind::skData;
    default: return StreamKind::skOther;
  }
}

const char* KindText(StreamKind kind) {
  switch (kind) {
    case StreamKind::skVideo: return "Video";
    case StreamKind::skAudio: return "Audio";
    case StreamKind::skSubtitle: return "Subtitle";
    case StreamKind::skData: return "Data";
    default: return "Other";
  }
}

std::string RateText(double fps) {
  char buf[32];
  // %.3g keeps three significant digits: 23.976 prints as 24, 29.97 as 30.
  std::snprintf(buf, sizeof buf, "%.3g", fps);
  return buf;
}

// Rounds to the nearest kb/s: 127500 gives 128 kb/s, 127499 gives 127 kb/s.
std::string KbpsText(int64_t bps) { return std::to_string((bps + 500) / 1000) + " kb/s"; }

}  // namespace

void TAVProbe::Clear() {
  lastErr_.clear();
  lastKind_ = ErrorKind::Other;
  info_ = TFileStreamInfo{};
  fileSize_ = -1;
  bitRate_ = 0;
  infoText_.clear();
  streams_.clear();
  namedFiles_.clear();
  leftOut_.clear();
}

// Wipes whatever a partial load filled in, so that after a failure only the error text and kind
// remain. It returns false so that callers can return it directly.
bool TAVProbe::Fail(std::string msg, ErrorKind kind) {
  Clear();
  lastErr_ = std::move(msg);
  lastKind_ = kind;
  return false;
}

bool TAVProbe::LoadFile(const std::string& fileName, const std::string& formatName) {
  // Nothing from an earlier file survives into this load.
  Clear();
  try {
    // Taken before opening; without a stamp the summary is not cached.
    const std::optional<FileStamp> stamp = StampOf(fileName);
    InputOpenOptions options;
    options.formatName = formatName;
    options.timeout = std::chrono::milliseconds(TimeoutMs);
    options.stopped = Stopped;
    options.checkMedia = true;
    ff::InputPtr in = OpenMediaInput(fileName, options);
    ReadStreams(in.get());
    namedFiles_ = orbanu::NamedFiles(in.get());
    // Must follow ReadStreams, since the description reads the size, duration, bit rate and
    // streams that it stored.
    DescribeFile(in.get(), fileName, IndexPastEnd(in.get()));
    if (std::optional<InputSummary> summary = SummarizeOpened(in.get(), fileName)) {
      leftOut_ = summary->leftOut;
      // The cached summary carries the same text that FileInfoText returns.
      summary->description = infoText_;
      if (summaries_ && stamp) summaries_->Keep(formatName, *stamp, *summary);
    }
    return true;
  } catch (const EngineError& e) {
    return Fail(e.what(), e.Kind());
  }
}

void TAVProbe::ReadStreams(AVFormatContext* in) {
  fileSize_ = in->pb ? avio_size(in->pb) : -1;
  // Kept in AV_TIME_BASE units (microseconds); unknown or negative becomes -1.
  info_.Duration = in->duration == AV_NOPTS_VALUE || in->duration < 0 ? -1 : in->duration;
  bitRate_ = in->bit_rate > 0 ? in->bit_rate : 0;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    AVStream* st = in->streams[i];
    const AVCodecParameters* par = st->codecpar;
    ProbeStream s;
    s.Index = static_cast<int>(i);
    s.Kind = KindOf(par->codec_type);
    if (par->codec_id != AV_CODEC_ID_NONE) s.CodecName = avcodec_get_name(par->codec_id);
    s.BitRate = par->bit_rate > 0 ? par->bit_rate : 0;
    // Rescaled from the stream's own time base to microseconds: 90000 ticks at 1/90000 gives
    // 1000000.
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
      s.Duration = av_rescale_q(st->duration, st->time_base, AV_TIME_BASE_Q);
    if (s.Kind == StreamKind::skVideo) {
      s.Width = par->width;
      s.Height = par->height;
      const AVRational fr = av_guess_frame_rate(in, st, nullptr);
      // Left 0 unless the guess has a positive numerator and denominator.
      if (fr.num > 0 && fr.den > 0) s.FrameRate = av_q2d(fr);
    } else if (s.Kind == StreamKind::skAudio) {
      s.SampleRate = par->sample_rate;
      s.Channels = par->ch_layout.nb_channels;
    }
    // "und" (undetermined) is what muxers write when nobody set a language.
    if (const AVDictionaryEntry* lang = av_dict_get(st->metadata, "language", nullptr, 0);
        lang && std::string_view(lang->value) != "und")
      s.Language = lang->value;
    streams_.push_back(std::move(s));
  }
}

void TAVProbe::DescribeFile(AVFormatContext* in, const std::string& fileName, bool truncated) {
  std::string text = "File: " + fileName + "\n";
  text += std::string("Format: ") + in->iformat->name;
  if (in->iformat->long_name) text += std::string(" (") + in->iformat->long_name + ")";
  text += "\nDuration: " + DurationText(info_.Duration);
  text += ", bitrate: " + (bitRate_ > 0 ? KbpsText(bitRate_) : std::string("unknown"));
  // Prints -1 when no size was known.
  text += "\nSize: " + std::to_string(fileSize_) + " bytes";
  // Its header survived a cut: what is left converts, the rest is gone.
  if (truncated) text += "\nTruncated: the media data ends before the file's index does";
  for (const ProbeStream& s : streams_) {
    text += "\nStream #" + std::to_string(s.Index) + ": " + KindText(s.Kind) + ": " +
            (s.CodecName.empty() ? std::string("unknown") : s.CodecName);
    if (!s.Language.empty()) text += " (" + s.Language + ")";
    if (s.Kind == StreamKind::skVideo) {
      text += ", " + std::to_string(s.Width) + "x" + std::to_string(s.Height);
      if (s.FrameRate > 0) text += ", " + RateText(s.FrameRate) + " fps";
    } else if (s.Kind == StreamKind::skAudio) {
      text += ", " + std::to_string(s.SampleRate) + " Hz, " + std::to_string(s.Channels) +
              (s.Channels == 1 ? " channel" : " channels");
    }
    if (s.BitRate > 0) text += ", " + KbpsText(s.BitRate);
  }
  infoText_ = text;
}

bool TAVProbe::IsVideoStream(int index) const {
  // Bounds come first, since Stream uses at() and throws for an index out of range.
  return index >= 0 && index < StreamCount() && Stream(index).Kind == StreamKind::skVideo;
}

bool TAVProbe::IsAudioStream(int index) const {
  return index >= 0 && index < StreamCount() && Stream(index).Kind == StreamKind::skAudio;
}

bool TAVProbe::HasVideo() const {
  // Reads streams_, so it answers for the last load and is false after a failure.
  for (const ProbeStream& s : streams_)
    if (s.Kind == StreamKind::skVideo) return true;
  return false;
}

bool TAVProbe::HasAudio() const {
  for (const ProbeStream& s : streams_)
    if (s.Kind == StreamKind::skAudio) return true;
  return false;
}

}  // namespace orbanu
