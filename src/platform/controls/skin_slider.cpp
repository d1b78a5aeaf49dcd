#include "platform/controls/skin_slider.h"

namespace orbanu {

TbsSkinSlider::TbsSkinSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, 100);
  connect(this, &QSlider::valueChanged, this, [this](int) {
    if (OnChange) OnChange();
  });
  connect(this, &QSlider::sliderPressed, this, [this] {
    if (OnMouseDown) OnMouseDown();
  });
  connect(this, &QSlider::sliderReleased, this, [this] {
    if (OnMouseUp) OnMouseUp();
  });
}

void TbsSkinSlider::SetIncrement(int step) {
  setSingleStep(step);
  setPageStep(step);
}

}  // namespace orbanu
