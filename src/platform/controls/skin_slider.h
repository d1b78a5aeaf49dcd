#pragma once
// Horizontal slider: Value is clamped to MinValue..MaxValue and Change
// fires only when the value changes, from code or by the user.

#include <QSlider>

namespace orbanu {

class TbsSkinSlider : public QSlider {
  Q_OBJECT
 public:
  explicit TbsSkinSlider(QWidget* parent = nullptr);

  int Value() const { return value(); }
  void SetValue(int v) { setValue(v); }
  int MinValue() const { return minimum(); }
  int MaxValue() const { return maximum(); }
  void SetMaxValue(int v) { setMaximum(v); }
  void SetIncrement(int step);

 signals:
  void Change();
  // Any mouse button, on the thumb or the track: down before the slider
  // handles the press, up after it handled the release.
  void MouseDown();
  void MouseUp();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace orbanu
