#include <gtest/gtest.h>

#include <QApplication>

#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_office_combo_box.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

struct ComboFixture : ::testing::Test {
  QApplication& app = TestApp();
  TbsSkinComboBox box;
  int changes = 0;
  void SetUp() override {
    box.SetItems({"1280*720", "640*480", "640*480", "320*240"});
    QObject::connect(&box, &TbsSkinComboBox::Change, [this] { ++changes; });
  }
};

TEST_F(ComboFixture, CodeAssignmentFiresOnlyWhenTheShownTextChanges) {
  struct Step {
    int index;
    QString text;
    int changes;
  };
  // Each step continues from the one before.
  const Step steps[] = {
      {0, "1280*720", 1},  // empty text -> first item
      {0, "1280*720", 1},  // same index again
      {1, "640*480", 2},
      {2, "640*480", 2},   // another item with the same text
      {4, "640*480", 2},   // outside the list: nothing
      {-1, "640*480", 2},  // outside the list: nothing
      {3, "320*240", 3},
  };
  for (const Step& step : steps) {
    box.SetItemIndex(step.index);
    EXPECT_EQ(box.Text(), step.text) << "index " << step.index;
    EXPECT_EQ(changes, step.changes) << "index " << step.index;
  }
  EXPECT_EQ(box.ItemIndex(), 3);
}

TEST_F(ComboFixture, ClearingTheItemsKeepsTheText) {
  box.SetItemIndex(1);
  box.ClearItems();
  EXPECT_EQ(box.Text(), "640*480");
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(box.ItemIndex(), -1);

  // Refilled with a list where the old text reappears at another position.
  box.SetItems({"保持原分辨率", "640*480"});
  EXPECT_EQ(box.Text(), "640*480");
  EXPECT_EQ(box.ItemIndex(), -1);
  box.SetItemIndex(1);
  EXPECT_EQ(changes, 1);  // only the first selection changed the text
  box.SetItemIndex(0);
  EXPECT_EQ(changes, 2);
}

TEST_F(ComboFixture, UsersChoiceOfAnotherItemFires) {
  box.SetItemIndex(1);
  emit box.activated(2);  // same text, other item
  EXPECT_EQ(changes, 2);
  emit box.activated(2);  // the same item again
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(box.ItemIndex(), 2);
}

TEST(OfficeComboBox, EveryAssignmentFiresClickThenChange) {
  TestApp();
  TbsSkinOfficeComboBox chooser;
  QStringList events;
  QObject::connect(&chooser, &TbsSkinOfficeComboBox::Click,
                   [&] { events << QString("click %1").arg(chooser.ItemIndex()); });
  QObject::connect(&chooser, &TbsSkinOfficeComboBox::Change,
                   [&] { events << QString("change %1").arg(chooser.ItemIndex()); });
  for (const char* caption : {"iPhone - A(*.mp4)", "iPhone - B(*.mov)"})
    chooser.AddItem({QString(), caption, 0, false, true});
  EXPECT_TRUE(events.isEmpty()) << "filling fires nothing";

  chooser.SetItemIndex(0);
  chooser.SetItemIndex(0);
  chooser.SetItemIndex(7);
  EXPECT_EQ(events, QStringList({"click 0", "change 0", "click 0", "change 0", "click -1", "change -1"}));

  events.clear();
  chooser.SetItemIndex(1);
  EXPECT_EQ(chooser.Text(), "iPhone - B(*.mov)");
  emit chooser.activated(1);  // the user closes the list on the selected item
  EXPECT_EQ(events, QStringList({"click 1", "change 1", "click 1", "change 1"}));

  events.clear();
  chooser.ClearItems();
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(chooser.Count(), 0);
  EXPECT_EQ(chooser.Text(), "");
}

}  // namespace
}  // namespace orbanu
