#pragma once
// The one skin store of the program: it owns the current skin index and
// restyles the whole application when it changes, so every window, also
// one created later, draws with the same skin.

#include <QObject>
#include <QString>

#include "platform/skins/skin_table.h"

namespace orbanu {

class SkinStore : public QObject {
  Q_OBJECT
 public:
  // Starts on the built-in skin; nothing is applied until Apply or a
  // selection.
  explicit SkinStore(QObject* parent = nullptr);

  int SkinIndex() const { return index_; }
  QString SkinName() const { return SkinTable::Name(index_); }

  // An index of the table becomes the current skin and restyles every
  // window; any other index changes nothing and returns false.
  bool SelectSkin(int index);
  // Applies the current skin (start-up, before any selection).
  void Apply();
  // Start-up with the stored "SetSkin" text, read with the default "Error":
  // applies what StoredSkin::Interpret decides. True when the default index
  // must be written back to the settings file.
  bool RestoreStored(const QString& storedValue);

 signals:
  void SkinChanged(int index);

 private:
  int index_ = SkinTable::kBuiltInIndex;
};

}  // namespace orbanu
