// The creation handler and the procedures it runs: job slots, output
// folder, open-dialog filters, skin, screens and the save-picture dialog.

#include <QDir>
#include <QLineEdit>
#include <QTableView>

#include "app/main_window.h"
#include "app/main_window_ports.h"
#include "job_rows/output_place.h"
#include "jobs/job_list_controller.h"
#include "preview/preview_controller.h"
#include "settings/output_folder.h"
#include "settings/skin_setting.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/skins/select_skin_dialog.h"
#include "platform/skins/skin_store.h"

namespace orbanu {

namespace {

// The windowed controls placed directly on the main window, in tab order,
// as the preview may name its screen after one of them.
const char* const kDirectControlsInTabOrder[] = {
    "bsSkinMainMenuBar1", "bsSkinToolBar2", "Panel1",  "bsSkinPanel1", "bsSkinPanel3",
    "Panel3",             "bsSkinPanel5",   "bsSkinPanel4", "Button19", "Button27",
    "edt",                "Panel4",         "Panel5",  "Panel6",       "bsSkinPageControl1",
    "Panel7",             "bsSkinPanel7",   "bsSkinStatusBar1",
};

}  // namespace

void TForm1::FormCreate() {
  Button15Click();
  Button17Click();
  Button21Click();
  Button3Click();
  // The category menu's index is written without its change event, then the
  // catalog fills the chooser, which fills the selectors.
  bsSkinImagesMenu1->SetItemIndex(0);
  Button30Click();
  FillScreens();
  SavePictureDialog1.overwritePrompt = true;
  SavePictureDialog1.hideReadOnly = true;
  SavePictureDialog1.extensionDifferent = true;
  SavePictureDialog1.pathMustExist = true;
  SavePictureDialog1.enableSizing = true;
  SavePictureDialog1.filter = "Bitmaps (*.bmp)|*.bmp|JPEG Image File |*.jpg;*.jpeg";
  SavePictureDialog1.defaultExt = "bmp";
  Preview->ReleaseSlider();
}

void TForm1::TieOutputPlace() {
  outputs_ = std::make_unique<OutputPlace>(*jobRows);
  // The rows' names follow the place at once (none yet while the window is made).
  const auto takeMode = [this] {
    outputs_->SetMode(ExistingOutputFromItemIndex(bsSkinComboBox6->ItemIndex()));
    if (JobList) JobList->FollowOutputPlace();
  };
  takeMode();
  bsSkinComboBox6->OnChange = takeMode;
  connect(Video_OutPut_Folder_Edit, &QLineEdit::textChanged, this, [this](const QString& folder) {
    outputs_->SetFolder(folder);
    if (JobList) JobList->FollowOutputPlace();
  });
}

const OutputPlace& TForm1::Outputs() const { return *outputs_; }

// The edit shows the folder; the place follows its text.
void TForm1::SetOutputFolder(const QString& folder) { Video_OutPut_Folder_Edit->setText(folder); }

void TForm1::Button17Click() { SetOutputFolder(ReadOutputFolder(Settings)); }

void TForm1::Button20Click() { OpenOutputFolder(Desktop, outputs_->Folder()); }

void TForm1::bsSkinButton5Click() {
  const std::optional<QString> folder = BrowseOutputFolder(bsSkinSelectDirectoryDialog2, Settings, this);
  if (!folder) return;
  SetOutputFolder(*folder);
  lvFiles->setFocus();
}

void TForm1::bsSkinButton6Click() {
  Button20Click();
  lvFiles->setFocus();
}

// The edit never keeps the focus.
void TForm1::Video_OutPut_Folder_EditClick() { lvFiles->setFocus(); }

void TForm1::Button21Click() {
  const QString filter = QStringLiteral(
      "所有文件格式 (*.*)|*.*|"
      "支持的视频/音频文件格式|*.AVI;*.ASF;*.asx;*.WMV;*.AVS;*.FLV;*.MKV;*.MOV;*.3GP;*.MP4;*.MPG;*.MPEG;"
      "*.DAT;*.OGM;*.VOB;*.RM;*.RMVB;*.TS;*.TP;*.IFO;*.NSV;*.MP3;*.AAC;*.WAV;*.WMA;*.CDA;*.SWF;"
      "*.FLAC;*.M4A;*.MID;*.MKA;*.MP2;*.MPA;*.MPC;*.APE;*.OFR;*.OGG;*.RA;*.WV;*.TTA;*.AC3;*.DTS;*.DV;"
      "*.m4v;*.3g2;*.mkv;*.dv;*.yuv;*.h261;*.h264;*.mjpeg;*.dif;*.m4v;*.3gpp;*.3gp2;*.qt|"
      "支持的视频文件格式|*.AVI;*.ASF;*.asx;*.WMV;*.AVS;*.FLV;*.MKV;*.MOV;*.3GP;*.MP4;*.MPG;*.MPEG;"
      "*.DAT;*.OGM;*.VOB;*.RM;*.RMVB;*.TS;*.TP;*.IFO;*.NSV;*.SWF;*.WV;*.TTA;*.AC3;*.DTS;*.DV;*.m4v;"
      "*.3g2;*.mkv;*.dv;*.yuv;*.h261;*.h264;*.mjpeg;*.dif;*.m4v;*.3gpp;*.3gp2;*.qt|"
      "支持的音频文件格式|*.MP3;*.AAC;*.WAV;*.WMA;*.CDA;*.FLAC;*.M4A;*.MID;*.MKA;*.MP2;*.MPA;*.MPC;"
      "*.APE;*.OFR;*.OGG;*.RA;*.WV;*.TTA;*.AC3|");
  for (OpenFileRequest* dialog : {&OpenDialog1, &OpenDialog2}) {
    dialog->title = "打开文件";
    dialog->filter = filter;
    dialog->filterIndex = 1;
    // The home folder stands for the drive root they opened on; after a
    // confirmed choice they open where it was made.
    if (dialog->folder.isEmpty()) dialog->folder = QDir::homePath();
  }
}

void TForm1::Button3Click() {
  if (const std::optional<int> index = ReadSkinIndex(Settings))
    SelectSkin(*index);
  else
    bsSkinData1.Apply();  // the skin on screen stays
}

void TForm1::Button4Click() { StoreSkinIndex(Settings, bsSkinData1.SkinIndex()); }

void TForm1::SelectSkin(int index) { bsSkinData1.SelectSkin(index); }

std::optional<int> TForm1::RunSkinDialog() {
  SelectSkinDialog dialog(this);
  int index = bsSkinData1.SkinIndex();
  if (!dialog.Execute(index)) return std::nullopt;
  return index;
}

void TForm1::ShowThreadCount(int count) {
  bsSkinComboBox7->SetItemIndex(bsSkinComboBox7->Items().indexOf(QString::number(count)));
}

void TForm1::FillScreens() {
  WindowPreviewOptions& options = *previewOptions_;
  options.cboScreens.Items = {"Panel6"};
  for (const char* name : kDirectControlsInTabOrder) options.cboScreens.Items << name;
  options.cboScreens.ItemIndex = 0;
  options.cboVideoDriver = {{"Default", "DDraw", "GDI"}, 0};
  options.cboAudioDriver = {{"Default", "DSound", "waveOut"}, 0};
}

}  // namespace orbanu
