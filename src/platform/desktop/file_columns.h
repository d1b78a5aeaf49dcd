#pragma once
// The size, type and date columns of Qt's own file dialogs in the program's
// locale. Qt writes them in the system's locale and leaves "Folder"
// untranslated; the dialogs show the rest of their texts in Chinese.

#include <QIdentityProxyModel>

namespace orbanu {

class LocaleFileColumns : public QIdentityProxyModel {
  Q_OBJECT
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace orbanu
