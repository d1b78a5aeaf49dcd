#pragma once
// The nice value of each thread of this process, read from /proc.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace orbanu::testing {

// Thread id → nice.
inline std::map<int, int> ThreadNices() {
  std::map<int, int> nices;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream stat(e.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;  // ended meanwhile
    // Fields after the command name: state is field 3, nice is field 19.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 19 && fields >> field; ++i) {
    }
    nices[std::stoi(e.path().filename().string())] = std::stoi(field);
  }
  return nices;
}

}  // namespace orbanu::testing
