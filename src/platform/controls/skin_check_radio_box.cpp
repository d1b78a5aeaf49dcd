#include "platform/controls/skin_check_radio_box.h"

#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace orbanu {

TbsSkinCheckRadioBox::TbsSkinCheckRadioBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
  // A user's click has already set the new state when `clicked` arrives.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (radio_ && isChecked()) UncheckGroupMates();
    emit Click();
  });
}

void TbsSkinCheckRadioBox::SetRadio(bool radio, int groupIndex) {
  radio_ = radio;
  groupIndex_ = groupIndex;
  // A skin's sheet picks its indicator by class; the property lets it draw
  // a radio box round rather than as a check box.
  setProperty("radio", radio);
  style()->unpolish(this);
  style()->polish(this);
  update();
}

void TbsSkinCheckRadioBox::SetChecked(bool checked) {
  {
    const QSignalBlocker block(this);
    setChecked(checked);
  }
  if (radio_) {
    if (!checked) return;
    UncheckGroupMates();
  }
  emit Click();
}

void TbsSkinCheckRadioBox::nextCheckState() {
  // A radio box the user clicks stays checked.
  if (radio_ && isChecked()) return;
  QCheckBox::nextCheckState();
}

void TbsSkinCheckRadioBox::UncheckGroupMates() {
  if (!parentWidget()) return;
  const auto mates = parentWidget()->findChildren<TbsSkinCheckRadioBox*>(Qt::FindDirectChildrenOnly);
  for (TbsSkinCheckRadioBox* mate : mates) {
    if (mate == this || !mate->radio_ || mate->groupIndex_ != groupIndex_) continue;
    const QSignalBlocker block(mate);
    mate->setChecked(false);
  }
}

void TbsSkinCheckRadioBox::paintEvent(QPaintEvent* event) {
  if (!radio_) {
    QCheckBox::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_RadioButton, option);
}

}  // namespace orbanu
