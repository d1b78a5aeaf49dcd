#include "app/dialogs/splash_window.h"

#include <QCoreApplication>
#include <QPainter>

#include "platform/product_info.h"
#include "app/dialogs/window_placement.h"
#include "platform/skins/artwork.h"

namespace orbanu {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      picture_(Artwork::Splash(product::kTitle, QSize(kClientWidth, kClientHeight))) {
  setWindowTitle(QStringLiteral("Form7"));
  setFixedSize(kClientWidth, kClientHeight);
  // The picture covers every pixel, so the skins' background never shows.
  setAttribute(Qt::WA_OpaquePaintEvent);
  WindowPlacement::CentreOnDesktop(*this);
}

void SplashWindow::ShowAtOnce() {
  WindowPlacement::CentreOnDesktop(*this);
  show();
  raise();
  // No message loop runs yet: let the window system map the window, then
  // paint it synchronously.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  repaint();
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), picture_);
}

}  // namespace orbanu
