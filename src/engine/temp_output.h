#pragma once
// The temporary file a task writes beside its output, renamed to the output
// name only when the task has finished (nothing lost when it fails). It is
// locked from its creation until it is renamed or removed, so that a cleanup
// of any process, on any machine sharing the folder, leaves it alone. Its
// folder is held by descriptor from the task's start, and the file is made,
// committed and removed relative to it: a folder moved during the task takes
// the output along, a link put in the folder's place leads nowhere, and only
// the file the task wrote is ever given the output name.

#include <sys/types.h>

#include <string>
#include <vector>

#include "base/file_paths.h"

namespace orbanu {

class TempOutput {
 public:
  // `folder` is the output's folder to hold, as FolderToHold gave it when
  // the task was set; empty: the folder part of `finalPath`.
  explicit TempOutput(std::string finalPath, std::string folder = {});
  ~TempOutput();  // removes the temporary file unless committed
  TempOutput(const TempOutput&) = delete;
  TempOutput& operator=(const TempOutput&) = delete;

  // The folder a task writing `finalPath` holds: the links in its path
  // followed now (the folder the user chose, also through a link), so that
  // the task opens it later without following any link in its place. The
  // path as it is when the folder is not there yet.
  static std::string FolderToHold(const std::string& finalPath);

  // Where the file was made, for messages.
  const std::string& Path() const { return tempPath_; }
  // Opens the folder and holds it until the end; a folder not there (any
  // more) is made again first, as the run's start makes it. A link in its
  // place is not followed. Throws EngineError.
  void HoldFolder();
  // Creates the temporary file in the held folder (holding it first), open
  // for reading and writing, and locks it; throws EngineError.
  void Create();
  // The descriptor Create opened and locked: the file is written through it
  // alone, never opened again by its name.
  int Fd() const { return lockFd_; }
  // Throws EngineError (OutputFolderGone) once the held folder has been
  // removed: what is written can never be committed.
  void CheckFolder() const;
  // Gives the temporary file the output name in the held folder and returns
  // the path written (in the folder's new place when it was moved); throws
  // EngineError, also when the temporary name no longer holds the file
  // written (OutputReplaced). It never replaces a file that `inputs` holds
  // (what the input read); with `keepExisting` it replaces no file at all:
  // when one holds the name by then, it takes the next free numbered name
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
  // Whether `name` in the held folder is the file written (not a link to it,
  // not another file).
  bool HoldsWritten(const std::string& name) const;
  // Throws EngineError unless the temporary name holds the file written.
  void CheckWritten() const;
  // Renames the temporary file to `name` unless a file holds it; false with
  // errno (EEXIST when one does).
  bool MoveWithoutReplacing(const std::string& name) const;
  [[noreturn]] void ThrowNotRenamed(const std::string& name, int err) const;
  // The path of `name` in the held folder: beside the output's path while
  // the folder is still there, else where the folder went.
  std::string PathOf(const std::string& name) const;
  // Done with the temporary file, which is now `name`; throws when another
  // file took that name in the meantime.
  std::string Committed(const std::string& name);

  std::string finalPath_;
  std::string folder_;  // held
  std::string tempPath_;
  std::string tempName_;  // in the folder
  int folderFd_ = -1;
  int lockFd_ = -1;  // holds the lock while open
  dev_t device_ = 0;  // of the file written
  ino_t inode_ = 0;
  bool created_ = false;
  bool done_ = false;
};

}  // namespace orbanu
