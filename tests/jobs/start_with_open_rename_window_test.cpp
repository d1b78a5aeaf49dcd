// "开始转换" with the rename edit still open, on the real window and engine:
// the run writes the name the edit holds, and a name the edit refuses holds
// the Start until the user types another or drops the edit.

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include "jobs/job_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {
namespace {

class StartWithOpenRename : public JobWindowFixture {
 protected:
  void SetUp() override {
    JobWindowFixture::SetUp();
    ShowActive();
  }
  QLineEdit* Edit() { return Probe().Jobs().OutputNames().OpenEdit(); }
  void Settle() { QApplication::processEvents(); }
  // "开始转换" through the tool bar's button or the menu's item `control`.
  void Start(WindowControl control) {
    Probe().StatusPanel()->SetCaption({});
    Probe().Press(control);
    Settle();
  }
  bool StartIsOn() { return Probe().StartButton()->isEnabled(); }
};

TEST_F(StartWithOpenRename, ARefusedNameHoldsTheRunUntilCorrectedOrDropped) {
  const struct {
    const char* typed;    // refused
    const char* because;  // in the box that tells it
    WindowControl start;  // the run's "开始转换" button or the menu's item
    const char* retyped;  // nullptr: Escape drops the edit
    const char* written;  // the renamed row's output once the run went
  } cases[] = {
      {"x/y", "不能用作文件名", WindowControl::StartButton, nullptr, "b.mp4"},
      {"..", "不能用作文件名", WindowControl::StartItem, "fixed", "fixed.mp4"},
      {"a", "已被转换列表中的其他文件使用", WindowControl::StartButton, "c", "c.mp4"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    if (Rows().Count() > 0) Probe().Press(WindowControl::ClearButton);  // 清空
    desktop_.boxes.clear();
    const QString out = Folder(QStringLiteral("out%1").arg(n++));
    ASSERT_TRUE(QDir().mkpath(out));
    Probe().OutputFolderEdit()->setText(out);
    ChooseFormat(700);  // iPhone MP4
    AddFiles({Copy(VideoClip(), Folder("in"), "b.mkv"), Copy(VideoClip(), Folder("in"), "a.mkv")});
    ASSERT_EQ(Captions(), (QStringList{"a.mkv", "b.mkv"}));
    Rows().SetSelectedRow(1);
    Probe().Press(WindowControl::RenameButton);  // 重命名
    ASSERT_NE(Edit(), nullptr);
    Edit()->setText(QString::fromUtf8(c.typed));

    Start(c.start);
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_TRUE(desktop_.boxes[0].text.contains(QString::fromUtf8(c.because))) << desktop_.boxes[0].text.toStdString();
    // The edit is there for another name, and nothing converts meanwhile.
    ASSERT_NE(Edit(), nullptr);
    EXPECT_TRUE(Edit()->isVisible());
    EXPECT_TRUE(Edit()->hasFocus());
    EXPECT_EQ(Edit()->text(), QString::fromUtf8(c.typed));
    EXPECT_TRUE(StartIsOn());
    EXPECT_FALSE(engine_.Running());
    EXPECT_EQ(Cell(1, colOutputName), "b.mp4");
    EXPECT_EQ(Cell(1, colProgress), "");
    EXPECT_TRUE(QDir(out).isEmpty(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot));

    if (c.retyped) {
      Edit()->setText(c.retyped);
    } else {
      Key(Qt::Key_Escape);
      EXPECT_EQ(Edit(), nullptr);
    }
    Start(c.start);
    EXPECT_FALSE(StartIsOn());  // the run went
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_EQ(Cell(1, colOutputName), c.written);
    EXPECT_EQ(Cell(1, colProgress), "100%");
    ExpectConvertedClip(out + u'/' + c.written);
  }
}

}  // namespace
}  // namespace orbanu
