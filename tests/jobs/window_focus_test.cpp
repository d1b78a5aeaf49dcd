// Keyboard focus on the shown main window with jobs in its list: Tab goes
// round the controls the user sees, each shows that it has the focus, and
// the round comes back to where it started.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include "job_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/skins/skin_table.h"

namespace orbanu {
namespace {

class WindowFocus : public JobWindowFixture {
 protected:
  void SetUp() override {
    JobWindowFixture::SetUp();
    const QString in = Folder("in");
    AddFiles({Copy(VideoClip(), in, "b.mkv"), Copy(VideoClip(), in, "a.mkv")});
    ASSERT_EQ(Rows().Count(), 2);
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

  // Some of the control lies inside the window and every panel around it.
  static bool InSight(const QWidget& widget) {
    QRect shown = widget.rect();
    for (const QWidget* w = &widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget())
      shown = shown.translated(w->pos()).intersected(w->parentWidget()->rect());
    return !shown.isEmpty();
  }

  static std::string Name(const QWidget* w) {
    return w ? (w->objectName() + u' ' + QString::fromLatin1(w->metaObject()->className())).toStdString() : "none";
  }
};

TEST_F(WindowFocus, TabGoesRoundTheControlsInSightAndComesBack) {
  constexpr int kSteps = 120;
  const QList<QWidget*> seen = Walk(kSteps);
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
  // The round holds the list and the run's start button.
  EXPECT_TRUE(seen.mid(0, round).contains(static_cast<QWidget*>(Probe().FileList())));
  EXPECT_TRUE(seen.mid(0, round).contains(static_cast<QWidget*>(Probe().StartButton())));
}

// In every skin each control of the round looks different with the focus.
TEST_F(WindowFocus, EveryStopShowsItHasTheFocusInEverySkin) {
  QList<QWidget*> round = Walk(120);
  const qsizetype length = round.indexOf(round.front(), 1);
  ASSERT_GT(length, 1);
  round = round.mid(0, length);
  for (int skin = 0; skin < SkinTable::kCount; ++skin) {
    SCOPED_TRACE(SkinTable::Name(skin).toStdString());
    ASSERT_TRUE(skins_.SelectSkin(skin));
    for (qsizetype i = 0; i < length; ++i) {
      QWidget* w = round[i];
      QWidget* other = round[(i + 1) % length];
      w->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      const QImage focused = w->grab().toImage();
      other->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      const QImage plain = w->grab().toImage();
      EXPECT_NE(focused, plain) << Name(w);
    }
  }
}

}  // namespace
}  // namespace orbanu
