/*
 * Drives the preview pane by wiring the slider's press and release, the player's callbacks and the
 * snapshot settings button. Button handlers become player calls, and the player's reports become
 * slider, text, stream-list and log updates. The player's reports reach the callbacks through a
 * NoticePump built on the player's report source. While the slider is Held, position reports leave
 * it alone; its release seeks and marks it Released again. Destruction clears the callbacks before
 * the player member goes.
 */
#include "preview/preview_controller.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include "platform/controls/left_press.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_slider.h"
#include "platform/controls/under_mouse.h"
#include "platform/log_memo.h"
#include "platform/notice_pump.h"
#include "platform/paths.h"
#include "preview/preview_numbers.h"
#include "preview/snapshot_menu.h"
#include "preview/video_panel.h"

namespace orbanu {

PreviewController::PreviewController(const PreviewControls& controls, LogMemo& log, PreviewServices services)
    : controls_(controls), log_(log), services_(std::move(services)) {
  QObject::connect(&controls_.positionSlider, &TbsSkinSlider::MouseDown, &controls_.positionSlider,
                   [this] { SliderPressed(); });
  QObject::connect(&controls_.positionSlider, &TbsSkinSlider::MouseUp, &controls_.positionSlider,
                   [this] { SliderReleased(); });
  // The screen size is passed by reference so that FileOpened can hand back the size the player
  // should draw at.
  player_.OnFileOpen = [this](int64_t d, int w, int h, int& sw, int& sh) { FileOpened(d, w, h, sw, sh); };
  player_.OnPosition = [this](int64_t pts) { PositionChanged(pts); };
  player_.OnState = [this](TPlayState state) { StateChanged(state); };
  player_.OnLog = [this](const std::string& line) { log_.Add(QString::fromStdString(line)); };
  pump_ = std::make_unique<NoticePump>(player_.Reports());
  // Snapshots need all three services; if any is missing, snapshots_ stays null and Snapshot,
  // ReadSnapshotType and ShowSnapshotMenu do nothing.
  if (services_.desktop && services_.settings && services_.folderDialog)
    snapshots_ = std::make_unique<SnapshotMenu>(controls_.window, *services_.desktop, *services_.settings,
                                                *services_.folderDialog);

  // With no settings button in the table, none of its press, menu or context-menu wiring is made.
  if (TbsSkinButton* settings = controls_.pictureButtons.settings) {
    // A left press on the snapshot settings button pops the menu up.
    QObject::connect(new LeftPress(*settings), &LeftPress::Pressed, settings,
                     [this] { ShowSnapshotMenu(QCursor::pos()); });
    // The menu took the release of the press: the button is not left down.
    if (snapshots_)
      QObject::connect(snapshots_->menu, &QMenu::aboutToHide, settings, [settings] {
        settings->setDown(false);
        LeaveUnlessUnderMouse(settings);
      });
    // A right click shows the same menu, as the button's own popup menu.
    settings->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(settings, &QWidget::customContextMenuRequested, settings,
                     [this, settings](const QPoint& at) { ShowSnapshotMenu(settings->mapToGlobal(at)); });
  }
}

// The position and state callbacks go first, then the file-open and log ones; OnFileOpen and OnLog
// are cleared only here, not by the close query.
PreviewController::~PreviewController() {
  DetachPlayerEvents();
  player_.OnFileOpen = nullptr;
  player_.OnLog = nullptr;
}

void PreviewController::FocusList() {
  if (controls_.jobList) controls_.jobList->setFocus();
}

void PreviewController::ResetSlider() { controls_.positionSlider.SetValue(0); }

// ---- opening and the transport buttons

void PreviewController::OpenInPanel() {
  // A file opens on its first picture, paused.
  if (!player_.Open(PathBytes(fileName_), controls_.videoArea, true)) log_.Add(QString::fromStdString(player_.LastErrMsg()));
}

void PreviewController::OpenFile() {
  // The audio/video library is loaded once, from LibAV under ProgramFolder(); a failed load logs
  // the player's message and opens nothing.
  if (!player_.AVLibLoaded() && !player_.LoadAVLib((ProgramFolder() + "/LibAV").toStdString())) {
    log_.Add(QString::fromStdString(player_.LastErrMsg()));
    return;
  }
  OpenInPanel();
}

void PreviewController::StopPlayer() { player_.Stop(true); }

// Play and Pause both return the focus to the job list afterwards.
void PreviewController::Play() {
  player_.Resume();
  FocusList();
}

void PreviewController::Pause() {
  player_.Pause();
  FocusList();
}

void PreviewController::Rewind() {
  // Without a window or a selected row, Rewind does nothing at all.
  if (!services_.window || !services_.window->HasSelectedRow()) return;
  // A stop and a fresh open are used rather than a seek, so the file comes back paused on its
  // first picture.
  player_.Stop(true);
  OpenInPanel();
  FocusList();
}

void PreviewController::Mute() { ShowMuted(true); }

void PreviewController::Unmute() { ShowMuted(false); }

void PreviewController::ShowMuted(bool muted) {
  player_.SetMute(muted);
  // The unmute button lies under the mute button; one of them shows.
  const PictureButtons& buttons = controls_.pictureButtons;
  // The button for the current state hides and the other shows: muting hides mute and shows
  // unmute; a null button is skipped.
  if (TbsSkinButton* hidden = muted ? buttons.mute : buttons.unmute) hidden->hide();
  if (TbsSkinButton* shown = muted ? buttons.unmute : buttons.mute) shown->show();
  muted_ = muted;
}

// ---- snapshots

void PreviewController::Snapshot() {
  if (snapshots_) snapshots_->Take(player_.CurrentFrame(), fileName_);
}

void PreviewController::ReadSnapshotType() {
  if (snapshots_) snapshots_->ReadType();
}

void PreviewController::ShowSnapshotMenu(const QPoint& globalPos) {
  if (snapshots_) snapshots_->Popup(globalPos);
}

// ---- the slider

void PreviewController::SliderPressed() {
  // Held is set before pausing, so position reports arriving from now on leave the slider where
  // the user drags it.
  slider_ = SliderGrip::Held;
  player_.Pause();
}

void PreviewController::SliderReleased() {
  player_.Pause();
  // The value is scaled to the duration: value 150 of a maximum of 300 on a 95 500 000 µs file
  // seeks to 47 750 000 µs. The player resumes even if it was paused before the press.
  player_.Seek(SeekTargetFor(duration_, controls_.positionSlider.Value(), controls_.positionSlider.MaxValue()), 0);
  player_.Resume();
  // Released only after the seek, so position reports move the slider again from the new place.
  ReleaseSlider();
}

// ---- the player's reports

void PreviewController::FileOpened(int64_t duration, int frameWidth, int frameHeight, int& screenWidth,
                                   int& screenHeight) {
  log_.Add(QString::fromStdString(player_.AVProbe().FileInfoText()));
  log_.Add(FileOpenLine(duration, frameWidth, frameHeight));
  // The player draws at the video area's size, or, without an area, at the primary screen's
  // virtual desktop size; with neither, the values stay as the player passed them.
  if (controls_.videoArea) {
    screenWidth = controls_.videoArea->width();
    screenHeight = controls_.videoArea->height();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    screenWidth = screen->virtualGeometry().width();
    screenHeight = screen->virtualGeometry().height();
  }
  duration_ = duration;
  durationText_ = SecondsText(duration);
  positionText_ = QStringLiteral("0.0");
  controls_.positionSlider.SetIncrement(5);
  // The maximum is the slider's width in pixels, one value per pixel: a slider 300 pixels wide on
  // a 95.5 s file gives about 318 333 µs per value.
  controls_.positionSlider.SetMaxValue(controls_.positionSlider.width());
  controls_.positionSlider.SetValue(0);
  FillStreamLists();
}

void PreviewController::FillStreamLists() {
  const TAVProbe& probe = player_.AVProbe();
  // Both lists are emptied first, so no stream of an earlier file lingers.
  videoStreams_ = audioStreams_ = StreamList{};
  for (int i = 0; i < probe.StreamCount(); ++i) {
    if (probe.IsVideoStream(i))
      videoStreams_.Items << QStringLiteral("Video#%1").arg(i);
    else if (probe.IsAudioStream(i))
      audioStreams_.Items << QStringLiteral("Audio#%1").arg(i);
  }
  const int video = player_.VideoStreamIndex(), audio = player_.AudioStreamIndex();
  // A list is enabled only with two or more entries and a chosen stream; if the player's index is
  // not among the names, for example -1, indexOf gives ItemIndex -1.
  videoStreams_.Enabled = videoStreams_.Items.size() >= 2 && video >= 0;
  videoStreams_.ItemIndex = static_cast<int>(videoStreams_.Items.indexOf(QStringLiteral("Video#%1").arg(video)));
  audioStreams_.Enabled = audioStreams_.Items.size() >= 2 && audio >= 0;
  audioStreams_.ItemIndex = static_cast<int>(audioStreams_.Items.indexOf(QStringLiteral("Audio#%1").arg(audio)));
}

void PreviewController::PositionChanged(int64_t pts) {
  // While the slider is Held, a report changes neither the slider nor the position text.
  if (slider_ != SliderGrip::Released) return;
  positionText_ = SecondsText(pts);
  // -1 for a negative position or an unknown duration leaves the slider as it is.
  const int value = SliderValueFor(pts, duration_, controls_.positionSlider.MaxValue());
  if (value >= 0) controls_.positionSlider.SetValue(value);
}

void PreviewController::StateChanged(TPlayState state) {
  log_.Add(QString::fromLatin1(PlayStateName(state)));
  switch (state) {
    // These states are only logged.
    case TPlayState::psPlay:
    case TPlayState::psResume:
    case TPlayState::psPause:
    case TPlayState::psStep:
      break;
    case TPlayState::psStop:
      if (controls_.videoArea) controls_.videoArea->Clear();  // the video area goes black
      break;
    case TPlayState::psEnd:
      // Paused before the rewind: sound or pictures played between the two
      // would move the position past the start, and nothing would move it
      // back while paused.
      player_.Pause();
      // At the end the file goes back to its start and stays paused there.
      player_.Seek(0, sfAny);
      break;
  }
}

// Called by the close query and by the destructor; reports after it reach no handler.
void PreviewController::DetachPlayerEvents() {
  player_.OnPosition = nullptr;
  player_.OnState = nullptr;
}

}  // namespace orbanu
