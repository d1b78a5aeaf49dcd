// The three pictures of a preview button follow the mouse.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "platform/controls/skin_button.h"
#include "preview/link_image_pictures.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

// Sends a mouse event at (5, 5) straight to the widget, so its handler has run before the next
// check.
void Mouse(QWidget* w, QEvent::Type type) {
  // A move carries no held button; press and release both report the left one held.
  QMouseEvent e(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(LinkImagePictures, MoveShowsHoverPressStaysUntilMoveLeaveShowsNormal) {
  TestApp();
  TbsSkinButton button;
  button.SetGlyph(MuteStartPicture());
  auto* pictures = new LinkImagePictures(&button, PreviewPictures(PreviewGlyph::Snapshot));
  const LinkImageSet& set = pictures->Pictures();
  const auto shows = [&](const QPixmap& p) { return button.Glyph().toImage() == p.toImage(); };
  // Until the mouse acts, the button keeps the glyph it was given, none of the three pictures.
  EXPECT_FALSE(shows(set.normal) || shows(set.hover) || shows(set.pressed));
  // The pictures must differ, or the checks below could not tell hover, pressed and normal apart.
  EXPECT_FALSE(set.normal.toImage() == set.hover.toImage());
  EXPECT_FALSE(set.normal.toImage() == set.pressed.toImage());

  Mouse(&button, QEvent::MouseMove);
  EXPECT_TRUE(shows(set.hover));
  Mouse(&button, QEvent::MouseButtonPress);
  EXPECT_TRUE(shows(set.pressed));
  Mouse(&button, QEvent::MouseButtonRelease);  // no handler for the release
  EXPECT_TRUE(shows(set.pressed));
  Mouse(&button, QEvent::MouseMove);
  EXPECT_TRUE(shows(set.hover));
  // Only leaving brings back the normal picture.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&button, &leave);
  EXPECT_TRUE(shows(set.normal));
  EXPECT_FALSE(MuteStartPicture().toImage() == PreviewPictures(PreviewGlyph::Mute).normal.toImage());
}

}  // namespace
}  // namespace orbanu
