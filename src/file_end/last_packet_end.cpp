#include "file_end/last_packet_end.h"

#include <algorithm>
#include <string>

#include "file_end/mpeg_audio_frames.h"
#include "file_end/ogg_tail.h"
#include "file_end/sound_tags.h"

extern "C" {
#include <libavutil/intfloat.h>
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

// The most an Ogg page or an MPEG PES packet can hold, with its header.
constexpr int64_t kLargestPacket = 65536 + 512;
// Structures that must follow one another before a chain is believed.
constexpr int kLinksBelieved = 2;

// The last `size` bytes of the file, and where they start.
struct Tail {
  int64_t from = 0;
  std::string bytes;
};

Tail TailOf(const InputBytes& file, int64_t end, int64_t size) {
  Tail tail;
  tail.from = std::max<int64_t>(0, end - size);
  tail.bytes = file.Read(tail.from, static_cast<size_t>(std::max<int64_t>(0, end - tail.from)));
  return tail;
}

const unsigned char* At(const std::string& bytes, size_t at) {
  return reinterpret_cast<const unsigned char*>(bytes.data()) + at;
}

bool FlvTagType(unsigned char type) {
  const int kind = type & 0x1F;
  return kind == 8 || kind == 9 || kind == 18;
}

// A number that the onMetaData tag, the first, states under `name`; 0
// when none (a piped writer's are 0).
double FlvMetaDataNumber(const InputBytes& file, const std::string& name) {
  constexpr int64_t kLargestMetaData = 1 << 16;
  const std::string header = file.Read(0, 9);
  if (header.size() < 9) return 0;
  const int64_t at = AV_RB32(At(header, 5)) + 4;
  const std::string tag = file.Read(at, 11);
  if (tag.size() < 11 || (*At(tag, 0) & 0x1F) != 18) return 0;
  const int64_t size = std::min<int64_t>(AV_RB24(At(tag, 1)), kLargestMetaData);
  const std::string data = file.Read(at + 11, static_cast<size_t>(size));
  // An AMF name (its 16-bit length and text), then a number: its type byte
  // 0 and eight bytes of a double.
  const std::string key = std::string(1, '\0') + static_cast<char>(name.size()) + name + std::string(1, '\0');
  const size_t found = data.find(key);
  if (found == std::string::npos || found + key.size() + 8 > data.size()) return 0;
  const double stated = av_int2double(AV_RB64(At(data, found + key.size())));
  return stated > 0 && stated < static_cast<double>(INT64_MAX / 2) ? stated : 0;
}

// Milliseconds to the end of the media in the last tags of a file that
// ends on a tag: each stream's last tag, lasting as long as the step from
// its tag before; -1 when the tags cannot be followed back.
int64_t FlvTagsHeldMs(const InputBytes& file) {
  const int64_t fileSize = file.Size();
  constexpr int kTagsBack = 64;
  int64_t last[2] = {-1, -1};
  int64_t step[2] = {0, 0};
  int64_t end = fileSize;
  for (int i = 0; i < kTagsBack && end > 15; ++i) {
    const std::string previous = file.Read(end - 4, 4);
    if (previous.size() < 4) break;
    const int64_t size = AV_RB32(At(previous, 0));
    if (size < 11 || size > end - 4) break;
    const std::string tag = file.Read(end - 4 - size, 11);
    if (tag.size() < 11 || !FlvTagType(*At(tag, 0)) || AV_RB24(At(tag, 1)) + 11 != size) break;
    const int kind = *At(tag, 0) & 0x1F;
    const int64_t ms = AV_RB24(At(tag, 4)) | int64_t{*At(tag, 7)} << 24;
    if (kind == 8 || kind == 9) {
      const int k = kind == 8 ? 0 : 1;
      if (last[k] < 0) last[k] = ms;
      else if (step[k] == 0) step[k] = last[k] - ms;
    }
    end -= 4 + size;
  }
  if (last[0] < 0 && last[1] < 0) return -1;
  return std::max(last[0] + step[0], last[1] + step[1]);
}

// Tags from the first on: the end of the file falls between two, or inside one.
FileEnd FlvTagsFromTheStart(const InputBytes& file) {
  const int64_t fileSize = file.Size();
  const std::string header = file.Read(0, 9);
  if (header.size() < 9) return FileEnd::Unknown;
  int64_t at = AV_RB32(At(header, 5)) + 4;
  for (;;) {
    if (at == fileSize) return FileEnd::Whole;
    const std::string tag = file.Read(at, 11);
    if (!file.Step()) return FileEnd::Unknown;
    if (tag.size() < 11) return FileEnd::Cut;
    if (!FlvTagType(*At(tag, 0))) return FileEnd::Unknown;
    at += 11 + AV_RB24(At(tag, 1)) + 4;
    if (at > fileSize) return FileEnd::Cut;
  }
}

// A transport stream's packets: their size and where the first starts.
struct PacketGrid {
  int size = 0;
  int64_t first = 0;  // of the packet, before any time code
  int syncAt = 0;     // of the sync byte within a packet
};

PacketGrid GridOf(const std::string& head) {
  constexpr int kSyncsChecked = 4;
  for (const int size : {188, 192, 204}) {
    for (int o = 0; o < size; ++o) {
      bool held = true;
      for (int k = 0; k < kSyncsChecked && held; ++k) {
        const size_t at = static_cast<size_t>(o + k * size);
        held = at < head.size() && head[at] == 0x47;
      }
      if (!held) continue;
      // An M2TS packet puts four bytes of time code before its sync byte.
      const int syncAt = size == 192 ? 4 : 0;
      return {size, o >= syncAt ? o - syncAt : o - syncAt + size, syncAt};
    }
  }
  return {};
}

// Where a program stream's structure at `at` ends, 0 when the bytes there
// are none, or -1 when its header is cut short.
int64_t ProgramStreamUnitEnd(const std::string& b, size_t at) {
  const size_t left = b.size() - at;
  if (left < 4) return -1;
  if (*At(b, at) != 0 || *At(b, at + 1) != 0 || *At(b, at + 2) != 1) return 0;
  const unsigned code = *At(b, at + 3);
  if (code == 0xB9) return static_cast<int64_t>(at + 4);  // the end code
  if (code == 0xBA) {
    if (left < 14) return -1;
    if ((*At(b, at + 4) & 0xF0) == 0x20) return static_cast<int64_t>(at + 12);  // MPEG-1
    if ((*At(b, at + 4) & 0xC0) != 0x40) return 0;
    return static_cast<int64_t>(at + 14 + (*At(b, at + 13) & 7));
  }
  if (code < 0xBB) return 0;
  if (left < 6) return -1;
  return static_cast<int64_t>(at + 6 + AV_RB16(At(b, at + 4)));
}

// Each link spends from the file's budget: chains from packs a few bytes
// apart would each run on to the end.
FileEnd ProgramStreamChainFrom(const Tail& tail, size_t at, const InputBytes& file) {
  const std::string& b = tail.bytes;
  for (int links = 0;; ++links) {
    if (at == b.size()) return links >= kLinksBelieved ? FileEnd::Whole : FileEnd::Unknown;
    if (!file.Step()) return FileEnd::Unknown;
    const int64_t end = ProgramStreamUnitEnd(b, at);
    if (end == 0) return FileEnd::Unknown;
    if (end < 0 || end > static_cast<int64_t>(b.size())) return links >= kLinksBelieved ? FileEnd::Cut : FileEnd::Unknown;
    at = static_cast<size_t>(end);
  }
}

}  // namespace

FileEnd Mp3End(const InputBytes& file) {
  const AVFormatContext* in = file.Input();
  const int64_t fileSize = file.Size();
  const MpegAudioStart start = MpegAudioStartOf(in, fileSize);
  if (!start.found) return FileEnd::Unknown;
  const int64_t audioEnd = TagsAfterStart(in, fileSize);
  const Tail tail = TailOf(file, audioEnd, kMpegAudioTailBytes);
  const size_t skip = static_cast<size_t>(std::max<int64_t>(0, start.at - tail.from));
  FileEnd frames = FileEnd::Unknown;
  for (size_t at = skip; at + 4 <= tail.bytes.size() && frames == FileEnd::Unknown; ++at)
    frames = MpegAudioChainFrom(tail.bytes, at, start.header, tail.from + static_cast<int64_t>(at) == start.at);
  // Some writers count the tags before the frames too: beside frames that
  // end with the file, only a count past the whole file shows a cut (at a
  // frame's end).
  const int64_t counted = start.statedBytes > 0 ? start.at + start.statedBytes : 0;
  if (frames == FileEnd::Whole && start.statedBytes > fileSize + kFileEndSlackBytes) return FileEnd::Cut;
  if (frames == FileEnd::Unknown && counted > fileSize + kFileEndSlackBytes) return FileEnd::Cut;
  return frames;
}

FileEnd OggEnd(const InputBytes& file) {
  return OggChainsEnd(TailOf(file, file.Size(), 2 * kLargestPacket).bytes, file.Budget());
}

FileEnd FlvEnd(const InputBytes& file) {
  const int64_t fileSize = file.Size();
  // A file that ends between two tags shows what it lost only by the file
  // size its metadata states, or where it states none (a writer to a pipe
  // that knew the length), by its duration past the last tags' media, to
  // the millisecond of their times.
  const auto StatedOrWhole = [&] {
    const double size = FlvMetaDataNumber(file, "filesize");
    const int64_t statedSize = size >= 1 ? static_cast<int64_t>(size) : 0;
    if (statedSize > 0) return statedSize > fileSize + kFileEndSlackBytes ? FileEnd::Cut : FileEnd::Whole;
    const double duration = FlvMetaDataNumber(file, "duration");
    const int64_t held = duration > 0 ? FlvTagsHeldMs(file) : -1;
    return held >= 0 && duration * 1000 > static_cast<double>(held) + 1 ? FileEnd::Cut : FileEnd::Whole;
  };
  // Each tag is followed by its own size: the last names the last tag.
  const std::string last = file.Read(fileSize - 4, 4);
  if (last.size() == 4) {
    const int64_t size = AV_RB32(At(last, 0));
    const std::string tag = size >= 11 ? file.Read(fileSize - 4 - size, 11) : std::string();
    if (tag.size() == 11 && FlvTagType(*At(tag, 0)) && AV_RB24(At(tag, 1)) + 11 == size) return StatedOrWhole();
  }
  const FileEnd tags = FlvTagsFromTheStart(file);
  return tags == FileEnd::Whole ? StatedOrWhole() : tags;
}

FileEnd TransportStreamEnd(const InputBytes& file) {
  const int64_t fileSize = file.Size();
  const PacketGrid grid = GridOf(file.Read(0, 5 * 204));
  if (grid.size == 0 || fileSize < grid.first + grid.size) return FileEnd::Unknown;
  const int64_t whole = (fileSize - grid.first) / grid.size;
  const int64_t lastStart = grid.first + (whole - 1) * grid.size;
  const std::string last = file.Read(lastStart, static_cast<size_t>(2 * grid.size));
  if (last.size() <= static_cast<size_t>(grid.syncAt) || last[static_cast<size_t>(grid.syncAt)] != 0x47)
    return FileEnd::Unknown;
  if (lastStart + grid.size == fileSize) return FileEnd::Whole;
  // A packet begun after the last whole one: cut.
  const size_t next = static_cast<size_t>(grid.size + grid.syncAt);
  return last.size() <= next || last[next] == 0x47 ? FileEnd::Cut : FileEnd::Unknown;
}

FileEnd ProgramStreamEnd(const InputBytes& file) {
  const Tail tail = TailOf(file, file.Size(), 2 * kLargestPacket);
  static const std::string kPack("\x00\x00\x01\xBA", 4);
  for (size_t at = tail.bytes.find(kPack); at != std::string::npos && !file.Budget().Ended();
       at = tail.bytes.find(kPack, at + 1)) {
    const FileEnd end = ProgramStreamChainFrom(tail, at, file);
    if (end != FileEnd::Unknown) return end;
  }
  return FileEnd::Unknown;
}

}  // namespace orbanu
