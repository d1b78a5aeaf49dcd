#pragma once
// Which typed names a rename refuses, and why (in the user's words); and
// the rows whose output would replace a job's input or, when renaming,
// an existing file, which get a free name.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "catalog/rules/output_name.h"

namespace orbanu {

class JobListModel;

struct RenameRequest {
  QString typed;            // the text of the rename edit
  QString extension;        // of the format shown, ".mp4"
  QString outputFolder;     // where the output lands
  QString inputPath;        // the job's own input file
  QStringList otherNames;   // output names that the other rows hold
  QStringList listInputs;   // the input file of every job in the list
};

// Nothing when the name typed + extension may be the job's output name;
// else the message that tells the user why not. Refused: an empty text,
// "." and "..", a "/", a name another row holds, the input file itself and
// the input file of another job (also under another spelling or a link).
std::optional<QString> RenameRefusal(const RenameRequest& request);

// Every row whose output (folder + "/" + its name) is the input file of a
// job in the list gets the next free name by the naming rule; `renamed`
// hears of each. Returns the rows that no free name was left for (they
// keep their name).
std::vector<int> MoveOutputsOffInputs(JobListModel& rows, const QString& folder, ExistingOutput mode,
                                      const std::function<void(int row)>& renamed = {});

// The output folder or the mode changed: every row's name follows the
// naming rule there, from its base, as Start will write it (a number given
// for another folder or mode goes); `renamed` hears of each row whose name
// changed. A row that no free name is left for keeps its name.
void NameOutputsForPlace(JobListModel& rows, const QString& folder, ExistingOutput mode,
                         const std::function<void(int row)>& renamed);

// In "自动重命名" mode at Start: every row whose output file exists by now
// gets the next free name by the naming rule, so that no run replaces it.
// Returns the rows that no free name was left for (they keep their name).
std::vector<int> MoveOutputsOffExistingFiles(JobListModel& rows, const QString& folder);

}  // namespace orbanu
