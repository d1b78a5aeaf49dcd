#include "app/settings_tabs_pane.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include "app/form_places.h"
#include "app/status_hints.h"
#include "catalog_controls/catalog_controller.h"
#include "catalog_controls/unreached/first_generation_catalog.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/shared_action.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/desktop/desktop_services.h"
#include "platform/product_info.h"
#include "settings/output_folder.h"

namespace orbanu {

using form::ComboBox;
using form::Label;
using form::Place;

SettingsTabsPane::SettingsTabsPane(const Services& services, QWidget* window)
    : QTabWidget(window),
      desktop_(services.desktop),
      settings_(services.settings),
      outputFolderDialog_(services.outputFolderDialog),
      focusAfter_(services.focusAfter),
      outputs_(services.rows) {
  setObjectName("bsSkinPageControl1");
  setGeometry(4, 355, 575, 112);
  const auto page = [this](QWidget*& sheet, const char* name, const QString& caption) {
    sheet = new QWidget;
    sheet->setObjectName(name);
    addTab(sheet, caption);
  };
  page(bsSkinTabSheet1, "bsSkinTabSheet1", "输出格式");
  page(bsSkinTabSheet2, "bsSkinTabSheet2", "视频参数");
  page(bsSkinTabSheet3, "bsSkinTabSheet3", "音频参数");
  page(bsSkinTabSheet4, "bsSkinTabSheet4", "输出目录");
  page(bsSkinTabSheet5, "bsSkinTabSheet5", "转换设置");
  page(bsSkinTabSheet6, "bsSkinTabSheet6", "其他设置");
  BuildTabOutputFormat(bsSkinTabSheet1, services.addMenu);
  BuildTabVideo(bsSkinTabSheet2);
  BuildTabAudio(bsSkinTabSheet3);
  BuildTabOutputFolder(bsSkinTabSheet4);
  BuildTabRun(bsSkinTabSheet5);
  bsSkinCheckRadioBox8 = Place(new TbsSkinCheckRadioBox("转换时进行实时视频预览", bsSkinTabSheet6),
                               "bsSkinCheckRadioBox8", 16, 24, 260, 22);
  connect(bsSkinCheckRadioBox8, &TbsSkinCheckRadioBox::Click, this,
          [this] { emit LivePreviewClicked(bsSkinCheckRadioBox8->Checked()); });
  setCurrentIndex(0);
  TieOutputPlace();
  PlugInCatalogs(services.rows, services.job);
}

SettingsTabsPane::~SettingsTabsPane() = default;

void SettingsTabsPane::BuildTabOutputFormat(QWidget* page, QMenu& addMenu) {
  bsSkinPanel2 = form::Panel(page, "bsSkinPanel2", 0, 0, 569, 80);
  bsSkinPanel2->setFrameShape(QFrame::NoFrame);
  bsSkinStdLabel1 = Label(bsSkinPanel2, "输出格式：", 10, 24);
  bsSkinStdLabel1->setObjectName("bsSkinStdLabel1");
  bsSkinImagesMenu1 = new TbsSkinImagesMenu(this);
  bsSkinImagesMenu1->setObjectName("bsSkinImagesMenu1");
  bsSkinImagesMenu1->SetColumnsCount(3);
  bsSkinMenuSpeedButton2 = Place(new TbsSkinMenuSpeedButton(bsSkinPanel2), "bsSkinMenuSpeedButton2", 80, 6, 115, 57);
  bsSkinMenuSpeedButton2->SetSkinImagesMenu(bsSkinImagesMenu1);
  bsSkinOfficeComboBox1 = Place(new TbsSkinOfficeComboBox(bsSkinPanel2), "bsSkinOfficeComboBox1", 205, 6, 318, 56);
  bsSkinOfficeComboBox1->SetListBoxItemHeight(60);
  bsSkinOfficeComboBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(bsSkinOfficeComboBox1, &QWidget::customContextMenuRequested, this,
          [this, &addMenu](const QPoint& pos) { addMenu.popup(bsSkinOfficeComboBox1->mapToGlobal(pos)); });
  bsSkinButton1 = Place(new TbsSkinButton("设置", bsSkinPanel2), "bsSkinButton1", 575, 6, 55, 51);
  bsSkinButton1->setVisible(false);
  bsSkinOfficeComboBox2 = Place(new TbsSkinOfficeComboBox(bsSkinPanel2), "bsSkinOfficeComboBox2", 521, 126, 119, 51);
  // Never seen, so never in the Tab order either.
  bsSkinOfficeComboBox2->setFocusPolicy(Qt::NoFocus);
}

void SettingsTabsPane::BuildTabVideo(QWidget* page) {
  Label(page, "视频分辨率：", 12, 14);
  bsSkinComboBox1 = ComboBox(page, "bsSkinComboBox1", 92, 10);
  Label(page, "视频比特率：", 292, 14);
  bsSkinComboBox2 = ComboBox(page, "bsSkinComboBox2", 372, 10);
  Label(page, "视频帧率：", 12, 48);
  bsSkinComboBox9 = ComboBox(page, "bsSkinComboBox9", 92, 44);
  Label(page, "视频缩放：", 292, 48);
  bsSkinComboBox4 = ComboBox(page, "bsSkinComboBox4", 372, 44);
}

void SettingsTabsPane::BuildTabAudio(QWidget* page) {
  Label(page, "音频比特率：", 12, 14);
  bsSkinComboBox3 = ComboBox(page, "bsSkinComboBox3", 92, 10);
  Label(page, "音频采样率：", 292, 14);
  bsSkinComboBox10 = ComboBox(page, "bsSkinComboBox10", 372, 10);
}

void SettingsTabsPane::BuildTabOutputFolder(QWidget* page) {
  Label(page, "输出目录：", 12, 26);
  Video_OutPut_Folder_Edit = Place(new QLineEdit(page), "Video_OutPut_Folder_Edit", 80, 22, 300, 24);
  Video_OutPut_Folder_Edit->setReadOnly(true);
  Video_OutPut_Folder_Edit->setFocusPolicy(Qt::ClickFocus);
  Video_OutPut_Folder_Edit->installEventFilter(this);
  bsSkinButton5 = Place(new QPushButton("浏览", page), "bsSkinButton5", 392, 20, 75, 28);
  bsSkinButton6 = Place(new QPushButton("打开", page), "bsSkinButton6", 476, 20, 75, 28);
  connect(bsSkinButton5, &QAbstractButton::clicked, this, &SettingsTabsPane::ChooseOutputFolder);
  connect(bsSkinButton6, &QAbstractButton::clicked, this, &SettingsTabsPane::ShowOutputFolder);
}

void SettingsTabsPane::BuildTabRun(QWidget* page) {
  Label(page, "转换完成后：", 12, 14);
  bsSkinComboBox5 = ComboBox(page, "bsSkinComboBox5", 124, 10, 150);
  bsSkinComboBox5->SetItems({"打开输出文件夹", "关闭计算机", "不进行任何操作"});
  bsSkinComboBox5->SetItemIndex(0);
  Label(page, "输出文件存在时：", 290, 14);
  bsSkinComboBox6 = ComboBox(page, "bsSkinComboBox6", 410, 10, 150);
  bsSkinComboBox6->SetItems({"直接覆盖", "自动重命名"});
  bsSkinComboBox6->SetItemIndex(1);
  Label(page, "同时转换的文件数：", 12, 48);
  bsSkinComboBox7 = ComboBox(page, "bsSkinComboBox7", 124, 44, 150);
  for (int i = 1; i <= 19; ++i) bsSkinComboBox7->AddItem(QString::number(i));
  bsSkinComboBox7->SetItemIndex(0);
  Label(page, "CPU利用方式：", 290, 48);
  bsSkinComboBox8 = ComboBox(page, "bsSkinComboBox8", 410, 44, 150);
  bsSkinComboBox8->SetItems({"系统空闲时", "最低优先级", "较低优先级", "正常优先级"});
  bsSkinComboBox8->SetItemIndex(3);
}

void SettingsTabsPane::TieOutputPlace() {
  const auto takeMode = [this] {
    outputs_.SetMode(ExistingOutputFromItemIndex(bsSkinComboBox6->ItemIndex()));
    emit OutputPlaceChanged();
  };
  takeMode();
  connect(bsSkinComboBox6, &TbsSkinComboBox::Change, this, takeMode);
  connect(Video_OutPut_Folder_Edit, &QLineEdit::textChanged, this, [this](const QString& folder) {
    outputs_.SetFolder(folder);
    emit OutputPlaceChanged();
  });
}

void SettingsTabsPane::PlugInCatalogs(JobListModel& rows, WorkingJob& job) {
  const CatalogControls controls{
      *bsSkinImagesMenu1,
      *bsSkinMenuSpeedButton2,
      *bsSkinOfficeComboBox1,
      *bsSkinComboBox1,
      *bsSkinComboBox2,
      *bsSkinComboBox3,
      *bsSkinComboBox4,
      *bsSkinComboBox9,
      *bsSkinComboBox10,
      outputs_,
  };
  const auto focusJobList = [this] { focusAfter_.setFocus(); };
  catalog_ = std::make_unique<CatalogController>(controls, rows, job);
  connect(catalog_.get(), &CatalogController::JobListFocusWanted, this, focusJobList);
  catalog_->SetUpControls();
  firstGeneration_ = std::make_unique<FirstGenerationCatalog>(controls, *bsSkinOfficeComboBox2, rows, job);
  connect(firstGeneration_.get(), &FirstGenerationCatalog::JobListFocusWanted, this, focusJobList);
  connect(firstGeneration_.get(), &FirstGenerationCatalog::Problem, this,
          [this](const QString& text) { desktop_.Warning(window(), product::kTitle, text); });
  firstGeneration_->SetUpCategoryChooser();
}

// The edit shows the folder; the place follows its text.
void SettingsTabsPane::SetOutputFolder(const QString& folder) { Video_OutPut_Folder_Edit->setText(folder); }

void SettingsTabsPane::ShowStoredOutputFolder() { SetOutputFolder(ReadOutputFolder(settings_)); }

void SettingsTabsPane::ChooseOutputFolder() {
  const std::optional<QString> folder = BrowseOutputFolder(outputFolderDialog_, settings_, window());
  if (!folder) return;
  SetOutputFolder(*folder);
  focusAfter_.setFocus();
}

void SettingsTabsPane::ShowOutputFolder() {
  OpenOutputFolder(desktop_, outputs_.Folder());
  focusAfter_.setFocus();
}

void SettingsTabsPane::ShowFirstCategory() {
  // The category menu's index is written without its change event, then the
  // catalog fills the chooser, which fills the selectors.
  bsSkinImagesMenu1->SetItemIndex(0);
  catalog_->ShowCategoryFormats();
}

void SettingsTabsPane::SetOptionsUnlocked(bool unlocked) {
  QWidget* const options[] = {bsSkinComboBox1, bsSkinComboBox2,  bsSkinComboBox3,       bsSkinComboBox4,
                              bsSkinComboBox9, bsSkinComboBox10, bsSkinOfficeComboBox2, bsSkinOfficeComboBox1,
                              bsSkinButton5,   bsSkinComboBox5,  bsSkinComboBox6,       bsSkinComboBox7,
                              bsSkinComboBox8};
  for (QWidget* control : options) control->setEnabled(unlocked);
  catalog_->SetOptionsLocked(!unlocked);
}

int SettingsTabsPane::AfterRunIndex() const { return bsSkinComboBox5->ItemIndex(); }
QString SettingsTabsPane::ThreadCountText() const { return bsSkinComboBox7->Text(); }
int SettingsTabsPane::PriorityIndex() const { return bsSkinComboBox8->ItemIndex(); }

void SettingsTabsPane::ShowThreadCount(int count) {
  bsSkinComboBox7->SetItemIndex(bsSkinComboBox7->Items().indexOf(QString::number(count)));
}

void SettingsTabsPane::ShareOptionsItem(QAction& item) { ShareAction(*bsSkinButton1, item); }

void SettingsTabsPane::ShowHints(StatusHints& hints) {
  hints.SetHint(bsSkinMenuSpeedButton2, "选择输出视频类别");
  hints.SetHint(bsSkinButton5, "选择视频输出目录");
  hints.SetHint(bsSkinButton6, "打开视频输出目录");
  for (QWidget* widget : std::initializer_list<QWidget*>{bsSkinPanel2, this, tabBar(), bsSkinTabSheet1, bsSkinTabSheet2,
                                                         bsSkinTabSheet4, bsSkinStdLabel1})
    hints.AddClearer(widget);
  hints.AddLeaveClearer(bsSkinTabSheet3);
}

NewJobChoice SettingsTabsPane::NewJob(const std::string& inputPath) {
  NewJobChoice job;
  job.settings = catalog_->NewJobSettings(inputPath);
  job.format = catalog_->CurrentFormat();
  job.positions = catalog_->CurrentSelectorIndexes();
  return job;
}

void SettingsTabsPane::ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) {
  catalog_->ShowJob(format.categoryMenuIndex, format.formatIndex, positions);
}

QString SettingsTabsPane::OutputExtensionOf(const CategoryChoice& format) const {
  return catalog_->OutputExtensionOf(format);
}

bool SettingsTabsPane::eventFilter(QObject* watched, QEvent* event) {
  // The edit never keeps the focus.
  if (watched == Video_OutPut_Folder_Edit && event->type() == QEvent::MouseButtonRelease) focusAfter_.setFocus();
  return QTabWidget::eventFilter(watched, event);
}

}  // namespace orbanu
