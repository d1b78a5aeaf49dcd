#pragma once
// Times in messages and descriptions: "01:02:03.45", "unknown" below 0;
// spans between two times in milliseconds: "20000 ms".

#include <cstdint>
#include <cstdio>
#include <string>

namespace orbanu {

inline std::string DurationText(int64_t us) {
  if (us < 0) return "unknown";
  const int64_t cs = (us + 5000) / 10000;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld.%02lld", static_cast<long long>(cs / 360000),
                static_cast<long long>(cs / 6000 % 60), static_cast<long long>(cs / 100 % 60),
                static_cast<long long>(cs % 100));
  return buf;
}

inline std::string SpanText(int64_t us) { return std::to_string((us + 500) / 1000) + " ms"; }

}  // namespace orbanu
