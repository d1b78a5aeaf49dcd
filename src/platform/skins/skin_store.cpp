/*
 * Keeps the current skin index and applies it to the running application. SelectSkin checks the
 * index, stores it, restyles through Apply and then emits SkinChanged. RestoreStored feeds the
 * settings text through StoredSkin::Interpret into SelectSkin.
 */
#include "platform/skins/skin_store.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "platform/skins/skin_style.h"
#include "platform/skins/skin_theme.h"

namespace orbanu {

SkinStore::SkinStore(QObject* parent) : QObject(parent) {}

bool SkinStore::SelectSkin(int index) {
  if (!SkinTable::InRange(index)) return false;
  index_ = index;
  Apply();
  emit SkinChanged(index_);
  return true;
}

void SkinStore::Apply() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  // With only a core application there are no widgets to restyle, so nothing happens.
  if (!app) return;
  // Style sheets draw most predictably over Fusion, whatever the desktop's
  // own style is.
  if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const SkinTheme& theme = SkinTheme::At(index_);
  QApplication::setPalette(SkinStyle::Palette(theme));
  app->setStyleSheet(SkinStyle::StyleSheet(theme));
}

bool SkinStore::RestoreStored(const QString& storedValue) {
  const StoredSkin decision = StoredSkin::Interpret(storedValue);
  if (decision.select) SelectSkin(*decision.select);
  return decision.writeDefault;
}

}  // namespace orbanu
