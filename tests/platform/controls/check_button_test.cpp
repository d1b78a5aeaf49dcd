/*
 * Checks the skinned check/radio box, the skinned button and ShareAction. A check box fires Click
 * on every SetChecked, even when the value is unchanged. Radio boxes are grouped by parent widget
 * and group index. A shared action drives the button's enabled state and is triggered by its
 * clicks.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPixmap>
#include <QWidget>

#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/shared_action.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

TEST(CheckRadioBox, CheckBoxFiresOnEveryAssignment) {
  TestApp();
  TbsSkinCheckRadioBox box("转换时进行实时视频预览");
  QList<bool> seen;
  QObject::connect(&box, &TbsSkinCheckRadioBox::Click, [&] { seen << box.Checked(); });
  box.SetChecked(false);
  box.SetChecked(true);
  box.SetChecked(true);
  // Assigning true twice fires twice, and Click already sees the new state when it runs.
  EXPECT_EQ(seen, QList<bool>({false, true, true}));
}

TEST(CheckRadioBox, RadioGroupsAreKeptPerParentAndGroupIndex) {
  TestApp();
  QWidget panelA, panelB;
  TbsSkinCheckRadioBox a1("a1", &panelA), a2("a2", &panelA), other("other group", &panelA);
  TbsSkinCheckRadioBox b1("b1", &panelB);
  // a1 and a2 share a parent and group 0, and b1 uses group 0 under another parent; other sits
  // beside a1 in group 1, so it forms a separate group.
  for (auto* box : {&a1, &a2, &b1}) box->SetRadio(true, 0);
  other.SetRadio(true, 1);
  int clicks = 0;
  for (auto* box : {&a1, &a2, &other, &b1}) QObject::connect(box, &TbsSkinCheckRadioBox::Click, [&] { ++clicks; });

  a1.SetChecked(true);
  other.SetChecked(true);
  b1.SetChecked(true);
  // Each of the three is the first checked in its own group, so each fires once.
  EXPECT_EQ(clicks, 3);
  a2.SetChecked(true);
  EXPECT_EQ(clicks, 4);
  // Checking a2 unchecked a1, its only partner in the same parent and group.
  EXPECT_FALSE(a1.Checked()) << "same parent, same group";
  EXPECT_TRUE(other.Checked()) << "another group index";
  EXPECT_TRUE(b1.Checked()) << "another parent";

  a2.SetChecked(false);  // unchecking a radio box fires nothing
  EXPECT_EQ(clicks, 4);

  // A user's click on a checked radio box leaves it checked.
  other.click();
  EXPECT_TRUE(other.Checked());
  a1.click();
  EXPECT_TRUE(a1.Checked());
  // Both user clicks fired, including the one on a box that was already checked: 4 + 2 = 6.
  EXPECT_EQ(clicks, 6);
}

TEST(SkinButton, GlyphIsShownAsGivenAndClickRuns) {
  TestApp();
  TbsSkinButton button("开始转换");
  QPixmap greyed(32, 32);
  greyed.fill(Qt::gray);
  button.SetGlyph(greyed);
  button.setEnabled(false);
  EXPECT_EQ(button.Glyph().cacheKey(), greyed.cacheKey());
  // The disabled icon mode must give back the glyph unchanged, not a greyed image derived from it.
  EXPECT_EQ(button.icon().pixmap(32, 32, QIcon::Disabled).toImage(), greyed.toImage());
  int clicks = 0;
  QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
  button.click();  // a disabled button ignores the user
  button.setEnabled(true);
  button.click();
  EXPECT_EQ(clicks, 1);
}

TEST(SharedAction, TheButtonTriggersItsItemAndFollowsItsEnabledState) {
  TestApp();
  QAction item("删除选择");
  item.setEnabled(false);
  TbsSkinButton button("删除");
  ShareAction(button, item);
  int triggered = 0;
  QObject::connect(&item, &QAction::triggered, [&] { ++triggered; });
  int heard = 0;  // a second listener hears the click too
  QObject::connect(&button, &QAbstractButton::clicked, [&] { ++heard; });
  struct Step {
    bool itemOn;
    int triggered;
  };
  // Each step sets the item's state and then clicks. Only enabled steps add a trigger, so the
  // count goes 0, 1, 2, 2.
  const Step steps[] = {{false, 0}, {true, 1}, {true, 2}, {false, 2}};
  for (const Step& step : steps) {
    item.setEnabled(step.itemOn);
    EXPECT_EQ(button.isEnabled(), step.itemOn);
    button.click();
    EXPECT_EQ(triggered, step.triggered);
    // The plain clicked listener counts exactly as the action does, because a disabled button
    // emits nothing.
    EXPECT_EQ(heard, step.triggered);
  }
}

}  // namespace
}  // namespace orbanu
