#include "jobs/add_reasons.h"

namespace orbanu {

AfterNotTaken AfterReason(const std::variant<AddOwnReason, ErrorKind>& reason) {
  for (const AddReason& row : kAddReasons)
    if (row.reason == reason) return row.after;
  // A kind the table does not hold yet: only this file is known to meet it.
  return AfterNotTaken::NextFile;
}

}  // namespace orbanu
