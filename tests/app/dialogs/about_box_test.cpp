/*
 * Tests the about box: its caption, size, texts and the logo's place left of the title. It checks
 * that its two links open their addresses through the recording desktop on a left click only, and
 * that OK closes the modal box as accepted without any desktop call and the box can be opened
 * again. It also checks that the box opens centred on the desktop and snaps to an edge it is moved
 * near. Each test gets a fresh box over a fresh fake desktop, and Click delivers a synthetic press
 * and release at a widget's centre.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "app/dialogs/about_box.h"
#include "app/dialogs/link_label.h"
#include "app/dialogs/window_placement.h"
#include "support/fake_desktop.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

// The press and release go to the widget synchronously through sendEvent. The release reports
// NoButton as the buttons still held, as a real release would, so a handler that acts on release
// sees a finished click.
void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// Members initialise in declaration order: the application comes first because widgets need one,
// then the desktop the box is built over.
struct AboutBoxTest : ::testing::Test {
  QApplication& app = TestApp();
  testing::FakeDesktop desktop;
  AboutBox about{desktop};
};

TEST_F(AboutBoxTest, CaptionSizeAndTexts) {
  EXPECT_EQ(about.windowTitle(), QStringLiteral("关于软件"));
  EXPECT_EQ(about.size(), QSize(384, 264));
  EXPECT_EQ(about.productTitle->text(), QStringLiteral("OrbanuiPhone视频转换器"));
  EXPECT_EQ(about.version->text(), QStringLiteral("Ver:15.0.0.0"));
  EXPECT_TRUE(about.version->font().bold());
  EXPECT_GT(about.productTitle->font().pixelSize(), about.version->fontInfo().pixelSize());
  EXPECT_EQ(about.webSiteLabel->text(), QStringLiteral("官方网站："));
  EXPECT_EQ(about.mailLabel->text(), QStringLiteral("支持E-Mail："));
  EXPECT_EQ(about.okButton->text(), QStringLiteral("确定"));
  ASSERT_FALSE(about.logo->pixmap().isNull());
  EXPECT_EQ(about.logo->pixmap().size(), QSize(128, 128));
  EXPECT_EQ(about.logo->geometry().size(), QSize(128, 128));
  // The logo's right edge must lie left of the title's left edge, so the two never overlap.
  EXPECT_LT(about.logo->geometry().right(), about.productTitle->geometry().left());
}

TEST_F(AboutBoxTest, LinksOpenTheirAddressesThroughTheDesktop) {
  Click(about.webSiteLink);
  Click(about.mailLink);
  // This right click must add no call, which is why exactly two calls are expected below.
  Click(about.webSiteLink, Qt::RightButton);  // only the left button opens
  ASSERT_EQ(desktop.calls.size(), 2);
  EXPECT_EQ(desktop.calls[0], QStringLiteral("OpenFileOrAddress ") + about.webSiteLink->Address());
  EXPECT_EQ(desktop.calls[1], QStringLiteral("OpenFileOrAddress ") + about.mailLink->Address());

  const QUrl web(about.webSiteLink->Address());
  EXPECT_TRUE(web.scheme() == "http" || web.scheme() == "https");
  EXPECT_TRUE(web.host().endsWith(QLatin1String("example.com")));
  // Each link shows the part of its address a user reads: the host for the web site and the path
  // for the mail address.
  EXPECT_EQ(about.webSiteLink->text(), web.host());
  const QUrl mail(about.mailLink->Address());
  EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
  EXPECT_TRUE(mail.path().endsWith(QLatin1String("@example.com")));
  EXPECT_EQ(about.mailLink->text(), mail.path());
}

TEST_F(AboutBoxTest, OkClosesTheModalBoxAndChangesNothing) {
  // exec runs its own event loop and does not return until the box closes, so the click is queued
  // with a zero-delay timer. The timer fires inside that loop, once the box is shown.
  QTimer::singleShot(0, &about, [this] {
    EXPECT_TRUE(about.isVisible());
    about.okButton->click();
  });
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_FALSE(about.isVisible());
  // OK must not touch the desktop at all.
  EXPECT_TRUE(desktop.calls.isEmpty());
  // The box lives on and opens again.
  QTimer::singleShot(0, &about, [this] { about.okButton->click(); });
  EXPECT_EQ(about.exec(), QDialog::Accepted);
}

TEST_F(AboutBoxTest, OpensInTheDesktopCentreAndSnapsToItsEdges) {
  about.show();
  const QRect desktop = WindowPlacement::Desktop(about);
  EXPECT_EQ(about.frameGeometry().topLeft(),
            WindowPlacement::CentreOf(about.frameGeometry().size(), desktop));
  about.move(desktop.left() + 7, desktop.top() + 100);
  app.processEvents();
  // Seven pixels from the left edge is close enough to snap, so the box moves flush to the
  // desktop's left. Forty pixels is not, so the next move is kept as given.
  EXPECT_EQ(about.pos(), QPoint(desktop.left(), desktop.top() + 100));
  about.move(desktop.left() + 40, desktop.top() + 100);
  app.processEvents();
  EXPECT_EQ(about.pos(), QPoint(desktop.left() + 40, desktop.top() + 100));
}

}  // namespace
}  // namespace orbanu
