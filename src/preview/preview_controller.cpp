#include "preview/preview_controller.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include "platform/controls/skin_button.h"
#include "platform/controls/skin_slider.h"
#include "platform/mmo_log.h"
#include "platform/notice_pump.h"
#include "platform/paths.h"
#include "preview/link_image_pictures.h"
#include "preview/preview_numbers.h"
#include "preview/snapshot_menu.h"
#include "preview/video_panel.h"

namespace orbanu {
namespace {

// A left press on the snapshot settings button pops the menu up.
class LeftPress : public QObject {
 public:
  LeftPress(QWidget* target, std::function<void()> onPress) : QObject(target), onPress_(std::move(onPress)) {
    target->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      onPress_();
    return false;
  }

 private:
  std::function<void()> onPress_;
};

}  // namespace

PreviewController::PreviewController(const PreviewControls& controls, MmoLog& log, PreviewServices services)
    : c_(controls), log_(log), services_(std::move(services)) {
  c_.bsSkinSlider1.OnMouseDown = [this] { SliderPressed(); };
  c_.bsSkinSlider1.OnMouseUp = [this] { SliderReleased(); };
  FFPlayer.OnFileOpen = [this](int64_t d, int w, int h, int& sw, int& sh) { FileOpened(d, w, h, sw, sh); };
  FFPlayer.OnPosition = [this](int64_t pts) { PositionChanged(pts); };
  FFPlayer.OnState = [this](TPlayState state) { StateChanged(state); };
  FFPlayer.OnLog = [this](const std::string& line) { log_.Add(QString::fromStdString(line)); };
  pump_ = std::make_unique<NoticePump>(FFPlayer.Reports());
  if (services_.desktop && services_.settings && services_.folderDialog)
    snapshots_ = std::make_unique<SnapshotMenu>(c_.window, *services_.desktop, *services_.settings,
                                                *services_.folderDialog);

  const PreviewGlyph glyphs[] = {PreviewGlyph::Play,     PreviewGlyph::Play,     PreviewGlyph::Pause,
                                 PreviewGlyph::Stop,     PreviewGlyph::Mute,     PreviewGlyph::Snapshot,
                                 PreviewGlyph::Settings, PreviewGlyph::Unmute};
  for (size_t k = 1; k < c_.bsSkinLinkImage.size(); ++k) {
    TbsSkinButton* button = c_.bsSkinLinkImage[k];
    if (!button) continue;
    const LinkImageSet pictures = PreviewPictures(glyphs[k]);
    button->SetGlyph(k == 4 ? MuteStartPicture() : pictures.normal);
    new LinkImagePictures(button, pictures);
  }
  if (TbsSkinButton* settings = c_.bsSkinLinkImage[6]) {
    new LeftPress(settings, [this] { ShowSnapshotMenu(QCursor::pos()); });
    // The menu took the release of the press: the button is not left down,
    // nor drawn under the mouse when the mouse left it for the menu (no
    // leave event reaches it while the menu holds the mouse).
    if (snapshots_)
      QObject::connect(snapshots_->bsSkinPopupMenu2, &QMenu::aboutToHide, settings, [settings] {
        settings->setDown(false);
        if (!settings->rect().contains(settings->mapFromGlobal(QCursor::pos()))) {
          settings->setAttribute(Qt::WA_UnderMouse, false);
          settings->update();
        }
      });
    // A right click shows the same menu, as the button's own popup menu.
    settings->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(settings, &QWidget::customContextMenuRequested, settings,
                     [this, settings](const QPoint& at) { ShowSnapshotMenu(settings->mapToGlobal(at)); });
  }
}

PreviewController::~PreviewController() {
  DetachPlayerEvents();
  FFPlayer.OnFileOpen = nullptr;
  FFPlayer.OnLog = nullptr;
}

void PreviewController::FocusList() {
  if (c_.lvFiles) c_.lvFiles->setFocus();
}

void PreviewController::ResetSlider() { c_.bsSkinSlider1.SetValue(0); }

// ---- opening and the transport buttons

void PreviewController::OpenInPanel() {
  const bool paused = services_.openPaused ? services_.openPaused() : true;
  if (!FFPlayer.Open(PathBytes(fileName_), c_.Panel6, paused)) log_.Add(QString::fromStdString(FFPlayer.LastErrMsg()));
}

void PreviewController::OpenFile() {
  if (!FFPlayer.AVLibLoaded() && !FFPlayer.LoadAVLib((ProgramFolder() + "/LibAV").toStdString())) {
    log_.Add(QString::fromStdString(FFPlayer.LastErrMsg()));
    return;
  }
  FScreenControl = services_.screenControl ? services_.screenControl() : c_.Panel6;
  const int video = services_.videoDriverIndex ? services_.videoDriverIndex() : 0;
  const int audio = services_.audioDriverIndex ? services_.audioDriverIndex() : 0;
  FFPlayer.VideoDriver = video == 1 ? TVideoDriver::vdDirectDraw : video == 2 ? TVideoDriver::vdGDI : TVideoDriver::vdDefault;
  FFPlayer.AudioDriver = audio == 1 ? TAudioDriver::adDirectSound : audio == 2 ? TAudioDriver::adWaveOut : TAudioDriver::adDefault;
  OpenInPanel();
}

void PreviewController::StopPlayer() { FFPlayer.Stop(true); }

void PreviewController::Play() {
  FFPlayer.Resume();
  FocusList();
}

void PreviewController::Pause() {
  FFPlayer.Pause();
  FocusList();
}

void PreviewController::Rewind() {
  if (!services_.hasSelectedRow || !services_.hasSelectedRow()) return;
  FFPlayer.Stop(true);
  OpenInPanel();
  FocusList();
}

void PreviewController::Mute() { ShowMuted(true); }

void PreviewController::Unmute() { ShowMuted(false); }

void PreviewController::ShowMuted(bool muted) {
  FFPlayer.SetMute(muted);
  // The unmute button lies under the mute button; one of them shows.
  if (TbsSkinButton* hidden = c_.bsSkinLinkImage[muted ? 4 : 7]) hidden->hide();
  if (TbsSkinButton* shown = c_.bsSkinLinkImage[muted ? 7 : 4]) shown->show();
  bsSkinButton20Visible = muted;
  bsSkinButton16Visible = !muted;
}

void PreviewController::SetVolume(int position) { FFPlayer.SetAudioVolume(position); }

// ---- snapshots

void PreviewController::Snapshot() {
  if (snapshots_) snapshots_->Take(FFPlayer.CurrentFrame(), fileName_);
}

void PreviewController::ReadSnapshotType() {
  if (snapshots_) snapshots_->ReadType();
}

void PreviewController::ShowSnapshotMenu(const QPoint& globalPos) {
  if (snapshots_) snapshots_->Popup(globalPos);
}

// ---- the slider

void PreviewController::SliderPressed() {
  sliderState_ = QStringLiteral("Down");
  FFPlayer.Pause();
}

void PreviewController::SliderReleased() {
  FFPlayer.Pause();
  FFPlayer.Seek(SeekTargetFor(FDuration, c_.bsSkinSlider1.Value(), c_.bsSkinSlider1.MaxValue()), 0);
  FFPlayer.Resume();
  ReleaseSlider();
}

// ---- the player's reports

void PreviewController::FileOpened(int64_t duration, int frameWidth, int frameHeight, int& screenWidth,
                                   int& screenHeight) {
  log_.Add(QString::fromStdString(FFPlayer.AVProbe().FileInfoText()));
  log_.Add(FileOpenLine(duration, frameWidth, frameHeight));
  if (FScreenControl) {
    screenWidth = FScreenControl->width();
    screenHeight = FScreenControl->height();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    screenWidth = screen->virtualGeometry().width();
    screenHeight = screen->virtualGeometry().height();
  }
  FDuration = duration;
  Label2 = SecondsText(duration);
  Label3 = QStringLiteral("0.0");
  c_.bsSkinSlider1.SetIncrement(5);
  c_.bsSkinSlider1.SetMaxValue(c_.bsSkinSlider1.width());
  c_.bsSkinSlider1.SetValue(0);
  FillStreamLists();
}

void PreviewController::FillStreamLists() {
  const TAVProbe& probe = FFPlayer.AVProbe();
  cboVideo = cboAudio = cboSubtitle = StreamList{};
  for (int i = 0; i < probe.StreamCount(); ++i) {
    if (probe.IsVideoStream(i))
      cboVideo.Items << QStringLiteral("Video#%1").arg(i);
    else if (probe.IsAudioStream(i))
      cboAudio.Items << QStringLiteral("Audio#%1").arg(i);
    else if (probe.Stream(i).Kind == StreamKind::skSubtitle)
      cboSubtitle.Items << QStringLiteral("Subtitle#%1").arg(i);
  }
  const int video = FFPlayer.VideoStreamIndex(), audio = FFPlayer.AudioStreamIndex();
  cboVideo.Enabled = cboVideo.Items.size() >= 2 && video >= 0;
  cboVideo.ItemIndex = static_cast<int>(cboVideo.Items.indexOf(QStringLiteral("Video#%1").arg(video)));
  cboAudio.Enabled = cboAudio.Items.size() >= 2 && audio >= 0;
  cboAudio.ItemIndex = static_cast<int>(cboAudio.Items.indexOf(QStringLiteral("Audio#%1").arg(audio)));
  cboSubtitle.Enabled = !cboSubtitle.Items.isEmpty() && video >= 0;
  if (cboSubtitle.Enabled) {
    cboSubtitle.Items.prepend(QStringLiteral("Subtitle#-1"));
    cboSubtitle.ItemIndex = static_cast<int>(
        cboSubtitle.Items.indexOf(QStringLiteral("Subtitle#%1").arg(FFPlayer.SubtitleStreamIndex())));
  }
}

void PreviewController::PositionChanged(int64_t pts) {
  if (sliderState_ != QLatin1String("UP")) return;
  Label3 = SecondsText(pts);
  const int value = SliderValueFor(pts, FDuration, c_.bsSkinSlider1.MaxValue());
  if (value >= 0) c_.bsSkinSlider1.SetValue(value);
}

void PreviewController::SetStayOnTop(bool onTop) {
  QWidget* w = c_.window;
  if (!w || w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;  // already so
  const bool visible = w->isVisible();
  w->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (visible) w->show();
}

void PreviewController::StateChanged(TPlayState state) {
  log_.Add(QString::fromLatin1(PlayStateName(state)));
  switch (state) {
    case TPlayState::psPlay:
    case TPlayState::psResume:
      if (services_.stayOnTop && services_.stayOnTop()) SetStayOnTop(true);
      break;
    case TPlayState::psPause:
    case TPlayState::psStep:
      SetStayOnTop(false);
      break;
    case TPlayState::psStop:
      SetStayOnTop(false);
      if (c_.Panel6) c_.Panel6->Clear();  // the video area goes black
      break;
    case TPlayState::psEnd:
      FFPlayer.Seek(0, sfAny);
      FFPlayer.Pause();
      break;
  }
}

void PreviewController::DetachPlayerEvents() {
  FFPlayer.OnPosition = nullptr;
  FFPlayer.OnState = nullptr;
}

}  // namespace orbanu
