/*
 * Keeps one preview window per task index, made on the task's first frame and freed when the
 * engine reports the task's end. Attach routes the engine's callbacks to ShowFrame and End; the
 * destructor clears them so the engine cannot call into a destroyed object. A window the user
 * closes marks its task dismissed, and frames for it are dropped until End clears the mark.
 */
#include "app/live_preview/live_preview_windows.h"

#include "engine/ff_engine.h"
#include "app/live_preview/live_preview_window.h"

namespace orbanu {

LivePreviewWindows::LivePreviewWindows(QObject* parent) : QObject(parent) {}

LivePreviewWindows::~LivePreviewWindows() {
  if (engine_) {
    engine_->OnPreviewFrame = nullptr;
    engine_->OnPreviewEnd = nullptr;
  }
}

void LivePreviewWindows::Attach(TFFmpegEngine& engine) {
  engine_ = &engine;
  engine.OnPreviewFrame = [this](int task, const PreviewImage& image) { ShowFrame(task, image); };
  engine.OnPreviewEnd = [this](int task) { End(task); };
}

void LivePreviewWindows::ShowFrame(int taskIndex, const PreviewImage& image) {
  if (dismissed_.count(taskIndex) || image.width <= 0 || image.height <= 0) return;
  // Pixels are packed RGB, three bytes each with no row padding: a 4 x 2 frame needs at least 24
  // bytes, and shorter buffers are dropped.
  if (image.rgb.size() < static_cast<size_t>(image.width) * image.height * 3) return;
  auto& window = windows_[taskIndex];
  if (!window) {
    window = std::make_unique<LivePreviewWindow>(taskIndex);
    connect(window.get(), &LivePreviewWindow::ClosedByUser, this, [this, taskIndex] { Dismissed(taskIndex); });
  }
  const QImage view(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
  window->SetImage(view.copy());
  if (!window->isVisible()) window->show();
}

void LivePreviewWindows::End(int taskIndex) {
  // A negative index, as -1, frees every window and clears every dismissal.
  if (taskIndex < 0) {
    windows_.clear();
    dismissed_.clear();
    return;
  }
  windows_.erase(taskIndex);
  dismissed_.erase(taskIndex);
}

void LivePreviewWindows::Dismissed(int taskIndex) {
  dismissed_.insert(taskIndex);
  // Deleting the window inside its own close event is not safe; hide it and
  // let End free it.
}

QWidget* LivePreviewWindows::WindowOf(int taskIndex) const {
  const auto found = windows_.find(taskIndex);
  return found == windows_.end() ? nullptr : found->second.get();
}

}  // namespace orbanu
