// A Matroska segment of unknown size shows the clusters it lost only by
// the duration its Info states past what its last cluster holds. Blocks of
// track numbers that Tracks does not declare are no media of the file: the
// reader passes them over (a crafted cluster of millions of them, each of
// another number, would otherwise hold one entry each), and they hide no
// cut nor make one.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "file_end/input_bytes.h"
#include "file_end/matroska_end.h"

namespace orbanu::test {
namespace {

std::string Be(uint64_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i));
  return out;
}

// An element: its id's bytes, its size in eight bytes, its contents.
std::string El(const std::string& id, const std::string& contents) {
  return id + '\x01' + Be(contents.size(), 7) + contents;
}

std::string Duration(double ms) {
  uint64_t bits = 0;
  std::memcpy(&bits, &ms, sizeof bits);
  return El("\x44\x89", Be(bits, 8));
}

// Track 1 declared, a picture each 40 ms by its default duration.
std::string Tracks() {
  return El("\x16\x54\xAE\x6B", El("\xAE", El("\xD7", Be(1, 1)) + El("\x23\xE3\x83", Be(40000000, 4))));
}

// A SimpleBlock of the track whose number is coded in `track` at `ms` of
// its cluster.
std::string Block(const std::string& track, int ms) {
  return El("\xA3", track + Be(static_cast<uint64_t>(ms), 2) + '\x80');
}

struct ClusterCase {
  const char* name;
  int lastDeclaredMs;  // of track 1's last block; blocks every 40 ms up to it
  int undeclared;      // blocks of tracks Tracks does not declare, each another number
  FileEnd expected;
};

void PrintTo(const ClusterCase& c, std::ostream* os) { *os << c.name; }

// One second stated, an unknown-size segment.
std::string Segment(const ClusterCase& c) {
  std::string blocks;
  for (int ms = 0; ms <= c.lastDeclaredMs; ms += 40) blocks += Block("\x81", ms);
  // Four-byte track numbers (0x10 marks the length), none of them 1.
  for (int k = 0; k < c.undeclared; ++k)
    blocks += Block(std::string("\x10\x00\x10", 3) + Be(static_cast<uint64_t>(k), 1), 990);
  const std::string ebml = El("\x1A\x45\xDF\xA3", El("\x42\x82", "matroska"));
  const std::string info = El("\x15\x49\xA9\x66", El("\x2A\xD7\xB1", Be(1000000, 3)) + Duration(1000));
  const std::string cluster = El("\x1F\x43\xB6\x75", El("\xE7", Be(0, 1)) + blocks);
  return ebml + "\x18\x53\x80\x67" + std::string("\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8) + info + Tracks() + cluster;
}

const ClusterCase kCases[] = {
    {"whole", 960, 0, FileEnd::Whole},
    {"whole_beside_undeclared_tracks", 960, 200, FileEnd::Whole},
    {"cut", 460, 0, FileEnd::Cut},
    {"cut_beside_undeclared_tracks", 460, 200, FileEnd::Cut},
};

class MatroskaLastCluster : public ::testing::TestWithParam<ClusterCase> {};

TEST_P(MatroskaLastCluster, HoldsWhatItsDeclaredTracksHold) {
  const std::string bytes = Segment(GetParam());
  EXPECT_EQ(SegmentEnd(InputBytes(bytes, static_cast<int64_t>(bytes.size()))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Crafted, MatroskaLastCluster, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatroskaLastCluster, AStoppedTaskBreaksTheWalkOff) {
  const std::string bytes = Segment({"cut", 460, 2000, FileEnd::Cut});
  int asked = 0;
  const InputBytes file(bytes, static_cast<int64_t>(bytes.size()), [&] { return ++asked > 1; });
  EXPECT_EQ(SegmentEnd(file), FileEnd::Unknown);
  EXPECT_TRUE(file.Budget().Ended());
}

}  // namespace
}  // namespace orbanu::test
