/*
 * Builds the six-tab settings pane: each page's controls are made at fixed positions, the output
 * place is tied to two of them, and the format and selector controls are handed to two catalog
 * objects. The constructor's order matters. The pages must exist before the Build calls fill them,
 * TieOutputPlace needs the existing-output selector and the folder edit, and PlugInCatalogs needs
 * every selector and outputs_. After that, the pane forwards job list requests to the catalog
 * controller and gives a run its options as selector indexes. The folder flows from the edit's
 * text into outputs_, which then emits OutputPlaceChanged.
 */
#include "app/settings_tabs_pane.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include "app/layout_places.h"
#include "app/status_hints.h"
#include "catalog_controls/catalog_controller.h"
#include "unreached/first_generation/first_generation_catalog.h"
#include "job_rows/job_list_model.h"
#include "jobs/after_run.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/open_failure.h"
#include "platform/product_info.h"
#include "settings/output_folder.h"

namespace orbanu {

using layout::ComboBox;
using layout::Label;
using layout::Place;

// The pane keeps references to the desktop, settings, folder dialog and focus target, so each of
// them must outlive it; outputs_ is built from the job rows.
SettingsTabsPane::SettingsTabsPane(const Services& services, QWidget* window)
    : QTabWidget(window),
      desktop_(services.desktop),
      settings_(services.settings),
      outputFolderDialog_(services.outputFolderDialog),
      focusAfter_(services.focusAfter),
      outputs_(services.rows) {
  Name(*this, WindowControl::SettingsTabs);
  setGeometry(4, 355, 575, 112);
  // The page is made without a parent, and addTab then takes it into the tab widget. Tabs take
  // indexes in call order, so the output format page is index 0.
  const auto page = [this](QWidget*& sheet, WindowControl role, const QString& caption) {
    sheet = new QWidget;
    Name(*sheet, role);
    addTab(sheet, caption);
  };
  page(outputFormatTab_, WindowControl::FormatTab, "输出格式");
  page(videoTab_, WindowControl::VideoTab, "视频参数");
  page(audioTab_, WindowControl::AudioTab, "音频参数");
  page(outputFolderTab_, WindowControl::OutputFolderTab, "输出目录");
  page(runTab_, WindowControl::ConversionTab, "转换设置");
  page(otherTab_, WindowControl::OtherTab, "其他设置");
  // Each Build call gets a page pointer that was set just above. The other page has a single box,
  // so it is filled inline below.
  BuildTabOutputFormat(outputFormatTab_, services.addMenu);
  BuildTabVideo(videoTab_);
  BuildTabAudio(audioTab_);
  BuildTabOutputFolder(outputFolderTab_);
  BuildTabRun(runTab_);
  // The live preview box is the only control on the other page.
  livePreviewBox_ = Place(new TbsSkinCheckRadioBox("转换时进行实时视频预览", otherTab_),
                          WindowControl::LivePreviewBox, 16, 24, 260, 22);
  connect(livePreviewBox_, &TbsSkinCheckRadioBox::Click, this,
          [this] { emit LivePreviewClicked(livePreviewBox_->Checked()); });
  setCurrentIndex(0);
  // Both calls below dereference controls made by the Build calls, so they must come last.
  TieOutputPlace();
  PlugInCatalogs(services.rows, services.job);
}

// The destructor is defined here, where the catalog classes are complete, as the unique_ptr
// members require.
SettingsTabsPane::~SettingsTabsPane() = default;

void SettingsTabsPane::BuildTabOutputFormat(QWidget* page, QMenu& addMenu) {
  outputFormatPanel_ = layout::Panel(page, WindowControl::FormatPanel, 0, 0, 569, 80);
  outputFormatPanel_->setFrameShape(QFrame::NoFrame);
  outputFormatLabel_ = Label(outputFormatPanel_, "输出格式：", 10, 24);
  Name(*outputFormatLabel_, WindowControl::FormatLabel);
  // The menu is parented to the pane rather than the panel because it pops up instead of sitting
  // in the layout.
  categoryMenu_ = new TbsSkinImagesMenu(this);
  Name(*categoryMenu_, WindowControl::CategoryMenu);
  categoryMenu_->SetColumnsCount(3);
  categoryButton_ =
      Place(new TbsSkinMenuSpeedButton(outputFormatPanel_), WindowControl::CategoryButton, 80, 6, 115, 57);
  categoryButton_->SetSkinImagesMenu(categoryMenu_);
  formatChooser_ = Place(new TbsSkinOfficeComboBox(outputFormatPanel_), WindowControl::FormatChooser, 205, 6, 318, 56);
  // Each list row is 60 pixels high, a little taller than the 56-pixel chooser.
  formatChooser_->SetListBoxItemHeight(60);
  formatChooser_->setContextMenuPolicy(Qt::CustomContextMenu);
  // addMenu is captured by reference, so the menu must outlive the pane. mapToGlobal turns the
  // chooser-local click point into the screen point that popup expects.
  connect(formatChooser_, &QWidget::customContextMenuRequested, this,
          [this, &addMenu](const QPoint& pos) { addMenu.popup(formatChooser_->mapToGlobal(pos)); });
  // It is placed at x 575, past the panel's width of 569, and also hidden; window commands list it
  // as a hidden Options button.
  optionsButton_ =
      Place(new TbsSkinButton("设置", outputFormatPanel_), WindowControl::FormatOptionsButton, 575, 6, 55, 51);
  optionsButton_->setVisible(false);
  // At y 126 it lies below the panel's height of 80.
  firstGenerationCategories_ =
      Place(new TbsSkinOfficeComboBox(outputFormatPanel_), WindowControl::FirstGenerationCategories, 521, 126, 119, 51);
  // Never seen, so never in the Tab order either.
  firstGenerationCategories_->setFocusPolicy(Qt::NoFocus);
}

// The selectors start empty here; their items come from the catalogs that PlugInCatalogs wires to
// them. Each combo sits 4 pixels above its label's y.
void SettingsTabsPane::BuildTabVideo(QWidget* page) {
  Label(page, "视频分辨率：", 12, 14);
  resolution_ = ComboBox(page, WindowControl::ResolutionSelector, 92, 10);
  Label(page, "视频比特率：", 292, 14);
  videoBitrate_ = ComboBox(page, WindowControl::VideoBitrateSelector, 372, 10);
  Label(page, "视频帧率：", 12, 48);
  frameRate_ = ComboBox(page, WindowControl::FrameRateSelector, 92, 44);
  Label(page, "视频缩放：", 292, 48);
  aspect_ = ComboBox(page, WindowControl::AspectSelector, 372, 44);
}

// This page uses the same two-column grid as the video page: labels at x 12 and 292, combos at x
// 92 and 372.
void SettingsTabsPane::BuildTabAudio(QWidget* page) {
  Label(page, "音频比特率：", 12, 14);
  audioBitrate_ = ComboBox(page, WindowControl::AudioBitrateSelector, 92, 10);
  Label(page, "音频采样率：", 292, 14);
  sampleRate_ = ComboBox(page, WindowControl::SampleRateSelector, 372, 10);
}

// The edit is read-only, so the folder changes only through SetOutputFolder. The event filter
// sends the focus on after each click on the edit.
void SettingsTabsPane::BuildTabOutputFolder(QWidget* page) {
  Label(page, "输出目录：", 12, 26);
  outputFolderEdit_ = Place(new QLineEdit(page), WindowControl::OutputFolderEdit, 80, 22, 300, 24);
  outputFolderEdit_->setReadOnly(true);
  outputFolderEdit_->setFocusPolicy(Qt::ClickFocus);
  outputFolderEdit_->installEventFilter(this);
  browseButton_ = Place(new QPushButton("浏览", page), WindowControl::OutputFolderBrowseButton, 392, 20, 75, 28);
  openFolderButton_ = Place(new QPushButton("打开", page), WindowControl::OutputFolderOpenButton, 476, 20, 75, 28);
  // Browse picks a new folder, and Open shows the current one; both hand the focus back to the job
  // list.
  connect(browseButton_, &QAbstractButton::clicked, this, &SettingsTabsPane::ChooseOutputFolder);
  connect(openFolderButton_, &QAbstractButton::clicked, this, &SettingsTabsPane::ShowOutputFolder);
}

void SettingsTabsPane::BuildTabRun(QWidget* page) {
  Label(page, "转换完成后：", 12, 14);
  afterRun_ = ComboBox(page, WindowControl::AfterRunSelector, 124, 10, 150);
  // Items follow kAfterRunChoices in order, so AfterRunIndex is an index into that table.
  for (const AfterRunChoice& choice : kAfterRunChoices) afterRun_->AddItem(choice.caption);
  afterRun_->SetItemIndex(0);
  Label(page, "输出文件存在时：", 290, 14);
  existingOutput_ = ComboBox(page, WindowControl::ExistingOutputSelector, 410, 10, 150);
  existingOutput_->SetItems({"直接覆盖", "自动重命名"});
  // The default is index 1, the rename entry.
  existingOutput_->SetItemIndex(1);
  Label(page, "同时转换的文件数：", 12, 48);
  filesAtOnce_ = ComboBox(page, WindowControl::FilesAtOnceSelector, 124, 44, 150);
  // The items are the strings "1" to "19", so index i holds the count i+1.
  for (int i = 1; i <= 19; ++i) filesAtOnce_->AddItem(QString::number(i));
  filesAtOnce_->SetItemIndex(0);
  Label(page, "CPU利用方式：", 290, 48);
  priority_ = ComboBox(page, WindowControl::PrioritySelector, 410, 44, 150);
  priority_->SetItems({"系统空闲时", "最低优先级", "较低优先级", "正常优先级"});
  // The default is index 3, normal priority; PriorityIndex ranges from 0 to 3.
  priority_->SetItemIndex(3);
}

// Every change to the folder or the mode reaches outputs_ first and only then emits
// OutputPlaceChanged, so listeners read the new place.
void SettingsTabsPane::TieOutputPlace() {
  const auto takeMode = [this] {
    outputs_.SetMode(ExistingOutputFromItemIndex(existingOutput_->ItemIndex()));
    emit OutputPlaceChanged();
  };
  // Running it once now gives outputs_ the default mode (index 1) before any Change event fires.
  takeMode();
  connect(existingOutput_, &TbsSkinComboBox::Change, this, takeMode);
  // QLineEdit emits textChanged for setText from code too, so SetOutputFolder updates outputs_
  // this way.
  connect(outputFolderEdit_, &QLineEdit::textChanged, this, [this](const QString& folder) {
    outputs_.SetFolder(folder);
    emit OutputPlaceChanged();
  });
}

void SettingsTabsPane::PlugInCatalogs(JobListModel& rows, WorkingJob& job) {
  // Both catalogs receive this same set of control references, including outputs_.
  const CatalogControls controls{
      *categoryMenu_,
      *categoryButton_,
      *formatChooser_,
      *resolution_,
      *videoBitrate_,
      *audioBitrate_,
      *aspect_,
      *frameRate_,
      *sampleRate_,
      outputs_,
  };
  // These lambdas are shared so that both catalogs route their signals alike. A Problem becomes a
  // warning box on the window with the product title.
  const auto focusJobList = [this] { focusAfter_.setFocus(); };
  const auto warn = [this](const QString& text) { desktop_.Warning(window(), product::kTitle, text); };
  // The signals are connected before SetUpControls runs, so a signal raised during set-up reaches
  // the pane.
  catalog_ = std::make_unique<CatalogController>(controls, rows, job);
  connect(catalog_.get(), &CatalogController::JobListFocusWanted, this, focusJobList);
  connect(catalog_.get(), &CatalogController::Problem, this, warn);
  catalog_->SetUpControls();
  // The first-generation catalog also gets the category combo placed off the panel.
  firstGeneration_ = std::make_unique<FirstGenerationCatalog>(controls, *firstGenerationCategories_, rows, job);
  connect(firstGeneration_.get(), &FirstGenerationCatalog::JobListFocusWanted, this, focusJobList);
  connect(firstGeneration_.get(), &FirstGenerationCatalog::Problem, this, warn);
  firstGeneration_->SetUpCategoryChooser();
}

// The edit shows the folder; the place follows its text.
void SettingsTabsPane::SetOutputFolder(const QString& folder) { outputFolderEdit_->setText(folder); }

// Showing the stored folder also stores it in outputs_ through textChanged.
void SettingsTabsPane::ShowStoredOutputFolder() { SetOutputFolder(ReadOutputFolder(settings_)); }

void SettingsTabsPane::ChooseOutputFolder() {
  // An empty optional means nothing was chosen; the folder and the focus then stay as they are.
  const std::optional<QString> folder = BrowseOutputFolder(outputFolderDialog_, settings_, window());
  if (!folder) return;
  SetOutputFolder(*folder);
  focusAfter_.setFocus();
}

void SettingsTabsPane::OpenOutputFolder(const OpenReport& report) {
  // The qualified name calls the namespace function, because the member of the same name hides it.
  orbanu::OpenOutputFolder(desktop_, outputs_.Folder(), report);
}

void SettingsTabsPane::ShowOutputFolder() {
  // The report that BoxOnOpenFailure makes from the window, the title, a caption and the current
  // folder goes to the open call.
  OpenOutputFolder(BoxOnOpenFailure(desktop_, {window(), product::kTitle}, QStringLiteral("输出文件夹"), outputs_.Folder()));
  focusAfter_.setFocus();
}

void SettingsTabsPane::ShowFirstCategory() {
  // The category menu's index is written without its change event, then the
  // catalog fills the chooser, which fills the selectors.
  categoryMenu_->SetItemIndex(0);
  catalog_->ShowCategoryFormats();
}

void SettingsTabsPane::SetOptionsUnlocked(bool unlocked) {
  // Thirteen controls are listed. The open button, the folder edit, the category button and the
  // live preview box are not, so their state is not changed here.
  QWidget* const options[] = {resolution_, videoBitrate_,  audioBitrate_,       aspect_,
                              frameRate_, sampleRate_, firstGenerationCategories_, formatChooser_,
                              browseButton_,   afterRun_,  existingOutput_,       filesAtOnce_,
                              priority_};
  for (QWidget* control : options) control->setEnabled(unlocked);
  // The catalog gets the inverse flag: unlocked false means locked true.
  catalog_->SetOptionsLocked(!unlocked);
}

int SettingsTabsPane::AfterRunIndex() const { return afterRun_->ItemIndex(); }
// For example, index 0 gives 1 and index 18 gives 19.
int SettingsTabsPane::FilesAtOnce() const {
  // The items are the counts 1 to 19 in order, and one is always shown.
  return filesAtOnce_->ItemIndex() + 1;
}
int SettingsTabsPane::PriorityIndex() const { return priority_->ItemIndex(); }

void SettingsTabsPane::ShowThreadCount(int count) {
  // The count is found by its text, so for count 4 the item "4" at index 3 is shown.
  filesAtOnce_->SetItemIndex(filesAtOnce_->Items().indexOf(QString::number(count)));
}

void SettingsTabsPane::ShowHints(StatusHints& hints) {
  // Only these three buttons show hints. The audio tab clears the panel only when the mouse leaves
  // it.
  hints.SetHint(categoryButton_, "选择输出视频类别");
  hints.SetHint(browseButton_, "选择视频输出目录");
  hints.SetHint(openFolderButton_, "打开视频输出目录");
  for (QWidget* widget : std::initializer_list<QWidget*>{outputFormatPanel_, this, tabBar(), outputFormatTab_, videoTab_,
                                                         outputFolderTab_, outputFormatLabel_})
    hints.AddClearer(widget);
  hints.AddLeaveClearer(audioTab_);
}

// The format and the selector indexes go with the job so that ShowJob can restore them when its
// row is shown again.
NewJobChoice SettingsTabsPane::NewJob(const std::string& inputPath) {
  NewJobChoice job;
  job.settings = catalog_->NewJobSettings(inputPath);
  job.format = catalog_->CurrentFormat();
  job.positions = catalog_->CurrentSelectorIndexes();
  return job;
}

void SettingsTabsPane::ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) {
  // The choice is unpacked into the menu index and the format index that the catalog takes.
  catalog_->ShowJob(format.categoryMenuIndex, format.formatIndex, positions);
}

QString SettingsTabsPane::OutputExtensionOf(const CategoryChoice& format) const {
  return catalog_->OutputExtensionOf(format);
}

// Only a button release moves the focus, so the press still reaches the edit. The event is never
// consumed, because the base result is returned.
bool SettingsTabsPane::eventFilter(QObject* watched, QEvent* event) {
  // The edit never keeps the focus.
  if (watched == outputFolderEdit_ && event->type() == QEvent::MouseButtonRelease) focusAfter_.setFocus();
  return QTabWidget::eventFilter(watched, event);
}

}  // namespace orbanu
