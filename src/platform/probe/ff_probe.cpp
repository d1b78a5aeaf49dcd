/*
 * Inspects a media file with libavformat and keeps what it finds: per-stream facts, the
 * container's length, size and bit rate, and a readable summary. LoadFile fills this state: it
 * starts from Clear, and every failure goes through Fail, which clears again so that a failed load
 * leaves only lastErr_. Blocking libavformat work in a load runs under one Deadline, checked by an
 * interrupt callback, so a stalled read ends as a timeout. HasVideo and HasAudio scan streams_, so
 * they answer false after Clear.
 */
#include "platform/probe/ff_probe.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

namespace orbanu {
namespace {

using Clock = std::chrono::steady_clock;

// Lets a unique_ptr own an opened context; avformat_close_input also frees it.
struct FormatCloser {
  void operator()(AVFormatContext* ctx) const { avformat_close_input(&ctx); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;

// Handed by address to the interrupt callback, so it must outlive every context or I/O handle that
// uses it.
struct Deadline {
  Clock::time_point at;
};

// Returns 1, which tells libavformat to abort the blocking call, from the moment the deadline
// passes onward.
int InterruptAtDeadline(void* opaque) {
  return Clock::now() >= static_cast<const Deadline*>(opaque)->at ? 1 : 0;
}

// The buffer starts zeroed, so the text stays terminated whatever av_strerror writes.
std::string ErrText(int err) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(err, buf, sizeof buf);
  return buf;
}

// The demuxer whose signature the file's first bytes carry, or "" when
// none does clearly (a match by file name alone does not count).
std::string RecognisedFormat(const std::string& fileName, Deadline& deadline) {
  // The same deadline as the failed open, so this second look cannot outlast it.
  AVIOInterruptCB cb{InterruptAtDeadline, &deadline};
  AVIOContext* pb = nullptr;
  if (avio_open2(&pb, fileName.c_str(), AVIO_FLAG_READ, &cb, nullptr) < 0) return {};
  const AVInputFormat* fmt = nullptr;
  // Reads up to 1 MiB (1 << 20) from offset 0; a negative result is an error and fails the score
  // check below.
  const int score = av_probe_input_buffer2(pb, &fmt, fileName.c_str(), nullptr, 0, 1 << 20);
  avio_closep(&pb);
  // Scores below AVPROBE_SCORE_RETRY, or no format at all, give "".
  return score >= AVPROBE_SCORE_RETRY && fmt ? fmt->name : "";
}

bool IsUrl(const std::string& name) { return name.find("://") != std::string::npos; }

// Attachments and every other media type fall to skOther.
TStreamKind KindOf(AVMediaType type) {
  switch (type) {
    case AVMEDIA_TYPE_VIDEO: return TStreamKind::skVideo;
    case AVMEDIA_TYPE_AUDIO: return TStreamKind::skAudio;
    case AVMEDIA_TYPE_SUBTITLE: return TStreamKind::skSubtitle;
    case AVMEDIA_TYPE_DATA: return TStreamKind::skData;
    default: return TStreamKind::skOther;
  }
}

const char* KindText(TStreamKind kind) {
  switch (kind) {
    case TStreamKind::skVideo: return "Video";
    case TStreamKind::skAudio: return "Audio";
    case TStreamKind::skSubtitle: return "Subtitle";
    case TStreamKind::skData: return "Data";
    default: return "Other";
  }
}

// Rounds to centiseconds, then splits them: 3723456789 us gives 372346 cs, shown as "01:02:03.46".
// Hours are not wrapped, so past 99 the field widens.
std::string DurationText(int64_t us) {
  if (us < 0) return "unknown";
  const int64_t cs = (us + 5000) / 10000;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld.%02lld", static_cast<long long>(cs / 360000),
                static_cast<long long>(cs / 6000 % 60), static_cast<long long>(cs / 100 % 60),
                static_cast<long long>(cs % 100));
  return buf;
}

std::string RateText(double fps) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", fps);
  return buf;
}

// Rounds to the nearest thousand: 1499 gives "1 kb/s", and 1500 gives "2 kb/s".
std::string KbpsText(int64_t bps) { return std::to_string((bps + 500) / 1000) + " kb/s"; }

// Whether the demuxer's index points past the end of the file: a file whose
// header survived but whose media data was cut off.
bool IndexPastEnd(AVFormatContext* ctx, int64_t fileSize) {
  // An unknown size (-1 when avio_size could not tell) or zero never reads as truncated.
  if (fileSize <= 0) return false;
  for (unsigned i = 0; i < ctx->nb_streams; ++i) {
    AVStream* st = ctx->streams[i];
    const int n = avformat_index_get_entries_count(st);
    if (n <= 0) continue;
    const AVIndexEntry* last = avformat_index_get_entry(st, n - 1);
    // Example: in a 1000-byte file, a last indexed packet at 900 with 200 bytes ends at 1100, past
    // the end. Entries with a negative position are skipped.
    if (last && last->pos >= 0 && last->pos + last->size > fileSize) return true;
  }
  return false;
}

}  // namespace

// Every field goes back to its empty state; a fileSize_ of -1 marks the size unknown.
void TAVProbe::Clear() {
  lastErr_.clear();
  info_ = TFileStreamInfo{};
  fileSize_ = -1;
  bitRate_ = 0;
  formatName_.clear();
  infoText_.clear();
  streams_.clear();
}

// Clears first, so a failed load never leaves facts from an earlier file beside the message; it
// returns false so callers can return it directly.
bool TAVProbe::Fail(std::string msg) {
  Clear();
  lastErr_ = std::move(msg);
  return false;
}

bool TAVProbe::LoadFile(const std::string& fileName, const std::string& formatName) {
  Clear();
  if (fileName.empty()) return Fail("No file name given.");

  int64_t size = -1;
  // Local files are checked before libavformat sees them, so the common failures get plain
  // messages instead of library error text.
  if (!IsUrl(fileName)) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(fileName, ec);
    if (ec || !fs::exists(st)) return Fail("File not found: " + fileName);
    // Opening a FIFO or a device could block before any deadline applies.
    if (!fs::is_regular_file(st)) return Fail("Not a regular file: " + fileName);
    // Its error_code catches a file that vanished or cannot be sized since the status call.
    size = static_cast<int64_t>(fs::file_size(fileName, ec));
    if (ec) return Fail("Cannot read the file size of " + fileName + ": " + ec.message());
    // An empty file cannot hold media, so it fails without being opened.
    if (size == 0) return Fail("File is empty: " + fileName);
  }

  const AVInputFormat* forced = nullptr;
  if (!formatName.empty()) {
    // A forced format skips libavformat's guessing; a name it does not know fails before anything
    // is opened.
    forced = av_find_input_format(formatName.c_str());
    if (!forced) return Fail("Unknown input format \"" + formatName + "\" for " + fileName);
  }

  // One deadline, TimeoutMs from here, covers the open, the stream analysis and any later
  // signature probe.
  Deadline deadline{Clock::now() + std::chrono::milliseconds(TimeoutMs)};
  AVFormatContext* raw = avformat_alloc_context();
  if (!raw) return Fail("Out of memory opening " + fileName);
  // Set before avformat_open_input so the open itself can be interrupted; deadline is declared
  // before ctx, so it outlives the context.
  raw->interrupt_callback.callback = InterruptAtDeadline;
  raw->interrupt_callback.opaque = &deadline;

  AVDictionary* opts = nullptr;
  // probesize caps the bytes read while finding stream info at 5,000,000; analyzeduration caps the
  // media time analysed at 5,000,000 microseconds (5 s); formatprobesize caps the bytes used to
  // guess the format at 1 MiB.
  av_dict_set(&opts, "probesize", "5000000", 0);
  av_dict_set(&opts, "analyzeduration", "5000000", 0);
  av_dict_set(&opts, "formatprobesize", "1048576", 0);
  int err = avformat_open_input(&raw, fileName.c_str(), forced, &opts);
  av_dict_free(&opts);  // what the demuxer did not take
  if (err < 0) {
    // avformat_open_input has freed the context.
    if (Clock::now() >= deadline.at) return Fail("Timed out opening " + fileName);
    if (err == AVERROR(ENOENT)) return Fail("File not found: " + fileName);
    // Invalid data with no forced format: a second look at the signature decides between an
    // unknown format and a damaged file of a known one.
    if (err == AVERROR_INVALIDDATA && !forced) {
      const std::string known = RecognisedFormat(fileName, deadline);
      if (known.empty()) return Fail("Not a media file (unknown format): " + fileName);
      return Fail("The file is damaged or truncated (" + known + "): " + fileName);
    }
    return Fail("Cannot open " + fileName + ": " + ErrText(err));
  }
  // From here the context is owned, so every early return closes it.
  FormatPtr ctx(raw);
  // The "tty" demuxer takes any text file named *.txt, *.nfo ... as ANSI art.
  if (!forced && std::string_view(ctx->iformat->name) == "tty")
    return Fail("Not a media file (plain text): " + fileName);

  // The clock is checked before err, so any analysis that outlasted the deadline is reported as a
  // timeout, whatever err says.
  err = avformat_find_stream_info(ctx.get(), nullptr);
  if (Clock::now() >= deadline.at) return Fail("Timed out reading " + fileName);
  if (err < 0) return Fail("Cannot read the streams of " + fileName + ": " + ErrText(err));
  bool hasMedia = false;
  for (unsigned i = 0; i < ctx->nb_streams; ++i) {
    const AVMediaType type = ctx->streams[i]->codecpar->codec_type;
    hasMedia = hasMedia || type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO;
  }
  // Subtitle or data streams alone do not make a media file.
  if (!hasMedia) return Fail("No audio or video stream in " + fileName);

  // URLs got no size from the file system, so the I/O context is asked instead.
  if (size < 0 && ctx->pb) size = avio_size(ctx->pb);
  // An index reaching beyond the size means the header survived but the data did not.
  if (IndexPastEnd(ctx.get(), size)) return Fail("File is truncated: " + fileName);

  fileSize_ = size;
  // ctx->duration is in AV_TIME_BASE microseconds; an unknown or negative value is stored as -1.
  info_.Duration = ctx->duration == AV_NOPTS_VALUE || ctx->duration < 0 ? -1 : ctx->duration;
  bitRate_ = ctx->bit_rate > 0 ? ctx->bit_rate : 0;
  formatName_ = ctx->iformat->name;

  for (unsigned i = 0; i < ctx->nb_streams; ++i) {
    AVStream* st = ctx->streams[i];
    const AVCodecParameters* par = st->codecpar;
    TProbeStream s;
    s.Index = static_cast<int>(i);
    s.Kind = KindOf(par->codec_type);
    // Without a codec id, CodecName stays empty and is printed as "unknown" below.
    if (par->codec_id != AV_CODEC_ID_NONE) s.CodecName = avcodec_get_name(par->codec_id);
    s.BitRate = par->bit_rate > 0 ? par->bit_rate : 0;
    // Rescaled from the stream's time base to microseconds, so 90000 ticks of 1/90000 give
    // 1000000; an absent or non-positive length leaves the default.
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
      s.Duration = av_rescale_q(st->duration, st->time_base, AV_TIME_BASE_Q);
    if (s.Kind == TStreamKind::skVideo) {
      s.Width = par->width;
      s.Height = par->height;
      // A zero or negative guessed rate leaves FrameRate unset, so no rate is printed for that
      // stream.
      const AVRational fr = av_guess_frame_rate(ctx.get(), st, nullptr);
      if (fr.num > 0 && fr.den > 0) s.FrameRate = av_q2d(fr);
    } else if (s.Kind == TStreamKind::skAudio) {
      s.SampleRate = par->sample_rate;
      s.Channels = par->ch_layout.nb_channels;
    }
    // "und" (undetermined) is what muxers write when nobody set a language.
    if (const AVDictionaryEntry* lang = av_dict_get(st->metadata, "language", nullptr, 0);
        lang && std::string_view(lang->value) != "und")
      s.Language = lang->value;
    streams_.push_back(std::move(s));
  }

  // The summary is built only from fields kept above: the file lines first, then one line per
  // stream.
  std::string text = "File: " + fileName + "\n";
  text += "Format: " + formatName_;
  if (ctx->iformat->long_name) text += std::string(" (") + ctx->iformat->long_name + ")";
  text += "\nDuration: " + DurationText(info_.Duration);
  text += ", bitrate: " + (bitRate_ > 0 ? KbpsText(bitRate_) : std::string("unknown"));
  text += "\nSize: " + std::to_string(fileSize_) + " bytes";
  for (const TProbeStream& s : streams_) {
    text += "\nStream #" + std::to_string(s.Index) + ": " + KindText(s.Kind) + ": " +
            (s.CodecName.empty() ? std::string("unknown") : s.CodecName);
    if (!s.Language.empty()) text += " (" + s.Language + ")";
    if (s.Kind == TStreamKind::skVideo) {
      text += ", " + std::to_string(s.Width) + "x" + std::to_string(s.Height);
      if (s.FrameRate > 0) text += ", " + RateText(s.FrameRate) + " fps";
    } else if (s.Kind == TStreamKind::skAudio) {
      // Singular only for exactly one channel.
      text += ", " + std::to_string(s.SampleRate) + " Hz, " + std::to_string(s.Channels) +
              (s.Channels == 1 ? " channel" : " channels");
    }
    if (s.BitRate > 0) text += ", " + KbpsText(s.BitRate);
  }
  infoText_ = text;
  return true;
}

bool TAVProbe::IsVideoStream(int index) const {
  // Any index outside 0..StreamCount()-1 gives false instead of reaching Stream.
  return index >= 0 && index < StreamCount() && Stream(index).Kind == TStreamKind::skVideo;
}

bool TAVProbe::IsAudioStream(int index) const {
  return index >= 0 && index < StreamCount() && Stream(index).Kind == TStreamKind::skAudio;
}

// Empty after Clear or a failed load, so the answer is then false.
bool TAVProbe::HasVideo() const {
  for (const TProbeStream& s : streams_)
    if (s.Kind == TStreamKind::skVideo) return true;
  return false;
}

bool TAVProbe::HasAudio() const {
  for (const TProbeStream& s : streams_)
    if (s.Kind == TStreamKind::skAudio) return true;
  return false;
}

}  // namespace orbanu
