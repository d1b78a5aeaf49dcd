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

class OptionsDialogTest : public SettingsFixture {
 protected:
  OptionsDialog& Create() {
    form_ = std::make_unique<OptionsDialog>(*settings_, engine_);
    return *form_;
  }
  // A left click on the dialog's button of `caption`, as a user gives it.
  static void Press(OptionsDialog& form, const QString& caption) {
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      if (button->text() != caption) continue;
      const QPoint at = button->rect().center();
      test::SendMouse(*button, QEvent::MouseButtonPress, at);
      test::SendMouse(*button, QEvent::MouseButtonRelease, at);
      return;
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
  }
  QString Stored(const char* key) const {
    return IniFile(IniPath()).ReadString("Options", key, "<absent>");
  }

  testing::FakeEngine engine_;
  std::unique_ptr<OptionsDialog> form_;
};

TEST_F(OptionsDialogTest, CreationReadsTheSectionIntoTheControls) {
  PutIni("[Options]\nThread_Count=4\nAfter_Done=2\nThread_Priority=1\nOverwrite_File=0\nShow_Preview=1\n");
  OptionsDialog& form = Create();
  EXPECT_EQ(form.threadCountBox->Text(), "4");
  EXPECT_EQ(form.ThreadCount(), 4);
  EXPECT_TRUE(form.playSoundBox->Checked());
  EXPECT_FALSE(form.openFolderBox->Checked());
  EXPECT_TRUE(form.lowestPriorityBox->Checked());
  EXPECT_FALSE(form.normalPriorityBox->Checked());
  EXPECT_TRUE(form.overwriteBox->Checked());
  EXPECT_FALSE(form.renameBox->Checked());
  EXPECT_TRUE(form.livePreviewBox->Checked());
  EXPECT_TRUE(engine_.preview);
}

TEST_F(OptionsDialogTest, ThreadCountBoxAfterReading) {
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
    PutIni(c.stored ? QByteArray("[Options]\nThread_Count=") + c.stored + "\n" : QByteArray());
    OptionsDialog& form = Create();
    EXPECT_EQ(form.threadCountBox->Text(), c.shown);
    EXPECT_EQ(form.ThreadCount(), c.shown.toInt());
    EXPECT_EQ(Stored("Thread_Count"), c.inFile);
  }
}

TEST_F(OptionsDialogTest, ThePreviewFollowsItsBoxEveryTime) {
  PutIni("[Options]\nShow_Preview=0\n");
  OptionsDialog& form = Create();
  // The read sets the box from code, which fires its click even when off.
  EXPECT_EQ(engine_.calls, QStringList{"SetPreview 0"});
  form.livePreviewBox->click();
  form.livePreviewBox->SetChecked(true);
  EXPECT_EQ(engine_.calls, (QStringList{"SetPreview 0", "SetPreview 1", "SetPreview 1"}));
  EXPECT_TRUE(engine_.preview);
}

TEST_F(OptionsDialogTest, OkWritesTheControlsInOrder) {
  PutIni("[Options]\n");
  OptionsDialog& form = Create();
  form.threadCountBox->SetItemIndex(5);
  form.doNothingBox->SetChecked(true);
  form.idlePriorityBox->SetChecked(true);
  form.overwriteBox->SetChecked(true);
  form.livePreviewBox->SetChecked(true);
  form.show();
  Press(form, "确定");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(IniContent(),
            "[Options]\nThread_Count=6\nAfter_Done=3\nThread_Priority=0\nOverwrite_File=0\n"
            "Show_Preview=1\n");
  // A fresh dialog reads back what was written.
  EXPECT_EQ(Create().Values(), (OptionsValues{6, 3, 0, 0, true}));
}

TEST_F(OptionsDialogTest, CancelWritesNothingButTheControlsKeepTheChange) {
  OptionsDialog& form = Create();
  const QByteArray before = IniContent();
  form.threadCountBox->SetItemIndex(2);
  form.shutDownBox->SetChecked(true);
  form.show();
  Press(form, "取消");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(IniContent(), before);
  EXPECT_EQ(form.ThreadCount(), 3);
}

TEST_F(OptionsDialogTest, RadioBoxesUncheckOnlyTheirOwnGroup) {
  OptionsDialog& form = Create();
  form.shutDownBox->SetChecked(true);
  EXPECT_FALSE(form.openFolderBox->Checked());
  // The other groups keep their checked box.
  EXPECT_TRUE(form.renameBox->Checked());
  EXPECT_TRUE(form.normalPriorityBox->Checked());
  form.lowerPriorityBox->click();
  EXPECT_FALSE(form.normalPriorityBox->Checked());
  EXPECT_TRUE(form.shutDownBox->Checked());
}

TEST_F(OptionsDialogTest, WithoutMultiThreadModeOneFileAtATimeAndNoThreadCountWritten) {
  PutIni("[Options]\nThread_Count=4\n");
  OptionsDialog& form = Create();
  form.multiThreadBox->SetChecked(false);
  EXPECT_FALSE(form.threadCountBox->isEnabled());
  EXPECT_EQ(form.ThreadCount(), 1);
  form.threadCountBox->SetItemIndex(8);
  form.WriteSection();
  EXPECT_EQ(Stored("Thread_Count"), "4");
}

TEST_F(OptionsDialogTest, LayoutAndTexts) {
  OptionsDialog& form = Create();
  EXPECT_EQ(form.windowTitle(), "选项");
  EXPECT_EQ(form.size(), QSize(561, 537));
  EXPECT_EQ(form.playSoundBox->text(), " 播放提示音乐");
  EXPECT_EQ(form.threadCountBox->Count(), 19);
  EXPECT_FALSE(form.multiThreadBox->isVisibleTo(&form));
  EXPECT_TRUE(form.multiThreadBox->Checked());
  EXPECT_EQ(form.priorityGroup->title(), "转换时CPU利用方式");
}

// "确定" and "取消" sit at the bottom right and look like buttons under every
// skin: their edge stands out from the dialog behind them.
TEST_F(OptionsDialogTest, OkAndCancelAreFramedButtonsAtTheBottomRight) {
  OptionsDialog& form = Create();
  const struct {
    QPushButton* button;
    const char* caption;
  } buttons[] = {{form.okButton, "确定"}, {form.cancelButton, "取消"}};
  SkinStore skins;
  for (int skin : {0, 1, 2, 6, 8, 10}) {
    skins.SelectSkin(skin);
    const QImage shown = form.grab().toImage();
    for (const auto& b : buttons) {
      SCOPED_TRACE(b.caption);
      EXPECT_EQ(b.button->text().toStdString(), b.caption);
      const QRect place = b.button->geometry();
      EXPECT_GT(place.left(), form.width() / 2);
      EXPECT_GT(place.top(), form.height() * 4 / 5);
      const int y = place.center().y();
      EXPECT_NE(shown.pixelColor(place.left(), y), shown.pixelColor(place.left() - 3, y))
          << "skin " << skin;
    }
  }
  qApp->setStyleSheet(QString());
}

}  // namespace
}  // namespace orbanu
