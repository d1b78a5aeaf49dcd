#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSet>

#include "app/dialogs/splash_window.h"
#include "app/dialogs/window_placement.h"
#include "platform/skins/skin_store.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

TEST(SplashWindow, BorderlessAtItsSizeInTheDesktopCentre) {
  TestApp();
  SplashWindow splash;
  splash.ShowAtOnce();
  EXPECT_TRUE(splash.isVisible());
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(splash.size(), QSize(518, 335));
  EXPECT_EQ(splash.windowTitle(), QStringLiteral("Form7"));
  const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(splash.geometry().center(), desktop.center());
}

TEST(SplashWindow, ThePictureFillsTheWindowWhateverTheSkin) {
  TestApp();
  SplashWindow splash;
  const QImage plain = splash.grab().toImage();
  ASSERT_EQ(plain.size(), QSize(518, 335));
  // A real picture: many colours, and no pixel left to a window background.
  QSet<QRgb> colours;
  for (int y = 0; y < plain.height(); y += 7)
    for (int x = 0; x < plain.width(); x += 7) colours.insert(plain.pixel(x, y));
  EXPECT_GT(colours.size(), 200);
  EXPECT_EQ(plain, splash.Picture().toImage().convertToFormat(plain.format()));
  // The splash is not skinned.
  SkinStore skins;
  skins.SelectSkin(10);
  EXPECT_EQ(splash.grab().toImage(), plain);
}

TEST(WindowPlacement, CentreOfADesktop) {
  EXPECT_EQ(WindowPlacement::CentreOf(QSize(518, 335), QRect(0, 0, 1024, 768)), QPoint(253, 216));
  EXPECT_EQ(WindowPlacement::CentreOf(QSize(384, 264), QRect(100, 30, 800, 600)), QPoint(308, 198));
}

TEST(WindowPlacement, EdgesSnapWithinTenPixels) {
  const QRect desktop(0, 0, 1000, 800);
  const QSize box(384, 264);
  const struct {
    QPoint at;
    QPoint snapped;
  } cases[] = {
      {{300, 200}, {300, 200}},  // far from every edge
      {{10, 200}, {0, 200}},     // left, at the limit
      {{11, 200}, {11, 200}},    // left, just outside
      {{-8, 200}, {0, 200}},     // left, partly off screen
      {{300, 9}, {300, 0}},      // top
      {{606, 200}, {616, 200}},  // right edge 10 pixels short
      {{605, 200}, {605, 200}},  // 11 short
      {{300, 540}, {300, 536}},  // bottom
      {{4, 533}, {0, 536}},      // a corner: both at once
  };
  for (const auto& c : cases)
    EXPECT_EQ(WindowPlacement::Snapped(QRect(c.at, box), desktop, 10), c.snapped)
        << c.at.x() << "," << c.at.y();
}

}  // namespace
}  // namespace orbanu
