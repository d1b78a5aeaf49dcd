// Keyboard focus on the shown main window, with jobs in its list and with
// none: Tab goes round the controls the user sees and can use, each shows
// in the window that it has the focus, and the round comes back to where it
// started. While the list is empty its picture covers the list and the
// list's buttons, so the round passes them by.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include "job_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/skins/skin_table.h"

namespace orbanu {
namespace {

// Whether the list holds jobs.
class WindowFocus : public JobWindowFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    JobWindowFixture::SetUp();
    if (GetParam()) {
      const QString in = Folder("in");
      AddFiles({Copy(VideoClip(), in, "b.mkv"), Copy(VideoClip(), in, "a.mkv")});
      ASSERT_EQ(Rows().Count(), 2);
    }
    ShowActive();
  }

  // Where the focus goes with `steps` Tabs from the format chooser.
  QList<QWidget*> Walk(int steps) {
    QWidget* start = Probe().FormatChooser();
    start->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QList<QWidget*> seen{QApplication::focusWidget()};
    for (int i = 0; i < steps; ++i) {
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QApplication::sendEvent(QApplication::focusWidget(), &tab);
      QApplication::processEvents();
      seen << QApplication::focusWidget();
    }
    return seen;
  }

  // One round of Tabs from the format chooser.
  QList<QWidget*> Round() {
    const QList<QWidget*> seen = Walk(120);
    const qsizetype length = seen.indexOf(seen.front(), 1);
    return length > 0 ? seen.mid(0, length) : QList<QWidget*>{};
  }

  // Some of the control lies inside the window and every panel around it.
  static bool InSight(const QWidget& widget) {
    QRect shown = widget.rect();
    for (const QWidget* w = &widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget())
      shown = shown.translated(w->pos()).intersected(w->parentWidget()->rect());
    return !shown.isEmpty();
  }

  // What the window shows where `widget` stands.
  QImage Shown(const QWidget& widget) {
    return Window().grab(QRect(widget.mapTo(&Window(), QPoint(0, 0)), widget.size())).toImage();
  }

  static std::string Name(const QWidget* w) {
    return w ? (w->objectName() + u' ' + QString::fromLatin1(w->metaObject()->className())).toStdString() : "none";
  }
};

TEST_P(WindowFocus, TabGoesRoundTheControlsInSightAndComesBack) {
  const QList<QWidget*> seen = Walk(120);
  ASSERT_NE(seen.front(), nullptr);
  const qsizetype round = seen.indexOf(seen.front(), 1);
  ASSERT_GT(round, 0) << "the chain never came back to the format chooser";
  // Twice round: the same controls in the same order.
  ASSERT_GE(seen.size(), 2 * round + 1);
  EXPECT_EQ(seen.mid(0, round), seen.mid(round, round));
  for (qsizetype i = 0; i < round; ++i) {
    const QWidget* w = seen[i];
    ASSERT_NE(w, nullptr) << "after " << i << " Tabs";
    SCOPED_TRACE(Name(w));
    EXPECT_EQ(w->window(), &Window());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(InSight(*w));
    // Not under another control.
    const QWidget* top = Window().childAt(w->mapTo(&Window(), w->rect().center()));
    EXPECT_TRUE(top == w || w->isAncestorOf(top)) << "under " << Name(top);
    EXPECT_EQ(seen.indexOf(w), i) << "comes twice in one round";
  }
  // With jobs the round holds the list and the run's start button; without,
  // the list lies under its picture and there is nothing to start.
  const QList<QWidget*> stops = seen.mid(0, round);
  EXPECT_EQ(stops.contains(static_cast<QWidget*>(Probe().FileList())), GetParam());
  EXPECT_EQ(stops.contains(static_cast<QWidget*>(Probe().StartButton())), GetParam());
}

// In every skin the window shows each control of the round differently
// while it has the focus.
TEST_P(WindowFocus, EveryStopShowsItHasTheFocusInEverySkin) {
  const QList<QWidget*> round = Round();
  const qsizetype length = round.size();
  ASSERT_GT(length, 1);
  for (int skin = 0; skin < SkinTable::kCount; ++skin) {
    SCOPED_TRACE(SkinTable::Name(skin).toStdString());
    ASSERT_TRUE(skins_.SelectSkin(skin));
    for (qsizetype i = 0; i < length; ++i) {
      QWidget* w = round[i];
      QWidget* other = round[(i + 1) % length];
      w->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      const QImage focused = Shown(*w);
      other->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      const QImage plain = Shown(*w);
      EXPECT_NE(focused, plain) << Name(w);
    }
  }
}

// Clearing the list while the list has the focus: the focus goes on to a
// control the user sees, not under the picture that covers the list.
using ClearedWindowFocus = WindowFocus;

TEST_P(ClearedWindowFocus, AClearedListGivesItsFocusToAControlInSight) {
  Probe().FileList()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(Probe().FileList()->hasFocus());
  Probe().Press(WindowControl::ClearItem);  // "清空"
  QApplication::processEvents();
  ASSERT_EQ(Rows().Count(), 0);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  SCOPED_TRACE(Name(focus));
  const QWidget* top = Window().childAt(focus->mapTo(&Window(), focus->rect().center()));
  EXPECT_TRUE(top == focus || focus->isAncestorOf(top)) << "under " << Name(top);
  EXPECT_TRUE(Round().contains(focus));
}

std::string ListName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "WithJobs" : "Empty"; }

INSTANTIATE_TEST_SUITE_P(List, WindowFocus, ::testing::Bool(), ListName);
INSTANTIATE_TEST_SUITE_P(List, ClearedWindowFocus, ::testing::Values(true), ListName);

}  // namespace
}  // namespace orbanu
