/*
 * Checks the desktop helpers. QtNameFilters turns description|pattern pairs into Qt file-dialog
 * filters. LogMemo splits text on any line break, keeps only its newest kMaxLines lines, and can
 * echo every line to a stream shared by all memos. Message boxes are inspected by a timer while
 * open: long ones must fit on the screen and scroll.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "platform/desktop/qt_desktop_services.h"
#include "platform/log_memo.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

TEST(QtNameFiltersTest, EntriesBecomeQtFiltersMatchingAnyCase) {
  const QStringList filters = QtNameFilters(
      "所有文件格式 (*.*)|*.*|支持的视频文件格式|*.AVI;*.mkv;*.Mp4|Empty|");
  // "*.*" becomes "*". Each extension also gets its lower- and upper-case forms after the
  // original, without duplicates: "*.Mp4" yields "*.Mp4 *.mp4 *.MP4". An empty pattern gives "()".
  EXPECT_EQ(filters, (QStringList{
                         "所有文件格式 (*.*) (*)",
                         "支持的视频文件格式 (*.AVI *.avi *.mkv *.MKV *.Mp4 *.mp4 *.MP4)",
                         "Empty ()",
                     }));
}

TEST(LogMemoTest, LineBreaksMakeSeveralLines) {
  LogMemo log;
  log.Add("");
  log.Add("***Can do convert.");
  log.Add("Input #0\r\n  Stream #0:0\n  Stream #0:1");
  // "\r\n" and "\n" both split, and an empty string is still kept as one line.
  EXPECT_EQ(log.Lines(), (QStringList{"", "***Can do convert.", "Input #0", "  Stream #0:0",
                                      "  Stream #0:1"}));
  EXPECT_TRUE(log.Contains("***Can do convert."));
}

TEST(LogMemoTest, KeepsTheNewestLinesOnly) {
  LogMemo log;
  for (qsizetype i = 0; i < LogMemo::kMaxLines + 2; ++i) log.Add(QString::number(i));
  EXPECT_EQ(log.Lines().size(), LogMemo::kMaxLines);
  // kMaxLines + 2 lines were added, so "0" and "1" were dropped and "2" is the oldest line left.
  EXPECT_EQ(log.Lines().front(), "2");
  EXPECT_EQ(log.Lines().back(), QString::number(LogMemo::kMaxLines + 1));
}

// Where the program asks for it, every line also goes out as it comes,
// line breaks of every kind made one; memos made before the switch too.
TEST(LogMemoTest, EchoesItsLinesToTheStreamChosen) {
  LogMemo before;
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  // The echo stream is shared by all memos, so the one made before this call echoes as well.
  LogMemo::EchoTo(stream);
  before.Add("Stream #0:1 is left out: 未知编码");
  // "\r\n" and a lone "\r" both end a line, so this writes "a", "b" and "c", each followed by
  // "\n".
  LogMemo().Add("a\r\nb\rc");
  LogMemo::EchoTo(nullptr);
  before.Add("not echoed");
  std::rewind(stream);
  char buffer[256] = {};
  // The buffer starts zeroed and at most 255 bytes are read, so it holds what was written and
  // nothing after.
  const size_t read = std::fread(buffer, 1, sizeof buffer - 1, stream);
  std::fclose(stream);
  EXPECT_EQ(QString::fromUtf8(buffer, static_cast<qsizetype>(read)), "Stream #0:1 is left out: 未知编码\na\nb\nc\n");
}

// What a modal box shows, looked at while it is open, then closed.
struct BoxSeen {
  bool seen = false;
  bool onScreen = false;    // the whole box within the screen's free area
  bool okOnScreen = false;  // its OK button too
  bool scrolls = false;     // some area of it scrolls its text
};

// open() blocks inside the box's modal loop, so a 10 ms timer polls from within that loop for the
// active modal dialog. It records what the dialog shows and rejects it, which lets open() return.
BoxSeen SeeBox(const std::function<void()>& open) {
  BoxSeen seen;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    timer.stop();
    seen.seen = true;
    const QRect screen = box->screen()->availableGeometry();
    seen.onScreen = screen.contains(box->frameGeometry());
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
      if (!button->isVisible()) continue;
      // Each visible button overwrites okOnScreen, so the value left is that of the last visible
      // button found.
      seen.okOnScreen = screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
    }
    for (const QAbstractScrollArea* area : box->findChildren<QAbstractScrollArea*>())
      seen.scrolls = seen.scrolls || area->verticalScrollBar()->maximum() > 0;
    box->reject();
  });
  timer.start(10);
  open();
  return seen;
}

TEST(QtDesktopServicesTest, ABoxOfManyLinesStaysOnTheScreenAndScrolls) {
  TestApp();
  QStringList lines{QStringLiteral("以下文件没有加入转换列表：")};
  // 601 lines in all, with both the Information and the Warning box given the same text.
  for (int i = 0; i < 600; ++i) lines << QStringLiteral("file-%1.txt：不是媒体文件").arg(i);
  QtDesktopServices desktop;
  const std::function<void()> boxes[] = {
      [&] { desktop.Information(nullptr, lines.join('\n')); },
      [&] { desktop.Warning(nullptr, QStringLiteral("提示"), lines.join('\n')); },
  };
  for (const auto& open : boxes) {
    const BoxSeen seen = SeeBox(open);
    ASSERT_TRUE(seen.seen);
    EXPECT_TRUE(seen.onScreen);
    EXPECT_TRUE(seen.okOnScreen);
    EXPECT_TRUE(seen.scrolls);
  }
  // A short box stays a plain one.
  const BoxSeen shortBox = SeeBox([&] { desktop.Information(nullptr, QStringLiteral("请先选择您需要删除的项目！")); });
  EXPECT_TRUE(shortBox.onScreen && shortBox.okOnScreen);
  // A one-line message must not bring up a scrolling area.
  EXPECT_FALSE(shortBox.scrolls);
}

}  // namespace
}  // namespace orbanu
