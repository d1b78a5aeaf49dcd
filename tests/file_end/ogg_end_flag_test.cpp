// A whole Ogg file whose last page lacks the end-of-stream flag (writers
// leave it unset) shows no cut: only a page broken off does.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "file_end/file_end.h"
#include "file_end/ogg_pages.h"
#include "media/media_input.h"
#include "support/patched_media.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// The end-of-stream bit of an Ogg page's header-type byte, which sits at offset 5 of the page.
constexpr char kEndOfStream = 0x04;

struct FlagCase {
  const char* name;
  bool flagCleared;
  size_t bytesCutOff;  // of the last page
  FileEnd expected;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class OggLastPage : public ::testing::TestWithParam<FlagCase> {};

TEST_P(OggLastPage, ShowsACutOnlyWhereItIsBrokenOff) {
  const FlagCase& c = GetParam();
  const std::string made = MakeClipFromArgs("end-flag.ogg", "-f lavfi -i sine=duration=3.34 -c:a libvorbis");
  ASSERT_FALSE(made.empty());
  std::string data = ReadFile(made);
  const std::vector<size_t> pages = OggPageStarts(data);
  ASSERT_GE(pages.size(), 4u);
  const size_t last = pages.back();
  // Clearing the flag has to be a real change, so the last page the muxer writes must carry it.
  ASSERT_TRUE(data[last + 5] & kEndOfStream);
  if (c.flagCleared) {
    data[last + 5] = static_cast<char>(data[last + 5] & ~kEndOfStream);
    // The checksum covers the header-type byte, so it is set again; otherwise the page would look
    // damaged for another reason.
    SetOggPageCrc(data, last);
  }
  // The cut must stay inside the last page, so every earlier page stays whole and only the last is
  // broken off.
  ASSERT_LT(c.bytesCutOff, data.size() - last);
  data.resize(data.size() - c.bytesCutOff);
  const std::string path = MediaDir() + "/end-flag-" + c.name + ".ogg";
  WriteFile(path, data);

  const ff::InputPtr in = OpenMediaInput(path);
  ASSERT_TRUE(in);
  EXPECT_EQ(FileEndOf(in.get()), c.expected);
}

// The flag never decides on its own: both uncut cases expect Whole and both 100-byte cuts expect
// Cut.
INSTANTIATE_TEST_SUITE_P(Vorbis, OggLastPage,
                         ::testing::Values(FlagCase{"whole", false, 0, FileEnd::Whole},
                                           FlagCase{"whole_without_end_flag", true, 0, FileEnd::Whole},
                                           FlagCase{"broken_off", false, 100, FileEnd::Cut},
                                           FlagCase{"broken_off_without_end_flag", true, 100, FileEnd::Cut}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
