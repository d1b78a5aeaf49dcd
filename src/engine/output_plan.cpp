/*
 * Turns a summary of the input and the user's output options into an OutputPlan: the container,
 * the encoder for each stream and their settings, and a note for each asked value that had to
 * change. PlanOutput picks the format, then PlanVideo and PlanAudio each get an encoder from
 * ChooseEncoder and fit sizes, rates, channels and bit rates to what it accepts. Each value comes
 * from the options first, then the target preset, then the input. Errors are thrown as
 * EngineError; the notes are collected in the plan.
 */
#include "engine/output_plan.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/picture_limits.h"
#include "engine/target_presets.h"
#include "engine/temp_output.h"
#include "media/engine_error.h"

extern "C" {
#include <libavutil/avstring.h>
#include <libavutil/imgutils.h>
#include <libavutil/parseutils.h>
}

namespace orbanu {
namespace {

// A number the options set to more than 0.
bool Positive(const std::optional<int>& value) { return value && *value > 0; }

// Three decimals, then trailing zeros and a bare point are dropped: 30000/1001 gives "29.970",
// then "29.97"; 25/1 gives "25.000", then "25".
std::string RateText(AVRational r) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.3f", av_q2d(r));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Turns the tag into text for the notes.
std::string Fourcc(uint32_t tag) {
  char buf[AV_FOURCC_MAX_STRING_SIZE] = {};
  av_fourcc_make_string(buf, tag);
  return buf;
}

// The encoder for one stream: the requested one when it exists and the
// container carries it, else the container's own.
EncoderChoice ChooseEncoder(const std::string& requested, AVMediaType type, const AVOutputFormat* fmt,
                             std::vector<std::string>& notes) {
  // Used only in the notes' wording.
  const char* kind = type == AVMEDIA_TYPE_VIDEO ? "video" : "audio";
  // A requested encoder is used only when it exists and the container carries it. Otherwise the
  // container's default is used, with a note saying why.
  if (!requested.empty()) {
    EncoderChoice enc = FindEncoderByName(requested, type);
    if (enc.valid() && ContainerCarries(fmt, enc.id)) return enc;
    EncoderChoice fallback = FindEncoderForCodec(ContainerDefaultCodec(fmt, type));
    // When the fallback fits no better, the empty choice leaves the stream out of the output.
    if (!fallback.valid() || !ContainerCarries(fmt, fallback.id)) {
      notes.push_back(std::string("No ") + kind + " encoder fits the " + fmt->name + " container; the output has no " +
                      kind + ".");
      return {};
    }
    // The note tells an encoder name that does not exist apart from one the container cannot
    // carry.
    if (!enc.valid())
      notes.push_back("The " + std::string(kind) + " encoder \"" + requested + "\" does not exist; using " +
                      fallback.name + ", the default of the " + fmt->name + " container.");
    else
      notes.push_back("The " + std::string(fmt->name) + " container cannot carry " + enc.name + " " + kind +
                      "; using " + fallback.name + ", its default.");
    return fallback;
  }
  // With nothing requested no note is added, so a container without a fitting default drops the
  // stream silently.
  EncoderChoice enc = FindEncoderForCodec(ContainerDefaultCodec(fmt, type));
  if (!enc.valid() || !ContainerCarries(fmt, enc.id)) return {};
  return enc;
}

void PlanVideo(const InputSummary& in, const TOutputOptions& o, const TargetPreset* preset,
               const AVOutputFormat* fmt, VideoPlan& v, std::vector<std::string>& notes) {
  // No video is planned when it is turned off, when the input has none, or when the container has
  // no video codec.
  if (o.DisableVideo || !in.video.present || ContainerDefaultCodec(fmt, AVMEDIA_TYPE_VIDEO) == AV_CODEC_ID_NONE) return;
  // The option's encoder wins over the preset's; empty asks for the container's default.
  const std::string requested = !o.VideoCodec.empty() ? o.VideoCodec : preset ? preset->videoEncoder : "";
  v.encoder = ChooseEncoder(requested, AVMEDIA_TYPE_VIDEO, fmt, notes);
  if (!v.encoder.valid()) return;
  v.enabled = true;

  // Sizes are those of the upright picture.
  int w = in.video.width, h = in.video.height;
  // For a picture turned a quarter, 1920x1080 becomes 1080x1920.
  if (in.video.upright.swapsSides) std::swap(w, h);
  v.uprightFilters = in.video.upright.filters;
  // The asked size counts only when both sides are positive, and it must pass CheckFrameSize.
  // Otherwise the preset's size is used, else the input's.
  if (o.FrameSize && o.FrameSize->width > 0 && o.FrameSize->height > 0) {
    CheckFrameSize(*o.FrameSize);
    w = o.FrameSize->width;
    h = o.FrameSize->height;
  } else if (preset) {
    w = preset->width;
    h = preset->height;
  }
  const int askedW = w, askedH = h;
  // FitFrameSize may change both sides; the note compares the result with what was asked.
  FitFrameSize(v.encoder, w, h);
  if (w != askedW || h != askedH)
    notes.push_back(v.encoder.name + " does not accept the frame size " + std::to_string(askedW) + "x" +
                    std::to_string(askedH) + "; using " + std::to_string(w) + "x" + std::to_string(h) + ".");
  // The check comes after fitting, so it judges the size actually written.
  CheckPictureSize(v.encoder, w, h);
  v.width = w;
  v.height = h;

  // The asked rate counts only when FrameRateOf can read it.
  AVRational rate = in.video.frameRate;
  if (const std::optional<AVRational> asked = o.FrameRate ? FrameRateOf(*o.FrameRate) : std::nullopt)
    rate = *asked;
  else if (preset)
    rate = preset->frameRate;
  // Less than a picture every 10 s is no rate but a damaged time scale.
  if (rate.num <= 0 || rate.den <= 0 || av_q2d(rate) < 0.1) rate = {25, 1};
  // The rate is moved to the nearest one the encoder takes before its terms are limited.
  const AVRational nearest = NearestFrameRate(v.encoder, rate);
  if (av_cmp_q(nearest, rate) != 0)
    notes.push_back(v.encoder.name + " does not accept the frame rate " + RateText(rate) + "; using " +
                    RateText(nearest) + ".");
  rate = nearest;
  // MPEG-4 part 2 time bases are limited to 16 bits.
  av_reduce(&rate.num, &rate.den, rate.num, rate.den, 65535);
  v.frameRate = rate;

  // The aspect is reduced with terms at most 255, so 1920:1080 becomes 16:9; without a valid
  // option it keeps its default.
  if (o.FrameAspectRatio && o.FrameAspectRatio->num > 0 && o.FrameAspectRatio->den > 0)
    av_reduce(&v.displayAspect.num, &v.displayAspect.den, o.FrameAspectRatio->num, o.FrameAspectRatio->den, 255);
  // 0 when neither the options nor a preset give a bit rate.
  v.bitRate = Positive(o.VideoBitrate) ? *o.VideoBitrate : preset ? preset->videoBitrate : 0;
  // Rate control, GOP size and scan offset come only from a preset.
  if (preset) {
    v.maxRate = preset->maxRate;
    v.minRate = preset->minRate;
    v.bufferSize = preset->bufferSize;
    v.gopSize = preset->gopSize;
    v.scanOffset = preset->scanOffset;
  }
  // The tag is kept only when the container's tag table maps it to the chosen encoder's codec.
  if (o.VideoTag.size() == 4) {
    const uint32_t tag = MKTAG(o.VideoTag[0], o.VideoTag[1], o.VideoTag[2], o.VideoTag[3]);
    if (fmt->codec_tag && av_codec_get_id(fmt->codec_tag, tag) == v.encoder.id)
      v.codecTag = tag;
    else
      notes.push_back("The video tag " + Fourcc(tag) + " does not fit " + v.encoder.name + " in the " + fmt->name +
                      " container; it is left out.");
  } else if (!o.VideoTag.empty()) {
    notes.push_back("The video tag \"" + o.VideoTag + "\" is not four characters; it is left out.");
  }
  // "libx264-<name>": x264's preset <name>; "libx264-default" is x264's own
  // default, which needs no option.
  const std::string prefix = "libx264-";
  // Applies only to libx264 and to values starting with the prefix; a name x264 lacks leaves
  // x264's default, with a note.
  if (v.encoder.name == "libx264" && o.VideoPreset.rfind(prefix, 0) == 0 && o.VideoPreset != "libx264-default") {
    static const char* const kPresets[] = {"ultrafast", "superfast", "veryfast", "faster", "fast",
                                           "medium",    "slow",      "slower",   "veryslow", "placebo"};
    const std::string name = o.VideoPreset.substr(prefix.size());
    if (std::find(std::begin(kPresets), std::end(kPresets), name) != std::end(kPresets))
      v.x264Preset = name;
    else
      notes.push_back("x264 has no preset \"" + name + "\"; using its default.");
  }
  v.extraFilters = o.VideoFilters;
}

void PlanAudio(const InputSummary& in, const TOutputOptions& o, const TargetPreset* preset,
               const AVOutputFormat* fmt, AudioPlan& a, std::vector<std::string>& notes) {
  // The check uses the format's audio codec field, not ChooseEncoder's default.
  if (o.DisableAudio || !in.audio.present || fmt->audio_codec == AV_CODEC_ID_NONE) return;
  std::string requested = o.AudioCodec;
  if (requested.empty() && preset) requested = preset->audioEncoder;
  a.encoder = ChooseEncoder(requested, AVMEDIA_TYPE_AUDIO, fmt, notes);
  if (!a.encoder.valid()) return;
  a.enabled = true;

  // Options, then preset, then input; the encoder and container may then move it.
  const int rate = Positive(o.AudioSampleRate) ? *o.AudioSampleRate : preset ? preset->sampleRate : in.audio.sampleRate;
  a.sampleRate = NearestSampleRate(a.encoder, fmt, rate);
  if (a.sampleRate != rate)
    notes.push_back(a.encoder.name + " does not accept the sample rate " + std::to_string(rate) + " Hz; using " +
                    std::to_string(a.sampleRate) + " Hz.");
  const int channels = Positive(o.AudioChannels) ? *o.AudioChannels : preset ? preset->channels : in.audio.channels;
  a.channels = NearestChannelCount(a.encoder, channels);
  if (a.channels != channels)
    notes.push_back(a.encoder.name + " does not accept " + std::to_string(channels) + " channels; using " +
                    std::to_string(a.channels) + ".");
  const int64_t bitRate = Positive(o.AudioBitrate) ? *o.AudioBitrate : preset ? preset->audioBitrate : 0;
  // 0 means no bit rate was asked; it stays 0, equals the asked value and adds no note.
  a.bitRate = bitRate > 0 ? NearestAudioBitrate(a.encoder, a.sampleRate, bitRate) : 0;
  if (a.bitRate != bitRate)
    notes.push_back(a.encoder.name + " does not accept " + std::to_string(bitRate) + " bit/s; using " +
                    std::to_string(a.bitRate) + " bit/s.");
  // 256 is unit gain, so 512 gives 2.0. Unit gain or a missing value leaves a.volume as it was.
  if (Positive(o.AudioVolume) && *o.AudioVolume != 256) a.volume = *o.AudioVolume / 256.0;
}

}  // namespace

// Throws when FFmpeg's image size check refuses the width and height.
void CheckFrameSize(const PictureSize& size) {
  if (av_image_check_size(static_cast<unsigned>(size.width), static_cast<unsigned>(size.height), 0, nullptr) < 0)
    throw EngineError("The frame size \"" + PictureSizeText(size) + "\" is too large for a picture.",
                      ErrorKind::PictureTooLarge);
}

// digits 2997 with decimals 2 stands for 29.97. More than 9 decimals is refused, so the scale
// stays at most 10^9.
std::optional<AVRational> FrameRateOf(const DecimalNumber& number) {
  if (number.digits <= 0 || number.decimals < 0 || number.decimals > 9) return std::nullopt;
  int64_t scale = 1;
  for (int i = 0; i < number.decimals; ++i) scale *= 10;
  // NTSC rates written as decimals stand for their exact fractions.
  static const struct { int64_t thousandths; AVRational rate; } kNtsc[] = {
      {29970, {30000, 1001}}, {23976, {24000, 1001}}, {23980, {24000, 1001}}, {59940, {60000, 1001}}};
  // 2997 * 1000 equals 29970 * 100, so 29.97 gives exactly 30000/1001; 23.976 and 23.98 both give
  // 24000/1001.
  for (const auto& n : kNtsc)
    if (number.digits * 1000 == n.thousandths * scale) return n.rate;
  AVRational rate{0, 1};
  // Any other rate is reduced with terms at most 1001000: 12.5 (digits 125, scale 10) gives 25/2.
  av_reduce(&rate.num, &rate.den, number.digits, scale, 1001000);
  if (rate.num <= 0 || rate.den <= 0) return std::nullopt;
  return rate;
}

// Throws when no format can be found or when neither stream can be written.
OutputPlan PlanOutput(const InputSummary& input, const std::string& fileName, const TOutputOptions& options) {
  OutputPlan plan;
  plan.fileName = fileName;
  plan.folder = TempOutput::FolderToHold(fileName);
  // The notes start with those about the input's streams.
  plan.notes = input.streamNotes;
  TargetPreset preset;
  const bool hasTarget = options.TargetType != TTargetType::ttIgnore;
  if (hasTarget) {
    // The norm comes from the input's frame rate only when it is set to automatic, and only that
    // case adds a note.
    const TNormType norm = ResolveNorm(options.NormType, input.video.frameRate);
    if (options.NormType == TNormType::ntAuto)
      plan.notes.push_back(std::string("Norm chosen from the input's frame rate: ") +
                           (norm == TNormType::ntPAL ? "PAL" : "NTSC") + ".");
    preset = PresetFor(options.TargetType, norm);
  }
  // The format comes from the named format first, then the target's muxer, then the file name.
  if (!options.FileFormat.empty()) {
    plan.format = av_guess_format(options.FileFormat.c_str(), nullptr, nullptr);
    if (!plan.format) throw EngineError("Unknown output format \"" + options.FileFormat + "\".");
  } else if (hasTarget) {
    plan.format = av_guess_format(preset.muxer.c_str(), nullptr, nullptr);
    if (!plan.format) throw EngineError("This FFmpeg has no " + preset.muxer + " muxer for " + fileName + ".");
  } else {
    plan.format = av_guess_format(nullptr, fileName.c_str(), nullptr);
    if (!plan.format) throw EngineError("Cannot tell the output format from the file name " + fileName + ".");
  }
  // Null without a target, so the stream planners use the options and the input only.
  const TargetPreset* p = hasTarget ? &preset : nullptr;
  PlanVideo(input, options, p, plan.format, plan.video, plan.notes);
  PlanAudio(input, options, p, plan.format, plan.audio, plan.notes);
  // Packet size and mux rate come only from a target preset.
  if (p) {
    plan.packetSize = p->packetSize;
    plan.muxRate = p->muxRate;
  }
  // A plan must have at least one stream, or the output would hold nothing.
  if (!plan.video.enabled && !plan.audio.enabled)
    throw EngineError("No stream of " + input.fileName + " can be written as " + plan.format->name + " to " +
                      fileName + ".");
  return plan;
}

}  // namespace orbanu
