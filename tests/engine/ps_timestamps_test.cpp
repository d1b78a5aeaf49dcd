// The program-stream timestamp mender on a file of synthetic packets: a
// packet keeps its timestamps unless a frame of its stream starts within the
// last bytes of the stream's packet before it; nothing else changes. The
// file is larger than the mender's read window, with packets of up to 60 kB
// across every refill, and its sound is AC-3 in private stream 1.

#include "engine/ps_timestamps.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orbanu {
namespace {

using Bytes = std::vector<uint8_t>;

struct Packet {
  bool video;
  size_t at;             // offset of its start code in the file
  int payload;           // elementary stream bytes it carries
  bool endsInAHeader;    // its last 5 bytes start a frame
};

void PackHeader(Bytes& file) {
  const uint8_t pack[] = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0x01, 0x89, 0xC3, 0xF8};
  file.insert(file.end(), std::begin(pack), std::end(pack));
}

// An MPEG-2 PES packet with a presentation and a decoding time; sound goes
// into private stream 1 behind its 4-byte AC-3 sub-stream header.
void PesPacket(Bytes& file, bool video, int payload, uint8_t fill) {
  const int extra = video ? 0 : 4;
  const int length = 3 + 10 + extra + payload;
  const uint8_t head[] = {0, 0, 1, static_cast<uint8_t>(video ? 0xE0 : 0xBD), static_cast<uint8_t>(length >> 8),
                          static_cast<uint8_t>(length & 0xFF), 0x81, 0xC0, 10,
                          0x31, 0, 1, 0, 1, 0x11, 0, 1, 0, 1};
  file.insert(file.end(), std::begin(head), std::end(head));
  if (!video) {
    const uint8_t sub[] = {0x80, 1, 0, 1};
    file.insert(file.end(), std::begin(sub), std::end(sub));
  }
  file.insert(file.end(), static_cast<size_t>(payload), fill);
}

bool HasTimestamps(const Bytes& file, const Packet& p) { return (file[p.at + 7] & 0xC0) != 0; }

TEST(PsTimestampMender, DropsOnlyTheTimestampsAfterACutFrameHeader) {
  PsTimestampMender mender;
  Bytes file;
  std::vector<Packet> packets;
  int64_t streamSize[2] = {0, 0};
  int64_t frameStart[2] = {0, 0};  // start of the frame not yet handed to the mender
  for (int n = 0; n < 900; ++n) {
    const bool video = n % 3 != 2;
    const int s = video ? 0 : 1;
    if (n % 5 == 0) PackHeader(file);
    const int payload = video ? (n % 40 == 7 ? 60000 : 2000 + n) : 700;
    const bool endsInAHeader = (n / 3) % 4 == 0;
    packets.push_back({video, file.size(), payload, endsInAHeader});
    PesPacket(file, video, payload, static_cast<uint8_t>(n));
    // A frame starts with each packet; some packets also end with the first
    // 5 bytes of a frame's header.
    const int64_t from = streamSize[s];
    const int64_t to = from + payload;
    if (from > frameStart[s]) {
      mender.Add(video, static_cast<int>(from - frameStart[s]));
      frameStart[s] = from;
    }
    if (endsInAHeader) {
      mender.Add(video, static_cast<int>(to - 5 - frameStart[s]));
      frameStart[s] = to - 5;
    }
    streamSize[s] = to;
  }
  for (int s = 0; s < 2; ++s) mender.Add(s == 0, static_cast<int>(streamSize[s] - frameStart[s]));
  ASSERT_GT(file.size(), 2u << 20);  // twice the read window

  // A packet loses its times when the packet of its stream before it ended
  // in a frame's header.
  std::vector<bool> expectDropped(packets.size(), false);
  const Packet* last[2] = {nullptr, nullptr};
  for (size_t k = 0; k < packets.size(); ++k) {
    const Packet*& before = last[packets[k].video ? 0 : 1];
    expectDropped[k] = before != nullptr && before->endsInAHeader;
    before = &packets[k];
  }

  char path[] = "/tmp/orbanu-ps-mender-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                               static_cast<std::streamsize>(file.size()));
  const int rw = open(path, O_RDWR | O_CLOEXEC);
  ASSERT_GE(rw, 0);
  mender.Apply(rw, path);
  close(rw);
  std::ifstream in(path, std::ios::binary);
  const Bytes mended((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unlink(path);

  ASSERT_EQ(mended.size(), file.size());
  int dropped = 0;
  for (size_t k = 0; k < packets.size(); ++k) {
    const Packet& p = packets[k];
    SCOPED_TRACE(testing::Message() << "packet " << k << (p.video ? " video" : " sound") << " at " << p.at);
    EXPECT_EQ(!HasTimestamps(mended, p), expectDropped[k]);
    dropped += expectDropped[k] ? 1 : 0;
    // The payload, and the packet's length, stay as they were.
    const size_t payloadAt = p.at + 19 + (p.video ? 0 : 4);
    EXPECT_TRUE(std::equal(file.begin() + static_cast<ptrdiff_t>(p.at), file.begin() + static_cast<ptrdiff_t>(p.at + 6),
                           mended.begin() + static_cast<ptrdiff_t>(p.at)));
    EXPECT_TRUE(std::equal(file.begin() + static_cast<ptrdiff_t>(payloadAt),
                           file.begin() + static_cast<ptrdiff_t>(payloadAt + static_cast<size_t>(p.payload)),
                           mended.begin() + static_cast<ptrdiff_t>(payloadAt)));
    if (expectDropped[k]) {
      // Ten bytes of stuffing where the two times were.
      EXPECT_EQ(mended[p.at + 8], 10);
      EXPECT_EQ(Bytes(mended.begin() + static_cast<ptrdiff_t>(p.at + 9), mended.begin() + static_cast<ptrdiff_t>(p.at + 19)),
                Bytes(10, 0xFF));
    } else {
      EXPECT_TRUE(std::equal(file.begin() + static_cast<ptrdiff_t>(p.at), file.begin() + static_cast<ptrdiff_t>(payloadAt),
                             mended.begin() + static_cast<ptrdiff_t>(p.at)));
    }
  }
  EXPECT_GT(dropped, 50);
}

}  // namespace
}  // namespace orbanu
