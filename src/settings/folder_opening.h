#pragma once
// Opening one of the program's folders (the output and snapshot folders) in
// the file manager: a folder gone since it was chosen is made again, as a
// run makes it; one that cannot be made is reported with why. No opening
// goes without a word.

#include <QString>

#include "platform/desktop/desktop_services.h"

namespace orbanu {

void OpenProgramFolder(DesktopServices& desktop, const QString& folder, const OpenReport& report);

}  // namespace orbanu
