/*
 * Builds the preview group box from one table of picture buttons. Each table row gives the
 * button's control, its slot in PictureButtons, its picture, place, tip, hint and controller
 * handler. The constructor fills every slot and then makes the PreviewController over the filled
 * buttons. BindButtons and ShowHints walk the same table again, so a row's click and hint always
 * belong to the button made from it.
 */
#include "app/preview_pane.h"

#include <QMenu>

#include "app/status_hints.h"
#include "app/window_controls.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_slider.h"
#include "preview/link_image_pictures.h"
#include "preview/snapshot_menu.h"
#include "preview/video_panel.h"

namespace orbanu {

namespace {

// A picture button: the window's control it is, and its slot among the
// pane's buttons.
struct PictureButton {
  WindowControl control;
  // A member pointer into PictureButtons: the constructor stores the new button through it, and
  // the binding and hints read the button back through the same pointer.
  TbsSkinButton* PictureButtons::*role;
  PreviewGlyph glyph;
  QRect place;
  const char* tip;
  const char* hint;  // in the status panel
  // Called on the pane's controller when the button is clicked. The stop row, for example, runs
  // Rewind.
  void (PreviewController::*handler)();
};

// In the order of creation, which stacks them: "取消声音" lies under the
// mute button, which covers it until muted.
const PictureButton kPictureButtons[] = {
    {WindowControl::PlayButton, &PictureButtons::play, PreviewGlyph::Play, {15, 192, 32, 29}, "播放", "播放",
     &PreviewController::Play},
    {WindowControl::PreviewPauseButton, &PictureButtons::pause, PreviewGlyph::Pause, {53, 192, 28, 27}, "暂停", "暂停",
     &PreviewController::Pause},
    {WindowControl::PreviewStopButton, &PictureButtons::stop, PreviewGlyph::Stop, {91, 192, 28, 27}, "停止", "停止",
     &PreviewController::Rewind},
    {WindowControl::UnmuteButton, &PictureButtons::unmute, PreviewGlyph::Unmute, {140, 190, 27, 29}, "静音",
     "取消声音", &PreviewController::Unmute},
    {WindowControl::MuteButton, &PictureButtons::mute, PreviewGlyph::Mute, {139, 190, 30, 27}, "静音", "静音",
     &PreviewController::Mute},
    {WindowControl::SnapshotButton, &PictureButtons::snapshot, PreviewGlyph::Snapshot, {189, 190, 28, 29}, "快照",
     "捕捉视频快照", &PreviewController::Snapshot},
    {WindowControl::SnapshotSettingsButton, &PictureButtons::settings, PreviewGlyph::Settings, {229, 190, 26, 29},
     "设置", "视频快照设置", &PreviewController::ReadSnapshotType},
};

}  // namespace

// rows_ is held by reference, so the model must outlive the pane.
PreviewPane::PreviewPane(const Services& services, QWidget& focusAfterPlay, QWidget* window)
    : QGroupBox("视频预览", window), rows_(services.rows) {
  Name(*this, WindowControl::PreviewPanel);
  setGeometry(586, 121, 271, 227);
  videoArea_ = new VideoPanel(this);
  Name(*videoArea_, WindowControl::VideoArea);
  videoArea_->setGeometry(9, 28, 251, 136);
  positionSlider_ = new TbsSkinSlider(this);
  Name(*positionSlider_, WindowControl::PositionSlider);
  positionSlider_->setGeometry(7, 164, 256, 26);

  for (const PictureButton& row : kPictureButtons) {
    auto* button = new TbsSkinButton({}, this);
    Name(*button, row.control);
    button->setGeometry(row.place);
    // The picture set is taken as a value: its normal picture is read first and the whole set is
    // then moved into LinkImagePictures, so it must not be read after the move.
    LinkImageSet pictures = PreviewPictures(row.glyph);
    // The mute button starts with a smaller picture than its normal one.
    button->SetGlyph(row.role == &PictureButtons::mute ? MuteStartPicture() : pictures.normal);
    new LinkImagePictures(button, std::move(pictures));
    button->setAutoRaise(true);
    button->setToolTip(QString::fromUtf8(row.tip));
    // Filling the slot is what lets BindButtons, ShowHints and the controller find this button.
    pictureButtons_.*row.role = button;
  }
  // Covered by the mute button until muted; hidden meanwhile, so that Tab
  // does not stop on a button nobody sees.
  pictureButtons_.unmute->hide();

  // These are addresses of the Services' referents, so the desktop, settings and folder dialog
  // must outlive the controller.
  PreviewServices preview;
  preview.desktop = &services.desktop;
  preview.settings = &services.settings;
  preview.folderDialog = &services.snapshotFolder;
  preview.window = this;
  // Made only after the loop, when every slot of pictureButtons_ holds its button.
  preview_ = std::make_unique<PreviewController>(
      PreviewControls{*positionSlider_, pictureButtons_, videoArea_, &focusAfterPlay, window}, services.log, preview);
  Name(*preview_->Snapshots()->menu, WindowControl::SnapshotMenu);
  // Binding comes after preview_ exists, because each click handler dereferences it.
  BindButtons();
}

PreviewPane::~PreviewPane() = default;

// A click calls the row's handler on whatever controller preview_ holds at the time of the click.
void PreviewPane::BindButtons() {
  for (const PictureButton& row : kPictureButtons)
    connect(pictureButtons_.*row.role, &QAbstractButton::clicked, this,
            [this, handler = row.handler] { (preview_.get()->*handler)(); });
}

// Hints come from the table's hint column, which can differ from the tip: the unmute button's tip
// is "静音", but its hint is "取消声音".
void PreviewPane::ShowHints(StatusHints& hints) {
  for (const PictureButton& row : kPictureButtons)
    hints.SetHint(pictureButtons_.*row.role, QString::fromUtf8(row.hint));
  hints.AddClearer(this);
}

void PreviewPane::SetFile(const QString& path) { preview_->SetFileName(path); }
void PreviewPane::Open() { preview_->OpenFile(); }
void PreviewPane::Stop() { preview_->StopPlayer(); }
void PreviewPane::ResetSlider() { preview_->ResetSlider(); }

// Answers from the model's selection, not from the file the preview shows.
bool PreviewPane::HasSelectedRow() const { return rows_.HasSelection(); }

}  // namespace orbanu
