/*
 * Answers the engine's encoder and container questions. It finds which FFmpeg encoder stands for a
 * catalog name or a codec id, and whether a muxer can carry a codec. It also moves a wanted sample
 * rate, channel count, frame rate, picture size or MP2 bitrate to the nearest value the chosen
 * encoder accepts. The functions keep no state; EncoderChoice carries what the Find functions
 * found, or the in-house AMR-NB flag, into the Nearest and Fit functions. Those functions return
 * the wanted value unchanged when no codec is set.
 */
#include "engine/codec_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

namespace orbanu {
namespace {

bool NameIs(const AVOutputFormat* fmt, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (std::strcmp(fmt->name, n) == 0) return true;
  return false;
}

bool OneOf(AVCodecID id, std::initializer_list<AVCodecID> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Containers whose muxers neither list tags nor answer queries.
int CarriesByTable(const AVOutputFormat* fmt, AVCodecID id) {
  // Returns 1 or 0 for the listed muxers and -1 for any other, which tells ContainerCarries to
  // fall back to avformat_query_codec.
  if (NameIs(fmt, {"mpeg", "vcd", "svcd", "dvd", "vob"})) {
    return OneOf(id, {AV_CODEC_ID_MPEG1VIDEO, AV_CODEC_ID_MPEG2VIDEO, AV_CODEC_ID_MPEG4, AV_CODEC_ID_H264,
                      AV_CODEC_ID_MP1, AV_CODEC_ID_MP2, AV_CODEC_ID_MP3, AV_CODEC_ID_AC3, AV_CODEC_ID_DTS,
                      AV_CODEC_ID_PCM_DVD});
  }
  if (NameIs(fmt, {"swf"})) return OneOf(id, {AV_CODEC_ID_FLV1, AV_CODEC_ID_MJPEG, AV_CODEC_ID_MP3});
  if (NameIs(fmt, {"ogg", "oga"}))
    return OneOf(id, {AV_CODEC_ID_VORBIS, AV_CODEC_ID_FLAC, AV_CODEC_ID_OPUS, AV_CODEC_ID_SPEEX,
                      AV_CODEC_ID_THEORA, AV_CODEC_ID_VP8});
  return -1;
}

}  // namespace

EncoderChoice FindEncoderByName(const std::string& catalogName, AVMediaType type) {
  EncoderChoice c;
  // The name libfaac is looked up as the aac encoder.
  std::string name = catalogName == "libfaac" ? "aac" : catalogName;
  // The in-house AMR-NB choice leaves codec null; the ownAmrNb flag is what later steps check.
  if (name == kOwnAmrNbName && type == AVMEDIA_TYPE_AUDIO) {
    c.name = kOwnAmrNbName;
    c.id = AV_CODEC_ID_AMR_NB;
    c.ownAmrNb = true;
    return c;
  }
  const AVCodec* codec = avcodec_find_encoder_by_name(name.c_str());
  // An encoder of another media type yields the empty choice, just as an unknown name does.
  if (!codec || codec->type != type) return c;
  c.name = codec->name;
  c.id = codec->id;
  c.codec = codec;
  return c;
}

EncoderChoice FindEncoderForCodec(AVCodecID id) {
  EncoderChoice c;
  if (id == AV_CODEC_ID_NONE) return c;
  if (id == AV_CODEC_ID_AMR_NB) return FindEncoderByName(kOwnAmrNbName, AVMEDIA_TYPE_AUDIO);
  if (id == AV_CODEC_ID_H264) {
    // libx264 is looked for by name first; without it, the default H.264 encoder for the id is
    // used.
    if (const AVCodec* x264 = avcodec_find_encoder_by_name("libx264")) {
      c.name = x264->name;
      c.id = id;
      c.codec = x264;
      return c;
    }
  }
  const AVCodec* codec = avcodec_find_encoder(id);
  // The experimental native Vorbis encoder stands behind libvorbis.
  if (id == AV_CODEC_ID_VORBIS) codec = avcodec_find_encoder_by_name("libvorbis");
  if (!codec) return c;
  c.name = codec->name;
  c.id = id;
  c.codec = codec;
  return c;
}

bool IsAudioOnlyContainer(const AVOutputFormat* fmt) {
  // A muxer counts as audio-only when it has no default video codec, when its default is PNG or
  // MJPEG, or when it is one of the four named muxers.
  return fmt->video_codec == AV_CODEC_ID_NONE || fmt->video_codec == AV_CODEC_ID_PNG ||
         fmt->video_codec == AV_CODEC_ID_MJPEG || NameIs(fmt, {"ogg", "oga", "wav", "amr"});
}

AVCodecID ContainerDefaultCodec(const AVOutputFormat* fmt, AVMediaType type) {
  if (type == AVMEDIA_TYPE_VIDEO) return IsAudioOnlyContainer(fmt) ? AV_CODEC_ID_NONE : fmt->video_codec;
  if (type == AVMEDIA_TYPE_AUDIO) return fmt->audio_codec;
  return AV_CODEC_ID_NONE;
}

bool ContainerCarries(const AVOutputFormat* fmt, AVCodecID id) {
  if (id == AV_CODEC_ID_NONE) return false;
  const int byTable = CarriesByTable(fmt, id);
  if (byTable >= 0) return byTable == 1;
  // A negative answer means unknown and leads to the fallback below.
  const int answer = avformat_query_codec(fmt, id, FF_COMPLIANCE_NORMAL);
  if (answer >= 0) return answer == 1;
  // Unknown: raw single-codec muxers carry just their own codec.
  return id == fmt->audio_codec || id == fmt->video_codec;
}

int NearestSampleRate(const EncoderChoice& enc, const AVOutputFormat* fmt, int wanted) {
  if (enc.ownAmrNb) return 8000;
  static const int kFlashRates[] = {44100, 22050, 11025, 0};
  const int* rates = enc.codec ? enc.codec->supported_samplerates : nullptr;
  // MP3 in flv or swf is limited to three rates. For example, 48000 gives 44100, and 32000 gives
  // 22050, because 9950 is less than 12100.
  if (fmt && NameIs(fmt, {"flv", "swf"}) && enc.id == AV_CODEC_ID_MP3) rates = kFlashRates;
  if (!rates) return wanted;
  // The lists end with 0, and a tie keeps the rate that comes earlier.
  int best = rates[0];
  for (const int* r = rates; *r; ++r)
    if (std::abs(*r - wanted) < std::abs(best - wanted)) best = *r;
  return best;
}

int NearestChannelCount(const EncoderChoice& enc, int wanted) {
  if (enc.ownAmrNb) return 1;
  if (!enc.codec) return wanted;
  if (!enc.codec->ch_layouts) {
    // Encoders without a list still have a limit, which they only tell by
    // refusing to open ("Invalid argument"): WMA and the ADPCM formats take
    // stereo at most, Nellymoser mono, the others up to 7.1.
    static const std::pair<std::string_view, int> kLimits[] = {
        {"wmav1", 2}, {"wmav2", 2}, {"adpcm_ima_wav", 2}, {"adpcm_ms", 2},
        {"adpcm_swf", 2}, {"adpcm_yamaha", 2}, {"nellymoser", 1}};
    int limit = 8;
    for (const auto& [name, most] : kLimits)
      if (name == enc.codec->name) limit = most;
    // For example, 6 channels on wmav2 give 2, and 0 gives 1.
    return std::clamp(wanted, 1, limit);
  }
  int best = 0;
  // The layout list ends at an entry with zero channels. For example, with mono, stereo and 5.1
  // listed, a wanted 4 is 2 away from both 2 and 6, so the result is stereo.
  for (const AVChannelLayout* l = enc.codec->ch_layouts; l->nb_channels; ++l) {
    const int n = l->nb_channels;
    if (n == wanted) return n;
    // Prefer the nearest; on a tie the smaller (a downmix rather than an upmix).
    if (best == 0 || std::abs(n - wanted) < std::abs(best - wanted) ||
        (std::abs(n - wanted) == std::abs(best - wanted) && n < best))
      best = n;
  }
  // An empty layout list leaves the wanted count unchanged.
  return best ? best : wanted;
}

AVRational NearestFrameRate(const EncoderChoice& enc, AVRational wanted) {
  // The MPEG-1/2 encoders list rates that they accept only when unofficial
  // streams are allowed; these are the standard ones.
  static const AVRational kMpeg12[] = {{24000, 1001}, {24, 1}, {25, 1}, {30000, 1001}, {30, 1},
                                       {50, 1},       {60000, 1001}, {60, 1}, {0, 0}};
  const AVRational* rates = enc.codec ? enc.codec->supported_framerates : nullptr;
  if (enc.id == AV_CODEC_ID_MPEG1VIDEO || enc.id == AV_CODEC_ID_MPEG2VIDEO) rates = kMpeg12;
  if (!rates) return wanted;
  // For example, a wanted 23.976 maps to 24000/1001 among the MPEG-1/2 rates.
  return rates[av_find_nearest_q_idx(wanted, rates)];
}

void FitFrameSize(const EncoderChoice& enc, int& width, int& height) {
  // H.263 takes the listed size nearest in area. For example, 320x240 (76800) is 24576 from
  // 352x288 and 51456 from 176x144, so the result is 352x288.
  if (enc.id == AV_CODEC_ID_H263) {
    static const int kSizes[][2] = {{128, 96}, {176, 144}, {352, 288}, {704, 576}, {1408, 1152}};
    long bestDiff = std::numeric_limits<long>::max();
    int bw = 176, bh = 144;
    for (const auto& s : kSizes) {
      const long diff = std::labs(static_cast<long>(s[0]) * s[1] - static_cast<long>(width) * height);
      if (diff < bestDiff) {
        bestDiff = diff;
        bw = s[0];
        bh = s[1];
      }
    }
    width = bw;
    height = bh;
    return;
  }
  // 4:2:0 pictures need even sizes; the RealVideo and Flash encoders want
  // multiples of 4 at least.
  const int align = (enc.id == AV_CODEC_ID_RV10 || enc.id == AV_CODEC_ID_RV20 || enc.id == AV_CODEC_ID_FLV1) ? 4 : 2;
  // Sizes are rounded down to the alignment but never below it. For example, 721 with an alignment
  // of 4 becomes 720, and 1 becomes 4.
  width = std::max(align, width / align * align);
  height = std::max(align, height / align * align);
}

int64_t NearestAudioBitrate(const EncoderChoice& enc, int sampleRate, int64_t wanted) {
  if (enc.id != AV_CODEC_ID_MP2) return wanted;
  static const int kMpeg1[] = {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
  static const int kMpeg2[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  // Below 32000 Hz the MPEG-2 table is used. For example, 100000 at 22050 Hz gives 96000, because
  // 4000 is less than 12000; a tie keeps the lower rate.
  const bool lsf = sampleRate < 32000;
  const int* table = lsf ? kMpeg2 : kMpeg1;
  int64_t best = table[0] * 1000;
  for (int i = 0; i < 14; ++i) {
    const int64_t r = table[i] * 1000LL;
    if (std::llabs(r - wanted) < std::llabs(best - wanted)) best = r;
  }
  return best;
}

}  // namespace orbanu
