#pragma once
// The temporary file a task writes beside its output, renamed to the output
// name only when the task has finished (nothing lost when it fails).

#include <string>
#include <vector>

namespace orbanu {

class TempOutput {
 public:
  explicit TempOutput(std::string finalPath);
  ~TempOutput();  // removes the temporary file unless committed
  TempOutput(const TempOutput&) = delete;
  TempOutput& operator=(const TempOutput&) = delete;

  const std::string& Path() const { return tempPath_; }
  // Renames the temporary file to the output name; throws EngineError.
  void Commit();
  // Removes the temporary file; when it cannot, says so with its path.
  std::string Discard();

  // A hidden name in the output's folder, unique to this process and call,
  // that fits in 255 bytes whatever the output's name.
  static std::string TempNameFor(const std::string& finalPath);
  // Removes the temporary files of `finalPath` that a process left behind
  // when it was killed (it no longer exists). Returns their paths.
  static std::vector<std::string> RemoveStale(const std::string& finalPath);

 private:
  std::string finalPath_;
  std::string tempPath_;
  bool done_ = false;
};

}  // namespace orbanu
