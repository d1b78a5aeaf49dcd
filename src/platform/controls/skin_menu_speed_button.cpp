/*
 * Tool button that either drops a plain menu or, once given a picture menu, opens that menu itself
 * and paints its selection. The picture menu is watched with an event filter: when it hides, the
 * button drops its hover look unless the mouse is still on it. The menu's Chosen signal repaints
 * the button with the new picture and caption.
 */
#include "platform/controls/skin_menu_speed_button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "platform/controls/skin_images_menu.h"
#include "platform/controls/under_mouse.h"

namespace orbanu {

TbsSkinMenuSpeedButton::TbsSkinMenuSpeedButton(QWidget* parent) : QToolButton(parent) {
  // InstantPopup drops a plain menu on the press itself.
  setPopupMode(QToolButton::InstantPopup);
  setAutoRaise(true);
}

void TbsSkinMenuSpeedButton::SetSkinImagesMenu(TbsSkinImagesMenu* menu) {
  imagesMenu_ = menu;
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setIconSize(QSize(48, 48));
  // UniqueConnection keeps repeated calls with the same menu from repainting twice per choice.
  connect(menu, &TbsSkinImagesMenu::Chosen, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
  menu->installEventFilter(this);
}

bool TbsSkinMenuSpeedButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imagesMenu_ && event->type() == QEvent::Hide) LeaveUnlessUnderMouse(this);
  return QToolButton::eventFilter(watched, event);
}

void TbsSkinMenuSpeedButton::mousePressEvent(QMouseEvent* event) {
  if (imagesMenu_ && event->button() == Qt::LeftButton) {
    // The anchor is the button's own rectangle in global coordinates; the menu places itself below
    // or above it.
    imagesMenu_->Popup(QRect(mapToGlobal(QPoint(0, 0)), size()));
    return;
  }
  QToolButton::mousePressEvent(event);  // a plain menu returns once it closed
  if (menu()) LeaveUnlessUnderMouse(this);
}

void TbsSkinMenuSpeedButton::keyPressEvent(QKeyEvent* event) {
  // The keys that drop a list down open the picture menu too.
  const bool alt = event->modifiers() & Qt::AltModifier;
  const int key = event->key();
  const bool opens = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4 ||
                     (alt && (key == Qt::Key_Down || key == Qt::Key_Up));
  // Ignoring auto-repeat keeps a held key from reopening the menu over and over.
  if (imagesMenu_ && opens && !event->isAutoRepeat()) {
    imagesMenu_->Popup(QRect(mapToGlobal(QPoint(0, 0)), size()));
    return;
  }
  QToolButton::keyPressEvent(event);
}

void TbsSkinMenuSpeedButton::paintEvent(QPaintEvent* event) {
  if (!imagesMenu_) {
    QToolButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // The style draws only the button's frame; the picture and caption are drawn by hand below.
  option.icon = QIcon();
  option.text.clear();
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
  // The picture at the left and the caption beside it, in a smaller font
  // when long; the style would drop a caption that does not fit.
  const QRect inner = rect().adjusted(4, 4, -4, -4);
  // The picture is a square of at most 36 pixels, centered vertically inside the 4-pixel inset.
  const int side = qMin(inner.height(), 36);
  const QRect pictureRect(inner.left(), inner.center().y() - side / 2 + 1, side, side);
  const QPixmap picture = imagesMenu_->SelectedPicture();
  if (!picture.isNull())
    painter.drawPixmap(pictureRect, picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  const QRect textRect = inner.adjusted(side + 4, 0, 0, 0);
  const QString caption = imagesMenu_->SelectedCaption();
  QFont font = painter.font();
  // The font shrinks half a point at a time, down to 7 points: a too-wide 10-point caption tries
  // 9.5, then 9, and so on. At 7 points the caption is drawn wrapped anywhere, even if it is still
  // too wide.
  while (font.pointSizeF() > 7 && QFontMetrics(font).horizontalAdvance(caption) > textRect.width())
    font.setPointSizeF(font.pointSizeF() - 0.5);
  painter.setFont(font);
  painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, palette(),
                       isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace orbanu
