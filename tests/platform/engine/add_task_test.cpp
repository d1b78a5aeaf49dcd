// Adding a file that the probe has just loaded: the engine takes the probe's
// analysis of the unchanged file instead of opening it again.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine_harness.h"
#include "platform/media/media_input.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

TEST(AddTask, ProbeAddAndOutputOpenTheFileOnce) {
  const std::string clip = MakeFolder("add-once") + "/clip.mkv";
  fs::copy_file(ShortClip(), clip);
  EngineHarness h;
  TInputOptions input;
  InitInputOptions(input);
  TOutputOptions output = QuickOptions();

  const uint64_t before = MediaInputOpenCount();
  ASSERT_TRUE(h.engine.AVProbe().LoadFile(clip)) << h.engine.AVProbe().LastErrMsg();
  ASSERT_EQ(h.engine.AddTask(clip, input), 0) << h.engine.LastErrMsg();
  ASSERT_TRUE(h.engine.SetOutputFile(0, MakeFolder("add-once-out") + "/out.mp4", output)) << h.engine.LastErrMsg();
  EXPECT_EQ(MediaInputOpenCount() - before, 1u);

  // Changed since the probe loaded it: analysed again.
  fs::last_write_time(clip, fs::last_write_time(clip) + std::chrono::seconds(2));
  ASSERT_EQ(h.engine.AddTask(clip, input), 1) << h.engine.LastErrMsg();
  EXPECT_EQ(MediaInputOpenCount() - before, 2u);
}

}  // namespace
}  // namespace orbanu::test
