#pragma once
// A format change on a job row, one rule for every catalog that changes a
// row's format: the row takes the new format's settings and its output name
// follows the new extension by the naming rule. With no free name left the
// row keeps everything it had and the user is told, since the old name with
// the new format's codecs would write a file that is not what it says.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "catalog/tables/job_settings.h"

namespace orbanu {

class JobListModel;
class OutputPlace;

// What the user reads when every number of `name` up to kMaxNameNumber is
// taken.
QString NoFreeNameMessage(const std::string& name);

// Row `row` takes `settings` (its option columns) and its output name with
// `newExt` (see OutputNameForFormatChange; an empty extension leaves the
// name as it is), the names beside it and the list's inputs taken. When no
// free name is left nothing is written and the message comes back.
std::optional<QString> ChangeRowFormat(JobListModel& jobs, int row, const OutputPlace& outputs,
                                       const JobSettings& settings, std::string_view newExt);

}  // namespace orbanu
