#pragma once
// The About box: logo, product title, version, the maker's web site and
// support mail as links opened through the desktop, and "确定".

#include <QDialog>

class QLabel;
class QPushButton;

namespace orbanu {

class DesktopServices;
class TbsSkinLinkLabel;

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 384;
  static constexpr int kClientHeight = 264;
  // Dragged this close to a screen edge, the window snaps onto it.
  static constexpr int kSnapDistance = 10;

  explicit AboutBox(DesktopServices& desktop, QWidget* parent = nullptr);

  // "确定": closes the box.
  void CloseBox();

  QLabel* logo;
  QLabel* productTitle;
  QLabel* version;
  QLabel* webSiteLabel;  // "官方网站："
  TbsSkinLinkLabel* webSiteLink;
  QLabel* mailLabel;  // "支持E-Mail："
  TbsSkinLinkLabel* mailLink;
  QPushButton* okButton;

 protected:
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  DesktopServices& desktop_;
  bool placed_ = false;
};

}  // namespace orbanu
