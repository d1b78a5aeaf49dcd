// The main window's tool bar, at the places and sizes of the form: the add
// button with its menu, the delete and clear buttons, a bevel, the hidden
// Options button, and the skin and web-site buttons.

#include <QFrame>
#include <QMenu>

#include "app/form_places.h"
#include "app/main_window.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/skins/artwork.h"

namespace orbanu {

using form::Panel;
using form::PictureButton;
using form::Place;

void MainWindow::BuildToolBar() {
  // The add menu, filled with the menus, drops from the add button.
  addMenu_ = new QMenu(this);
  addMenu_->setObjectName("bsSkinPopupMenu1");
  toolBar_ = Panel(this, "bsSkinToolBar2", 0, 22, kClientWidth, 89);
  toolBar_->setFrameShape(QFrame::NoFrame);
  const auto toolButton = [this](TbsSkinButton* button) {
    button->setAutoRaise(true);
    button->setIconSize(QSize(64, 64));
    return button;
  };
  addButton_ = Place(new TbsSkinMenuSpeedButton(toolBar_), "bsSkinMenuSpeedButton1", 4, 6, 79, 76);
  addButton_->setIcon(Artwork::ToolPicture(ToolIcon::Add));
  addButton_->setIconSize(QSize(64, 64));
  addButton_->setMenu(addMenu_);
  deleteButton_ = toolButton(
      PictureButton(toolBar_, "bsSkinButton7", groups_.Picture(ControlGroup::Delete, true), {}, 83, 6, 79, 76));
  clearButton_ = toolButton(
      PictureButton(toolBar_, "bsSkinButton8", groups_.Picture(ControlGroup::Clear, true), {}, 162, 6, 79, 76));
  QFrame* bevel = Place(new QFrame(toolBar_), "bsSkinBevel1", 245, 10, 2, 68);
  bevel->setFrameShape(QFrame::VLine);
  bevel->setFrameShadow(QFrame::Sunken);
  optionsButton_ = toolButton(
      PictureButton(toolBar_, "bsSkinButton19", Artwork::ToolPicture(ToolIcon::Options), {}, 251, 6, 79, 76));
  optionsButton_->setVisible(false);
  // The invisible Options button takes no room on the tool bar.
  skinButton_ = toolButton(
      PictureButton(toolBar_, "bsSkinButton9", Artwork::ToolPicture(ToolIcon::Skin), {}, 251, 6, 79, 76));
  webSiteButton_ = toolButton(
      PictureButton(toolBar_, "bsSkinButton24", Artwork::ToolPicture(ToolIcon::WebSite), {}, 330, 6, 79, 76));
}

}  // namespace orbanu
