// The category picture menu opens wholly on the screen that holds its
// button, wherever the main window stands.

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "app/main_window_fixture.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"

namespace orbanu {
namespace {

using CategoryMenuPlacement = MainWindowFixture;

// Sends only a press with no release; the tests below expect the menu to be visible right after
// it.
void PressButton(QWidget& button) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&button, &press);
}

// Three window positions on the primary screen's available area: top-left, centred and the
// bottom-right corner. At each, the menu's whole frame must lie inside that area.
TEST_F(CategoryMenuPlacement, OpensOnTheScreenWhereverTheWindowStands) {
  MainWindow& mainWindow = Create();
  const WindowProbe probe(mainWindow);
  mainWindow.show();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint places[] = {screen.topLeft(), screen.center() - QPoint(mainWindow.width() / 2, mainWindow.height() / 2),
                           screen.bottomRight() - QPoint(mainWindow.width(), mainWindow.height())};
  for (const QPoint& place : places) {
    mainWindow.move(place);
    PressButton(*probe.CategoryButton());
    TbsSkinImagesMenu& menu = *probe.CategoryMenu();
    ASSERT_TRUE(menu.isVisible());
    EXPECT_TRUE(screen.contains(menu.frameGeometry())) << menu.frameGeometry().width() << "x" << menu.frameGeometry().height() << " at " << menu.frameGeometry().x() << ","
                                                       << menu.frameGeometry().y() << " on "
                                                       << screen.width() << "x" << screen.height();
    // Hiding the menu lets the next press open it again at the new window position.
    menu.hide();
  }
}

// Measures the menu's size once by popping it up anywhere. It then checks PopupPlace alone for a
// centred window on several screen sizes, one of them starting at x 1920.
TEST_F(CategoryMenuPlacement, TheWholeMenuFitsSmallScreensAroundACentredWindow) {
  MainWindow& mainWindow = Create();
  const WindowProbe probe(mainWindow);
  TbsSkinImagesMenu& menu = *probe.CategoryMenu();
  menu.Popup(QRect(0, 0, 10, 10));
  const QSize size = menu.frameGeometry().size();
  menu.hide();
  struct Case {
    QRect screen;
  };
  for (const Case c : {Case{{0, 0, 1280, 800}}, Case{{0, 0, 1024, 768}}, Case{{0, 0, 1920, 1080}},
                       Case{{1920, 0, 1280, 800}}}) {
    // The button's place in a window centred on that screen.
    const QPoint window = c.screen.center() - QPoint(mainWindow.width() / 2, mainWindow.height() / 2);
    // The button's rectangle on that screen: its offset inside the window added to the window's
    // origin.
    const QRect anchor(window + probe.CategoryButton()->mapTo(&mainWindow, QPoint(0, 0)),
                       probe.CategoryButton()->size());
    const QRect placed(TbsSkinImagesMenu::PopupPlace(size, anchor, c.screen), size);
    EXPECT_TRUE(c.screen.contains(placed)) << c.screen.width() << "x" << c.screen.height();
  }
}

// Screen 1000x700, menu 300x400. An anchor at y 100 ends at 130, and 130+400 fits, so the menu
// goes below. At y 500, below would end at 930, but above starts at 100, so it goes above. At y
// 300, below ends at 730 and above starts at -100, so y becomes 300, which is 700-400. At x 900, x
// is shifted to 1000-300=700, and -50 is raised to 0.
TEST(PopupPlace, BelowThenAboveThenMovedUpAndLeft) {
  const QRect screen(0, 0, 1000, 700);
  const QSize size(300, 400);
  struct Case {
    QRect anchor;
    QPoint expected;
  };
  const Case cases[] = {
      {{100, 100, 50, 30}, {100, 130}},  // room below
      {{100, 500, 50, 30}, {100, 100}},  // above
      {{100, 300, 50, 30}, {100, 300}},  // neither: as far up as needed
      {{900, 100, 50, 30}, {700, 130}},  // shifted left to the edge
      {{-50, 100, 50, 30}, {0, 130}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TbsSkinImagesMenu::PopupPlace(size, c.anchor, screen), c.expected)
        << c.anchor.x() << "," << c.anchor.y();
  }
}

}  // namespace
}  // namespace orbanu
