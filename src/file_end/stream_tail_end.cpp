#include "file_end/stream_tail_end.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "file_end/ogg_page.h"
#include "file_end/input_bytes.h"
#include "file_end/ogg_tail.h"
#include "media/media_input.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

// Bytes of Ogg read back, in blocks that overlap by a page.
constexpr int64_t kMostOggBytes = int64_t{32} << 20;
constexpr int64_t kOggBlock = int64_t{1} << 20;
constexpr size_t kFlvHeader = 9;
constexpr size_t kFlvTagHeader = 11;
constexpr unsigned kBeginsStream = 2;

const unsigned char* At(const std::string& bytes, size_t at) {
  return reinterpret_cast<const unsigned char*>(bytes.data()) + at;
}

// Sound whose granule is its count of samples in the stream's time base.
bool GranuleCountsSamples(const AVStream* st) {
  switch (st->codecpar->codec_id) {
    case AV_CODEC_ID_VORBIS:
    case AV_CODEC_ID_OPUS:
    case AV_CODEC_ID_FLAC:
    case AV_CODEC_ID_SPEEX:
      return true;
    default:
      return false;
  }
}

// The serial number of the stream's pages: the demuxer numbers the streams
// in the order of the pages that begin them, all at the file's start. A
// file that begins other streams later (a chain of files) has none here.
bool OggSerialOf(const AVFormatContext* in, const AVStream* st, uint32_t& serial) {
  const std::string head = ReadInputBytes(in, 0, static_cast<size_t>(kOggBlock));
  std::vector<uint32_t> serials;
  for (size_t at = 0;;) {
    const OggPage page = OggPageAt(head, at);
    if (page.size == 0) return false;
    if (!(page.flags & kBeginsStream)) break;
    serials.push_back(page.serial);
    at += page.size;
  }
  if (serials.size() != in->nb_streams) return false;
  serial = serials[static_cast<size_t>(st->index)];
  return true;
}

}  // namespace

// Each FLV tag is followed by its own size: from the file's end back to
// the stream's last two times.
int64_t FlvStreamEnd(const InputBytes& file, const AVStream* st) {
  const AVMediaType type = st->codecpar->codec_type;
  const int wanted = type == AVMEDIA_TYPE_AUDIO ? 8 : type == AVMEDIA_TYPE_VIDEO ? 9 : 0;
  if (wanted == 0) return AV_NOPTS_VALUE;
  const int64_t first = static_cast<int64_t>(kFlvHeader) + 4;
  int64_t last = AV_NOPTS_VALUE;
  int64_t at = file.Size();
  while (at > first) {
    const std::string size = file.Read(at - 4, 4);
    if (!file.Step() || size.size() < 4) return AV_NOPTS_VALUE;
    const int64_t tagSize = AV_RB32(At(size, 0));
    const int64_t tagStart = at - 4 - tagSize;
    if (tagSize < static_cast<int64_t>(kFlvTagHeader) || tagStart < first) return AV_NOPTS_VALUE;
    const std::string tag = file.Read(tagStart, kFlvTagHeader);
    if (tag.size() < kFlvTagHeader || AV_RB24(At(tag, 1)) + kFlvTagHeader != static_cast<uint64_t>(tagSize))
      return AV_NOPTS_VALUE;
    if ((*At(tag, 0) & 0x1F) == wanted) {
      const int64_t time = AV_RB24(At(tag, 4)) | int64_t{*At(tag, 7)} << 24;
      if (last == AV_NOPTS_VALUE) last = time;
      else if (time < last) return av_rescale_q(2 * last - time, {1, 1000}, st->time_base);
    }
    at = tagStart;
  }
  return AV_NOPTS_VALUE;
}

// The granule of the stream's last page that ends a packet, searched back
// from the file's end.
int64_t OggStreamEnd(const InputBytes& file, const AVStream* st) {
  const AVFormatContext* in = file.Input();
  const int64_t fileSize = file.Size();
  if (fileSize <= 0) return AV_NOPTS_VALUE;
  uint32_t serial = 0;
  if (!GranuleCountsSamples(st) || !OggSerialOf(in, st, serial)) return AV_NOPTS_VALUE;
  const int64_t overlap = static_cast<int64_t>(kLargestOggPage);
  // Pages starting at or past `taken` were looked at in the block after.
  int64_t taken = fileSize;
  TailScan scan = TailScan::Of(in);
  for (int64_t end = fileSize; end > 0 && fileSize - end < kMostOggBytes; end = taken + overlap) {
    const int64_t from = std::max<int64_t>(0, end - kOggBlock);
    const std::string block = ReadInputBytes(in, from, static_cast<size_t>(end - from));
    if (block.size() != static_cast<size_t>(end - from)) return AV_NOPTS_VALUE;
    const int64_t granule = OggLastGranule(block, static_cast<size_t>(taken - from), serial, scan);
    if (granule >= 0) return granule;
    if (from == 0 || scan.Ended()) break;
    taken = from;
  }
  return AV_NOPTS_VALUE;
}

}  // namespace orbanu
