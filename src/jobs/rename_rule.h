#pragma once
// Which typed names a rename refuses, and why (in the user's words).

#include <QString>
#include <QStringList>

#include <optional>

namespace orbanu {

struct RenameRequest {
  QString typed;            // the text of the rename edit
  QString extension;        // of the format shown, ".mp4"
  QString outputFolder;     // where the output lands
  QString inputPath;        // the job's own input file
  QStringList otherNames;   // output names that the other rows hold
};

// Nothing when the name typed + extension may be the job's output name;
// else the message that tells the user why not. Refused: an empty text,
// "." and "..", a "/", a name another row holds, the input file itself.
std::optional<QString> RenameRefusal(const RenameRequest& request);

}  // namespace orbanu
