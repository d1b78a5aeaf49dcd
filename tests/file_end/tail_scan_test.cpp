// The searches through a file's end work in proportion to what they read:
// a crafted end of headers that each claim the rest of it (150,000 FLAC
// frame headers after a second of sound, Ogg page headers every 300 bytes
// each claiming a page of 64 KB, or empty pages that each start a chain
// running on to the end) would make a search that checks every
// header against the end grow with its square, for hours on a 33-MB tail.
// The searches of whole files still find their last frame and page, and a
// stopped task breaks a search off.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "file_end/flac_frame.h"
#include "file_end/ogg_page.h"
#include "file_end/ogg_tail.h"
#include "file_end/tail_scan.h"
#include "support/patched_media.h"
#include "support/test_media.h"

extern "C" {
#include <libavutil/crc.h>
}

namespace orbanu::test {
namespace {

// Bytes checked per byte read that a search may spend.
constexpr uint64_t kChecksPerByteRead = 4;

std::string Flac() { return MakeClipFromArgs("tail-scan.flac", "-f lavfi -i sine=duration=1 -c:a flac"); }
std::string Ogg() { return MakeClipFromArgs("tail-scan.ogg", "-f lavfi -i sine=duration=2 -c:a libvorbis"); }

// A FLAC frame header of 192 samples (frame 0) whose CRC-8 holds: what the
// search takes for the start of a frame.
std::string FakeFlacHeader() {
  std::string h("\xFF\xF8\x19\x18\x00", 5);
  const auto* p = reinterpret_cast<const uint8_t*>(h.data());
  h.push_back(static_cast<char>(av_crc(av_crc_get_table(AV_CRC_8_ATM), 0, p, h.size())));
  h.push_back('\0');  // 7 bytes apart
  return h;
}

std::string FlacWithFakeHeaders(int count) {
  std::string tail = ReadFile(Flac());
  const std::string header = FakeFlacHeader();
  for (int i = 0; i < count; ++i) tail += header;
  return tail;
}

// An Ogg page header whose segment table claims 255 full segments (a page
// of 65,307 bytes), every 300 bytes.
std::string FakeOggPages(size_t bytes) {
  std::string page("OggS\0\0", 6);
  page += std::string(20, '\x01');  // granule, serial, sequence, checksum
  page += '\xFF';                   // segments
  page += std::string(255, '\xFF');
  page.resize(300, '\x55');
  std::string out;
  while (out.size() < bytes) out += page;
  return out;
}

// Empty Ogg pages whose checksums hold, one after another, then bytes that
// are no page: every page starts a chain that runs on to those bytes.
std::string EmptyOggPagesThenOther(size_t bytes) {
  std::string page("OggS", 4);
  page += std::string(23, '\0');  // version to segments: an empty page
  const uint32_t crc = OggPageChecksum(reinterpret_cast<const unsigned char*>(page.data()), page.size());
  for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<char>(crc >> (8 * i));
  std::string out;
  while (out.size() < bytes) out += page;
  return out + "other";
}

uint64_t FlacScan(const std::string& bytes, TailScan& scan) { return FlacSamplesEnd(bytes, 4608, scan); }
uint64_t OggChainsScan(const std::string& bytes, TailScan& scan) {
  return static_cast<uint64_t>(OggChainsEnd(bytes, scan));
}
uint64_t OggGranuleScan(const std::string& bytes, TailScan& scan) {
  return static_cast<uint64_t>(OggLastGranule(bytes, bytes.size(), 1, scan));
}

struct Case {
  const char* name;
  std::string (*bytes)();
  uint64_t (*search)(const std::string&, TailScan&);
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"flac_150000_fake_frame_headers", [] { return FlacWithFakeHeaders(150000); }, FlacScan},
    {"ogg_end_of_fake_pages", [] { return FakeOggPages(2 * 65536 + 1024); }, OggChainsScan},
    {"ogg_end_of_empty_pages_then_other", [] { return EmptyOggPagesThenOther(2 * 65536 + 1024); }, OggChainsScan},
    {"ogg_granule_block_of_fake_pages", [] { return FakeOggPages(1 << 20); }, OggGranuleScan},
};

class CraftedFileEnd : public ::testing::TestWithParam<Case> {};

TEST_P(CraftedFileEnd, WorkStaysInProportionToTheBytesRead) {
  const Case& c = GetParam();
  const std::string bytes = c.bytes();
  ASSERT_GT(bytes.size(), 100000u);
  TailScan scan;
  c.search(bytes, scan);
  EXPECT_GT(scan.HeadersTried(), 0u);
  // A header tried counts as a byte checked.
  EXPECT_LE(scan.BytesChecked() + scan.HeadersTried(), kChecksPerByteRead * bytes.size());
}

TEST_P(CraftedFileEnd, AStoppedTaskBreaksTheSearchOff) {
  const Case& c = GetParam();
  const std::string bytes = c.bytes();
  int asked = 0;
  TailScan scan([&] { return ++asked > 0; });
  c.search(bytes, scan);
  EXPECT_GE(asked, 1);
  EXPECT_EQ(scan.BytesChecked(), 0u);
  EXPECT_TRUE(scan.Ended());
}

INSTANTIATE_TEST_SUITE_P(Searches, CraftedFileEnd, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WholeFileEnd, TheLastFlacFrameIsFoundWithinTheBound) {
  const std::string flac = ReadFile(Flac());
  ASSERT_FALSE(flac.empty());
  TailScan scan;
  // 1 s at 44.1 kHz in blocks of 4,608 samples.
  EXPECT_EQ(FlacSamplesEnd(flac, 4608, scan), 44100u);
  EXPECT_FALSE(scan.Ended());
}

TEST(WholeFileEnd, TheLastOggPagesAreFoundWithinTheBound) {
  const std::string ogg = ReadFile(Ogg());
  ASSERT_GT(ogg.size(), 27u);
  TailScan scan;
  EXPECT_EQ(OggChainsEnd(ogg.substr(ogg.size() / 2), scan), FileEnd::Whole);
  const uint32_t serial = static_cast<uint8_t>(ogg[14]) | static_cast<uint8_t>(ogg[15]) << 8 |
                          static_cast<uint8_t>(ogg[16]) << 16 |
                          static_cast<uint32_t>(static_cast<uint8_t>(ogg[17])) << 24;
  EXPECT_EQ(OggLastGranule(ogg, ogg.size(), serial, scan), 88200);
  EXPECT_FALSE(scan.Ended());
}

}  // namespace
}  // namespace orbanu::test
