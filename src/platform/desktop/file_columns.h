#pragma once
// The size, type and date columns of Qt's own file dialogs in the program's
// locale. Qt writes them in the system's locale and leaves "Folder"
// untranslated; the dialogs show the rest of their texts in Chinese.

#include <QIdentityProxyModel>

class QFileDialog;

namespace orbanu {

class LocaleFileColumns : public QIdentityProxyModel {
  Q_OBJECT
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Every column of a dialog's detail list but the names reads whole: the
// date as wide as a date of the program's locale, which is longer than the
// one Qt sizes it for, the sizes and types as their longest text; the name
// column takes the width the others leave.
void FitColumns(QFileDialog& dialog);

}  // namespace orbanu
