// The format chooser's list: three formats at a time, with a scroll bar
// that says there are more, opened wholly on the screen wherever the main
// window stands.

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

#include "app/main_window_fixture.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"

namespace orbanu {
namespace {

using FormatChooserList = MainWindowFixture;

void Press(QWidget& control) {
  const QPointF at(10, 10);
  QMouseEvent press(QEvent::MouseButtonPress, at, control.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&control, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, control.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&control, &release);
}

TEST_F(FormatChooserList, ShowsThreeFormatsWithAScrollBarOnTheScreenWhereverTheWindowStands) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  window.show();
  // "电脑视频": 15 formats.
  Press(*probe.CategoryButton());
  probe.CategoryMenu()->ChooseItem(1);
  auto& chooser = *probe.FormatChooser();
  ASSERT_EQ(chooser.count(), 15);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint places[] = {screen.topLeft(), screen.center() - QPoint(window.width() / 2, window.height() / 2),
                           screen.bottomRight() - QPoint(window.width(), window.height())};
  for (const QPoint& place : places) {
    SCOPED_TRACE(place.y());
    window.move(place);
    QCoreApplication::processEvents();
    Press(chooser);
    QAbstractItemView& list = *chooser.view();
    QWidget& popup = *list.window();
    ASSERT_TRUE(popup.isVisible());
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_EQ(list.viewport()->height() / 60, 3);
    EXPECT_TRUE(screen.contains(popup.frameGeometry()))
        << popup.frameGeometry().width() << "x" << popup.frameGeometry().height() << " at "
        << popup.frameGeometry().x() << "," << popup.frameGeometry().y() << " on " << screen.width() << "x"
        << screen.height();
    chooser.hidePopup();
  }
}

}  // namespace
}  // namespace orbanu
