#include "engine/memory_limit.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace orbanu {
namespace {

struct GroupMount {
  std::string root;        // the group the mount shows at its top
  std::string mountPoint;  // where
  bool v2 = false;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// mountinfo escapes blanks and backslashes in paths as octal.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size()) {
      const std::string digits = text.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string::npos) {
        out += static_cast<char>(std::stoi(digits, nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The memory group mounts: cgroup2, and version 1 hierarchies that hold the
// memory controller.
std::vector<GroupMount> MemoryMounts(const std::string& root) {
  std::vector<GroupMount> mounts;
  std::ifstream in(root + "/proc/self/mountinfo");
  for (std::string line; std::getline(in, line);) {
    // id parent dev root mount-point options [optional...] - type source super-options
    std::istringstream fields(line);
    std::string id, parent, device, mountRoot, mountPoint, options, field;
    fields >> id >> parent >> device >> mountRoot >> mountPoint >> options;
    while (fields >> field && field != "-") {
    }
    std::string type, source, superOptions;
    fields >> type >> source >> superOptions;
    const std::vector<std::string> flags = Split(superOptions, ',');
    const bool memory = type == "cgroup" && std::find(flags.begin(), flags.end(), "memory") != flags.end();
    if (type == "cgroup2" || memory) mounts.push_back({Unescape(mountRoot), Unescape(mountPoint), type == "cgroup2"});
  }
  return mounts;
}

// The limit in a group's file; 0 when there is none ("max", or no file).
uint64_t LimitIn(const std::string& file) {
  std::ifstream in(file);
  uint64_t bytes = 0;
  return in >> bytes ? bytes : 0;
}

uint64_t Lowest(uint64_t a, uint64_t b) { return a == 0 ? b : b == 0 ? a : std::min(a, b); }

// The lowest limit of the group at `group` (a path as /proc/self/cgroup
// gives it) and of every group above it within `mount`.
uint64_t LowestOnTheWayUp(const std::string& root, const GroupMount& mount, std::string group) {
  // The mount shows the tree from its own root group down.
  if (mount.root != "/") {
    const bool below = group.compare(0, mount.root.size(), mount.root) == 0 &&
                       (group.size() == mount.root.size() || group[mount.root.size()] == '/');
    if (!below) return 0;
    group.erase(0, mount.root.size());
  }
  const std::string file = mount.v2 ? "memory.max" : "memory.limit_in_bytes";
  uint64_t lowest = 0;
  for (;;) {
    while (!group.empty() && group.back() == '/') group.pop_back();
    lowest = Lowest(lowest, LimitIn(root + mount.mountPoint + group + "/" + file));
    if (group.empty()) return lowest;
    group.erase(group.rfind('/'));
  }
}

}  // namespace

uint64_t ControlGroupMemoryLimit(const std::string& root) {
  const std::vector<GroupMount> mounts = MemoryMounts(root);
  uint64_t lowest = 0;
  std::ifstream in(root + "/proc/self/cgroup");
  // hierarchy-id:controllers:path; version 2 is "0::path".
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find(':');
    const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string group = line.substr(second + 1);
    const std::vector<std::string> names = Split(controllers, ',');
    const bool v2 = controllers.empty();
    const bool memory = std::find(names.begin(), names.end(), "memory") != names.end();
    if (!v2 && !memory) continue;
    for (const GroupMount& mount : mounts)
      if (mount.v2 == v2) lowest = Lowest(lowest, LowestOnTheWayUp(root, mount, group));
  }
  return lowest;
}

uint64_t MemoryForProcess() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  const uint64_t machine =
      pages > 0 && pageSize > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) : 0;
  return Lowest(machine, ControlGroupMemoryLimit());
}

}  // namespace orbanu
