#pragma once
// The name a task's output takes, in one place: the checks of the path a
// task is set to write, where the end of the task would otherwise fail
// after the whole conversion, and the names a commit that replaces no file
// tries in turn.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orbanu {

class OutputName {
 public:
  // `path` the output path; numbers go on from `numberedFrom` (empty: the
  // path itself), of which `path` carries `number` ("a_1.mp4", number 1 of
  // "a.mp4", goes on with "a_2.mp4").
  explicit OutputName(std::string path, std::string numberedFrom = {}, int number = 0);

  // Throws EngineError when no output can be given this path: none, a name
  // longer than its folder takes, a folder that no output replaces (`keepExisting`
  // unset), the input file or a file the input names.
  void Check(bool keepExisting, const std::string& input, const std::vector<std::string>& namedFiles) const;

  // Offers `take` the file names in turn, the path's own first, then the
  // next numbers of the name numbered from, up to kMaxNameNumber, until
  // it takes one (true). Returns that name; nothing when none was taken.
  std::optional<std::string> TakeFirstFree(const std::function<bool(const std::string& name)>& take) const;
  // Why TakeFirstFree took none: `what` (the file to be renamed) finds
  // every name held.
  std::string NoneFree(const std::string& what) const;

 private:
  std::string path_;
  std::string base_;  // the file name numbered from
  int first_;         // the number of the path's own name
};

}  // namespace orbanu
