#pragma once
// Runs commands as child processes, at most `parallel` at once, in order.

#include <string>
#include <vector>

namespace orbanu::bench {

struct PoolResult {
  std::vector<int> exitCodes;  // per command; -1 when it could not start or was killed
  double wallSeconds = 0;
  long maxRssKb = 0;           // largest peak RSS of one child
  // Largest sum of the RSS of the children running at one moment, sampled
  // every few milliseconds: what the same work costs the machine at once.
  long peakSumRssKb = 0;
  double cpuSeconds = 0;       // user + system time of all children
  bool AllSucceeded() const;
};

PoolResult RunAtMost(const std::vector<std::vector<std::string>>& commands, int parallel);

}  // namespace orbanu::bench
