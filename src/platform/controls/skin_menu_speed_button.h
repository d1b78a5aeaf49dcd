#pragma once
// Drop-down button. With a picture menu it opens the menu on a left press
// or, with the focus, on Space, Return, F4 or Alt+Down as a drop-down list
// does, and draws the menu's selected picture and caption whenever it
// paints, so it shows the current choice once repainted; with a plain menu
// it drops that menu down.

#include <QToolButton>

namespace orbanu {

class TbsSkinImagesMenu;

class TbsSkinMenuSpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TbsSkinMenuSpeedButton(QWidget* parent = nullptr);

  void SetSkinImagesMenu(TbsSkinImagesMenu* menu);
  TbsSkinImagesMenu* SkinImagesMenu() const { return imagesMenu_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TbsSkinImagesMenu* imagesMenu_ = nullptr;
};

}  // namespace orbanu
