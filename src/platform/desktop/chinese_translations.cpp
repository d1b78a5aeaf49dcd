#include "platform/desktop/chinese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orbanu {

bool InstallChineseTranslations(QCoreApplication& app) {
  // One translator for the application's lifetime, whoever asks first.
  static QTranslator* installed = nullptr;
  if (installed) return true;
  // Dates, sizes and type names of Qt's own widgets follow the texts.
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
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
