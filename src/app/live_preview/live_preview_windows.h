#pragma once
// The engine's live preview: while Preview is on, each running task shows
// the pictures it converts in a small window of its own that stays on top.
// Pictures arrive through the engine's notices, on the GUI thread.

#include <QObject>
#include <map>
#include <memory>
#include <set>

#include "engine/preview_image.h"

class QWidget;

namespace orbanu {

class TFFmpegEngine;
class LivePreviewWindow;

class LivePreviewWindows : public QObject {
  Q_OBJECT

 public:
  explicit LivePreviewWindows(QObject* parent = nullptr);
  ~LivePreviewWindows() override;

  // Routes the engine's preview notices here; the engine must outlive this.
  void Attach(TFFmpegEngine& engine);

  void ShowFrame(int taskIndex, const PreviewImage& image);
  // Closes the task's window; -1 closes all.
  void End(int taskIndex);

  int WindowCount() const { return static_cast<int>(windows_.size()); }
  QWidget* WindowOf(int taskIndex) const;

 private:
  void Dismissed(int taskIndex);

  std::map<int, std::unique_ptr<LivePreviewWindow>> windows_;
  std::set<int> dismissed_;  // closed by the user until the task ends
  TFFmpegEngine* engine_ = nullptr;
};

}  // namespace orbanu
