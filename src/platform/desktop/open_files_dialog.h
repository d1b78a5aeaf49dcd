#pragma once
// Qt's own open dialog, which also takes several names typed into its
// file-name field as "a.mp4" "b.mkv": Qt itself returns only the entry
// highlighted in its list then, and greys its Open button while one of the
// names does not exist.

#include <QFileDialog>
#include <QStringList>

namespace orbanu {

class OpenFilesDialog : public QFileDialog {
  Q_OBJECT
 public:
  using QFileDialog::QFileDialog;

  // What the user confirmed: every name typed when several were, whether
  // or not it exists (the caller tells which are missing); else Qt's choice.
  QStringList ChosenFiles() const;

 protected:
  void accept() override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The quoted names of the file-name field as paths in the folder shown,
  // when it holds several; else nothing.
  QStringList TypedNames() const;
  void OfferOpen();

  QStringList typed_;
  bool watching_ = false;
};

// The names between pairs of double quotes, as `"a.mp4" "b.mkv"` gives them.
QStringList QuotedNames(const QString& text);

}  // namespace orbanu
