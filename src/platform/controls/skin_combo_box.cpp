#include "platform/controls/skin_combo_box.h"

#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace orbanu {

TbsSkinComboBox::TbsSkinComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // The user's choice (mouse, keys, wheel) goes through the same path as code.
  connect(this, &QComboBox::activated, this, [this](int index) { ShowItem(index, true); });
}

void TbsSkinComboBox::SetItemIndex(int index) { ShowItem(index, false); }

void TbsSkinComboBox::ShowItem(int index, bool byUser) {
  if (index < 0 || index >= count()) return;
  const QString newText = itemText(index);
  // A user's choice of another item counts even when two items read alike.
  const bool changed = newText != text_ || (byUser && index != shownIndex_);
  {
    const QSignalBlocker block(this);
    setCurrentIndex(index);
  }
  text_ = newText;
  shownIndex_ = index;
  update();
  if (changed) emit Change();
}

void TbsSkinComboBox::AddItem(const QString& text) {
  const QSignalBlocker block(this);
  addItem(text);
  // QComboBox selects the first item added to an empty list; we do not.
  if (currentIndex() != shownIndex_) setCurrentIndex(shownIndex_);
}

void TbsSkinComboBox::SetItems(const QStringList& items) {
  ClearItems();
  for (const QString& item : items) AddItem(item);
}

void TbsSkinComboBox::ClearItems() {
  const QSignalBlocker block(this);
  clear();
  shownIndex_ = -1;
  update();
}

QStringList TbsSkinComboBox::Items() const {
  QStringList items;
  for (int i = 0; i < count(); ++i) items << itemText(i);
  return items;
}

void TbsSkinComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText = text_;
  if (shownIndex_ < 0) option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace orbanu
