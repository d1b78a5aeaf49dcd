#include "platform/controls/skin_menu_speed_button.h"

#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "platform/controls/skin_images_menu.h"

namespace orbanu {

TbsSkinMenuSpeedButton::TbsSkinMenuSpeedButton(QWidget* parent) : QToolButton(parent) {
  setPopupMode(QToolButton::InstantPopup);
  setAutoRaise(true);
}

void TbsSkinMenuSpeedButton::SetSkinImagesMenu(TbsSkinImagesMenu* menu) {
  imagesMenu_ = menu;
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setIconSize(QSize(48, 48));
  connect(menu, &TbsSkinImagesMenu::Chosen, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
}

void TbsSkinMenuSpeedButton::mousePressEvent(QMouseEvent* event) {
  if (imagesMenu_ && event->button() == Qt::LeftButton) {
    imagesMenu_->Popup(mapToGlobal(QPoint(0, height())));
    return;
  }
  QToolButton::mousePressEvent(event);
}

void TbsSkinMenuSpeedButton::paintEvent(QPaintEvent* event) {
  if (!imagesMenu_) {
    QToolButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  option.icon = QIcon(imagesMenu_->SelectedPicture());
  option.text = imagesMenu_->SelectedCaption();
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

}  // namespace orbanu
