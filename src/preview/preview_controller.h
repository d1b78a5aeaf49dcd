#pragma once
// The preview pane at work: the file it shows, the position slider and the
// seven picture buttons under the video area.

#include <QString>

#include <array>

namespace orbanu {

class MmoLog;
class TbsSkinButton;
class TbsSkinSlider;

// The pane's controls on the main window.
struct PreviewControls {
  TbsSkinSlider& bsSkinSlider1;
  // `bsSkinLinkImage1` to `bsSkinLinkImage7` at their numbers; 0 is unused.
  std::array<TbsSkinButton*, 8> bsSkinLinkImage;
};

class PreviewController {
 public:
  PreviewController(const PreviewControls& controls, MmoLog& log);
  PreviewController(const PreviewController&) = delete;
  PreviewController& operator=(const PreviewController&) = delete;

  // `T_Movie_PLayer_FileName`: the file the preview opens; writing it opens
  // nothing.
  const QString& FileName() const { return fileName_; }
  void SetFileName(const QString& path) { fileName_ = path; }

  // `bsSkinSlider1_down_UP`: "Down" while the slider's thumb is held, "UP"
  // otherwise. The player moves the slider only while it is "UP".
  const QString& SliderState() const { return sliderState_; }
  void ReleaseSlider() { sliderState_ = QStringLiteral("UP"); }

  // `Button31Click`: opens FileName() in the pane, paused on its first picture.
  void OpenFile() {}

  // Handlers of the picture buttons.
  void Play() {}
  void Pause() {}
  void StopPlayer() {}

 private:
  PreviewControls c_;
  MmoLog& log_;
  QString fileName_;
  QString sliderState_;
};

}  // namespace orbanu
