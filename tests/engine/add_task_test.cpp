// Adding a file that the probe has just loaded: the engine takes the probe's
// analysis and description of the unchanged file instead of opening it again.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "engine_harness.h"
#include "media/media_input.h"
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
  EXPECT_EQ(h.engine.TaskInputFileInfoText(0, 0), h.engine.AVProbe().FileInfoText());
  EXPECT_EQ(MediaInputOpenCount() - before, 1u);

  // Changed since the probe loaded it: analysed again.
  fs::last_write_time(clip, fs::last_write_time(clip) + std::chrono::seconds(2));
  ASSERT_EQ(h.engine.AddTask(clip, input), 1) << h.engine.LastErrMsg();
  EXPECT_EQ(MediaInputOpenCount() - before, 2u);
}

// An add probes on a thread of its own: that probe's analysis serves the
// task made on the GUI thread, and a probe whose caller gave up stops.
TEST(AddTask, AProbeOfAnotherThreadServesTheTaskAndStopsWhenAsked) {
  const std::string clip = MakeFolder("add-thread") + "/clip.mkv";
  fs::copy_file(ShortClip(), clip, fs::copy_options::overwrite_existing);
  EngineHarness h;
  TInputOptions input;
  InitInputOptions(input);

  const uint64_t before = MediaInputOpenCount();
  std::string description;
  std::thread([&] {
    const std::unique_ptr<IAVProbe> probe = h.engine.NewProbe({});
    if (probe->LoadFile(clip)) description = probe->FileInfoText();
  }).join();
  ASSERT_FALSE(description.empty());
  ASSERT_EQ(h.engine.AddTask(clip, input), 0) << h.engine.LastErrMsg();
  EXPECT_EQ(h.engine.TaskInputFileInfoText(0, 0), description);
  EXPECT_EQ(MediaInputOpenCount() - before, 1u);

  const std::unique_ptr<IAVProbe> stopped = h.engine.NewProbe([] { return true; });
  EXPECT_FALSE(stopped->LoadFile(clip));
  EXPECT_EQ(MediaInputOpenCount() - before, 1u);
}

struct Refusal {
  const char* label;
  const char* name;
  enum Make { kFile, kFolder, kNothing } make;
  const char* bytes;
  const char* reason;
};

class AddTaskRefuses : public ::testing::TestWithParam<Refusal> {};

// AddTask refuses what the probe refuses, with the same one-line reason.
TEST_P(AddTaskRefuses, WithTheProbesReason) {
  const Refusal& r = GetParam();
  const std::string path = MakeFolder(std::string("refuse-") + r.label) + "/" + r.name;
  if (r.make == Refusal::kFile) WriteFile(path, r.bytes);
  if (r.make == Refusal::kFolder) fs::create_directories(path);
  EngineHarness h;
  TInputOptions input;
  InitInputOptions(input);
  EXPECT_EQ(h.engine.AddTask(path, input), -1);
  EXPECT_NE(h.engine.LastErrMsg().find(r.reason), std::string::npos) << h.engine.LastErrMsg();
  EXPECT_NE(h.engine.LastErrMsg().find(r.name), std::string::npos) << h.engine.LastErrMsg();
  EXPECT_FALSE(h.engine.AVProbe().LoadFile(path));
  EXPECT_EQ(h.engine.AVProbe().LastErrMsg(), h.engine.LastErrMsg());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AddTaskRefuses,
    ::testing::Values(Refusal{"empty", "empty.mp4", Refusal::kFile, "", "File is empty"},
                      Refusal{"text", "notes.avi", Refusal::kFile, "hello, no video here\n", "Not a media file"},
                      Refusal{"folder", "folder.mp4", Refusal::kFolder, "", "Not a regular file"},
                      Refusal{"missing", "absent.mp4", Refusal::kNothing, "", "not found"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orbanu::test
