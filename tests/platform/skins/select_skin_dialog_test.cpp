/*
 * Drives SelectSkinDialog as a user would: it lists SkinTable's skins, keeps its preview on the
 * selected row, and Execute reports the chosen index through its reference argument. Execute
 * blocks in a modal loop, so each answer is queued on a zero-delay timer. The timer fires once
 * that loop is running, then picks a row and clicks a button.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/skins/select_skin_dialog.h"
#include "platform/skins/skin_sample_panel.h"
#include "platform/skins/skin_store.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

struct SelectSkinDialogTest : ::testing::Test {
  QApplication& app = TestApp();
  SelectSkinDialog dialog;

  // While the dialog runs modally: choose a row, then press a button.
  void AnswerWith(int row, QDialogButtonBox::StandardButton button) {
    // A zero delay posts the lambda to the event loop, so it only runs inside Execute's modal
    // loop. Because the dialog is the context object, the lambda is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, &dialog, [this, row, button] {
      dialog.SkinList()->setCurrentRow(row);
      dialog.Buttons()->button(button)->click();
    });
  }
};

TEST_F(SelectSkinDialogTest, ListsTheSkinsUnderTheTitle) {
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select skin"));
  ASSERT_EQ(dialog.SkinList()->count(), SkinTable::kCount);
  for (int i = 0; i < SkinTable::kCount; ++i)
    EXPECT_EQ(dialog.SkinList()->item(i)->text(), SkinTable::Name(i));
}

TEST_F(SelectSkinDialogTest, ThePreviewFollowsTheSelectedName) {
  // SetSkinIndex and a row change in the list both move the preview, so it shows whichever of them
  // set the selection last.
  dialog.SetSkinIndex(5);
  EXPECT_EQ(dialog.SkinIndex(), 5);
  EXPECT_EQ(dialog.Preview()->ShownSkin(), 5);
  dialog.SkinList()->setCurrentRow(9);
  EXPECT_EQ(dialog.Preview()->ShownSkin(), 9);
  dialog.SetSkinIndex(3);
  EXPECT_EQ(dialog.Preview()->ShownSkin(), 3);
}

TEST_F(SelectSkinDialogTest, ConfirmedReturnsTheChosenIndex) {
  SkinStore store;
  store.SelectSkin(2);
  int index = 2;
  AnswerWith(8, QDialogButtonBox::Ok);
  EXPECT_TRUE(dialog.Execute(index));
  // OK writes the chosen row, 8, into the index passed in.
  EXPECT_EQ(index, 8);
  // Choosing only reports; the store changes when the caller selects.
  EXPECT_EQ(store.SkinIndex(), 2);
}

TEST_F(SelectSkinDialogTest, CancelledKeepsTheIndex) {
  int index = 6;
  AnswerWith(0, QDialogButtonBox::Cancel);
  // Cancel returns false and leaves the index at 6, even though row 0 was chosen.
  EXPECT_FALSE(dialog.Execute(index));
  EXPECT_EQ(index, 6);
}

// The dialog is reused here: each Execute starts on the index passed in, not on the row left
// selected from the previous run.
TEST_F(SelectSkinDialogTest, OpensOnTheGivenIndexEachTime) {
  int index = 4;
  QTimer::singleShot(0, &dialog, [this] {
    EXPECT_EQ(dialog.SkinIndex(), 4);
    EXPECT_EQ(dialog.Preview()->ShownSkin(), 4);
    dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
  });
  EXPECT_TRUE(dialog.Execute(index));
  EXPECT_EQ(index, 4);
  index = 10;
  QTimer::singleShot(0, &dialog, [this] {
    EXPECT_EQ(dialog.SkinIndex(), 10);
    dialog.Buttons()->button(QDialogButtonBox::Cancel)->click();
  });
  EXPECT_FALSE(dialog.Execute(index));
  EXPECT_EQ(index, 10);
}

}  // namespace
}  // namespace orbanu
