#pragma once
// The temporary file a task writes beside its output, renamed to the output
// name only when the task has finished (nothing lost when it fails). It is
// locked from its creation until it is renamed or removed, so that a cleanup
// of any process, on any machine sharing the folder, leaves it alone. Its
// folder is held open meanwhile: renamed or moved during the task, the
// folder still has the file removed from it when the task fails or stops.

#include <string>
#include <vector>

#include "base/file_paths.h"

namespace orbanu {

class TempOutput {
 public:
  explicit TempOutput(std::string finalPath);
  ~TempOutput();  // removes the temporary file unless committed
  TempOutput(const TempOutput&) = delete;
  TempOutput& operator=(const TempOutput&) = delete;

  // Where the file was made, for messages.
  const std::string& Path() const { return tempPath_; }
  // Creates the temporary file, open for reading and writing, and locks it;
  // throws EngineError.
  void Create();
  // The descriptor Create opened and locked: the file is written through it
  // alone, never opened again by its name.
  int Fd() const { return lockFd_; }
  // Gives the temporary file the output name and returns the path written;
  // throws EngineError. It never replaces a file that `inputs` holds (what
  // the input read); with `keepExisting` it replaces no file at all: when
  // one holds the name by then, it takes the next free numbered name
  // ("a.mp4" -> "a_1.mp4", "a_2.mp4", ...). A name numbered already goes on
  // from its own number of `numberedFrom` ("a_1.mp4", number 1 of "a.mp4",
  // -> "a_2.mp4"); an empty `numberedFrom` numbers the output name itself.
  std::string Commit(bool keepExisting, const FileSet& inputs, const std::string& numberedFrom = {},
                     int number = 0);
  // Removes the temporary file; when it cannot, says so with its path.
  // Nothing to say when Create never made it.
  std::string Discard();

  // A hidden name in the output's folder, unique to this process and call,
  // that fits in 255 bytes whatever the output's name.
  static std::string TempNameFor(const std::string& finalPath);
  // Removes the temporary files of `finalPath` that nobody writes (no lock
  // on them), whatever process made them. Returns their paths.
  static std::vector<std::string> RemoveStale(const std::string& finalPath);

 private:
  // Closes the file's lock and its folder.
  void Release();
  // Done with the temporary file, which is now `path`.
  std::string Committed(std::string path);

  std::string finalPath_;
  std::string tempPath_;
  std::string tempName_;  // in the folder
  int folderFd_ = -1;
  int lockFd_ = -1;  // holds the lock while open
  bool created_ = false;
  bool done_ = false;
};

}  // namespace orbanu
