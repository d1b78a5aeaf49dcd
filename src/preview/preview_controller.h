#pragma once
// The preview pane at work: the player behind the video area, the seven
// picture buttons, the position slider, the log lines of the player's
// reports and the snapshots. The player's reports run on the GUI thread
// through a notice pump; the window's close detaches them.

#include <QString>
#include <QStringList>

#include <memory>

#include "player/ff_player.h"

class QPoint;
class QWidget;

namespace orbanu {

class DesktopServices;
class FolderDialog;
class LinkImagePictures;
class LogMemo;
class NoticePump;
class SettingsFile;
class SnapshotMenu;
class TbsSkinButton;
class TbsSkinSlider;
class VideoPanel;

// The picture buttons by their role; the pane's table says which is which.
struct PictureButtons {
  TbsSkinButton* play = nullptr;
  TbsSkinButton* pause = nullptr;
  TbsSkinButton* stop = nullptr;
  TbsSkinButton* mute = nullptr;
  TbsSkinButton* unmute = nullptr;  // lies under the mute button
  TbsSkinButton* snapshot = nullptr;
  TbsSkinButton* settings = nullptr;  // the snapshot settings
};

// The pane's controls on the main window.
struct PreviewControls {
  TbsSkinSlider& positionSlider;
  PictureButtons pictureButtons;
  VideoPanel* videoArea = nullptr;
  QWidget* jobList = nullptr;  // gets the focus after play, pause and stop
  QWidget* window = nullptr;   // the main window
};

// What the pane reads of the main window besides its controls; the main
// window implements it.
class PreviewWindow {
 public:
  virtual ~PreviewWindow() = default;
  virtual bool HasSelectedRow() const = 0;  // the job list has a selected row
};

// What the pane uses of the main window besides its controls. Without a
// window no row counts as selected.
struct PreviewServices {
  DesktopServices* desktop = nullptr;
  SettingsFile* settings = nullptr;
  FolderDialog* folderDialog = nullptr;  // the window's "选择输出目录"
  const PreviewWindow* window = nullptr;
};

// An off-screen stream list (`cboVideo`, `cboAudio`, `cboSubtitle`).
struct StreamList {
  QStringList Items;
  int ItemIndex = -1;
  bool Enabled = false;
};

class PreviewController {
 public:
  PreviewController(const PreviewControls& controls, LogMemo& log, PreviewServices services = {});
  ~PreviewController();  // stops the player without reports
  PreviewController(const PreviewController&) = delete;
  PreviewController& operator=(const PreviewController&) = delete;

  // `T_Movie_PLayer_FileName`: the file the preview opens; writing it opens
  // nothing.
  const QString& FileName() const { return fileName_; }
  void SetFileName(const QString& path) { fileName_ = path; }

  // Whether the user holds the slider. The player moves the slider only
  // while it is released.
  enum class SliderGrip { Released, Held };
  SliderGrip Slider() const { return slider_; }
  void ReleaseSlider() { slider_ = SliderGrip::Released; }
  // The slider to the start (a clear, the last row removed, a selection).
  void ResetSlider();

  // Opens FileName() in the pane, paused on its first picture.
  void OpenFile();
  // Stops the player and waits for its threads.
  void StopPlayer();

  // Handlers of the picture buttons.
  void Play();
  void Pause();
  void Rewind();  // stop and open again, on its first picture
  void Mute();
  void Unmute();
  void Snapshot();          // the snapshot button
  void ReadSnapshotType();  // the snapshot settings button
  void ShowSnapshotMenu(const QPoint& globalPos);  // left press on the settings button

  // The slider's press and release.
  void SliderPressed();
  void SliderReleased();

  // The player's reports.
  void FileOpened(int64_t duration, int frameWidth, int frameHeight, int& screenWidth, int& screenHeight);
  void PositionChanged(int64_t pts);
  void StateChanged(TPlayState state);

  // The close query: from now on the player's reports change nothing.
  void DetachPlayerEvents();

  TFFPlayer& Player() { return player_; }
  SnapshotMenu* Snapshots() { return snapshots_.get(); }

  // What the player reported of the open file: its duration in
  // microseconds, and the duration and the position in seconds with two
  // decimals ("N/A" before a file opens).
  int64_t Duration() const { return duration_; }
  const QString& DurationText() const { return durationText_; }
  const QString& PositionText() const { return positionText_; }
  // The open file's streams, as off-screen lists.
  const StreamList& VideoStreams() const { return videoStreams_; }
  const StreamList& AudioStreams() const { return audioStreams_; }
  // Whether the sound is off: the unmute button shows instead of the mute
  // button.
  bool Muted() const { return muted_; }

 private:
  void FocusList();
  void OpenInPanel();
  void ShowMuted(bool muted);
  void FillStreamLists();

  PreviewControls controls_;
  LogMemo& log_;
  PreviewServices services_;
  QString fileName_;
  SliderGrip slider_ = SliderGrip::Released;
  int64_t duration_ = 0;
  QString durationText_ = QStringLiteral("N/A");
  QString positionText_ = QStringLiteral("N/A");
  StreamList videoStreams_, audioStreams_;
  bool muted_ = false;

  TFFPlayer player_;
  std::unique_ptr<NoticePump> pump_;  // before the player goes
  std::unique_ptr<SnapshotMenu> snapshots_;
};

}  // namespace orbanu
