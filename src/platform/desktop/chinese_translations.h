#pragma once
// Qt's own texts (standard dialogs, standard buttons) in Chinese, like every
// text of the program.

class QCoreApplication;

namespace orbanu {

// Installs Qt's Chinese translations into `app` once and makes Chinese the
// default locale (numbers in texts the program parses keep the C rules);
// false when the translation files are not installed (the dialogs then
// stay in English).
bool InstallChineseTranslations(QCoreApplication& app);

}  // namespace orbanu
