#include "app/preview_pane.h"

#include "app/status_hints.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_slider.h"
#include "preview/preview_glyphs.h"
#include "preview/video_panel.h"

namespace orbanu {

PreviewPane::PreviewPane(const Services& services, QWidget& focusAfterPlay, QWidget* window)
    : QGroupBox("视频预览", window), rows_(services.rows) {
  setObjectName("bsSkinPanel3");
  setGeometry(586, 121, 271, 227);
  videoArea_ = new VideoPanel(this);
  videoArea_->setObjectName("Panel6");
  videoArea_->setGeometry(9, 28, 251, 136);
  positionSlider_ = new TbsSkinSlider(this);
  positionSlider_->setObjectName("bsSkinSlider1");
  positionSlider_->setGeometry(7, 164, 256, 26);

  struct LinkImage {
    int number;
    PreviewGlyph glyph;
    QRect place;
    const char* tip;
  };
  // "取消声音" (7) lies under the mute button (4), which covers it until muted.
  const LinkImage images[] = {
      {1, PreviewGlyph::Play, {15, 192, 32, 29}, "播放"},      {2, PreviewGlyph::Pause, {53, 192, 28, 27}, "暂停"},
      {3, PreviewGlyph::Stop, {91, 192, 28, 27}, "停止"},      {7, PreviewGlyph::Unmute, {140, 190, 27, 29}, "静音"},
      {4, PreviewGlyph::Mute, {139, 190, 30, 27}, "静音"},     {5, PreviewGlyph::Snapshot, {189, 190, 28, 29}, "快照"},
      {6, PreviewGlyph::Settings, {229, 190, 26, 29}, "设置"},
  };
  for (const LinkImage& li : images) {
    auto* button = new TbsSkinButton({}, this);
    button->setObjectName("bsSkinLinkImage" + QString::number(li.number));
    button->setGeometry(li.place);
    button->SetGlyph(PreviewGlyphPicture(li.glyph, 24));
    button->setAutoRaise(true);
    button->setToolTip(QString::fromUtf8(li.tip));
    pictureButtons_[static_cast<size_t>(li.number)] = button;
  }
  // Covered by the mute button until muted; hidden meanwhile, so that Tab
  // does not stop on a button nobody sees.
  pictureButtons_[7]->hide();

  PreviewServices preview;
  preview.desktop = &services.desktop;
  preview.settings = &services.settings;
  preview.folderDialog = &services.snapshotFolder;
  preview.window = this;
  preview_ = std::make_unique<PreviewController>(
      PreviewControls{*positionSlider_, pictureButtons_, videoArea_, &focusAfterPlay, window}, services.log, preview);
  BindButtons();
}

PreviewPane::~PreviewPane() = default;

void PreviewPane::BindButtons() {
  const std::pair<int, void (PreviewController::*)()> commands[] = {
      {1, &PreviewController::Play},     {2, &PreviewController::Pause},    {3, &PreviewController::Rewind},
      {4, &PreviewController::Mute},     {5, &PreviewController::Snapshot}, {6, &PreviewController::ReadSnapshotType},
      {7, &PreviewController::Unmute},
  };
  for (const auto& [number, command] : commands)
    connect(pictureButtons_[static_cast<size_t>(number)], &QAbstractButton::clicked, this,
            [this, command = command] { (preview_.get()->*command)(); });
}

void PreviewPane::ShowHints(StatusHints& hints) {
  const char* const texts[] = {nullptr, "播放", "暂停", "停止", "静音", "捕捉视频快照", "视频快照设置", "取消声音"};
  for (size_t n = 1; n < pictureButtons_.size(); ++n) hints.SetHint(pictureButtons_[n], QString::fromUtf8(texts[n]));
  hints.AddClearer(this);
}

void PreviewPane::SetFile(const QString& path) { preview_->SetFileName(path); }
void PreviewPane::Open() { preview_->OpenFile(); }
void PreviewPane::Stop() { preview_->StopPlayer(); }
void PreviewPane::ResetSlider() { preview_->ResetSlider(); }

bool PreviewPane::HasSelectedRow() const { return rows_.HasSelection(); }

}  // namespace orbanu
