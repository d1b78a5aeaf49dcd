// The row of a new job.

#include "jobs/new_job.h"

#include <gtest/gtest.h>

#include "catalog/tables/job_settings.h"

namespace orbanu {
namespace {

TEST(NewJobRowTest, UnknownDurationsShowNA) {
  for (const int64_t duration : {int64_t{-1}, int64_t{0}, int64_t{999999}, int64_t{90061000000}}) {
    NewJobFacts facts;
    facts.durationMicroseconds = duration;
    facts.sizeBytes = 1572864;
    const JobRow row = NewJobRow(facts, InitialJobOptions());
    // 90061000000 microseconds is 90061 seconds, or 25 h 1 min 1 s, so the hours run past 24;
    // 999999 is under a second and reads 00:00:00; zero and negatives read N/A.
    const char* expected = duration <= 0 ? "N/A" : duration < 1000000 ? "00:00:00" : "25:01:01";
    EXPECT_EQ(row.Column(colDuration), expected) << duration;
    // 1572864 bytes is 1.5 times 1048576.
    EXPECT_EQ(row.Column(colSize), "1.5MB");
    EXPECT_EQ(row.Column(colAudioChannels), "-1");
    EXPECT_EQ(row.Column(colVideoDisabled), "False");
  }
}

}  // namespace
}  // namespace orbanu
