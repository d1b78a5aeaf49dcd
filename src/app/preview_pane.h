#pragma once
// The preview pane "视频预览": the video area, the position slider and the
// seven picture buttons, with the player at work behind them. It is the
// job list's preview and the player's window, and keeps the preview's
// options that no control shows.

#include <QGroupBox>
#include <QString>
#include <QStringList>

#include <memory>

#include "jobs/job_list_ports.h"
#include "preview/preview_controller.h"

namespace orbanu {

class DesktopServices;
class FolderDialog;
class JobListModel;
class LogMemo;
class SettingsFile;
class StatusHints;
class TbsSkinButton;
class TbsSkinSlider;
class VideoPanel;

class PreviewPane : public QGroupBox, public JobPreview, public PreviewWindow {
  Q_OBJECT
 public:
  struct Services {
    DesktopServices& desktop;
    SettingsFile& settings;
    FolderDialog& snapshotFolder;  // the window's "选择输出目录"
    LogMemo& log;
    const JobListModel& rows;      // whose selection the preview follows
  };
  // `focusAfterPlay` gets the focus after play, pause and stop.
  PreviewPane(const Services& services, QWidget& focusAfterPlay, QWidget* window);
  ~PreviewPane() override;

  PreviewController& Controller() { return *preview_; }
  void ShowHints(StatusHints& hints);

  // JobPreview
  void SetFile(const QString& path) override;
  void Open() override;
  void Stop() override;
  void ResetSlider() override;

  // PreviewWindow
  bool HasSelectedRow() const override;

 private:
  void BindButtons();

  const JobListModel& rows_;
  VideoPanel* videoArea_ = nullptr;
  TbsSkinSlider* positionSlider_ = nullptr;
  PictureButtons pictureButtons_;
  std::unique_ptr<PreviewController> preview_;
};

}  // namespace orbanu
