// An AVI whose header list holds a LIST chunk too small for its own type
// (a size of 0, then bytes that name an index of indexes of 2^32 - 1
// entries) reads as the whole file it is, through the evidence the engine
// asks for: no read reaches past the bytes read from the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_end/file_end.h"
#include "file_end/stated_length.h"
#include "media/media_input.h"
#include "support/patched_media.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

TEST(AviHeaderList, AListTooSmallForItsTypeIsNoList) {
  const std::string base =
      MakeClipFromArgs("small-list-base.avi",
                       "-f lavfi -i testsrc=d=1:s=160x120:r=10 -f lavfi -i sine=d=1 -c:v mpeg4 -c:a mp2 -shortest");
  ASSERT_FALSE(base.empty());
  std::string data = ReadFile(base);
  const size_t junk = data.find("JUNK");
  ASSERT_NE(junk, std::string::npos);
  const std::string list("LIST\0\0\0\0indxix0\0\xFF\xFF\xFF\xFF", 20);
  data.replace(junk, list.size(), list);
  const std::string patched = MediaDir() + "/small-list.avi";
  WriteFile(patched, data);

  const ff::InputPtr in = OpenMediaInput(patched);
  ASSERT_TRUE(in);
  EXPECT_EQ(FileEndOf(in.get()), FileEnd::Whole);
  std::vector<const AVStream*> streams(in->streams, in->streams + in->nb_streams);
  const StatedLength stated = StatedLengthOf(in.get(), streams);
  EXPECT_FALSE(stated.cut);
  EXPECT_GT(stated.us, 0);
}

}  // namespace
}  // namespace orbanu::test
