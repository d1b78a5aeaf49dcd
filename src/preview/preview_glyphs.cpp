/*
 * Draws the preview buttons' glyphs with QPainter. Glyph draws each shape on a 64-unit grid scaled
 * to the asked size. PreviewGlyphPicture draws it two pixels smaller, centred in the full size,
 * and WithRim rings it with a pale outline.
 */
#include "preview/preview_glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace orbanu {

namespace {

void Speaker(QPainter& p) {
  p.drawPolygon(QPolygonF({{10, 24}, {20, 24}, {32, 14}, {32, 50}, {20, 40}, {10, 40}}));
}

// The glyph ringed by a pale rim one pixel wide: the blue reads on light
// skins, the rim on dark ones.
QPixmap WithRim(const QPixmap& glyph) {
  // SourceIn keeps the glyph's alpha but replaces its colour with near-white, giving a pale
  // silhouette of the same shape.
  QImage rim = glyph.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&rim);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(rim.rect(), QColor(250, 252, 255));
  }
  QPixmap out(glyph.size());
  out.fill(Qt::transparent);
  QPainter p(&out);
  // The silhouette is stamped at the eight one-pixel offsets, and the glyph is then drawn over it,
  // so only a band one pixel wide of rim shows around its edge.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx != 0 || dy != 0) p.drawImage(dx, dy, rim);
  p.drawPixmap(0, 0, glyph);
  return out;
}

QPixmap Glyph(PreviewGlyph glyph, int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // For size 22 the scale is 0.34375, so the 64-unit drawing fills 22 pixels.
  p.scale(size / 64.0, size / 64.0);  // drawn on a 64-unit grid
  const QColor ink(50, 120, 205);
  p.setPen(QPen(ink.darker(115), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink);
  switch (glyph) {
    case PreviewGlyph::Play:
      p.drawPolygon(QPolygonF({{18, 10}, {54, 32}, {18, 54}}));
      break;
    case PreviewGlyph::Pause:
      p.drawRoundedRect(QRectF(14, 10, 13, 44), 3, 3);
      p.drawRoundedRect(QRectF(37, 10, 13, 44), 3, 3);
      break;
    case PreviewGlyph::Stop:
      p.drawRoundedRect(QRectF(12, 12, 40, 40), 4, 4);
      break;
    case PreviewGlyph::Mute:
      Speaker(p);
      p.setBrush(Qt::NoBrush);
      // Qt arc angles are in sixteenths of a degree; -60° to +60° gives the sound waves on the
      // speaker's right.
      p.drawArc(QRectF(30, 20, 16, 24), -60 * 16, 120 * 16);
      p.drawArc(QRectF(30, 12, 26, 40), -60 * 16, 120 * 16);
      break;
    case PreviewGlyph::Unmute:
      Speaker(p);
      p.setPen(QPen(QColor(200, 40, 40), 5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(40, 22), QPointF(56, 42));
      p.drawLine(QPointF(56, 22), QPointF(40, 42));
      break;
    case PreviewGlyph::Snapshot: {
      p.drawRoundedRect(QRectF(6, 18, 52, 36), 6, 6);
      p.drawRect(QRectF(22, 10, 20, 10));
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(32, 36), 11, 11);
      break;
    }
    case PreviewGlyph::Settings: {
      for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(32, 32);
        // Eight teeth at 45° steps around the centre; save and restore undo each translate and
        // rotate.
        p.rotate(i * 45);
        p.drawRect(QRectF(-5, -28, 10, 12));
        p.restore();
      }
      p.drawEllipse(QPointF(32, 32), 18, 18);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(32, 32), 7, 7);
      break;
    }
  }
  return picture;
}

}  // namespace

QPixmap PreviewGlyphPicture(PreviewGlyph glyph, int size) {
  // Drawn a pixel smaller each side, so that the rim stays inside.
  const QPixmap inner = Glyph(glyph, qMax(1, size - 2));
  QPixmap framed(size, size);
  framed.fill(Qt::transparent);
  {
    QPainter p(&framed);
    p.drawPixmap(1, 1, inner);
  }
  return WithRim(framed);
}

}  // namespace orbanu
