// The main window's tool bar, at the places and sizes of the layout: the add
// button with its menu, the delete and clear buttons, a bevel, the hidden
// Options button, and the skin and web-site buttons.

#include <QFrame>
#include <QMenu>

#include "app/layout_places.h"
#include "app/main_window.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/skins/artwork.h"

namespace orbanu {

using layout::Panel;
using layout::PictureButton;
using layout::Place;

void MainWindow::BuildToolBar() {
  // The add menu, filled with the menus, drops from the add button.
  addMenu_ = new QMenu(this);
  Name(*addMenu_, WindowControl::AddMenu);
  toolBar_ = Panel(this, WindowControl::ToolBar, 0, 22, kClientWidth, 89);
  toolBar_->setFrameShape(QFrame::NoFrame);
  const auto toolButton = [this](TbsSkinButton* button) {
    button->setAutoRaise(true);
    button->setIconSize(QSize(64, 64));
    return button;
  };
  addButton_ = Place(new TbsSkinMenuSpeedButton(toolBar_), WindowControl::AddButton, 4, 6, 79, 76);
  addButton_->setIcon(Artwork::ToolPicture(ToolIcon::Add));
  addButton_->setIconSize(QSize(64, 64));
  addButton_->setMenu(addMenu_);
  deleteButton_ = toolButton(PictureButton(toolBar_, WindowControl::RemoveToolButton,
                                           groups_.Picture(ControlGroup::Delete, true), {}, 83, 6, 79, 76));
  clearButton_ = toolButton(PictureButton(toolBar_, WindowControl::ClearToolButton,
                                          groups_.Picture(ControlGroup::Clear, true), {}, 162, 6, 79, 76));
  QFrame* bevel = Place(new QFrame(toolBar_), WindowControl::ToolBarBevel, 245, 10, 2, 68);
  bevel->setFrameShape(QFrame::VLine);
  bevel->setFrameShadow(QFrame::Sunken);
  optionsButton_ = toolButton(PictureButton(toolBar_, WindowControl::OptionsToolButton,
                                            Artwork::ToolPicture(ToolIcon::Options), {}, 251, 6, 79, 76));
  optionsButton_->setVisible(false);
  // The invisible Options button takes no room on the tool bar.
  skinButton_ = toolButton(
      PictureButton(toolBar_, WindowControl::SkinButton, Artwork::ToolPicture(ToolIcon::Skin), {}, 251, 6, 79, 76));
  webSiteButton_ = toolButton(PictureButton(toolBar_, WindowControl::WebSiteButton,
                                            Artwork::ToolPicture(ToolIcon::WebSite), {}, 330, 6, 79, 76));
}

}  // namespace orbanu
