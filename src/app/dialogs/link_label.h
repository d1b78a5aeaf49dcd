#pragma once
// A label that shows a link text and hands its address to Click when it
// is clicked, so the owner decides how addresses are opened.

#include <QLabel>
#include <QString>

namespace orbanu {

class TbsSkinLinkLabel : public QLabel {
  Q_OBJECT
 public:
  TbsSkinLinkLabel(const QString& text, const QString& address, QWidget* parent = nullptr);

  QString Address() const { return address_; }
 signals:
  void Click(const QString& address);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString address_;
};

}  // namespace orbanu
