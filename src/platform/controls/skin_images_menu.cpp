/*
 * A popup grid of picture buttons, rebuilt from the item and picture lists whenever either list or
 * the column count changes. Each button carries its item index in the "menuIndex" property, which
 * Popup, the key handling and Rebuild's click handlers read back. Popup records the selection at
 * opening, checks and focuses that item's button and places the frame. ChooseItem hides the menu,
 * stores the choice and compares it with the recorded index to decide whether Change fires.
 */
#include "platform/controls/skin_images_menu.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLayoutItem>
#include <QToolButton>

namespace orbanu {

// A Qt::Popup window, so a click outside closes it; it stays hidden until Popup is called.
TbsSkinImagesMenu::TbsSkinImagesMenu(QWidget* parent)
    : QFrame(parent, Qt::Popup), grid_(new QGridLayout(this)) {
  setFrameShape(QFrame::StyledPanel);
  grid_->setContentsMargins(4, 4, 4, 4);
  grid_->setSpacing(2);
  hide();
}

void TbsSkinImagesMenu::SetImages(const QList<QPixmap>& images) {
  images_ = images;
  Rebuild();
}

void TbsSkinImagesMenu::SetColumnsCount(int columns) {
  // At least one column, which also keeps the row and column division in Rebuild from dividing by
  // zero.
  columns_ = columns > 0 ? columns : 1;
  Rebuild();
}

void TbsSkinImagesMenu::AddItem(const TbsImagesMenuItem& item) {
  items_.append(item);
  Rebuild();
}

void TbsSkinImagesMenu::ClearItems() {
  items_.clear();
  Rebuild();
}

QPixmap TbsSkinImagesMenu::SelectedPicture() const {
  // A null picture when no valid item is selected or the item's ImageIndex lies outside the
  // picture list.
  if (itemIndex_ < 0 || itemIndex_ >= items_.size()) return {};
  const int image = items_.at(itemIndex_).ImageIndex;
  return image >= 0 && image < images_.size() ? images_.at(image) : QPixmap();
}

QString TbsSkinImagesMenu::SelectedCaption() const {
  return itemIndex_ >= 0 && itemIndex_ < items_.size() ? items_.at(itemIndex_).Caption : QString();
}

// Example with an available height of 0..767: a 200-high menu under an anchor whose bottom is 719
// would end at 920, so it goes above, and an anchor top of 690 gives y = 490. Across, an anchor at
// left 1900 on a screen whose right edge is 1919 puts a 300-wide menu at x = 1620.
QPoint TbsSkinImagesMenu::PopupPlace(const QSize& size, const QRect& anchor, const QRect& available) {
  int y = anchor.bottom() + 1;
  if (y + size.height() > available.bottom() + 1) {
    const int above = anchor.top() - size.height();
    y = above >= available.top() ? above : available.bottom() + 1 - size.height();
  }
  y = qMax(y, available.top());
  int x = qMin(anchor.left(), available.right() + 1 - size.width());
  x = qMax(x, available.left());
  return {x, y};
}

void TbsSkinImagesMenu::Popup(const QRect& anchor) {
  // ChooseItem compares the choice with this index to decide on Change.
  indexAtOpen_ = itemIndex_;
  const auto buttons = findChildren<QToolButton*>();
  for (QToolButton* button : buttons) {
    const bool selected = button->property("menuIndex").toInt() == itemIndex_;
    button->setChecked(selected);
    if (selected) button->setFocus();
  }
  // The menu is shown first at a rough place because the final place needs the laid-out size. The
  // screen is taken from the anchor's center, then from the menu's own screen, then the primary
  // one.
  move(anchor.bottomLeft());
  show();
  // The size is known once the grid is laid out for showing.
  adjustSize();
  const QScreen* screen = QGuiApplication::screenAt(anchor.center());
  if (!screen) screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) move(PopupPlace(frameGeometry().size(), anchor, screen->availableGeometry()));
}

void TbsSkinImagesMenu::ChooseItem(int index) {
  // The menu hides first, so an index outside the list still closes it, but without any signal.
  hide();
  if (index < 0 || index >= items_.size()) return;
  itemIndex_ = index;
  emit Chosen();
  // Chosen fires for every valid choice, before Change. Recording the index afterwards keeps a
  // second choice of the same item from firing Change again.
  if (index != indexAtOpen_) emit Change();
  indexAtOpen_ = index;
}

void TbsSkinImagesMenu::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -columns_; break;
    case Qt::Key_Down: step = columns_; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: break;
    default: QFrame::keyPressEvent(event); return;
  }
  const auto* focused = qobject_cast<QToolButton*>(focusWidget());
  // With no focused item, the walk starts at the selection, or at item 0 when nothing is selected;
  // Enter then chooses item 0.
  const int from = focused ? focused->property("menuIndex").toInt() : qMax(itemIndex_, 0);
  if (step == 0) {
    ChooseItem(from);
    return;
  }
  // Steps run over the flat index: with 3 columns, Up from 4 reaches 1, and Left from 3 reaches 2,
  // the end of the row above. A step outside the list does nothing.
  const int to = from + step;
  if (to < 0 || to >= items_.size()) return;
  for (QToolButton* button : findChildren<QToolButton*>()) {
    if (button->property("menuIndex").toInt() == to) button->setFocus();
  }
}

bool TbsSkinImagesMenu::eventFilter(QObject* watched, QEvent* event) {
  // Only the arrows, Return and Enter are taken from the buttons; Space and Esc reach the button
  // and the popup as usual.
  if (event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
      default: break;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void TbsSkinImagesMenu::Rebuild() {
  // Old buttons are deleted with their layout items before new ones are made, so each button's
  // property matches the current list.
  while (QLayoutItem* old = grid_->takeAt(0)) {
    delete old->widget();
    delete old;
  }
  for (int i = 0; i < items_.size(); ++i) {
    auto* button = new QToolButton(this);
    button->setProperty("menuIndex", i);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setIconSize(QSize(48, 48));
    button->installEventFilter(this);
    const int image = items_.at(i).ImageIndex;
    if (image >= 0 && image < images_.size()) button->setIcon(QIcon(images_.at(image)));
    // The label is drawn inside each picture; the caption shows on the button.
    connect(button, &QToolButton::clicked, this, [this, i] { ChooseItem(i); });
    // Items are placed row by row: with 3 columns, item 4 goes to row 1, column 1.
    grid_->addWidget(button, i / columns_, i % columns_);
  }
}

}  // namespace orbanu
