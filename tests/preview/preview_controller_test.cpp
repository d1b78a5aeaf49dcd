// The preview pane's own state: the slider's held state and the file name.

#include "preview/preview_controller.h"

#include <gtest/gtest.h>

#include "platform/controls/skin_button.h"
#include "platform/controls/skin_slider.h"
#include "platform/log_memo.h"
#include "support/qt_app.h"
#include "support/mouse.h"

namespace orbanu {
namespace {

// The slider reports Held only between the mouse press on its thumb and the release; before the
// press and after the release it reports Released.
TEST(PreviewControllerTest, SliderIsHeldOnlyWhileItsThumbIsHeld) {
  TestApp();
  TbsSkinSlider slider;
  LogMemo log;
  // The slider is the only control handed in; the second member of PreviewControls is left empty.
  PreviewController preview(PreviewControls{slider, {}}, log);
  using Grip = PreviewController::SliderGrip;
  EXPECT_EQ(preview.Slider(), Grip::Released);
  test::SendMouse(slider, QEvent::MouseButtonPress, slider.rect().center());
  EXPECT_EQ(preview.Slider(), Grip::Held);
  test::SendMouse(slider, QEvent::MouseButtonRelease, slider.rect().center());
  EXPECT_EQ(preview.Slider(), Grip::Released);
}

// SetFileName only stores the name; the empty log shows that no open was attempted and nothing was
// reported.
TEST(PreviewControllerTest, WritingTheFileNameOpensNothing) {
  TestApp();
  TbsSkinSlider slider;
  LogMemo log;
  PreviewController preview(PreviewControls{slider, {}}, log);
  preview.SetFileName("/in/a.avi");
  EXPECT_EQ(preview.FileName(), "/in/a.avi");
  EXPECT_TRUE(log.Lines().isEmpty());
}

}  // namespace
}  // namespace orbanu
