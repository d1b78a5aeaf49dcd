#include "engine/avi_odml.h"

#include <algorithm>
#include <string>

#include "media/media_input.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

constexpr int kMostChunks = 64;
// Bytes of an AVI header list read: its stream lists hold a super index
// each (16 bytes an entry, one entry for about 1 GB of media).
constexpr size_t kMostHeaderBytes = size_t{1} << 20;
constexpr size_t kSuperIndexHeader = 24;
constexpr size_t kSuperIndexEntry = 16;

const unsigned char* At(const std::string& bytes, size_t at) {
  return reinterpret_cast<const unsigned char*>(bytes.data()) + at;
}

// The chunk `id` (or list of type `id`) among the chunks of `b` from `at`
// to `end`: where its data starts and its size, or {0, 0}.
struct Found {
  size_t at = 0;
  size_t size = 0;
};

Found Child(const std::string& b, size_t at, size_t end, const std::string& id) {
  for (int i = 0; i < kMostChunks && at + 8 <= end; ++i) {
    const size_t size = AV_RL32(At(b, at + 4));
    const size_t dataEnd = std::min(end, at + 8 + size);
    if (b.compare(at, 4, "LIST") == 0 && at + 12 <= end && b.compare(at + 8, 4, id) == 0)
      return {at + 12, dataEnd - (at + 12)};
    if (b.compare(at, 4, id) == 0) return {at + 8, dataEnd - (at + 8)};
    at += 8 + size + (size & 1);
  }
  return {};
}

// What the super index in a stream list holds in the file: the sum of its
// entries' durations (pictures, or sound chunks) whose index chunk lies
// within it; -1 without one.
int64_t IndexedHeld(const std::string& hdrl, Found strl, int64_t fileSize) {
  const Found indx = Child(hdrl, strl.at, strl.at + strl.size, "indx");
  // An index of indexes (type 0) of at least one entry.
  if (indx.size < kSuperIndexHeader || *At(hdrl, indx.at + 3) != 0) return -1;
  const uint64_t entries = AV_RL32(At(hdrl, indx.at + 4));
  if (entries == 0) return -1;
  int64_t held = 0;
  for (uint64_t e = 0; e < entries && kSuperIndexHeader + (e + 1) * kSuperIndexEntry <= indx.size; ++e) {
    const unsigned char* entry = At(hdrl, indx.at + kSuperIndexHeader + e * kSuperIndexEntry);
    if (AV_RL64(entry) + AV_RL32(entry + 8) <= static_cast<uint64_t>(fileSize)) held += AV_RL32(entry + 12);
  }
  return held;
}

struct Counts {
  uint64_t stated = 0;       // dmlh
  uint64_t first = 0;        // pictures of the first RIFF list, in the main header
  int64_t indexed = -1;      // pictures the super index holds in the file; -1: none
  uint64_t mpegSound = 0;    // MPEG sound chunks held
};

Counts CountsOf(const std::string& hdrl, int64_t fileSize) {
  constexpr size_t kLengthAt = 32;  // of a stream header's data
  Counts counts;
  const Found avih = Child(hdrl, 0, hdrl.size(), "avih");
  if (avih.size >= 20) counts.first = AV_RL32(At(hdrl, avih.at + 16));
  const Found odml = Child(hdrl, 0, hdrl.size(), "odml");
  if (odml.size > 0) {
    const Found dmlh = Child(hdrl, odml.at, odml.at + odml.size, "dmlh");
    if (dmlh.size >= 4) counts.stated = AV_RL32(At(hdrl, dmlh.at));
  }
  bool pictures = false;
  size_t at = 0;
  for (int i = 0; i < kMostChunks; ++i) {
    const Found strl = Child(hdrl, at, hdrl.size(), "strl");
    if (strl.size == 0) break;
    at = strl.at + strl.size + (strl.size & 1);
    const Found strh = Child(hdrl, strl.at, strl.at + strl.size, "strh");
    if (strh.size < kLengthAt + 4) continue;
    if (!pictures && hdrl.compare(strh.at, 4, "vids") == 0) {
      pictures = true;
      counts.indexed = IndexedHeld(hdrl, strl, fileSize);
    } else if (hdrl.compare(strh.at, 4, "auds") == 0) {
      // ffmpeg's writer counts MPEG sound's chunks in dmlh too.
      const Found strf = Child(hdrl, strl.at, strl.at + strl.size, "strf");
      const unsigned tag = strf.size >= 2 ? AV_RL16(At(hdrl, strf.at)) : 0;
      if (tag != 0x50 && tag != 0x55) continue;
      const int64_t indexed = IndexedHeld(hdrl, strl, fileSize);
      counts.mpegSound += indexed >= 0 ? static_cast<uint64_t>(indexed) : AV_RL32(At(hdrl, strh.at + kLengthAt));
    }
  }
  return counts;
}

// How many RIFF lists follow one another from the file's start.
int RiffLists(const AVFormatContext* in, int64_t fileSize) {
  int lists = 0;
  for (int64_t at = 0; lists < kMostChunks && at + 8 <= fileSize; ++lists) {
    const std::string chunk = ReadInputBytes(in, at, 8);
    if (chunk.size() < 8 || chunk.compare(0, 4, "RIFF") != 0) break;
    const int64_t size = AV_RL32(At(chunk, 4));
    at += 8 + size + (size & 1);
  }
  return lists;
}

}  // namespace

FileEnd OpenDmlEnd(const AVFormatContext* in, int64_t fileSize) {
  const std::string head = ReadInputBytes(in, 0, 24);
  if (head.size() < 24 || head.compare(12, 4, "LIST") != 0 || head.compare(20, 4, "hdrl") != 0) return FileEnd::Unknown;
  const size_t hdrlSize = std::min<size_t>(AV_RL32(At(head, 16)), kMostHeaderBytes);
  if (hdrlSize < 4) return FileEnd::Unknown;
  const Counts counts = CountsOf(ReadInputBytes(in, 24, hdrlSize - 4), fileSize);
  if (counts.stated == 0) return FileEnd::Unknown;  // a count of none states nothing
  uint64_t held = counts.mpegSound;
  if (counts.indexed >= 0) held += static_cast<uint64_t>(counts.indexed);
  else if (RiffLists(in, fileSize) == 1) held += counts.first;
  else return FileEnd::Unknown;
  return counts.stated > held ? FileEnd::Cut : FileEnd::Whole;
}

}  // namespace orbanu
