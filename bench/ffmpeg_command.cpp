/*
 * Builds the argument list for the ffmpeg tool from a TOutputOptions record, so that the tool can
 * be timed on the same conversion as the engine. FfmpegCommand first takes decoder and encoder
 * thread counts from CodecBudgetFor. It then finds the muxer the tool would pick (MuxerFor) and
 * uses it to check each requested encoder through UsableEncoder before any -c:v or -c:a is
 * written; encoders that fail the check are dropped and explained in notes. X264Encodes decides,
 * from the chosen encoder or else from the muxer's default video codec, whether the x264 lookahead
 * option applies. Input options come before -i, output options after it, and the output path last.
 */
#include "ffmpeg_command.h"

#include <cstdio>

#include "media/codec_threads.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace orbanu::bench {
namespace {

// True only for a value that is set and above zero, so an unset or zero bitrate, channel count,
// sample rate or volume emits no option at all.
bool Positive(const std::optional<int>& value) { return value && *value > 0; }

// Catalog names that FFmpeg spells differently.
std::string EncoderName(const std::string& catalogName) {
  // For example, a catalog asking for libfaac yields -c:a aac; every other name passes through
  // unchanged.
  if (catalogName == "libfaac") return "aac";
  return catalogName;
}

std::string Seconds(int64_t us) {
  // Microseconds become decimal seconds with six places, e.g. 1500000 becomes "1.500000" for -ss
  // or -t.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", static_cast<double>(us) / 1e6);
  return buf;
}

std::string TargetText(const TOutputOptions& o) {
  // For example, PAL with SVCD gives "pal-svcd"; any type other than VCD or SVCD maps to "dvd",
  // and a norm that is neither PAL nor NTSC adds no prefix.
  const char* kind = o.TargetType == TTargetType::ttVCD    ? "vcd"
                     : o.TargetType == TTargetType::ttSVCD ? "svcd"
                                                           : "dvd";
  const char* norm = o.NormType == TNormType::ntPAL ? "pal-" : o.NormType == TNormType::ntNTSC ? "ntsc-" : "";
  return std::string(norm) + kind;
}

// The muxer ffmpeg would pick for this output.
const AVOutputFormat* MuxerFor(const std::string& output, const TOutputOptions& o) {
  // An explicit -f format wins; otherwise a target type picks its own muxer, and only when neither
  // is set is the muxer guessed from the output name. A null result skips the container check in
  // UsableEncoder.
  if (!o.FileFormat.empty()) return av_guess_format(o.FileFormat.c_str(), nullptr, nullptr);
  if (o.TargetType == TTargetType::ttVCD) return av_guess_format("vcd", nullptr, nullptr);
  if (o.TargetType == TTargetType::ttSVCD) return av_guess_format("svcd", nullptr, nullptr);
  if (o.TargetType == TTargetType::ttDVD) return av_guess_format("dvd", nullptr, nullptr);
  return av_guess_format(nullptr, output.c_str(), nullptr);
}

// The encoder to ask for, or "" to leave ffmpeg's default for the container.
std::string UsableEncoder(const std::string& catalogName, const AVOutputFormat* muxer, const char* kind,
                          std::vector<std::string>* notes) {
  // An empty catalog name asks for no encoder, so nothing is written and no note is added.
  if (catalogName.empty()) return {};
  const std::string name = EncoderName(catalogName);
  const AVCodec* codec = avcodec_find_encoder_by_name(name.c_str());
  std::string why;
  // avformat_query_codec returns 0 only when the muxer is known not to carry the codec, so an
  // unknown (negative) answer still keeps the encoder.
  if (!codec)
    why = "no encoder " + name;
  else if (muxer && avformat_query_codec(muxer, codec->id, FF_COMPLIANCE_NORMAL) == 0)
    why = std::string(muxer->name) + " cannot carry " + name;
  if (why.empty()) return name;
  // The note is added only when the caller passed a list; the empty return leaves the container's
  // default codec in force.
  if (notes) notes->push_back(std::string(kind) + ": " + why + ", ffmpeg uses the container's default");
  return {};
}

bool X264Encodes(const std::string& videoEncoder, const AVOutputFormat* muxer) {
  // With an explicit encoder only libx264 counts; with none, the muxer's default video codec
  // decides, since that is what ffmpeg falls back to.
  if (!videoEncoder.empty()) return videoEncoder == "libx264";
  const AVCodec* fallback = muxer ? avcodec_find_encoder(muxer->video_codec) : nullptr;
  return fallback && std::string(fallback->name) == "libx264";
}

}  // namespace

std::vector<std::string> FfmpegCommand(const std::string& input, const std::string& output,
                                       const TOutputOptions& o, int tasksAtOnce,
                                       std::vector<std::string>* notes) {
  const CodecBudget budget = CodecBudgetFor(tasksAtOnce);
  // -nostdin keeps a pooled ffmpeg from reading the terminal, -loglevel error silences its
  // progress output, and -y overwrites an output left by an earlier run.
  std::vector<std::string> a = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
  // The engine's limits on codec threads, since x264's threads change what
  // it writes. The tool's decoder gets the task's whole share of the cores:
  // it decodes in turn with encoding, where the engine decodes beside it.
  a.insert(a.end(), {"-threads", std::to_string(budget.decoderThreads), "-i", input});
  // This second -threads follows -i, so it applies to the output's encoders rather than to the
  // input's decoder.
  a.insert(a.end(), {"-threads", std::to_string(budget.encoderThreads)});
  if (o.TargetType != TTargetType::ttIgnore) a.insert(a.end(), {"-target", TargetText(o)});
  // Looked up before the video and audio blocks, because both check their encoders against it.
  const AVOutputFormat* muxer = MuxerFor(output, o);
  if (!o.FileFormat.empty()) a.insert(a.end(), {"-f", o.FileFormat});
  // kTimeNotSet leaves the option out; because it is placed after -i, -ss applies to the output
  // side.
  if (o.TimeStart != kTimeNotSet) a.insert(a.end(), {"-ss", Seconds(o.TimeStart)});
  if (o.TimeLength != kTimeNotSet) a.insert(a.end(), {"-t", Seconds(o.TimeLength)});
  if (o.CopyTimestamp) a.push_back("-copyts");

  if (o.DisableVideo) {
    a.push_back("-vn");
  } else {
    const std::string v = UsableEncoder(o.VideoCodec, muxer, "video", notes);
    if (!v.empty()) a.insert(a.end(), {"-c:v", v});
    if (X264Encodes(v, muxer)) a.insert(a.end(), {"-rc-lookahead", std::to_string(budget.x264Lookahead)});
    if (!o.VideoTag.empty()) a.insert(a.end(), {"-tag:v", o.VideoTag});
    if (o.FrameSize)
      a.insert(a.end(), {"-s", std::to_string(o.FrameSize->width) + "x" + std::to_string(o.FrameSize->height)});
    if (o.FrameRate) a.insert(a.end(), {"-r", DecimalText(*o.FrameRate)});
    if (o.FrameAspectRatio) a.insert(a.end(), {"-aspect", AspectRatioText(*o.FrameAspectRatio)});
    if (Positive(o.VideoBitrate)) a.insert(a.end(), {"-b:v", std::to_string(*o.VideoBitrate)});
    if (!o.VideoFilters.empty()) a.insert(a.end(), {"-vf", o.VideoFilters});
  }

  if (o.DisableAudio) {
    a.push_back("-an");
  } else {
    const std::string c = UsableEncoder(o.AudioCodec, muxer, "audio", notes);
    if (!c.empty()) a.insert(a.end(), {"-c:a", c});
    if (Positive(o.AudioBitrate)) a.insert(a.end(), {"-b:a", std::to_string(*o.AudioBitrate)});
    if (Positive(o.AudioChannels)) a.insert(a.end(), {"-ac", std::to_string(*o.AudioChannels)});
    if (Positive(o.AudioSampleRate)) a.insert(a.end(), {"-ar", std::to_string(*o.AudioSampleRate)});
    // 256 is the unchanged volume, as in ffmpeg's former -vol option.
    if (Positive(o.AudioVolume) && *o.AudioVolume != 256) {
      char buf[48];
      std::snprintf(buf, sizeof buf, "volume=%.6f", *o.AudioVolume / 256.0);
      a.insert(a.end(), {"-af", buf});
    }
    // Only the first audio stream is tagged with the language.
    if (!o.AudioLanguage.empty()) a.insert(a.end(), {"-metadata:s:a:0", "language=" + o.AudioLanguage});
  }
  a.push_back(output);
  return a;
}

}  // namespace orbanu::bench
