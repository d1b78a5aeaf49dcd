#include "app/dialogs/about_box.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>

#include "app/dialogs/link_label.h"
#include "platform/product_info.h"
#include "app/dialogs/window_placement.h"
#include "platform/desktop/desktop_services.h"
#include "platform/skins/artwork.h"

namespace orbanu {
namespace {

QLabel* label(QWidget* parent, const QString& text, const QRect& place) {
  auto* item = new QLabel(text, parent);
  item->setGeometry(place);
  return item;
}

}  // namespace

TForm2::TForm2(DesktopServices& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowShadeButtonHint),
      desktop_(desktop) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("关于软件"));
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  Image1 = label(this, QString(), QRect(16, 24, 128, 128));
  Image1->setPixmap(Artwork::Logo(128));

  Label1 = label(this, product::kTitle, QRect(152, 30, 224, 44));
  // The largest bold size, up to 20 pixels, that keeps the title on one line.
  QFont title = Label1->font();
  title.setBold(true);
  for (int size = 20; size >= 12; --size) {
    title.setPixelSize(size);
    if (QFontMetrics(title).horizontalAdvance(product::kTitle) <= Label1->width()) break;
  }
  Label1->setFont(title);
  Label1->setWordWrap(true);

  Label2 = label(this, product::kVersionText, QRect(152, 80, 224, 20));
  QFont bold = Label2->font();
  bold.setBold(true);
  Label2->setFont(bold);

  Label3 = label(this, QStringLiteral("官方网站："), QRect(152, 120, 84, 20));
  bsSkinLinkLabel1 = new TbsSkinLinkLabel(product::kWebText, product::kWebAddress, this);
  bsSkinLinkLabel1->setGeometry(236, 120, 140, 20);

  Label4 = label(this, QStringLiteral("支持E-Mail："), QRect(152, 146, 84, 20));
  bsSkinLinkLabel2 =
      new TbsSkinLinkLabel(product::kSupportMail, product::kSupportMailAddress, this);
  bsSkinLinkLabel2->setGeometry(236, 146, 140, 20);

  const auto open = [this](const QString& address) { desktop_.OpenFileOrAddress(address); };
  connect(bsSkinLinkLabel1, &TbsSkinLinkLabel::Click, this, open);
  connect(bsSkinLinkLabel2, &TbsSkinLinkLabel::Click, this, open);

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(16, 200, kClientWidth - 32, 2);

  bsSkinButton1 = new QPushButton(QStringLiteral("确定"), this);
  bsSkinButton1->setGeometry(272, 216, 92, 30);
  bsSkinButton1->setDefault(true);
  connect(bsSkinButton1, &QPushButton::clicked, this, &TForm2::CloseBox);

  WindowPlacement::CentreOnDesktop(*this);
}

void TForm2::CloseBox() { accept(); }

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The frame's size is known only once the window is shown the first time.
  if (!placed_) {
    placed_ = true;
    WindowPlacement::CentreOnDesktop(*this);
  }
}

void TForm2::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (!isVisible()) return;
  const QPoint snapped = WindowPlacement::Snapped(frameGeometry(), WindowPlacement::Desktop(*this),
                                                  kSnapDistance);
  if (snapped != frameGeometry().topLeft()) move(snapped);
}

}  // namespace orbanu
