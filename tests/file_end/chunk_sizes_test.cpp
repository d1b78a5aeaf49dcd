// The chunk readers of AVI and Wave64 files, over crafted headers whose
// stated sizes and offsets are large while the bytes are few: a file of the
// stated size reads as zeros past its head, as a sparse file does, so a cut
// past 4 GiB takes no time to show.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "file_end/avi_odml.h"
#include "file_end/byte_cursor.h"
#include "file_end/input_bytes.h"
#include "file_end/sound_data_chunk.h"

namespace orbanu::test {
namespace {

constexpr int64_t k4GiB = int64_t{1} << 32;
constexpr int64_t kMiB = int64_t{1} << 20;

std::string Le(uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
  return out;
}

std::string Riff(const std::string& id, const std::string& contents) {
  return id + Le(contents.size(), 4) + contents + (contents.size() % 2 ? std::string(1, '\0') : std::string());
}
std::string List(const std::string& type, const std::string& chunks) { return Riff("LIST", type + chunks); }

// A stream header of pictures whose stream list has `index` after it.
std::string PictureStream(const std::string& index) {
  std::string strh = "vids" + std::string(52, '\0');
  return List("strl", Riff("strh", strh) + index);
}

// An OpenDML AVI's header: `stated` pictures in dmlh, `first` in the main
// header, the stream list's chunks after its header.
std::string AviHead(uint32_t stated, uint32_t first, const std::string& streamChunks) {
  std::string avih(56, '\0');
  avih.replace(16, 4, Le(first, 4));
  const std::string hdrl = List("hdrl", Riff("avih", avih) + PictureStream(streamChunks) +
                                            List("odml", Riff("dmlh", Le(stated, 4) + std::string(244, '\0'))));
  return "RIFF" + Le(1 << 20, 4) + "AVI " + hdrl + List("movi", "");
}

// A super index (an index of indexes) of the pictures' chunks: each entry
// the offset of an index chunk, its size and the pictures it indexes.
struct Entry {
  uint64_t offset;
  uint32_t pictures;
};
std::string SuperIndex(std::initializer_list<Entry> entries) {
  std::string indx = Le(4, 2) + '\0' + '\0' + Le(entries.size(), 4) + "00dc" + std::string(12, '\0');
  for (const Entry& e : entries) indx += Le(e.offset, 8) + Le(4096, 4) + Le(e.pictures, 4);
  return Riff("indx", indx);
}

struct SizeCase {
  const char* name;
  std::string (*head)();
  int64_t fileSize;
  FileEnd (*reader)(const InputBytes&);
  FileEnd expected;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

// Two index chunks of 10 pictures each, the second past 4 GiB: a file that
// ends before it lost its pictures, one that holds it is whole.
std::string PastFourGiB() { return AviHead(20, 10, SuperIndex({{0x10000, 10}, {uint64_t(k4GiB) + 2 * kMiB, 10}})); }

// A LIST of size 0 that names an index of indexes of 2^32 - 1 entries: a
// list too small for its type is none.
std::string EmptyListNamingAnIndex() {
  return AviHead(10, 10, std::string("LIST\0\0\0\0indxix0\0\xFF\xFF\xFF\xFF", 20) + std::string(64, '\0'));
}

// Wave64: its GUIDs start with the RIFF names; each size counts its 24-byte
// head and each chunk starts 8-aligned, after a format chunk of 18 bytes of
// contents that its writer left unaligned.
std::string W64Guid(const std::string& name) { return name + std::string(12, '\x11'); }
std::string W64Chunk(const std::string& name, uint64_t contents, const std::string& bytes) {
  return W64Guid(name) + Le(24 + contents, 8) + bytes;
}
std::string W64(uint64_t riffSize, uint64_t dataBytes) {
  std::string head = W64Guid("riff") + Le(riffSize, 8) + W64Guid("wave");
  head += W64Chunk("fmt ", 18, std::string(18, '\x01')) + std::string(6, '\0');
  return head + W64Chunk("data", dataBytes, "");
}
constexpr int64_t kW64HeadBytes = 40 + 42 + 6 + 24;
constexpr uint64_t kOpen = ~uint64_t{0};

const SizeCase kCases[] = {
    {"odml_index_past_4gib_cut", PastFourGiB, k4GiB + kMiB, OpenDmlEnd, FileEnd::Cut},
    {"odml_index_past_4gib_whole", PastFourGiB, k4GiB + 4 * kMiB, OpenDmlEnd, FileEnd::Whole},
    {"avi_empty_list_naming_an_index", EmptyListNamingAnIndex, 4 * kMiB, OpenDmlEnd, FileEnd::Whole},
    {"w64_whole", [] { return W64(kW64HeadBytes + 1000, 1000); }, kW64HeadBytes + 1000, W64End, FileEnd::Whole},
    {"w64_open_riff_data_cut", [] { return W64(kOpen, 1000); }, kW64HeadBytes + 600, W64End, FileEnd::Cut},
    {"w64_past_4gib_cut", [] { return W64(kOpen, uint64_t(k4GiB)); }, k4GiB, W64End, FileEnd::Cut},
    {"w64_past_4gib_whole", [] { return W64(kOpen, uint64_t(k4GiB)); }, kW64HeadBytes + k4GiB, W64End, FileEnd::Whole},
};

class ChunkSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ChunkSizes, ReadTheFileEndTheirSizesAndOffsetsState) {
  const SizeCase& c = GetParam();
  const InputBytes file(c.head(), c.fileSize);
  EXPECT_EQ(c.reader(file), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Crafted, ChunkSizes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Wave64DataChunk, IsFoundAfterAnUnalignedChunk) {
  EXPECT_EQ(W64DataBytes(InputBytes(W64(kOpen, 1000), kW64HeadBytes + 1000)), 1000);
  EXPECT_EQ(W64DataBytes(InputBytes(W64(kOpen, kOpen - 24), kW64HeadBytes + 1000)), -1) << "left open";
}

TEST(ByteCursor, AReadPastTheBytesGivesZerosAndMarksItShort) {
  const std::string bytes("\x01\x02\x03", 3);
  ByteCursor c(bytes);
  EXPECT_EQ(c.RL16(), 0x0201u);
  EXPECT_FALSE(c.Short());
  EXPECT_EQ(c.RL32(), 0u);
  EXPECT_TRUE(c.Short());
  EXPECT_EQ(c.Left(), 0u);
  EXPECT_EQ(FarSum(100, ~uint64_t{0}), kFarOffset) << "a size of 2^64 - 1 never wraps to a small offset";
  EXPECT_EQ(FarSum(100, 0xFFFFFFFF), 100 + int64_t{0xFFFFFFFF});
}

}  // namespace
}  // namespace orbanu::test
