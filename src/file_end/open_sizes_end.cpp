#include "file_end/open_sizes_end.h"

#include <algorithm>
#include <string>

#include "file_end/chunk_walk.h"
#include "file_end/raw_frames_end.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

// Enough of the end for a few chunks of pictures, or RealMedia packets
// (below 64 KB each).
constexpr int64_t kAviTailBytes = int64_t{1} << 20;
constexpr int64_t kRealMediaTailBytes = int64_t{1} << 18;
constexpr int kMostChunks = 64;  // before the movi list
// ASF index objects after the packets, looked for this far back.
constexpr int64_t kAsfIndexBytes = int64_t{4} << 20;
constexpr int kMostAsfSlots = 4096;

const unsigned char* At(const std::string& bytes, size_t at) {
  return reinterpret_cast<const unsigned char*>(bytes.data()) + at;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Lower(char c) { return c >= 'a' && c <= 'z'; }

// An AVI chunk in a movi list: a stream's ("00dc", "01wb"), its index's
// ("ix00"), padding or a list of them.
size_t AviChunkBytes(const std::string& b, size_t at) {
  if (b.size() - at < 8) return 0;
  const char* id = b.data() + at;
  const bool named = (Digit(id[0]) && Digit(id[1]) && Lower(id[2]) && Lower(id[3])) ||
                     (id[0] == 'i' && id[1] == 'x' && Digit(id[2]) && Digit(id[3])) ||
                     b.compare(at, 4, "JUNK") == 0 || b.compare(at, 4, "LIST") == 0;
  if (!named) return 0;
  const size_t size = AV_RL32(At(b, at + 4));
  return 8 + size + (size & 1);
}

// Where the movi list's chunks start, or -1.
int64_t AviMoviAt(const InputBytes& file) {
  ChunkWalk walk(file, kRiffChunks, 12, file.Size());
  int chunks = 0;
  for (Chunk chunk; chunks++ < kMostChunks && walk.Next(chunk);)
    if (chunk.IsList("movi")) return chunk.ListAt();
  return -1;
}

// A RealMedia packet: its version (0 or 1), its size with its header, its
// stream; or a chunk after the packets (an index), or the eight bytes of
// zeros that end what ffmpeg writes.
size_t RealMediaPacketBytes(const std::string& b, size_t at, unsigned streams) {
  constexpr size_t kEndMark = 8;
  const size_t left = b.size() - at;
  if (left == kEndMark && b.find_first_not_of('\0', at) == std::string::npos) return kEndMark;
  if (left < 12) return 0;
  if (std::all_of(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4),
                  [](char c) { return c >= '.' && c <= 'Z'; })) {
    const size_t size = AV_RB32(At(b, at + 4));
    return size >= 10 ? size : 0;
  }
  const size_t size = AV_RB16(At(b, at + 2));
  if (AV_RB16(At(b, at)) > 1 || size < 12 || AV_RB16(At(b, at + 4)) >= streams) return 0;
  return size;
}

bool IsAsfIndex(const std::string& object) {
  static const std::string kSimpleIndex("\x90\x08\x00\x33\xB1\xE5\xCF\x11\x89\xF4\x00\xA0\xC9\x03\x49\xCB", 16);
  static const std::string kIndex("\xD3\x29\xE2\xD6\xDA\x35\xD1\x11\x90\x34\x00\xA0\xC9\x03\x49\xBE", 16);
  return object.size() >= 24 && (object.compare(0, 16, kSimpleIndex) == 0 || object.compare(0, 16, kIndex) == 0);
}

// Objects from an index at `at` to `end`: Whole where they end there, Cut
// where the last runs past it; Unknown where no index starts at `at`.
FileEnd AsfObjectsEnd(const InputBytes& file, int64_t at, int64_t end) {
  const std::string first = file.Read(at, 24);
  if (!IsAsfIndex(first)) return FileEnd::Unknown;
  for (int i = 0; i < kMostChunks && at < end; ++i) {
    const std::string object = file.Read(at, 24);
    if (!file.Step()) return FileEnd::Unknown;
    if (object.size() < 24) return FileEnd::Cut;
    const uint64_t size = AV_RL64(At(object, 16));
    if (size < 24) return FileEnd::Unknown;
    if (size > static_cast<uint64_t>(end - at)) return FileEnd::Cut;
    at += static_cast<int64_t>(size);
  }
  return at == end ? FileEnd::Whole : FileEnd::Unknown;
}

}  // namespace

FileEnd OpenAviEnd(const InputBytes& file) {
  const int64_t movi = AviMoviAt(file);
  if (movi < 0) return FileEnd::Unknown;
  const int64_t from = std::max(movi, file.Size() - kAviTailBytes);
  if (from >= file.Size()) return FileEnd::Unknown;
  return UnitsChainEnd(file.Read(from, static_cast<size_t>(file.Size() - from)), {AviChunkBytes});
}

FileEnd OpenRealMediaEnd(const AVFormatContext* in, const InputBytes& file, int64_t packetsAt) {
  const int64_t fileSize = file.Size();
  const int64_t from = std::max(packetsAt, fileSize - kRealMediaTailBytes);
  if (from >= fileSize || in->nb_streams == 0) return FileEnd::Unknown;
  const unsigned streams = in->nb_streams;
  const auto packet = [streams](const std::string& b, size_t at) { return RealMediaPacketBytes(b, at, streams); };
  return UnitsChainEnd(file.Read(from, static_cast<size_t>(fileSize - from)), {packet, 0, 12});
}

FileEnd OpenAsfEnd(const InputBytes& file, const AsfFileProperties& properties) {
  const int64_t fileSize = file.Size();
  static const std::string kData("\x36\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16);
  constexpr int64_t kDataHeader = 50;
  constexpr int64_t kSmallestPacket = 32;
  constexpr unsigned char kErrorCorrection = 0x82;  // what starts every packet a writer here makes
  const int64_t size = properties.packetBytes;
  const std::string header = file.Read(0, 30);
  if (size < kSmallestPacket || header.size() < 30) return FileEnd::Unknown;
  const uint64_t headerBytes = AV_RL64(At(header, 16));
  if (headerBytes > static_cast<uint64_t>(fileSize)) return FileEnd::Cut;
  const int64_t dataAt = static_cast<int64_t>(headerBytes);
  if (file.Read(dataAt, 16) != kData) return FileEnd::Unknown;
  const int64_t packetsAt = dataAt + kDataHeader;
  if (packetsAt > fileSize) return FileEnd::Cut;
  // ffmpeg's writer to a pipe ends with a stream chunk of its own: its
  // type, its length (8) twice around its number and flags.
  int64_t end = fileSize;
  const std::string mark = file.Read(fileSize - 12, 12);
  if (mark.size() == 12 && mark.compare(0, 4, "\x24\x45\x08\x00", 4) == 0 && mark.compare(10, 2, "\x08\x00", 2) == 0)
    end -= 12;
  const int64_t slots = (end - packetsAt) / size;
  for (int64_t k = slots; k >= 0 && k > slots - kMostAsfSlots && (slots - k) * size <= kAsfIndexBytes; --k) {
    const int64_t at = packetsAt + k * size;
    if (at == end) return FileEnd::Whole;
    const FileEnd objects = AsfObjectsEnd(file, at, end);
    if (objects != FileEnd::Unknown) return objects;
  }
  // No index: a last packet begun after the last whole one.
  const std::string last = file.Read(packetsAt + slots * size, 1);
  return last.size() == 1 && *At(last, 0) == kErrorCorrection ? FileEnd::Cut : FileEnd::Unknown;
}

}  // namespace orbanu
