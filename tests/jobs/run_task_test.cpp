// A job's engine task: its input record and output path from its row.

#include "jobs/run_task.h"

#include <gtest/gtest.h>

namespace orbanu {
namespace {

TEST(RunTaskTest, TheInputIsTheRowsFileAndThePathIsJoinedAsItStands) {
  JobRow row;
  row.caption = "/in/清晨.mkv";
  row.Text(colOutputName) = "clip_1.mp4";
  const TInputOptions input = EngineInputOf(row);
  EXPECT_EQ(input.FileName, "/in/清晨.mkv");
  TInputOptions expected;
  expected.FileName = input.FileName;
  EXPECT_EQ(input, expected) << "nothing else set";
  EXPECT_EQ(OutputPathOf("/home/u/输出", row), "/home/u/输出/clip_1.mp4");
  EXPECT_EQ(OutputPathOf("/home/u/输出/", row), "/home/u/输出//clip_1.mp4");
}

}  // namespace
}  // namespace orbanu
