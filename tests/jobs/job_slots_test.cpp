// The 501 job jobSlots: free and in-use markers, and how removal and moves
// carry the records along.

#include "jobs/job_slots.h"

#include <gtest/gtest.h>

#include <string>

namespace orbanu {
namespace {

// Only the file name is set, so the assertions on FileName show which job's record sits in a slot
// after a move.
TInputOptions Input(const std::string& path) {
  TInputOptions input;
  input.FileName = path;
  return input;
}

TOutputOptions Output(const std::string& path) {
  TOutputOptions output;
  output.FileName = path;
  return output;
}

// Takes jobSlots 0 to count - 1 for jobs "0", "1", ...
void TakeJobs(JobSlots& jobSlots, int count) {
  // Slot i gets input "i" and output "outi", so the origin of any record can be read off its names
  // after removals and swaps.
  for (int i = 0; i < count; ++i) jobSlots.Take(i, Input(std::to_string(i)), Output("out" + std::to_string(i)));
}

TEST(JobSlotsTest, AllFreeAtFirstAndAfterFreeAll) {
  JobSlots jobSlots;
  // AudioLanguage is read as the slot's marker: each free slot holds one value and a taken slot
  // another.
  for (int i = 0; i < JobSlots::kCount; ++i) ASSERT_EQ(jobSlots.Output(i).AudioLanguage, "kong") << i;
  EXPECT_EQ(jobSlots.FirstFree(), 0);
  TakeJobs(jobSlots, 3);
  EXPECT_EQ(jobSlots.Output(1).AudioLanguage, "Full");
  EXPECT_EQ(jobSlots.FirstFree(), 3);
  jobSlots.FreeAll();
  for (int i = 0; i < JobSlots::kCount; ++i) ASSERT_TRUE(jobSlots.IsFree(i)) << i;
}

TEST(JobSlotsTest, FullWhenAll501AreInUse) {
  JobSlots jobSlots;
  // Taking slots 0 to 499 of the 501 leaves slot 500 as the only free one; taking it leaves none.
  TakeJobs(jobSlots, JobSlots::kCount - 1);
  EXPECT_EQ(jobSlots.FirstFree(), 500);
  jobSlots.Take(500, Input("last"), Output("last"));
  EXPECT_EQ(jobSlots.FirstFree(), std::nullopt);
  jobSlots.Remove(500);
  EXPECT_EQ(jobSlots.FirstFree(), 500);
}

TEST(JobSlotsTest, RemovalMovesLaterSlotsUpAndFreesTheLastInUse) {
  JobSlots jobSlots;
  TakeJobs(jobSlots, 3);
  // Slot 2's records shift up into slot 1, carrying the in-use marker along.
  jobSlots.Remove(1);
  EXPECT_EQ(jobSlots.Input(0).FileName, "0");
  EXPECT_EQ(jobSlots.Input(1).FileName, "2");
  EXPECT_EQ(jobSlots.Output(1).FileName, "out2");
  EXPECT_EQ(jobSlots.Output(1).AudioLanguage, "Full");
  EXPECT_TRUE(jobSlots.IsFree(2));
  EXPECT_EQ(jobSlots.FirstFree(), 2);  // the next add takes slot 2
}

TEST(JobSlotsTest, SwapExchangesBothRecords) {
  JobSlots jobSlots;
  TakeJobs(jobSlots, 3);
  // Both records move, and both slots stay in use.
  jobSlots.Swap(2, 1);
  EXPECT_EQ(jobSlots.Input(1).FileName, "2");
  EXPECT_EQ(jobSlots.Output(1).FileName, "out2");
  EXPECT_EQ(jobSlots.Input(2).FileName, "1");
  EXPECT_EQ(jobSlots.Output(2).FileName, "out1");
  EXPECT_FALSE(jobSlots.IsFree(1));
  EXPECT_FALSE(jobSlots.IsFree(2));
}

}  // namespace
}  // namespace orbanu
