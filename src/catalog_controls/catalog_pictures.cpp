/*
 * Paints the category menu's tiles and the format chooser's box pictures at run time with
 * QPainter. CategoryPictures makes one tile per image index. Each tile is a gradient rounded
 * square whose hue comes from the index. When a category uses that index, the tile also gets a
 * white glyph picked from the category's caption, with its picture label beneath.
 * FormatItemPictures returns two boxes, and their order in the list gives the items' image
 * indexes.
 */
#include "catalog_controls/catalog_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>

namespace orbanu {
namespace {

enum class Glyph { Handheld, Screen, Disc, Note, Film };

// What a category's picture shows, chosen from its caption.
Glyph GlyphFor(const QString& caption) {
  // The checks run in order and the first match wins: a caption holding both DVD and HD gets the
  // disc, not the screen.
  if (caption.contains("音频")) return Glyph::Note;
  if (caption.contains("DVD") || caption.contains("VCD")) return Glyph::Disc;
  if (caption.contains("iPhone") || caption.contains("iPod") || caption.contains("PSP") ||
      caption.contains("手机") || caption.contains("MP5") || caption.contains("iPad")) {
    return Glyph::Handheld;
  }
  if (caption.contains("电脑") || caption.contains("Xbox") || caption.contains("机顶盒") ||
      caption.contains("HD")) {
    return Glyph::Screen;
  }
  return Glyph::Film;
}

// Draws a white outline within the 24 x 24 area that the tile gives; only the note fills its head.
void DrawGlyph(QPainter& p, Glyph glyph, const QRectF& area) {
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(Qt::NoBrush);
  const QPointF c = area.center();
  switch (glyph) {
    case Glyph::Handheld:
      p.drawRoundedRect(QRectF(c.x() - 7, area.top(), 14, area.height()), 3, 3);
      p.drawPoint(QPointF(c.x(), area.bottom() - 3));
      break;
    case Glyph::Screen:
      p.drawRoundedRect(QRectF(area.left() - 2, area.top() + 2, area.width() + 4,
                               area.height() - 9), 2, 2);
      p.drawLine(QPointF(c.x(), area.bottom() - 7), QPointF(c.x(), area.bottom() - 2));
      p.drawLine(QPointF(c.x() - 6, area.bottom() - 2), QPointF(c.x() + 6, area.bottom() - 2));
      break;
    case Glyph::Disc: {
      // With the 24-pixel area, the disc has radius 12 and a hub of radius 3.
      const qreal r = area.height() / 2;
      p.drawEllipse(c, r, r);
      p.drawEllipse(c, r / 4, r / 4);
      break;
    }
    case Glyph::Note:
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(c.x() - 4, area.bottom() - 3), 4, 3);
      p.drawLine(QPointF(c.x(), area.bottom() - 3), QPointF(c.x(), area.top()));
      p.drawLine(QPointF(c.x(), area.top()), QPointF(c.x() + 7, area.top() + 4));
      break;
    case Glyph::Film:
      p.drawRect(QRectF(area.left() + 6, area.top() + 2, area.width() - 12, area.height() - 4));
      for (int i = 0; i < 3; ++i) {
        // With area top 5 and height 24, the holes sit at y 10, 17 and 24.
        const qreal y = area.top() + 5 + i * (area.height() - 10) / 2;
        p.drawPoint(QPointF(area.left() + 9, y));
        p.drawPoint(QPointF(area.right() - 9, y));
      }
      break;
  }
}

QPixmap CategoryPicture(int listKey, const FormatCategory* category) {
  QPixmap pixmap(kCategoryPictureSize, kCategoryPictureSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The hue steps 47 degrees per index and wraps at 360: index 3 gives 141, and index 8 gives 16.
  const QColor base = QColor::fromHsv((listKey * 47) % 360, 160, 200);
  QLinearGradient fill(0, 0, 0, kCategoryPictureSize);
  fill.setColorAt(0, base.lighter(130));
  fill.setColorAt(1, base.darker(130));
  p.setPen(QPen(base.darker(160), 1));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(0.5, 0.5, kCategoryPictureSize - 1, kCategoryPictureSize - 1), 8, 8);
  // An index that no category uses stops here as a plain tile.
  if (!category) return pixmap;

  const QString caption = QString::fromUtf8(category->caption.data(),
                                            static_cast<int>(category->caption.size()));
  DrawGlyph(p, GlyphFor(caption), QRectF(12, 5, 24, 24));
  // The label under the icon names the category inside the picture.
  const QString label = QString::fromUtf8(category->pictureLabel.data(),
                                          static_cast<int>(category->pictureLabel.size()));
  // The families are tried in turn, so a label in CJK characters can find a font that has them.
  QFont font(QStringList{"Noto Sans CJK SC", "WenQuanYi Zen Hei", "sans-serif"});
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  // The label's 15-pixel band starts at y 31, below the glyph, which ends at 29.
  p.drawText(QRectF(1, 31, kCategoryPictureSize - 2, 15), Qt::AlignCenter, label);
  return pixmap;
}

QPixmap FormatBox(const QColor& colour) {
  QPixmap pixmap(kFormatPictureSize, kFormatPictureSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A box seen from the front-top: lid, front and a light edge.
  QPainterPath lid;
  lid.moveTo(4, 10);
  lid.lineTo(16, 4);
  lid.lineTo(28, 10);
  lid.lineTo(16, 16);
  lid.closeSubpath();
  p.setPen(QPen(colour.darker(170), 1));
  p.setBrush(colour.lighter(140));
  p.drawPath(lid);
  p.setBrush(colour);
  // The left face takes the base colour, and the right face is darkened, so the two sides read
  // apart.
  p.drawPolygon(QPolygonF({QPointF(4, 10), QPointF(16, 16), QPointF(16, 29), QPointF(4, 23)}));
  p.setBrush(colour.darker(125));
  p.drawPolygon(QPolygonF({QPointF(16, 16), QPointF(28, 10), QPointF(28, 23), QPointF(16, 29)}));
  return pixmap;
}

}  // namespace

QList<QPixmap> CategoryPictures(const CatalogGeneration& catalog) {
  int keys = 0;
  // The count is the largest image index plus one. Indexes 0 and 2 give three tiles, with tile 1
  // left plain. Negative indexes add none, and an empty catalog gives an empty list.
  for (const FormatCategory& c : catalog.categories) keys = std::max(keys, c.imageIndex + 1);
  QList<QPixmap> pictures;
  for (int key = 0; key < keys; ++key) {
    // The first category with this index supplies the caption and the label.
    const auto it = std::find_if(catalog.categories.begin(), catalog.categories.end(),
                                 [key](const FormatCategory& c) { return c.imageIndex == key; });
    pictures.append(CategoryPicture(key, it != catalog.categories.end() ? &*it : nullptr));
  }
  return pictures;
}

QList<QPixmap> FormatItemPictures() {
  // Item image index 0 is the blue box and 1 is the green one.
  return {FormatBox(QColor(40, 110, 220)), FormatBox(QColor(40, 170, 80))};
}

}  // namespace orbanu
