#include "engine/ps_timestamps.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "media/engine_error.h"

namespace orbanu {
namespace {

// A frame starting this close to the end of a packet has its header cut by
// the packet boundary (start codes take 4 bytes, AC-3 headers 7).
constexpr int64_t kHeaderBytes = 16;

// Removes the timestamps of the PES packet whose header starts at `p`
// (after the 6 bytes of start code and length), keeping its length.
bool DropTimestamps(uint8_t* p, const uint8_t* end) {
  if (p + 3 <= end && (p[0] & 0xC0) == 0x80) {  // MPEG-2
    const int flags = p[1] & 0xC0;
    const int n = flags == 0xC0 ? 10 : flags == 0x80 ? 5 : 0;
    const int length = p[2];
    if (n == 0 || n > length || p + 3 + length > end) return false;
    uint8_t* data = p + 3;  // timestamps come first, stuffing last
    std::memmove(data, data + n, static_cast<size_t>(length - n));
    std::memset(data + length - n, 0xFF, static_cast<size_t>(n));
    p[1] &= 0x3F;
    return true;
  }
  // MPEG-1: stuffing, optional buffer size, then the timestamps.
  uint8_t* q = p;
  while (q < end && *q == 0xFF) ++q;
  const int stuffing = static_cast<int>(q - p);
  uint8_t buffer[2] = {};
  const bool hasBuffer = q + 2 <= end && (*q & 0xC0) == 0x40;
  if (hasBuffer) {
    std::memcpy(buffer, q, 2);
    q += 2;
  }
  if (q >= end) return false;
  const int n = (*q & 0xF0) == 0x30 ? 10 : (*q & 0xF0) == 0x20 ? 5 : 0;
  if (n == 0 || q + n > end || stuffing + n - 1 > 16) return false;
  // Same bytes: more stuffing, the buffer size, "no timestamp".
  uint8_t* w = p;
  w = std::fill_n(w, stuffing + n - 1, 0xFF);
  if (hasBuffer) w = std::copy_n(buffer, 2, w);
  *w = 0x0F;
  return true;
}

}  // namespace

bool PsTimestampMender::Needed(const char* muxerName) {
  static const char* const kNames[] = {"mpeg", "vcd", "svcd", "dvd", "vob"};
  return std::any_of(std::begin(kNames), std::end(kNames),
                     [&](const char* n) { return std::strcmp(n, muxerName) == 0; });
}

void PsTimestampMender::Add(bool video, int size) {
  Stream& s = video ? video_ : audio_;
  s.starts.push_back(s.size);
  s.size += size;
}

void PsTimestampMender::Apply(int fd, const std::string& path) {
  // Read through a window; a packet is at most 6 + 65535 bytes.
  constexpr size_t kMaxPacket = 6 + 65535 + 32;
  std::vector<uint8_t> buf(1 << 20);
  size_t have = 0;
  int64_t base = 0;  // file offset of buf[0]
  bool eof = false;
  struct Cursor {
    Stream* stream;
    size_t next = 0;  // first frame not yet passed
    int64_t offset = 0;
    bool dropNext = false;
  } cursors[2] = {{&video_}, {&audio_}};
  size_t i = 0;
  for (;;) {
    if (!eof && i + kMaxPacket > have) {
      std::memmove(buf.data(), buf.data() + i, have - i);
      base += static_cast<int64_t>(i);
      have -= i;
      i = 0;
      while (have < buf.size()) {
        const ssize_t n = pread(fd, buf.data() + have, buf.size() - have, base + static_cast<int64_t>(have));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
          throw EngineError("Cannot read back " + path + ": " + std::strerror(errno), ErrorKindOfErrno(errno));
        if (n == 0) {
          eof = true;
          break;
        }
        have += static_cast<size_t>(n);
      }
    }
    if (i + 6 > have) break;
    uint8_t* const data = buf.data();
    const uint8_t* const end = data + have;
    uint8_t* p = data + i;
    if (p[0] != 0 || p[1] != 0 || p[2] != 1) {
      ++i;
      continue;
    }
    const int id = p[3];
    if (id == 0xBA) {  // pack header
      if ((p[4] & 0xC0) == 0x40)  // MPEG-2, with stuffing
        i += 14 + (i + 14 <= have ? (p[13] & 7) : 0);
      else
        i += 12;
      continue;
    }
    if (id < 0xBB) {
      i += 4;
      continue;
    }
    const size_t length = static_cast<size_t>(p[4]) << 8 | p[5];
    const size_t packetEnd = std::min(have, i + 6 + length);
    const bool video = id >= 0xE0 && id <= 0xEF;
    const bool audio = (id >= 0xC0 && id <= 0xDF) || id == 0xBD;
    if (video || audio) {
      uint8_t* h = p + 6;
      // Where the payload starts.
      uint8_t* payload;
      if ((h[0] & 0xC0) == 0x80) {
        payload = h + 3 + h[2];
      } else {
        uint8_t* q = h;
        while (q < end && *q == 0xFF) ++q;
        if (q < end && (*q & 0xC0) == 0x40) q += 2;
        payload = q < end ? q + ((*q & 0xF0) == 0x30 ? 10 : (*q & 0xF0) == 0x20 ? 5 : 1) : q;
      }
      uint8_t* const headerEnd = payload;
      bool known = true;
      if (id == 0xBD && payload < end) {
        const int sub = *payload;
        if (sub >= 0x80 && sub <= 0x9F) payload += 4;  // AC-3, DTS
        else if (sub >= 0xA0 && sub <= 0xAF) payload += 7;  // LPCM
        else known = false;
      }
      Cursor& c = cursors[video ? 0 : 1];
      if (known && payload <= data + packetEnd) {
        if (c.dropNext && DropTimestamps(h, headerEnd)) {
          const size_t n = static_cast<size_t>(headerEnd - h);
          if (pwrite(fd, h, n, base + (h - data)) != static_cast<ssize_t>(n))
            throw EngineError("Cannot write " + path + ": " + std::strerror(errno), ErrorKindOfErrno(errno));
        }
        const int64_t from = c.offset;
        const int64_t to = from + (data + packetEnd - payload);
        const std::vector<int64_t>& starts = c.stream->starts;
        // Is a frame's header cut at the end of this packet?
        const int64_t tail = std::max(from, to - kHeaderBytes + 1);
        while (c.next < starts.size() && starts[c.next] < tail) ++c.next;
        c.dropNext = c.next < starts.size() && starts[c.next] < to;
        c.offset = to;
      }
    }
    i = packetEnd;
  }
}

}  // namespace orbanu
