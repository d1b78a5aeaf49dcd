#pragma once
// One writer's turn at a file: an exclusive advisory lock on the folder
// that holds it, so that programs writing the file one after the other
// each start from what the one before wrote. The folder is locked rather
// than the file, because a write puts a new file in the old one's place:
// a lock on the old file would not keep out a writer that opens the new.

#include <QString>

#include <string>

#include "platform/ini/unique_fd.h"

namespace orbanu {

class WriteTurn {
 public:
  // Waits until no other writer holds the turn. A folder that cannot be
  // opened (missing, or not readable) gives a turn without a lock: a write
  // there fails, or has to do without.
  explicit WriteTurn(const QString& path);

  // The file's own path, with links resolved: a new version of the file is
  // made beside it.
  const std::string& Target() const { return target_; }

 private:
  std::string target_;
  UniqueFd folder_;  // locked while open
};

}  // namespace orbanu
