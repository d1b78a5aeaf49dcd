// The category button on the output format tab opens its picture menu from
// the keyboard as a drop-down list does, and the menu is walked with the
// arrows and taken with Return.

#include <QApplication>
#include <QKeyEvent>

#include "app/main_window_fixture.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"

namespace orbanu {
namespace {

using CategoryMenuKeys = MainWindowFixture;

// A key pressed and released where the keyboard's focus is.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(target, &press);
  if (QWidget* now = QApplication::focusWidget()) {
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(now, &release);
  }
}

TEST_F(CategoryMenuKeys, EachDropDownKeyOpensTheMenuAndArrowsWithReturnChoose) {
  MainWindow& mainWindow = Create();
  const WindowProbe probe(mainWindow);
  mainWindow.show();
  QApplication::setActiveWindow(&mainWindow);
  auto& button = *probe.CategoryButton();
  auto& menu = *probe.CategoryMenu();
  auto& chooser = *probe.FormatChooser();
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {{Qt::Key_Space, Qt::NoModifier},
                        {Qt::Key_Return, Qt::NoModifier},
                        {Qt::Key_Down, Qt::AltModifier},
                        {Qt::Key_F4, Qt::NoModifier}};
  for (const Case& c : cases) {
    button.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &button);
    const int before = menu.ItemIndex();
    const QString formatBefore = chooser.Text();
    Key(c.key, c.modifiers);
    ASSERT_TRUE(menu.isVisible()) << c.key;
    // One row down (three to a row), or up from the last row; then one
    // to the right.
    const int step = (before + 3 < menu.Count() - 1 ? 3 : -3) + 1;
    Key(step > 0 ? Qt::Key_Down : Qt::Key_Up);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    EXPECT_FALSE(menu.isVisible()) << c.key;
    EXPECT_EQ(menu.ItemIndex(), before + step) << c.key;
    EXPECT_NE(chooser.Text(), formatBefore) << c.key;
  }
  // Escape closes the menu without a choice.
  button.setFocus(Qt::TabFocusReason);
  const int before = menu.ItemIndex();
  Key(Qt::Key_Space);
  ASSERT_TRUE(menu.isVisible());
  Key(Qt::Key_Right);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(menu.ItemIndex(), before);
}

}  // namespace
}  // namespace orbanu
