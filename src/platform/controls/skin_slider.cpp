#include "platform/controls/skin_slider.h"

namespace orbanu {

TbsSkinSlider::TbsSkinSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, 100);
  connect(this, &QSlider::valueChanged, this, [this](int) {
    if (OnChange) OnChange();
  });
}

void TbsSkinSlider::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown();
  QSlider::mousePressEvent(event);
}

void TbsSkinSlider::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  if (OnMouseUp) OnMouseUp();
}

void TbsSkinSlider::SetIncrement(int step) {
  setSingleStep(step);
  setPageStep(step);
}

}  // namespace orbanu
