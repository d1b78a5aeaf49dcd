// Regions of the main window at the places and sizes of the form.

#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "app/form_places.h"
#include "app/main_window.h"
#include "job_rows/job_list_columns.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_list_view.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_slider.h"
#include "platform/controls/skin_status_panel.h"
#include "platform/skins/artwork.h"
#include "preview/video_panel.h"

namespace orbanu {

using form::ComboBox;
using form::Label;
using form::Panel;
using form::PictureButton;
using form::Place;

void TForm1::BuildToolBar() {
  bsSkinToolBar2 = Panel(this, "bsSkinToolBar2", 0, 22, kClientWidth, 89);
  bsSkinToolBar2->setFrameShape(QFrame::NoFrame);
  const auto toolButton = [this](TbsSkinButton* button) {
    button->setAutoRaise(true);
    button->setIconSize(QSize(64, 64));
    return button;
  };
  bsSkinMenuSpeedButton1 = Place(new TbsSkinMenuSpeedButton(bsSkinToolBar2), "bsSkinMenuSpeedButton1", 4, 6, 79, 76);
  bsSkinMenuSpeedButton1->setIcon(Artwork::ToolPicture(ToolIcon::Add));
  bsSkinMenuSpeedButton1->setIconSize(QSize(64, 64));
  bsSkinMenuSpeedButton1->setMenu(bsSkinPopupMenu1);
  bsSkinButton7 = toolButton(
      PictureButton(bsSkinToolBar2, "bsSkinButton7", Groups.Picture(ControlGroup::Delete, true), {}, 83, 6, 79, 76));
  bsSkinButton8 = toolButton(
      PictureButton(bsSkinToolBar2, "bsSkinButton8", Groups.Picture(ControlGroup::Clear, true), {}, 162, 6, 79, 76));
  bsSkinBevel1 = Place(new QFrame(bsSkinToolBar2), "bsSkinBevel1", 245, 10, 2, 68);
  bsSkinBevel1->setFrameShape(QFrame::VLine);
  bsSkinBevel1->setFrameShadow(QFrame::Sunken);
  bsSkinButton19 = toolButton(
      PictureButton(bsSkinToolBar2, "bsSkinButton19", Artwork::ToolPicture(ToolIcon::Options), {}, 251, 6, 79, 76));
  bsSkinButton19->setVisible(false);
  // The invisible Options button takes no room on the tool bar.
  bsSkinButton9 = toolButton(
      PictureButton(bsSkinToolBar2, "bsSkinButton9", Artwork::ToolPicture(ToolIcon::Skin), {}, 251, 6, 79, 76));
  bsSkinButton24 = toolButton(
      PictureButton(bsSkinToolBar2, "bsSkinButton24", Artwork::ToolPicture(ToolIcon::WebSite), {}, 330, 6, 79, 76));
}

}  // namespace orbanu
