/*
 * Checks the image menu, its speed button and the skinned slider. SetItemIndex writes silently,
 * while a user choice fires Change only when it picks another item. Arrow keys move a highlight
 * over a grid three items wide, and Return or Enter chooses it and closes the menu. Slider values
 * are clamped to the range, and Change fires only on a real change.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPixmap>

#include <vector>

#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_slider.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

TEST(ImagesMenu, CodeWritesSilentlyAndOnlyAnotherUserChoiceFires) {
  TestApp();
  TbsSkinImagesMenu menu;
  QPixmap red(48, 48), blue(48, 48);
  red.fill(Qt::red);
  blue.fill(Qt::blue);
  // Items refer to these images by index, so item 0 ("iPhone视频", image 1) shows the blue picture.
  menu.SetImages({red, blue});
  menu.AddItem({"iPhone视频", 1});
  menu.AddItem({"电脑视频", 0});
  TbsSkinMenuSpeedButton button;
  button.SetSkinImagesMenu(&menu);
  int changes = 0;
  QObject::connect(&menu, &TbsSkinImagesMenu::Change, [&] { ++changes; });

  menu.SetItemIndex(1);
  menu.SetItemIndex(0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(menu.SelectedCaption(), "iPhone视频");
  EXPECT_EQ(menu.SelectedPicture().cacheKey(), blue.cacheKey());

  // Choosing the item already shown closes the menu but fires nothing.
  menu.Popup(QRect(0, 0, 10, 10));
  menu.ChooseItem(0);  // the category already shown
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(menu.isVisible());

  menu.Popup(QRect(0, 0, 10, 10));
  menu.ChooseItem(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(menu.ItemIndex(), 1);
  EXPECT_EQ(menu.SelectedCaption(), "电脑视频");
}

TEST(ImagesMenu, ArrowKeysMoveTheHighlightAndEnterChooses) {
  TestApp();
  TbsSkinImagesMenu menu;
  // Seven items with no image; at three to a row they occupy rows 0–2, 3–5 and 6.
  for (int i = 0; i < 7; ++i) menu.AddItem({QString::number(i), -1});
  int changes = 0;
  QObject::connect(&menu, &TbsSkinImagesMenu::Change, [&] { ++changes; });
  menu.SetItemIndex(1);
  const auto press = [&](int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &event);
  };
  struct Case {
    std::vector<int> keys;
    int chosen;
  };
  // Traced from index 1: Down to 4, Right to 5. From 5: Up to 2, then Left twice to 0. From 0,
  // Down twice reaches 6, and a third Down has no item at 9, so it stays on 6.
  const Case cases[] = {
      {{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, 5},  // three to a row
      {{Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Enter}, 0},
      {{Qt::Key_Up, Qt::Key_Return}, 0},                     // no row above: stays
      {{Qt::Key_Return}, 0},                                 // same item: no change
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 6},
  };
  int expectedChanges = 0;
  for (const Case& c : cases) {
    const int before = menu.ItemIndex();
    menu.Popup(QRect(0, 0, 10, 10));
    for (int key : c.keys) press(key);
    EXPECT_EQ(menu.ItemIndex(), c.chosen);
    // Change is expected only when the chosen item differs from the one shown before the popup
    // opened.
    if (c.chosen != before) ++expectedChanges;
    EXPECT_EQ(changes, expectedChanges);
    EXPECT_FALSE(menu.isVisible());
  }
}

TEST(Slider, ValueIsClampedAndFiresOnlyOnChange) {
  TestApp();
  TbsSkinSlider slider;
  slider.SetMaxValue(200);
  int changes = 0;
  QObject::connect(&slider, &TbsSkinSlider::Change, [&] { ++changes; });
  struct Step {
    int set, value, changes;
  };
  // 0 equals the starting value, so it is silent. 500 is clamped to 200 and fires; 999 clamps to
  // the same 200 and stays silent; -3 clamps to 0 and fires.
  const Step steps[] = {{0, 0, 0}, {50, 50, 1}, {50, 50, 1}, {500, 200, 2}, {999, 200, 2}, {-3, 0, 3}};
  for (const Step& step : steps) {
    slider.SetValue(step.set);
    EXPECT_EQ(slider.Value(), step.value) << step.set;
    EXPECT_EQ(changes, step.changes) << step.set;
  }
}

}  // namespace
}  // namespace orbanu
