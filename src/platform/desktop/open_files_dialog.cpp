/*
 * Extends Qt's file dialog so that several quoted names typed into its name field can be confirmed
 * together. TypedNames turns the field's text into paths in the shown folder when it quotes at
 * least two names. accept stores these in typed_, and ChosenFiles prefers them over Qt's
 * selection. showEvent hooks the field once so OfferOpen can enable the Open button again after Qt
 * greys it, and keyPressEvent lets Return confirm such a list.
 */
#include "platform/desktop/open_files_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace orbanu {
namespace {

QLineEdit* NameField(const QFileDialog& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

}  // namespace

QStringList QuotedNames(const QString& text) {
  const QStringList parts = text.split(u'"');
  QStringList names;
  // Odd parts lie between a pair of quotes.
  for (qsizetype i = 1; i + 1 < parts.size(); i += 2) {
    if (!parts[i].isEmpty()) names << parts[i];
  }
  return names;
}

QStringList OpenFilesDialog::TypedNames() const {
  const QLineEdit* field = NameField(*this);
  if (fileMode() != QFileDialog::ExistingFiles || !field) return {};
  const QStringList names = QuotedNames(field->text());
  if (names.size() < 2) return {};
  const QDir folder = directory();
  QStringList paths;
  for (const QString& name : names) paths << folder.absoluteFilePath(name);
  return paths;
}

void OpenFilesDialog::accept() {
  typed_ = TypedNames();
  if (typed_.isEmpty()) {
    QFileDialog::accept();
    return;
  }
  // Skips QFileDialog::accept, which checks the field against the folder's entries; typed_ holds
  // the names instead.
  QDialog::accept();
}

void OpenFilesDialog::keyPressEvent(QKeyEvent* event) {
  // Return in the name field would press the greyed Open button.
  const bool confirm = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (confirm && !TypedNames().isEmpty()) {
    accept();
    return;
  }
  QFileDialog::keyPressEvent(event);
}

void OpenFilesDialog::showEvent(QShowEvent* event) {
  QFileDialog::showEvent(event);
  QLineEdit* field = NameField(*this);
  if (watching_ || !field) return;
  watching_ = true;
  // After Qt's own handler of the same signal, which greys the button.
  connect(field, &QLineEdit::textChanged, this, &OpenFilesDialog::OfferOpen);
}

void OpenFilesDialog::OfferOpen() {
  if (TypedNames().isEmpty()) return;
  const auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr) open->setEnabled(true);
}

QStringList OpenFilesDialog::ChosenFiles() const { return typed_.isEmpty() ? selectedFiles() : typed_; }

}  // namespace orbanu
