// The format chooser's list: three formats at a time, with a scroll bar
// that says there are more, opened wholly on the screen wherever the main
// window stands, each caption read whole in the open list and, for the one
// chosen, in the closed box's tool tip.

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include "app/main_window_fixture.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"

namespace orbanu {
namespace {

using FormatChooserList = MainWindowFixture;

void Press(QWidget& control) {
  const QPointF at(10, 10);
  QMouseEvent press(QEvent::MouseButtonPress, at, control.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&control, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, control.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&control, &release);
}

// Row `row` of `list` as the list draws it `width` pixels wide.
QImage DrawnRow(const QAbstractItemView& list, int row, int width) {
  const QModelIndex index = list.model()->index(row, 0);
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.state &= ~QStyle::State_HasFocus;
  option.widget = &list;
  option.rect = QRect(0, 0, width, list.visualRect(index).height());
  option.decorationSize = list.iconSize();
  option.decorationPosition = QStyleOptionViewItem::Left;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  QImage image(option.rect.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  list.itemDelegate()->paint(&painter, option, index);
  return image;
}

// A caption cut to fit draws differently from the same row with all the
// room it could want; a whole one draws the same.
bool ReadsWhole(const QAbstractItemView& list, int row) {
  const QImage shown = DrawnRow(list, row, list.viewport()->width());
  return shown == DrawnRow(list, row, shown.width() + 2000).copy(shown.rect());
}

TEST_F(FormatChooserList, ShowsThreeFormatsWithAScrollBarOnTheScreenWhereverTheWindowStands) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  window.show();
  // "电脑视频": 15 formats.
  Press(*probe.CategoryButton());
  probe.CategoryMenu()->ChooseItem(1);
  auto& chooser = *probe.FormatChooser();
  ASSERT_EQ(chooser.count(), 15);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint places[] = {screen.topLeft(), screen.center() - QPoint(window.width() / 2, window.height() / 2),
                           screen.bottomRight() - QPoint(window.width(), window.height())};
  for (const QPoint& place : places) {
    SCOPED_TRACE(place.y());
    window.move(place);
    QCoreApplication::processEvents();
    Press(chooser);
    QAbstractItemView& list = *chooser.view();
    QWidget& popup = *list.window();
    ASSERT_TRUE(popup.isVisible());
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_EQ(list.viewport()->height() / 60, 3);
    EXPECT_TRUE(screen.contains(popup.frameGeometry()))
        << popup.frameGeometry().width() << "x" << popup.frameGeometry().height() << " at "
        << popup.frameGeometry().x() << "," << popup.frameGeometry().y() << " on " << screen.width() << "x"
        << screen.height();
    chooser.hidePopup();
  }
}

TEST_F(FormatChooserList, EveryCaptionOfEveryCategoryReadsWholeOpenOrAsTheClosedBoxsTip) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  window.show();
  auto& chooser = *probe.FormatChooser();
  const QSize closedSize = chooser.size();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  TbsSkinImagesMenu& categories = *probe.CategoryMenu();
  ASSERT_GT(categories.Count(), 0);
  for (int category = 0; category < categories.Count(); ++category) {
    SCOPED_TRACE(categories.Item(category).Caption.toStdString());
    Press(*probe.CategoryButton());
    categories.ChooseItem(category);
    ASSERT_GT(chooser.count(), 0);
    Press(chooser);
    const QAbstractItemView& list = *chooser.view();
    const QWidget& popup = *list.window();
    ASSERT_TRUE(popup.isVisible());
    for (int row = 0; row < chooser.count(); ++row) {
      SCOPED_TRACE(chooser.itemText(row).toStdString());
      EXPECT_GE(list.viewport()->width(),
                list.fontMetrics().horizontalAdvance(chooser.itemText(row)) + list.iconSize().width());
      EXPECT_TRUE(ReadsWhole(list, row));
    }
    EXPECT_TRUE(screen.contains(popup.frameGeometry()));
    chooser.hidePopup();
    // Down walks the closed box through the formats, as a user does.
    for (int row = 0; row < chooser.count(); ++row) {
      ASSERT_EQ(chooser.currentIndex(), row);
      EXPECT_EQ(chooser.toolTip(), chooser.Text());
      EXPECT_EQ(chooser.size(), closedSize);
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QCoreApplication::sendEvent(&chooser, &down);
    }
  }
}

}  // namespace
}  // namespace orbanu
