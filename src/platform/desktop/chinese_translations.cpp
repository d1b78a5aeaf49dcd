#include "platform/desktop/chinese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orbanu {

bool InstallChineseTranslations(QCoreApplication& app) {
  // One translator for the application's lifetime, whoever asks first.
  static QTranslator* installed = nullptr;
  if (installed) return true;
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

}  // namespace orbanu
