#include "preview/preview_controller.h"

#include "platform/controls/skin_slider.h"

namespace orbanu {

PreviewController::PreviewController(const PreviewControls& controls, MmoLog& log)
    : c_(controls), log_(log) {
  c_.bsSkinSlider1.OnMouseDown = [this] { sliderState_ = QStringLiteral("Down"); };
  c_.bsSkinSlider1.OnMouseUp = [this] { ReleaseSlider(); };
}

}  // namespace orbanu
