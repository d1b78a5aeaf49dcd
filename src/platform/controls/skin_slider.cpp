/*
 * Horizontal slider over 0..100 that forwards value changes as Change and brackets the mouse
 * handling with MouseDown and MouseUp.
 */
#include "platform/controls/skin_slider.h"

namespace orbanu {

TbsSkinSlider::TbsSkinSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, 100);
  connect(this, &QSlider::valueChanged, this, &TbsSkinSlider::Change);
}

void TbsSkinSlider::mousePressEvent(QMouseEvent* event) {
  emit MouseDown();
  QSlider::mousePressEvent(event);
}

void TbsSkinSlider::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  emit MouseUp();
}

void TbsSkinSlider::SetIncrement(int step) {
  setSingleStep(step);
  // Page Up and Page Down move as far as the arrow keys.
  setPageStep(step);
}

}  // namespace orbanu
