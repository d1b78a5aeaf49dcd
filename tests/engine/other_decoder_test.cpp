// A stream that FFmpeg's own decoder refuses but another decoder of its
// codec in the libraries reads converts with that one, and the log says so
// once: an Ogg Vorbis whose setup header lists its codebooks' values one by
// one (lookup type 2), as encoders of the year 2000 wrote it, converts
// whole through libvorbis.

#include <gtest/gtest.h>

#include <string>

#include "logged_engine.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/old_vorbis.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

TEST(OtherDecoder, AnOldVorbisSetupConvertsWholeThroughLibvorbis) {
  const std::string in = OldVorbisFile();
  ASSERT_FALSE(in.empty());
  LoggedEngine e;
  const std::string out = MakeFolder("other-decoder") + "/out.mp3";
  ASSERT_TRUE(e.Convert(in, out, QuickOptions())) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_NEAR(DecodedSoundSeconds(out), 2.0, 0.05);
  // Once at the add, once as the task opens its decoder.
  EXPECT_EQ(e.LinesWith({"vorbis decoder refuses", "libvorbis"}), 2);
}

}  // namespace
}  // namespace orbanu::test
