/*
 * Draws the toolbar pictures and the logo, splash and usage pictures through Artwork, and checks
 * them by counting pixels rather than comparing them with stored images. TakeCensus is the shared
 * measure: it counts the pixels that are not nearly transparent and, among those, the clearly
 * coloured ones. Each test calls TestApp first, since pixmaps can only be drawn once a Qt
 * application exists.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "platform/skins/artwork.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

const QString kTitle = QStringLiteral("OrbanuiPhone视频转换器");

// These are the icons the tests walk through. An icon left out here is never checked, and the
// uniqueness test compares against this array's size.
const ToolIcon kIcons[] = {ToolIcon::Add,   ToolIcon::Delete,  ToolIcon::Clear,   ToolIcon::Skin,
                           ToolIcon::WebSite, ToolIcon::Options, ToolIcon::Start, ToolIcon::Stop,
                           ToolIcon::Pause, ToolIcon::Resume,  ToolIcon::Rename,  ToolIcon::MoveUp,
                           ToolIcon::MoveDown};

struct Census {
  int opaque = 0;
  int coloured = 0;  // clearly saturated pixels
};

Census TakeCensus(const QPixmap& pixmap) {
  Census c;
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // Alpha under 16 counts as transparent, so faint anti-aliased fringes do not count as drawn.
      if (pixel.alpha() < 16) continue;
      ++c.opaque;
      // Saturation above 60 and value above 40, both on a 0–255 scale, keep greys and near-black
      // pixels out of the coloured count.
      if (pixel.hsvSaturation() > 60 && pixel.value() > 40) ++c.coloured;
    }
  return c;
}

TEST(Artwork, ButtonPicturesAtEverySizeTheWindowsUse) {
  TestApp();
  for (ToolIcon icon : kIcons)
    for (int size : {64, 32, 16}) {
      const QPixmap picture = Artwork::ToolPicture(icon, true, size);
      EXPECT_EQ(picture.size(), QSize(size, size));
      // Something is drawn, and not a filled square.
      const Census c = TakeCensus(picture);
      // More than a fifth of the square must be drawn, but not all of it. At size 16, 16*16/5 is
      // 51, so between 52 and 255 opaque pixels pass.
      EXPECT_GT(c.opaque, size * size / 5) << int(icon) << " at " << size;
      EXPECT_LT(c.opaque, size * size) << int(icon) << " at " << size;
    }
}

TEST(Artwork, GreyedLooksHaveNoColourAndDifferFromTheEnabledOnes) {
  TestApp();
  for (ToolIcon icon : kIcons) {
    const QPixmap enabled = Artwork::ToolPicture(icon, true);
    const QPixmap greyed = Artwork::ToolPicture(icon, false);
    EXPECT_EQ(greyed.size(), enabled.size());
    EXPECT_GT(TakeCensus(enabled).coloured, 40) << int(icon);
    // The greyed picture must have no saturated pixel at all yet still show something, while the
    // enabled one needs more than 40 coloured pixels.
    EXPECT_EQ(TakeCensus(greyed).coloured, 0) << int(icon);
    EXPECT_GT(TakeCensus(greyed).opaque, 0) << int(icon);
  }
}

TEST(Artwork, EveryButtonHasAPictureOfItsOwn) {
  TestApp();
  QSet<QByteArray> seen;
  for (ToolIcon icon : kIcons) {
    const QImage image = Artwork::ToolPicture(icon, true).toImage();
    // The raw pixel bytes are the key, so two icons only count as the same when they match pixel
    // for pixel.
    seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  EXPECT_EQ(seen.size(), int(std::size(kIcons)));
}

TEST(Artwork, PicturesAtTheirRequestedSizes) {
  TestApp();
  EXPECT_EQ(Artwork::Logo().size(), QSize(128, 128));
  EXPECT_EQ(Artwork::Logo(48).size(), QSize(48, 48));
  EXPECT_EQ(Artwork::Splash(kTitle).size(), QSize(520, 340));
  EXPECT_EQ(Artwork::Splash(kTitle, QSize(518, 335)).size(), QSize(518, 335));
  EXPECT_EQ(Artwork::UsageSteps().size(), QSize(574, 228));
  // The splash covers its whole area.
  const QImage splash = Artwork::Splash(kTitle).toImage();
  // Every pixel of the splash passes the alpha test, so it has no transparent corners or edges.
  EXPECT_EQ(TakeCensus(Artwork::Splash(kTitle)).opaque, splash.width() * splash.height());
}

}  // namespace
}  // namespace orbanu
