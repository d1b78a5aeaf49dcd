#pragma once
// The splash window: no border, not skinned, one picture with the product's
// title and logo filling it. The program entry shows it before the other
// windows are created and frees it a second later.

#include <QPixmap>
#include <QWidget>

namespace orbanu {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 518;
  static constexpr int kClientHeight = 335;

  explicit SplashWindow(QWidget* parent = nullptr);

  // Shows the window at the desktop centre and paints it now, before the
  // message loop runs.
  void ShowAtOnce();

  const QPixmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace orbanu
