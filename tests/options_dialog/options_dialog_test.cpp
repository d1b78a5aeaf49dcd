// The Options dialog: what it shows after reading the section, what it
// writes, and the firing of its boxes.

#include "options_dialog/options_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/ini/ini_file.h"
#include "platform/skins/skin_store.h"
#include "settings/settings_fixture.h"
#include "support/fake_engine.h"
#include "support/mouse.h"

namespace orbanu {
namespace {

// Builds the dialog over the fixture's settings and a fake engine that records what the dialog
// asks of it.
class OptionsDialogTest : public SettingsFixture {
 protected:
  // Replaces any earlier dialog, so a test can build a fresh one that reads the INI file again.
  OptionsDialog& Create() {
    dialog_ = std::make_unique<OptionsDialog>(*settings_, engine_);
    return *dialog_;
  }
  // A left click on the dialog's button of `caption`, as a user gives it.
  static void Press(OptionsDialog& dialog, const QString& caption) {
    // Only the first button with a matching caption gets the press and release; if none matches,
    // ADD_FAILURE marks the test failed but lets it run on.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() != caption) continue;
      const QPoint at = button->rect().center();
      test::SendMouse(*button, QEvent::MouseButtonPress, at);
      test::SendMouse(*button, QEvent::MouseButtonRelease, at);
      return;
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
  }
  QString Stored(const char* key) const {
    // "<absent>" tells a missing key apart from an empty value.
    return IniFile(IniPath()).ReadString("Options", key, "<absent>");
  }

  testing::FakeEngine engine_;
  std::unique_ptr<OptionsDialog> dialog_;
};

TEST_F(OptionsDialogTest, CreationReadsTheSectionIntoTheControls) {
  // After_Done=2 checks playSoundBox, Thread_Priority=1 checks lowestPriorityBox, and
  // Overwrite_File=0 checks overwriteBox; Show_Preview=1 is passed to the engine during creation.
  PutIni("[Options]\nThread_Count=4\nAfter_Done=2\nThread_Priority=1\nOverwrite_File=0\nShow_Preview=1\n");
  OptionsDialog& dialog = Create();
  EXPECT_EQ(dialog.threadCountBox->Text(), "4");
  EXPECT_EQ(dialog.ThreadCount(), 4);
  EXPECT_TRUE(dialog.playSoundBox->Checked());
  EXPECT_FALSE(dialog.openFolderBox->Checked());
  EXPECT_TRUE(dialog.lowestPriorityBox->Checked());
  EXPECT_FALSE(dialog.normalPriorityBox->Checked());
  EXPECT_TRUE(dialog.overwriteBox->Checked());
  EXPECT_FALSE(dialog.renameBox->Checked());
  EXPECT_TRUE(dialog.livePreviewBox->Checked());
  EXPECT_TRUE(engine_.preview);
}

TEST_F(OptionsDialogTest, ThreadCountBoxAfterReading) {
  // Stored value, the box's text and the value in the file after creation. Only 1 to 19 survive.
  // Anything else, such as "25", which is past the 19 entries, shows "1", and "0" is written back.
  const struct {
    const char* stored;
    QString shown;
    QString inFile;
  } cases[] = {
      {nullptr, "1", "0"}, {"0", "1", "0"},  {"1", "1", "1"},   {"19", "19", "19"},
      {"25", "1", "0"},    {"abc", "1", "0"}, {"Error", "1", "0"}, {"", "1", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    // nullptr stands for a file with no Options section at all.
    PutIni(c.stored ? QByteArray("[Options]\nThread_Count=") + c.stored + "\n" : QByteArray());
    OptionsDialog& dialog = Create();
    EXPECT_EQ(dialog.threadCountBox->Text(), c.shown);
    EXPECT_EQ(dialog.ThreadCount(), c.shown.toInt());
    EXPECT_EQ(Stored("Thread_Count"), c.inFile);
  }
}

TEST_F(OptionsDialogTest, ThePreviewFollowsItsBoxEveryTime) {
  PutIni("[Options]\nShow_Preview=0\n");
  OptionsDialog& dialog = Create();
  // The read sets the box from code, which fires its click even when off.
  EXPECT_EQ(engine_.calls, QStringList{"SetPreview 0"});
  // The click turns preview on, and SetChecked(true) on a box that is already checked still sends
  // SetPreview 1 a second time.
  dialog.livePreviewBox->click();
  dialog.livePreviewBox->SetChecked(true);
  EXPECT_EQ(engine_.calls, (QStringList{"SetPreview 0", "SetPreview 1", "SetPreview 1"}));
  EXPECT_TRUE(engine_.preview);
}

TEST_F(OptionsDialogTest, OkWritesTheControlsInOrder) {
  PutIni("[Options]\n");
  OptionsDialog& dialog = Create();
  // The count is the item index plus one, so index 5 is written as Thread_Count=6.
  dialog.threadCountBox->SetItemIndex(5);
  dialog.doNothingBox->SetChecked(true);
  dialog.idlePriorityBox->SetChecked(true);
  dialog.overwriteBox->SetChecked(true);
  dialog.livePreviewBox->SetChecked(true);
  dialog.show();
  Press(dialog, "确定");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The file holds exactly these five keys in this order; doNothing gives 3, idle priority gives 0
  // and overwrite gives 0.
  EXPECT_EQ(IniContent(),
            "[Options]\nThread_Count=6\nAfter_Done=3\nThread_Priority=0\nOverwrite_File=0\n"
            "Show_Preview=1\n");
  // A fresh dialog reads back what was written.
  EXPECT_EQ(Create().Values(), (OptionsValues{6, 3, 0, 0, true}));
}

TEST_F(OptionsDialogTest, CancelWritesNothingButTheControlsKeepTheChange) {
  OptionsDialog& dialog = Create();
  const QByteArray before = IniContent();
  // Index 2 means 3 threads. Cancel leaves the file byte for byte as it was, but ThreadCount reads
  // the box, which still says 3.
  dialog.threadCountBox->SetItemIndex(2);
  dialog.shutDownBox->SetChecked(true);
  dialog.show();
  Press(dialog, "取消");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(IniContent(), before);
  EXPECT_EQ(dialog.ThreadCount(), 3);
}

TEST_F(OptionsDialogTest, RadioBoxesUncheckOnlyTheirOwnGroup) {
  OptionsDialog& dialog = Create();
  // On a fresh dialog, renameBox and normalPriorityBox start checked, which is why they are
  // checked below.
  dialog.shutDownBox->SetChecked(true);
  EXPECT_FALSE(dialog.openFolderBox->Checked());
  // The other groups keep their checked box.
  EXPECT_TRUE(dialog.renameBox->Checked());
  EXPECT_TRUE(dialog.normalPriorityBox->Checked());
  // A click in the priority group unchecks normal but leaves shutDownBox in the other group alone.
  dialog.lowerPriorityBox->click();
  EXPECT_FALSE(dialog.normalPriorityBox->Checked());
  EXPECT_TRUE(dialog.shutDownBox->Checked());
}

TEST_F(OptionsDialogTest, WithoutMultiThreadModeOneFileAtATimeAndNoThreadCountWritten) {
  PutIni("[Options]\nThread_Count=4\n");
  OptionsDialog& dialog = Create();
  // With multi-thread mode off, the box is disabled and ThreadCount is 1 whatever it shows;
  // WriteSection then leaves the stored 4 untouched.
  dialog.multiThreadBox->SetChecked(false);
  EXPECT_FALSE(dialog.threadCountBox->isEnabled());
  EXPECT_EQ(dialog.ThreadCount(), 1);
  dialog.threadCountBox->SetItemIndex(8);
  dialog.WriteSection();
  EXPECT_EQ(Stored("Thread_Count"), "4");
}

TEST_F(OptionsDialogTest, LayoutAndTexts) {
  OptionsDialog& dialog = Create();
  EXPECT_EQ(dialog.windowTitle(), "选项");
  EXPECT_EQ(dialog.size(), QSize(561, 537));
  EXPECT_EQ(dialog.playSoundBox->text(), " 播放提示音乐");
  EXPECT_EQ(dialog.threadCountBox->Count(), 19);
  // The box is hidden but checked, so multi-thread mode is on by default.
  EXPECT_FALSE(dialog.multiThreadBox->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.multiThreadBox->Checked());
  EXPECT_EQ(dialog.priorityGroup->title(), "转换时CPU利用方式");
}

// "确定" and "取消" sit at the bottom right and look like buttons under every
// skin: their edge stands out from the dialog behind them.
TEST_F(OptionsDialogTest, OkAndCancelAreFramedButtonsAtTheBottomRight) {
  OptionsDialog& dialog = Create();
  const struct {
    QPushButton* button;
    const char* caption;
  } buttons[] = {{dialog.okButton, "确定"}, {dialog.cancelButton, "取消"}};
  SkinStore skins;
  // For each skin, the pixel at a button's left edge must differ from the one 3 pixels to its left
  // on the centre row. Its place must be right of 561 / 2 = 280 and below 537 * 4 / 5 = 429.
  for (int skin : {0, 1, 2, 6, 8, 10}) {
    skins.SelectSkin(skin);
    const QImage shown = dialog.grab().toImage();
    for (const auto& b : buttons) {
      SCOPED_TRACE(b.caption);
      EXPECT_EQ(b.button->text().toStdString(), b.caption);
      const QRect place = b.button->geometry();
      EXPECT_GT(place.left(), dialog.width() / 2);
      EXPECT_GT(place.top(), dialog.height() * 4 / 5);
      const int y = place.center().y();
      EXPECT_NE(shown.pixelColor(place.left(), y), shown.pixelColor(place.left() - 3, y))
          << "skin " << skin;
    }
  }
  // Empties qApp's style sheet, so the last skin chosen does not carry over into later tests.
  qApp->setStyleSheet(QString());
}

}  // namespace
}  // namespace orbanu
