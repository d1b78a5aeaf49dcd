/*
 * Checks ElideCaption and the office combo box that uses it. A caption too wide for its space
 * loses its middle to an ellipsis, while its trailing file-type pattern such as "(*.mp4)" stays
 * whole and each line fits the width. A caption that fits comes back unchanged. The last test
 * opens the list of a box at the screen's right edge: the list widens for its longest caption and
 * stays on the screen, and the closed box keeps its size.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "platform/controls/skin_office_combo_box.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

TEST(CaptionElide, TheFileTypeStaysWholeAndTheDescriptionLosesItsMiddle) {
  TestApp();
  const QFontMetrics metrics(QApplication::font());
  struct Case {
    QString text;
    QString kept;  // what must stand whole at the end of every line
  };
  // The last case has two lines; every line must fit the width, but only the last one is checked
  // for the kept pattern and the ellipsis.
  const Case cases[] = {
      {"iPhone - 高清iPhone MPEG-4视频720P(*.mp4)", "(*.mp4)"},
      {"Apple TV - Apple TV H.264高清视频(*.m4v)", "(*.m4v)"},
      {"MP3 - MPEG Layer-3音频格式 (含有多种比特率) (*.mp3)", "(*.mp3)"},
      {"iPhone\niPhone - 高清iPhone MPEG-4视频720P(*.mp4)", "(*.mp4)"},
  };
  for (const Case& c : cases) {
    for (int width : {120, 180, 260}) {
      const QString shown = ElideCaption(metrics, c.text, width);
      for (const QString& line : shown.split(u'\n')) {
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
      }
      const QString last = shown.split(u'\n').last();
      EXPECT_TRUE(last.endsWith(c.kept)) << last.toStdString();
      // From 180 pixels up, the shortened last line must still start with the first two characters
      // of the caption's last line, so the cut falls in the middle and not at the front.
      if (width >= 180) {
        EXPECT_TRUE(last.startsWith(c.text.split(u'\n').last().left(2))) << last.toStdString();
      }
      const QString original = c.text.split(u'\n').last();
      // The ellipsis (U+2026) is expected only when the uncut last line, measured, is wider than
      // the width; a line that already fits must come back identical.
      if (metrics.horizontalAdvance(original) > width) {
        EXPECT_TRUE(last.contains(QChar(0x2026))) << last.toStdString();
      } else {
        EXPECT_EQ(last, original);
      }
    }
    // Wide enough: unchanged.
    EXPECT_EQ(ElideCaption(metrics, c.text, 2000), c.text);
  }
}

TEST(CaptionElide, ClosedChooserShowsTheWholeFileType) {
  TestApp();
  TbsSkinOfficeComboBox chooser;
  chooser.resize(200, 30);
  chooser.AddItem({{}, "iPhone - 高清iPhone MPEG-4视频720P(*.mp4)", -1});
  chooser.SetItemIndex(0);
  EXPECT_TRUE(chooser.ShownText().endsWith("(*.mp4)")) << chooser.ShownText().toStdString();
  // ShownText is the elided form drawn in the closed box, while Text keeps the full caption.
  EXPECT_NE(chooser.ShownText(), chooser.Text());
  EXPECT_EQ(chooser.Text(), "iPhone - 高清iPhone MPEG-4视频720P(*.mp4)");
}

// A box at the screen's right edge: its list widens for a caption longer than
// the box and stays on the screen, at most as wide as the screen.
TEST(CaptionElide, TheOpenListWidensToItsWidestCaptionWithinTheScreen) {
  TestApp();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QString longer = "MKV - 电脑上常用的MKV标准视频，采用XivD编码(*.mkv)";
  // 300 repeats of one character make this caption far longer than the first; which expectation
  // applies is decided below by measuring, not by which caption runs.
  const QString pastTheScreen = "MKV - " + QString(300, QChar(0x957F)) + "(*.mkv)";
  for (const QString& caption : {longer, pastTheScreen}) {
    TbsSkinOfficeComboBox chooser;
    const QSize closed(150, 40);
    chooser.setGeometry(QRect(QPoint(screen.right() - closed.width(), screen.top()), closed));
    chooser.AddItem({{}, "MKV - 短(*.mkv)", -1});
    chooser.AddItem({{}, caption, -1});
    chooser.show();
    chooser.showPopup();
    const QWidget& popup = *chooser.view()->window();
    const int wanted = chooser.fontMetrics().horizontalAdvance(caption);
    EXPECT_TRUE(screen.contains(popup.frameGeometry()));
    // Half the screen width is the switch: on a 1920-pixel screen, a caption under 960 pixels must
    // fit in the viewport, and a wider one makes the popup exactly screen-wide.
    if (wanted < screen.width() / 2) {
      EXPECT_GE(chooser.view()->viewport()->width(), wanted);
    } else {
      EXPECT_EQ(popup.frameGeometry().width(), screen.width());
    }
    // Opening the list must not resize the closed box itself.
    EXPECT_EQ(chooser.size(), closed);
    chooser.hidePopup();
  }
}

}  // namespace
}  // namespace orbanu
