/*
 * Builds the modal About dialog from controls at fixed pixel positions inside a kClientWidth by
 * kClientHeight client area. Both link labels feed one lambda, which opens the address through the
 * given DesktopServices and, on failure, shows a box naming either a web site or a mail address.
 * The box is centred when constructed and again on its first show, and it is snapped to a screen
 * edge whenever it is moved while visible.
 */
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
#include "platform/desktop/open_failure.h"
#include "platform/skins/artwork.h"

namespace orbanu {
namespace {

// The label is parented to the dialog, so Qt deletes it together with the dialog.
QLabel* label(QWidget* parent, const QString& text, const QRect& place) {
  auto* item = new QLabel(text, parent);
  item->setGeometry(place);
  return item;
}

}  // namespace

AboutBox::AboutBox(DesktopServices& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowShadeButtonHint),
      desktop_(desktop) {
  setWindowTitle(QStringLiteral("关于软件"));
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);

  logo = label(this, QString(), QRect(16, 24, 128, 128));
  logo->setPixmap(Artwork::Logo(128));

  productTitle = label(this, product::kTitle, QRect(152, 30, 224, 44));
  // The largest bold size, up to 20 pixels, that keeps the title on one line.
  QFont title = productTitle->font();
  title.setBold(true);
  // Sizes 20 down to 12 are tried. If even 12 pixels is too wide, the font stays at 12 and word
  // wrap lets the title break.
  for (int size = 20; size >= 12; --size) {
    title.setPixelSize(size);
    if (QFontMetrics(title).horizontalAdvance(product::kTitle) <= productTitle->width()) break;
  }
  productTitle->setFont(title);
  productTitle->setWordWrap(true);

  version = label(this, product::kVersionText, QRect(152, 80, 224, 20));
  QFont bold = version->font();
  bold.setBold(true);
  version->setFont(bold);

  webSiteLabel = label(this, QStringLiteral("官方网站："), QRect(152, 120, 84, 20));
  webSiteLink = new TbsSkinLinkLabel(product::kWebText, product::kWebAddress, this);
  webSiteLink->setGeometry(236, 120, 140, 20);

  mailLabel = label(this, QStringLiteral("支持E-Mail："), QRect(152, 146, 84, 20));
  mailLink =
      new TbsSkinLinkLabel(product::kSupportMail, product::kSupportMailAddress, this);
  mailLink->setGeometry(236, 146, 140, 20);

  const auto open = [this](const QString& address) {
    // mailto: addresses are named as a mail address in the failure box, and all others as a web
    // site.
    const QString what = address.startsWith(QStringLiteral("mailto:")) ? QStringLiteral("邮件地址") : QStringLiteral("网站");
    desktop_.OpenFileOrAddress(address, BoxOnOpenFailure(desktop_, {this, product::kTitle}, what, address));
  };
  connect(webSiteLink, &TbsSkinLinkLabel::Click, this, open);
  connect(mailLink, &TbsSkinLinkLabel::Click, this, open);

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(16, 200, kClientWidth - 32, 2);

  okButton = new QPushButton(QStringLiteral("确定"), this);
  okButton->setGeometry(272, 216, 92, 30);
  okButton->setDefault(true);
  // CloseBox calls accept, so exec returns Accepted.
  connect(okButton, &QPushButton::clicked, this, &AboutBox::CloseBox);

  WindowPlacement::CentreOnDesktop(*this);
}

void AboutBox::CloseBox() { accept(); }

void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The frame's size is known only once the window is shown the first time.
  if (!placed_) {
    // The flag stops later shows from moving the box back to the centre after the user has moved
    // it.
    placed_ = true;
    WindowPlacement::CentreOnDesktop(*this);
  }
}

void AboutBox::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  // Moves made before the box is shown, including the centring in the constructor, are not
  // snapped.
  if (!isVisible()) return;
  const QPoint snapped = WindowPlacement::Snapped(frameGeometry(), WindowPlacement::Desktop(*this),
                                                  kSnapDistance);
  // Moving only when the position differs means the moveEvent this triggers finds the frame
  // already snapped and does nothing more.
  if (snapped != frameGeometry().topLeft()) move(snapped);
}

}  // namespace orbanu
