// The bytes that the readers of a file's end read beside the demuxer: a
// size that a damaged header claims (4 GB from a 32-bit field, or more than
// the machine holds) costs no more memory than the file holds there.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>

#include "media/media_input.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

TEST(InputBytes, AClaimPastTheFileGivesWhatItHolds) {
  const std::string path = MakeClipFromArgs("input-bytes.wav", "-f lavfi -i sine=d=0.5:r=8000 -c:a pcm_s16le");
  ASSERT_FALSE(path.empty());
  const size_t size = std::filesystem::file_size(path);
  ff::InputPtr in = OpenMediaInput(path);
  const uint64_t before = BytesReadBeside(in.get());

  EXPECT_EQ(ReadInputBytes(in.get(), 10, size_t{1} << 40).size(), size - 10);
  EXPECT_EQ(ReadInputBytes(in.get(), 4, 8).size(), 8u);
  EXPECT_TRUE(ReadInputBytes(in.get(), static_cast<int64_t>(size) + 5, 100).empty());
  EXPECT_EQ(BytesReadBeside(in.get()) - before, size - 10 + 8);
}

}  // namespace
}  // namespace orbanu::test
